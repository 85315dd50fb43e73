/*
 * Holds one data set as the Data page edits it and maps it onto the grid: cell text comes from X
 * or the flat Y array, and typed text is stored back through StoreCellText. FitArrays lays Y out
 * again when the point or group counts change, keeping each value at its point and group. Import
 * and Paste read a whole table into temporaries and replace the set through TakeTable only once
 * the read has succeeded, so a failed read leaves the set as it was. The held counts record the
 * set as the control last traded it and bound the counts that can be typed.
 */
#include "DataSetTable.h"

#include "AsciiDataFile.h"
#include "FieldText.h"
#include "NumberFormat.h"
#include "PageLimits.h"

#include <algorithm>
#include <new>

namespace pages {

namespace {

// Both formats are parsed once, on first use, and only the pattern's second character chooses
// between them.
QString Formatted(const char* pattern, double value) {
    static const std::optional<chart::NumberFormat> general = chart::NumberFormat::Parse("%g");
    static const std::optional<chart::NumberFormat> cell = chart::NumberFormat::Parse("%1g");
    const std::optional<chart::NumberFormat>& format = pattern[1] == '1' ? cell : general;
    return QString::fromStdString(format->Format(value));
}

} // namespace

// Kind 1 is group data, so a set of 1 group becomes 2, while 3 groups stay 3.
void DataSetTable::StoreKind(std::int32_t kind) {
    type = kind;
    if (kind == 1) {
        groups = std::max(groups, 2);
    }
}

void DataSetTable::TakeHeldCounts() {
    // The point count is taken from X's length, not from points, so it matches what the control
    // actually holds.
    heldPoints = x.size();
    heldGroups = groups;
}

long long DataSetTable::MaxPoints() const {
    return chart::PointLimit(heldPoints);
}

int DataSetTable::MaxGroups() const {
    return chart::GroupLimit(heldGroups);
}

void DataSetTable::FitArrays(int fromGroups) {
    // A negative point count is treated as 0.
    points = std::max(points, 0);
    const auto n = static_cast<std::size_t>(points);
    // This early return means a set whose counts did not change goes back with its arrays
    // untouched, even when Y's length does not match them.
    if (n == x.size() && groups == fromGroups) {
        return;
    }
    // Values are laid out anew: in at least one group.
    groups = std::max(groups, 1);
    const auto g = static_cast<std::size_t>(groups);
    const auto from = static_cast<std::size_t>(std::max(fromGroups, 1));
    x.resize(n, 0.0);
    // With the same group count, a point-major Y only grows or shrinks at its end; for example, 3
    // points of 2 groups going to 5 points takes Y from 6 to 10 values, the last 4 being 0.
    if (from == g) {
        y.resize(n * g, 0.0);
        return;
    }
    // For example, going from 2 groups to 3, point 1's group 1 moves from index 1x2+1=3 to
    // 1x3+1=4, and its group 2 starts at 0. The bound check skips values a short Y never had.
    chart::DoubleArray laidOut(n * g, 0.0);
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t k = 0; k < std::min(from, g); ++k) {
            const std::size_t old = p * from + k;
            if (old < y.size()) {
                laidOut[p * g + k] = y[old];
            }
        }
    }
    y = std::move(laidOut);
}

long long DataSetTable::YIndex(int row, int column) const {
    if (row < 1 || column < 2 || column >= Columns()) {
        return -1;
    }
    // For example, with 2 groups, row 2 and column 3 give 2x1+1=3.
    const long long index = static_cast<long long>(groups) * (row - 1) + column - 2;
    return index < static_cast<long long>(y.size()) ? index : -1;
}

QString DataSetTable::CellText(int row, int column) const {
    if (row == 0) {
        if (column == 1) {
            return QStringLiteral("X-Values");
        }
        if (column >= 2) {
            // Group headers count from 0, so column 2 reads "Group 0".
            return groups == 1 ? QStringLiteral("Y-Values") : QStringLiteral("Group %1").arg(column - 2);
        }
        return QString();
    }
    if (column == 0) {
        // Point numbers count from 0, so row 1 shows 0.
        return QString::number(row - 1);
    }
    return EditText(row, column, "%1g");
}

QString DataSetTable::EditText(int row, int column) const {
    return EditText(row, column, "%g");
}

QString DataSetTable::EditText(int row, int column, const char* pattern) const {
    if (row < 1 || row >= Rows() || column < 1) {
        return QString();
    }
    if (column == 1) {
        return Formatted(pattern, x[static_cast<std::size_t>(row - 1)]);
    }
    const long long index = YIndex(row, column);
    return index < 0 ? QString() : Formatted(pattern, y[static_cast<std::size_t>(index)]);
}

int DataSetTable::RowNumberColumnWidth(int rows) {
    int digits = 2;
    // Each factor of ten past 10 rows adds a digit: 10 rows give 200 twips and 11 rows give 300.
    for (int r = rows; r > 10; r /= 10) {
        ++digits;
    }
    return 100 * digits;
}

int DataSetTable::ColumnWidth(int column) const {
    if (column == 0) {
        return RowNumberColumnWidth(Rows());
    }
    // Pie slices take the X values; the first Y column means nothing there.
    return column == 2 && type == 2 ? 0 : -1;
}

bool DataSetTable::StoreCellText(int row, int column, const QString& text, QString& cellText) {
    // Columns() below 3 means there are fewer than one group, so there is no Y column to write
    // into.
    if (Rows() < 2 || Columns() < 3 || row < 1 || column < 1 || row >= Rows() || column >= Columns()) {
        return false;
    }
    const double value = LeadingNumber(text);
    if (column == 1) {
        x[static_cast<std::size_t>(row - 1)] = value;
    } else {
        // A Y array an older control stored short of its counts takes them all once a value is
        // typed into a cell it lacks.
        const auto cells = x.size() * static_cast<std::size_t>(groups);
        // Y is widened before the index is taken, because YIndex returns -1 for a cell past Y's
        // end.
        if (y.size() < cells) {
            y.resize(cells, 0.0);
        }
        y[static_cast<std::size_t>(YIndex(row, column))] = value;
    }
    // The grid is given the stored value in its cell format, not the text as typed.
    cellText = FormatCell(value);
    return true;
}

void DataSetTable::TakeTable(chart::DoubleArray newX, chart::DoubleArray newY, int rows, int newGroups) {
    // A one-column table has no Y values; it still gets one group, of zeros, so the grid keeps a
    // column for them and the set stays savable.
    const int g = std::max(newGroups, 1);
    // Y is sized to rows x groups, and any cells the table lacks are 0.
    newY.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(g), 0.0);
    x = std::move(newX);
    y = std::move(newY);
    points = rows;
    groups = g;
}

bool DataSetTable::Import(const QString& path, QString* leftOut) {
    chart::DoubleArray newX;
    chart::DoubleArray newY;
    int rows = 0;
    int newGroups = 0;
    int fileColumns = 0;
    try {
        if (!chart::LoadAsciiDataFile(path, newX, newY, rows, newGroups, &fileColumns)) {
            return false;
        }
    } catch (const std::bad_alloc&) {
        return false; // a file larger than memory is one that cannot be read
    }
    // A message is made only when the file had more Y columns than were read.
    if (leftOut != nullptr && fileColumns > newGroups) {
        *leftOut = chart::LeftOutColumnsText(path, fileColumns, newGroups);
    }
    TakeTable(std::move(newX), std::move(newY), rows, newGroups);
    return true;
}

bool DataSetTable::Export(const QString& path) const {
    const std::size_t n = x.size();
    // The group count comes from Y's length, not from groups: 4 points with 12 Y values write 3
    // groups, and an empty set writes 0.
    const std::size_t g = n < 1 ? 0 : y.size() / n;
    return chart::SaveAsciiDataFile(path, x, y, n, g, "");
}

bool DataSetTable::Paste() {
    chart::DoubleArray newX;
    chart::DoubleArray newY;
    int rows = 0;
    int newGroups = 0;
    try {
        // Any result other than Stored leaves the set unchanged.
        if (chart::PasteDataFromClipboard(newX, newY, rows, newGroups) != chart::PasteResult::Stored) {
            return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    TakeTable(std::move(newX), std::move(newY), rows, newGroups);
    return true;
}

// Cells in the grid and typed values stored back show with this same format.
QString DataSetTable::FormatCell(double value) {
    return Formatted("%1g", value);
}

} // namespace pages
