/*
 * Drives the data-set page through the PageTest fixture: each test fills the chart model, opens
 * the page, works its controls, grid and cell editor, then checks what Apply writes back, which
 * message boxes were shown and how many rebuilds the fixture counted. The fixture's Open, Type,
 * Tick, Spin, Choose and Button helpers reach controls by their numeric id. Edits stay on the page
 * until Apply, and a count or range is checked only where the user changed it. File tests set
 * nextFile to answer the fixture's file dialog and read back what seenFileDialog recorded.
 */
#include "CPropertyFrame.h"
#include "CSDataPPg.h"
#include "CZENTPropPage.h"
#include "PageFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <numeric>

using namespace pages;

namespace {

// Sends only a key press, with no matching release, straight to the widget through
// QApplication::sendEvent, so the grid's key handling runs without the widget needing focus.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

// Set 0 with the points (1, 5) and (2, 6).
void StoreTwoPoints(chart::CChartModel& model) {
    model.SDataNumPlotPoints[0] = 2;
    model.SDataXData[0] = {1, 2};
    model.SDataYData[0] = {5, 6};
}

} // namespace

// Row 0 and column 0 are headers, so two points give three rows, and cell (2, 2) is point 1's Y
// value 6. The current cell starts at (1, 1), the first data cell, with its text in the cell
// editor, and opening the page rebuilds nothing.
TEST_F(PageTest, DataOpensWithSetZeroInTheGrid) {
    model.SDataName[0] = "first";
    StoreTwoPoints(model);
    auto page = Open<CSDataPPg>();
    EXPECT_EQ(Edit(*page, 285)->text(), QStringLiteral("first"));
    EXPECT_EQ(page->Grid()->Rows(), 3);
    EXPECT_EQ(page->Grid()->TextMatrix(2, 2), QStringLiteral("6"));
    EXPECT_EQ(page->Grid()->Row(), 1);
    EXPECT_EQ(page->Grid()->Col(), 1);
    EXPECT_EQ(page->CellEditor()->text(), QStringLiteral("1"));
    EXPECT_EQ(rebuilds, 0);
}

// With no points the grid keeps only its header row and has no current row (-1), and edit 258
// shows the zero point count.
TEST_F(PageTest, DataNewSetShowsOnlyTheHeaderRow) {
    model.SDataNumPlotPoints[0] = 0;
    model.SDataXData[0].clear();
    model.SDataYData[0].clear();
    auto page = Open<CSDataPPg>();
    EXPECT_EQ(page->Grid()->Rows(), 1);
    EXPECT_EQ(page->Grid()->Row(), -1);
    EXPECT_EQ(Edit(*page, 258)->text(), QStringLiteral("0"));
}

// Only set 2 is enabled. Moving spin 360 across the sets must show each set's own flag in check
// 361 without writing any flag, so Apply leaves the first four flags as stored and rebuilds
// nothing.
TEST_F(PageTest, DataBrowsingShowsEachSetsEnableAndChangesNoSet) {
    for (int set = 0; set < 4; ++set) {
        model.SDataEnable[set] = set == 2 ? 1 : 0;
    }
    auto page = Open<CSDataPPg>();
    for (int set : {1, 2, 3, 2, 0}) {
        Spin(*page, 360)->setValue(set);
        EXPECT_EQ(Check(*page, 361)->isChecked(), set == 2) << set;
    }
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(chart::LongArray(model.SDataEnable.begin(), model.SDataEnable.begin() + 4),
              (chart::LongArray{0, 0, 1, 0}));
    EXPECT_EQ(rebuilds, 0);
}

// The rename of set 0 and the enable tick of set 1 are each held with their own set while the spin
// switches sets. The model stays untouched until Apply writes both.
TEST_F(PageTest, DataEditsOfSeveralSetsWaitForApply) {
    model.SDataName[0] = "first";
    model.SDataName[1] = "second";
    auto page = Open<CSDataPPg>();
    Type(*page, 285, QStringLiteral("renamed"));
    Spin(*page, 360)->setValue(1);
    EXPECT_EQ(Edit(*page, 285)->text(), QStringLiteral("second"));
    Tick(*page, 361, true);
    EXPECT_EQ(model.SDataName[0], QStringLiteral("first"));
    Spin(*page, 360)->setValue(0);
    EXPECT_EQ(Edit(*page, 285)->text(), QStringLiteral("renamed")); // the edit was kept
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataName[0], QStringLiteral("renamed"));
    EXPECT_EQ(model.SDataEnable[1], 1);
    EXPECT_EQ(model.SDataEnable[2], 0);
}

TEST_F(PageTest, DataClearedEnableBoxDisablesTheSet) {
    model.SDataEnable[0] = 1;
    auto page = Open<CSDataPPg>();
    Tick(*page, 361, false);
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataEnable[0], 0);
}

// The current cell is painted (0, 0, 127) while the other cells stay white. Typed text first goes
// into the grid cell unchanged. StoreCellText then cuts it to its leading number 7.25, and Apply
// writes that as point 1's Y value with one rebuild.
TEST_F(PageTest, DataCellEditStoresTheLeadingNumber) {
    StoreTwoPoints(model);
    auto page = Open<CSDataPPg>();
    page->Grid()->SetCurrentCell(2, 2);
    EXPECT_EQ(page->CellEditor()->text(), QStringLiteral("6"));
    EXPECT_EQ(page->Grid()->CellBackColor(2, 2), QColor(0, 0, 127));
    EXPECT_EQ(page->Grid()->CellBackColor(1, 1), QColor(Qt::white));
    page->CellEditor()->setText(QStringLiteral("7.25kg"));
    // QLineEdit::setText does not emit textEdited, so the signal is emitted by hand, as typing
    // would emit it.
    emit page->CellEditor()->textEdited(page->CellEditor()->text());
    EXPECT_EQ(page->Grid()->TextMatrix(2, 2), QStringLiteral("7.25kg")); // as typed
    page->StoreCellText();
    EXPECT_EQ(page->Grid()->TextMatrix(2, 2), QStringLiteral("7.25"));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataYData[0], (chart::DoubleArray{5, 7.25}));
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(PageTest, DataCountsOutsideTheirRangesAreRefused) {
    // Edit 258 holds the point count and edit 260 the group count. Points past 10,000,000 or below
    // 0, and groups of 0 or past 16, are each refused with exactly one message box and no rebuild.
    const std::pair<int, const char*> cases[] = {{258, "10000001"}, {258, "-1"}, {260, "0"}, {260, "17"}};
    for (const auto& [id, text] : cases) {
        auto page = Open<CSDataPPg>();
        // Cleared after Open, so that only the box shown by Apply is counted.
        msgbox::ClearShownBoxes();
        Type(*page, id, QString::fromLatin1(text));
        EXPECT_FALSE(page->Apply()) << id << " " << text;
        EXPECT_EQ(msgbox::ShownBoxes().size(), 1u);
    }
    EXPECT_EQ(rebuilds, 0);
}

// The control holds up to ten million points a set: a set past a million applies a rename, and
// the row numbers of its last rows show whole.
TEST_F(PageTest, DataOfTwoMillionPointsAppliesARename) {
    const int n = 2'000'000;
    model.SDataNumPlotPoints[0] = n;
    model.SDataXData[0].assign(n, 1.0);
    model.SDataYData[0].assign(n, 2.0);
    auto page = Open<CSDataPPg>();
    Type(*page, 285, QStringLiteral("renamed"));
    EXPECT_TRUE(page->Apply());
    EXPECT_TRUE(msgbox::ShownBoxes().empty());
    EXPECT_EQ(model.SDataName[0], QStringLiteral("renamed"));
    EXPECT_EQ(model.SDataXData[0].size(), static_cast<std::size_t>(n));
    EXPECT_EQ(model.SDataYData[0].size(), static_cast<std::size_t>(n));
    CMSFlexGrid& grid = *page->Grid();
    // Row numbers start at 0, so row n, the last, shows 1999999 for point n - 1.
    EXPECT_EQ(grid.TextMatrix(n, 0), QStringLiteral("1999999"));
    // The item views' text margin on either side of the number, and the grid line.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    // The row-number column must fit the widest number plus these margins, so the numbers of the
    // last rows are not cut off.
    EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(QStringLiteral("1999999")) + margins);
}

// A set an older control stored beyond today's limits (more groups, more points) goes back exactly
// as it was, every group of every point, when it or another set is renamed: the page writes back
// only the sets the user changed, and lays out values anew only when a count changed.
TEST_F(PageTest, DataSetBeyondTodaysLimitsSurvivesARename) {
    constexpr int kOlder = 1;
    // 17 and 20 groups are past today's 16. 10,000,001 points is past today's ten million, in a
    // type 2 set with no groups and so no Y values.
    const struct {
        int points, groups, type;
        bool renameOlder; // else set 0 is renamed while the older set is shown
    } cases[] = {{5, 17, 1, true}, {5, 20, 1, false}, {10'000'001, 0, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, " + std::to_string(c.groups) + " groups");
        // Y holds one value per point per group. The product is taken in size_t so a large count
        // cannot overflow int.
        const auto values = static_cast<std::size_t>(c.points) * static_cast<std::size_t>(c.groups);
        model.SDataName[0] = "first";
        model.SDataName[kOlder] = "older";
        model.SDataNumPlotPoints[kOlder] = c.points;
        model.SDataNumGroups[kOlder] = c.groups;
        model.SDataType[kOlder] = c.type;
        model.SDataXData[kOlder].resize(static_cast<std::size_t>(c.points));
        // X runs 0, 1, 2, … and Y runs 0.5, 1.5, …, so any value that is moved, dropped or zeroed
        // breaks the runs checked below.
        std::iota(model.SDataXData[kOlder].begin(), model.SDataXData[kOlder].end(), 0.0);
        model.SDataYData[kOlder].resize(values);
        std::iota(model.SDataYData[kOlder].begin(), model.SDataYData[kOlder].end(), 0.5);
        msgbox::ClearShownBoxes();
        auto page = Open<CSDataPPg>();
        // Renaming set 0 before switching leaves the page holding an edit of another set while the
        // older set is shown.
        if (!c.renameOlder) {
            Type(*page, 285, QStringLiteral("renamed"));
        }
        Spin(*page, 360)->setValue(kOlder);
        // One column for row numbers, one for X, then one per group: the grid shows every stored
        // group, twenty included.
        EXPECT_EQ(page->Grid()->Cols(), c.groups + 2);
        if (c.renameOlder) {
            Type(*page, 285, QStringLiteral("renamed"));
        }
        EXPECT_TRUE(page->Apply());
        EXPECT_TRUE(msgbox::ShownBoxes().empty());
        EXPECT_EQ(model.SDataName[0], c.renameOlder ? "first" : "renamed");
        EXPECT_EQ(model.SDataName[kOlder], c.renameOlder ? "renamed" : "older");
        EXPECT_EQ(model.SDataNumPlotPoints[kOlder], c.points);
        EXPECT_EQ(model.SDataNumGroups[kOlder], c.groups);
        const chart::DoubleArray& x = model.SDataXData[kOlder];
        const chart::DoubleArray& y = model.SDataYData[kOlder];
        ASSERT_EQ(x.size(), static_cast<std::size_t>(c.points));
        ASSERT_EQ(y.size(), values);
        // With this predicate adjacent_find returns the first pair that is not one apart. Reaching
        // end shows each array came back whole and in its order.
        EXPECT_EQ(std::adjacent_find(x.begin(), x.end(), [](double a, double b) { return b != a + 1; }),
                  x.end());
        EXPECT_EQ(std::adjacent_find(y.begin(), y.end(), [](double a, double b) { return b != a + 1; }),
                  y.end());
        if (values > 0) {
            // Y started at 0.5, so its last value is values - 0.5. With 5 points and 17 groups
            // there are 85 values, and the last is 84.5.
            EXPECT_EQ(y.back(), values - 0.5);
        }
    }
}

// Such a set may shrink on the page, never grow: its counts are the bounds, as they are the
// control's.
TEST_F(PageTest, DataCountsBeyondTodaysLimitsMayShrinkNeverGrow) {
    // Set 0 stores 20 groups, past today's 16. 18 is taken as a shrink, while 21 is refused with
    // the set's own count as the bound.
    const struct {
        const char* groups;
        bool applies;
    } cases[] = {{"18", true}, {"21", false}};
    for (const auto& c : cases) {
        model.SDataNumPlotPoints[0] = 2;
        model.SDataNumGroups[0] = 20;
        model.SDataType[0] = 1;
        model.SDataXData[0] = {1, 2};
        model.SDataYData[0].resize(40);
        std::iota(model.SDataYData[0].begin(), model.SDataYData[0].end(), 0.0);
        msgbox::ClearShownBoxes();
        auto page = Open<CSDataPPg>();
        Type(*page, 260, QString::fromLatin1(c.groups));
        EXPECT_EQ(page->Apply(), c.applies) << c.groups;
        EXPECT_EQ(model.SDataNumGroups[0], c.applies ? 18 : 20);
        if (c.applies) {
            EXPECT_TRUE(msgbox::ShownBoxes().empty());
            // The values ran 0 to 39 with 20 per point, so point 1, group 0 held 20 at index 20.
            // Laid out with 18 groups it moves to index 1 × 18 + 0 = 18.
            EXPECT_EQ(model.SDataYData[0][18], 20.0); // point 1, group 0
        } else {
            ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
            EXPECT_EQ(msgbox::ShownBoxes()[0].prompt, "Please enter an integer between 1 and 20.");
        }
    }
}

// What the control refuses is told, Apply fails and the page keeps the values to be corrected.
TEST_F(PageTest, DataRefusedByTheControlIsToldAndNotApplied) {
    // Catches the text passed to the target's reportRefusal hook. The message box must end with
    // it.
    QString containersTold;
    target.Hooks().reportRefusal = [&](const QString& text) { containersTold = text; };
    model.SDataXData[1].assign(3'700'000, 0.0); // with 16 groups, 62,900,000 of the chart's values
    model.SDataNumGroups[1] = 16;
    CPropertyFrame frame(target);
    auto* page = static_cast<CSDataPPg*>(frame.Page(PageKind::Data));
    // Set 1 holds 3,700,000 X values plus 16 × 3,700,000 Y values. Set 0 at 100,000 points and 16
    // groups asks for 1,700,000 more, past the 64,000,000 the refusal must name. At 1,000 points
    // it asks only 17,000.
    Type(*page, 260, QStringLiteral("16"));
    Type(*page, 258, QStringLiteral("100000"));
    // The refused apply leaves set 0 at one group and rebuilds nothing. It keeps the Apply button
    // enabled so the values can be corrected and applied again.
    EXPECT_FALSE(frame.ApplyChanges());
    EXPECT_TRUE(frame.ApplyButton()->isEnabled());
    EXPECT_EQ(model.SDataNumGroups[0], 1);
    EXPECT_EQ(rebuilds, 0);
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(msgbox::ShownBoxes()[0].prompt, "Data set 0 was not applied. " + containersTold);
    EXPECT_NE(containersTold.indexOf("64,000,000"), -1) << containersTold.toStdString();
    Type(*page, 258, QStringLiteral("1000"));
    EXPECT_TRUE(frame.ApplyChanges());
    // 1,000 points times 16 groups.
    EXPECT_EQ(model.SDataYData[0].size(), 16'000u);
}

// Choosing entry 1 of combo 261 stores type 1. That raises the group count to 2 and widens the
// grid to 4 columns: row number, X and two groups.
TEST_F(PageTest, DataGroupKindRaisesTheGroupCount) {
    auto page = Open<CSDataPPg>();
    Choose(*page, 261, 1);
    EXPECT_EQ(Edit(*page, 260)->text(), QStringLiteral("2"));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataNumGroups[0], 2);
    EXPECT_EQ(model.SDataType[0], 1);
    EXPECT_EQ(page->Grid()->Cols(), 4);
}

TEST_F(PageTest, DataPieSetHidesTheFirstYColumn) {
    model.SDataType[0] = 2;
    auto page = Open<CSDataPPg>();
    // For a type 2 set, grid column 2, the first Y column, is hidden.
    EXPECT_TRUE(page->Grid()->isColumnHidden(2));
}

// The spin stops at 31, the last set, and edit 286 is read-only, so a set can be chosen only with
// the spin.
TEST_F(PageTest, DataSpinStaysInRangeAndTypingChoosesNoSet) {
    auto page = Open<CSDataPPg>();
    Spin(*page, 360)->setValue(40);
    EXPECT_EQ(page->CurrentItem(), 31);
    EXPECT_EQ(page->ExchangeFlag(), 1);
    EXPECT_TRUE(Edit(*page, 286)->isReadOnly());
}

// Going from one group to two puts each point's value at p × 2 and fills group 1 with zeros, so
// {10, 20, 30} becomes {10, 0, 20, 0, 30, 0}. The grid is refilled to match.
TEST_F(PageTest, DataNewGroupCountKeepsValuesAtTheirPointAndGroup) {
    model.SDataNumPlotPoints[0] = 3;
    model.SDataXData[0] = {1, 2, 3};
    model.SDataYData[0] = {10, 20, 30};
    auto page = Open<CSDataPPg>();
    Type(*page, 260, QStringLiteral("2"));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataYData[0], (chart::DoubleArray{10, 0, 20, 0, 30, 0}));
    EXPECT_EQ(page->Grid()->TextMatrix(2, 2), QStringLiteral("20"));
    EXPECT_EQ(page->Grid()->TextMatrix(2, 3), QStringLiteral("0"));
}

// Header row 0 and column 0 never become current, whether by SetCurrentCell, arrow keys or a mouse
// click, so the current cell stays at (1, 1). Typing 9 then lands in point 0's X and leaves the
// header texts as they were.
TEST_F(PageTest, DataHeaderCellsNeverBecomeCurrent) {
    StoreTwoPoints(model);
    auto page = Open<CSDataPPg>();
    // The page is sized and shown so that visualRect gives a real header rectangle to click.
    page->resize(500, 500);
    page->show();
    CMSFlexGrid* grid = page->Grid();
    grid->SetCurrentCell(0, 1);
    grid->SetCurrentCell(1, 0);
    PressKey(grid, Qt::Key_Up, Qt::NoModifier);
    PressKey(grid, Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    const QRect header = grid->visualRect(grid->model()->index(0, 2));
    // A press and then a release at the header's centre make one click. The press lists the left
    // button among the held buttons, and the release lists none.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, header.center(), grid->viewport()->mapToGlobal(header.center()),
                          Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &click);
    }
    EXPECT_EQ(grid->Row(), 1);
    Type(*page, 259, QStringLiteral("9"));
    page->StoreCellText();
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("X-Values"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("0"));
    EXPECT_EQ(page->Data.x[0], 9);
}

// Grabbing the viewport checks the painted pixels, not just the stored back colour. A pixel two
// inside the current cell's corner must be (0, 0, 127), and one in a plain cell white.
TEST_F(PageTest, DataCurrentCellIsDrawnDarkBlueWithWhiteText) {
    StoreTwoPoints(model);
    auto page = Open<CSDataPPg>();
    page->resize(500, 500);
    page->show();
    CMSFlexGrid* grid = page->Grid();
    grid->SetCurrentCell(2, 2);
    const QImage drawn = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(2, 2));
    EXPECT_EQ(drawn.pixelColor(cell.left() + 2, cell.top() + 2), QColor(0, 0, 127));
    const QRect plain = grid->visualRect(grid->model()->index(1, 1));
    EXPECT_EQ(drawn.pixelColor(plain.left() + 2, plain.top() + 2), QColor(Qt::white));
}

// A program sets the group count while the cell editor still holds what the user typed.
TEST_F(PageTest, DataApplyStoresAPendingCellEditIntoTheCellItWasTypedFor) {
    model.SDataNumPlotPoints[0] = 3;
    model.SDataNumGroups[0] = 2;
    model.SDataXData[0] = {1, 2, 3};
    model.SDataYData[0] = {10, 11, 20, 21, 30, 31};
    auto page = Open<CSDataPPg>();
    page->Grid()->SetCurrentCell(2, 3); // point 1, group 1
    Type(*page, 259, QStringLiteral("99"));
    // Setting the text directly stands for a program writing the group count. Apply must first
    // store the pending 99 at point 1, group 1 under the old two groups, then lay out for three
    // groups, which puts it at index 1 × 3 + 1 = 4.
    Edit(*page, 260)->setText(QStringLiteral("3"));
    ASSERT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataNumGroups[0], 3);
    EXPECT_EQ(model.SDataYData[0], (chart::DoubleArray{10, 11, 0, 20, 99, 0, 30, 31, 0}));
}

// Typing into a cell enables the frame's Apply button at once, and clicking it stores the pending
// edit as point 1's X.
TEST_F(PageTest, DataCellEditEnablesApplyAtOnceAndApplyStoresIt) {
    StoreTwoPoints(model);
    CPropertyFrame frame(target);
    auto* page = static_cast<CSDataPPg*>(frame.Page(PageKind::Data));
    page->Grid()->SetCurrentCell(2, 1);
    Type(*page, 259, QStringLiteral("8"));
    EXPECT_TRUE(frame.ApplyButton()->isEnabled());
    frame.ApplyButton()->click();
    EXPECT_EQ(model.SDataXData[0], (chart::DoubleArray{1, 8}));
}

// RefreshGrid moves the focus to the cell editor even from another edit. The window is shown and
// made active so the focus can be checked.
TEST_F(PageTest, DataRefillGivesTheCellEditorTheFocus) {
    StoreTwoPoints(model);
    auto page = Open<CSDataPPg>();
    page->show();
    QApplication::setActiveWindow(page.get());
    Edit(*page, 285)->setFocus();
    page->RefreshGrid();
    EXPECT_EQ(QApplication::focusWidget(), page->CellEditor());
}

// Plain Insert does not paste. Shift+Insert and Ctrl with keypad 0 read tab-separated rows as X
// and then one Y per group, so two rows of three columns give two points in two groups. Text that
// is not a table leaves the set as it was and shows no box.
TEST_F(PageTest, DataPasteKeyReadsTheClipboard) {
    auto page = Open<CSDataPPg>();
    QApplication::clipboard()->setText(QStringLiteral("1\t10\t11\r\n2\t20\t21\r\n"));
    PressKey(page->Grid(), Qt::Key_Insert, Qt::NoModifier);
    EXPECT_NE(page->Data.groups, 2);
    PressKey(page->Grid(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(page->Data.points, 2);
    EXPECT_EQ(page->Data.groups, 2);
    EXPECT_EQ(page->Grid()->TextMatrix(2, 3), QStringLiteral("21"));
    QApplication::clipboard()->setText(QStringLiteral("5\t6\r\n"));
    PressKey(page->Grid(), Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(page->Data.points, 1);
    QApplication::clipboard()->setText(QStringLiteral("not a table"));
    PressKey(page->Grid(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(page->Data.points, 1);
    EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

// Button 308 imports the file named by nextFile through a dialog with text and ASCII filters. The
// import fills the page's edits but rebuilds nothing until Apply writes the set.
TEST_F(PageTest, DataImportTakesTheFileAndTheControlGetsItOnSave) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.TXT"));
    DataSetTable source;
    source.x = {1, 2, 3};
    source.y = {4, 5, 6};
    ASSERT_TRUE(source.Export(path));
    auto page = Open<CSDataPPg>();
    nextFile = path;
    Button(*page, 308)->click();
    EXPECT_EQ(seenFileDialog.filter, QStringLiteral("Text Files|*.TXT|ASCII Files|*.ASC||"));
    EXPECT_EQ(Edit(*page, 258)->text(), QStringLiteral("3"));
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataYData[0], (chart::DoubleArray{4, 5, 6}));
    EXPECT_EQ(model.SDataNumPlotPoints[0], 3);
}

// A line of 21 numbers is X plus 20 Y columns. Only the first 16 are loaded as groups, and a
// single box names the columns left out.
TEST_F(PageTest, DataImportOfMoreColumnsThanGroupsSaysWhichWereLeftOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n");
    file.close();
    auto page = Open<CSDataPPg>();
    nextFile = path;
    msgbox::ClearShownBoxes();
    Button(*page, 308)->click();
    ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(
        msgbox::ShownBoxes()[0].prompt,
        QStringLiteral("The file %1 holds 20 Y columns, and a data set holds at most 16 groups: columns 17 "
                       "to 20 were not loaded.")
            .arg(path));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.SDataNumGroups[0], 16);
}

// Button 316 exports through a save dialog. Reading the file back with DataSetTable::Import shows
// the Y values were written.
TEST_F(PageTest, DataExportWritesTheSet) {
    QTemporaryDir dir;
    StoreTwoPoints(model);
    auto page = Open<CSDataPPg>();
    nextFile = dir.filePath(QStringLiteral("out.TXT"));
    Button(*page, 316)->click();
    EXPECT_TRUE(seenFileDialog.save);
    DataSetTable back;
    ASSERT_TRUE(back.Import(nextFile));
    EXPECT_EQ(back.y, (chart::DoubleArray{5, 6}));
    EXPECT_TRUE(msgbox::ShownBoxes().empty());
}

// The save buttons of both pages, 336 on the general page and 316 on the data page, must report a
// failed saveToFile hook with the same message naming the file.
TEST_F(PageTest, SavesThatFailAreReported) {
    target.Hooks().saveToFile = [](const QString&) { return false; };
    struct Case {
        std::function<std::unique_ptr<CPropertyPage>()> open;
        int button;
    } cases[] = {{[this] { return std::unique_ptr<CPropertyPage>(Open<CZENTPropPage>()); }, 336},
                 {[this] { return std::unique_ptr<CPropertyPage>(Open<CSDataPPg>()); }, 316}};
    for (const Case& c : cases) {
        msgbox::ClearShownBoxes();
        auto page = c.open();
        nextFile = QStringLiteral("/nonexistent-folder/out.TXT");
        Button(*page, c.button)->click();
        ASSERT_EQ(msgbox::ShownBoxes().size(), 1u) << c.button;
        EXPECT_EQ(msgbox::ShownBoxes()[0].prompt, QStringLiteral("The file was not saved: ") + nextFile);
    }
}
