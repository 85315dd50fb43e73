/*
 * Tests DataSetTable without a page: how a set's X array and its Y array of points × groups map to
 * grid rows and columns, and how FitArrays lays Y out anew when the counts change. It also covers
 * how a cell's text is parsed and stored, and how a set goes to and from a text file. Point p,
 * group g sits at p × groups + g in Y. Grid row r shows point r - 1, and from column 2 on, column
 * c shows group c - 2.
 */
#include "DataSetTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace pages;

// Two points in two groups give a header row plus two rows, and row-number, X and two group
// columns. Cell (2, 3) is point 1, group 1, at index 1 × 2 + 1 = 3 in Y.
TEST(DataSetTable, GridLayoutOfAGroupSet) {
    DataSetTable t;
    t.groups = 2;
    t.x = {0.5, 1.5};
    t.y = {10, 11, 20, 21};
    EXPECT_EQ(t.Rows(), 3);
    EXPECT_EQ(t.Columns(), 4);
    EXPECT_EQ(t.CellText(0, 1), QStringLiteral("X-Values"));
    EXPECT_EQ(t.CellText(0, 2), QStringLiteral("Group 0"));
    EXPECT_EQ(t.CellText(0, 3), QStringLiteral("Group 1"));
    EXPECT_EQ(t.CellText(1, 0), QStringLiteral("0")); // row numbers start at 0
    EXPECT_EQ(t.CellText(2, 1), QStringLiteral("1.5"));
    EXPECT_EQ(t.CellText(2, 3), QStringLiteral("21"));
    EXPECT_EQ(t.YIndex(2, 3), 3);
}

TEST(DataSetTable, OneGroupHeaderIsYValues) {
    DataSetTable t;
    t.x = {1};
    t.y = {2};
    EXPECT_EQ(t.CellText(0, 2), QStringLiteral("Y-Values"));
}

TEST(DataSetTable, RowNumberColumnGrowsWithTheRowCount) {
    const std::pair<int, int> cases[] = {{1, 200}, {10, 200}, {11, 300}, {100, 300}, {101, 300}, {1001, 400}};
    for (const auto& [rows, width] : cases) {
        EXPECT_EQ(DataSetTable::RowNumberColumnWidth(rows), width) << rows;
    }
}

TEST(DataSetTable, PieSetHidesTheFirstYColumn) {
    DataSetTable t;
    t.type = 2;
    // A type 2 set gives column 2 width 0, which hides it. Column 1, and column 2 of a type 0 set,
    // get -1.
    EXPECT_EQ(t.ColumnWidth(2), 0);
    EXPECT_EQ(t.ColumnWidth(1), -1);
    t.type = 0;
    EXPECT_EQ(t.ColumnWidth(2), -1);
}

TEST(DataSetTable, ANewGroupCountKeepsEveryValueAtItsPointAndGroup) {
    struct Case {
        int from;
        int to;
        chart::DoubleArray y;
        chart::DoubleArray laidOut;
    };
    // from is the group count Y was laid out for and to is the new one. Growing adds zeros after
    // each point's groups, shrinking keeps each point's first groups, and an unchanged count
    // leaves Y as it is.
    const Case cases[] = {
        {1, 2, {10, 20, 30}, {10, 0, 20, 0, 30, 0}},
        {2, 3, {10, 11, 20, 21, 30, 31}, {10, 11, 0, 20, 21, 0, 30, 31, 0}},
        {3, 1, {10, 11, 12, 20, 21, 22, 30, 31, 32}, {10, 20, 30}},
        {2, 2, {10, 11, 20, 21, 30, 31}, {10, 11, 20, 21, 30, 31}},
    };
    for (const Case& c : cases) {
        DataSetTable t;
        t.points = 3;
        t.x = {0, 1, 2};
        t.y = c.y;
        t.groups = c.to;
        t.FitArrays(c.from);
        EXPECT_EQ(t.y, c.laidOut) << c.from << " to " << c.to;
    }
}

// Going from two points to three appends a zero X and a row of two zero Y values.
TEST(DataSetTable, MorePointsAddZeroRowsAtTheEnd) {
    DataSetTable t;
    t.x = {1, 2};
    t.y = {10, 11, 20, 21};
    t.groups = 2;
    t.points = 3;
    t.FitArrays(2);
    EXPECT_EQ(t.x, (chart::DoubleArray{1, 2, 0}));
    EXPECT_EQ(t.y, (chart::DoubleArray{10, 11, 20, 21, 0, 0}));
}

TEST(DataSetTable, GroupKindNeedsTwoGroups) {
    DataSetTable t;
    // StoreKind(1) raises the group count to at least 2 and leaves a larger count alone.
    t.StoreKind(1);
    EXPECT_EQ(t.groups, 2);
    t.groups = 5;
    t.StoreKind(1);
    EXPECT_EQ(t.groups, 5);
}

// Values are laid out anew only when the counts changed: a set goes back as it came, also with more
// groups than a container may put, no groups (a pie) or a Y array its counts do not fill. Counts
// are never cut: the page lets through only counts the control takes, and the control refuses a
// set past its limits whole.
TEST(DataSetTable, FitLaysOutOnlyWhatTheCountsChanged) {
    struct Case {
        std::size_t x, y;
        int from, points, groups;
        std::size_t fitY;
        int fitPoints, fitGroups;
    };
    // Each case gives X size, Y size, old group count, points and groups before the fit, then the
    // expected Y size, points and groups. Going from 1 group to 40 lays out 3 × 40 = 120 values
    // without cutting the count, and a negative point count becomes zero points with one group.
    for (const Case& c : {
             Case{3, 5, 2, 3, 2, 5, 3, 2},      // Y short of its counts
             Case{3, 60, 20, 3, 20, 60, 3, 20}, // twenty groups
             Case{3, 0, 0, 3, 0, 0, 3, 0},      // a pie's X values only
             Case{3, 0, 0, 4, 0, 4, 4, 1},      // new points need a group
             Case{3, 3, 1, 3, 40, 120, 3, 40},
             Case{3, 3, 1, -5, 1, 0, 0, 1},
         }) {
        DataSetTable t;
        t.x.assign(c.x, 1.0);
        t.y.assign(c.y, 2.0);
        t.points = c.points;
        t.groups = c.groups;
        t.FitArrays(c.from);
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.groups) + " groups");
        EXPECT_EQ(t.points, c.fitPoints);
        EXPECT_EQ(t.groups, c.fitGroups);
        EXPECT_EQ(t.x.size(), static_cast<std::size_t>(c.fitPoints));
        EXPECT_EQ(t.y.size(), c.fitY);
    }
}

TEST(DataSetTable, CellTextStoresTheLeadingNumber) {
    struct Case {
        int row;
        int column;
        const char* text;
        bool stored;
        const char* shown;
    };
    // Row 0, column 0, row 3 past two points and column 3 past one group are refused with nothing
    // shown. Text with no leading number stores 0.
    const Case cases[] = {
        {1, 1, "12.5abc", true, "12.5"}, {2, 2, "abc", true, "0"},        {1, 2, "1e3", true, "1000"},
        {0, 1, "5", false, ""},          {1, 0, "5", false, ""},          {3, 1, "5", false, ""},
        {1, 3, "5", false, ""},          {2, 2, " -0.25", true, "-0.25"},
    };
    for (const Case& c : cases) {
        DataSetTable t;
        t.x = {1, 2};
        t.y = {3, 4};
        QString shown;
        EXPECT_EQ(t.StoreCellText(c.row, c.column, QString::fromLatin1(c.text), shown), c.stored) << c.text;
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.text;
    }
    DataSetTable t;
    t.x = {1, 2};
    t.y = {3, 4};
    QString shown;
    t.StoreCellText(2, 2, QStringLiteral("7x"), shown);
    EXPECT_EQ(t.y[1], 7);
    t.StoreCellText(1, 1, QStringLiteral("x"), shown);
    EXPECT_EQ(t.x[0], 0);
    // A Y array stored short of its counts takes them for a cell it lacks.
    t.groups = 2;
    // Cell (2, 3) is point 1, group 1, at index 3. Y grows from {3, 7} to four values with a zero
    // before the 9, and the values already there are not moved.
    EXPECT_TRUE(t.StoreCellText(2, 3, QStringLiteral("9"), shown));
    EXPECT_EQ(t.y, (chart::DoubleArray{3, 7, 0, 9}));
}

TEST(DataSetTable, ExportAndImportRoundTrip) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.TXT"));
    DataSetTable t;
    t.x = {1, 2, 3};
    t.y = {10, 11, 20, 21, 30, 31};
    t.groups = 2;
    // Export followed by Import gives back the counts as well as the values.
    ASSERT_TRUE(t.Export(path));
    DataSetTable back;
    ASSERT_TRUE(back.Import(path));
    EXPECT_EQ(back.x, t.x);
    EXPECT_EQ(back.y, t.y);
    EXPECT_EQ(back.groups, 2);
    EXPECT_EQ(back.points, 3);
}

TEST(DataSetTable, ExportOfAnEmptySetWritesAnEmptyTable) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.TXT"));
    DataSetTable t;
    t.x.clear();
    t.y.clear();
    ASSERT_TRUE(t.Export(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 0);
}

TEST(DataSetTable, ImportOfAnUnreadableFileChangesNothing) {
    DataSetTable t;
    t.x = {1};
    t.y = {2};
    // A failed import returns false and leaves x as it was.
    EXPECT_FALSE(t.Import(QStringLiteral("/nonexistent/file.TXT")));
    EXPECT_EQ(t.x, (chart::DoubleArray{1}));
}

TEST(DataSetTable, OneColumnTableGetsOneGroupOfZeros) {
    DataSetTable t;
    // A table of two X values and no Y values ends as one group of two zeros.
    t.TakeTable({1, 2}, {}, 2, 0);
    EXPECT_EQ(t.groups, 1);
    EXPECT_EQ(t.y, (chart::DoubleArray{0, 0}));
}
