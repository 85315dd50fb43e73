/*
 * Tests the general page of CZENTPropPage through the PageTest fixture. It covers range checks of
 * edited values on Apply, where a refused value blocks the whole apply and an out-of-range value
 * the user left alone passes. It also covers the title combo keeping typed text per title, border
 * styles stored by position, and the load and save buttons that go through the fixture's file
 * dialog and the target's hooks.
 */
#include "CZENTPropPage.h"
#include "PageFixture.h"

using namespace pages;

TEST_F(PageTest, GeneralPlotAreaRange) {
    struct Case {
        const char* top;
        bool accepted;
    };
    // Edit 339 takes 0 through 1 inclusive. 1.5 and -0.1 are refused with one box and no rebuild,
    // and TopPlotArea stays 0.2.
    for (const Case& c : {Case{"1.5", false}, Case{"1", true}, Case{"0", true}, Case{"-0.1", false}}) {
        auto page = Open<CZENTPropPage>();
        // Reset in each case together with the rebuild count and the box list, so each case is
        // checked on its own.
        model.TopPlotArea = 0.2;
        rebuilds = 0;
        msgbox::ClearShownBoxes();
        Type(*page, 339, QString::fromLatin1(c.top));
        EXPECT_EQ(page->Apply(), c.accepted) << c.top;
        EXPECT_EQ(rebuilds, c.accepted ? 1 : 0) << c.top;
        if (c.accepted) {
            EXPECT_EQ(model.TopPlotArea, std::stod(c.top));
        } else {
            ASSERT_EQ(msgbox::ShownBoxes().size(), 1u);
            EXPECT_EQ(msgbox::ShownBoxes()[0].prompt,
                      QStringLiteral("Please enter a number between 0 and 1."));
            EXPECT_EQ(model.TopPlotArea, 0.2);
        }
    }
}

TEST_F(PageTest, GeneralBorderWidthFiftyIsTheLimit) {
    auto page = Open<CZENTPropPage>();
    // 50 is the highest border width taken. 51 is refused, and the stored 50 remains.
    Type(*page, 208, QStringLiteral("50"));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.WindowBorderThickness, 50);
    Type(*page, 208, QStringLiteral("51"));
    EXPECT_FALSE(page->Apply());
    EXPECT_EQ(model.WindowBorderThickness, 50);
}

TEST_F(PageTest, GeneralRefusedValueKeepsEveryOtherValueFromTheControl) {
    auto page = Open<CZENTPropPage>();
    Type(*page, 329, QStringLiteral("new title"));
    Type(*page, 204, QStringLiteral("2"));
    // The refused 2 in edit 204 also keeps the typed title from reaching the model.
    EXPECT_FALSE(page->Apply());
    EXPECT_NE(model.TitleString[0], QStringLiteral("new title"));
}

// The control holds what automation put, past the page's ranges too: a page checks only what the
// user changed, so such a value never keeps the rest of the page from the control.
TEST_F(PageTest, GeneralValueTheUserLeftAloneIsNotChecked) {
    // 1.5 is past the 0 to 1 range but left alone, so the title still applies. Once it is edited
    // to 1.6 it is checked and refused.
    model.TopPlotArea = 1.5;
    auto page = Open<CZENTPropPage>();
    Type(*page, 329, QStringLiteral("new title"));
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.TitleString[0], QStringLiteral("new title"));
    EXPECT_EQ(model.TopPlotArea, 1.5);
    Type(*page, 339, QStringLiteral("1.6"));
    EXPECT_FALSE(page->Apply());
    EXPECT_EQ(model.TopPlotArea, 1.5);
}

TEST_F(PageTest, GeneralTitleSwitchKeepsTypedText) {
    auto page = Open<CZENTPropPage>();
    Type(*page, 329, QStringLiteral("typed header"));
    // Combo 328 switches titles. Each title keeps its typed text on the page until Apply writes
    // both, with no rebuild before then.
    Choose(*page, 328, 2);
    EXPECT_EQ(page->CurrentItem(), 2);
    Type(*page, 329, QStringLiteral("footer"));
    Choose(*page, 328, 0);
    EXPECT_EQ(Edit(*page, 329)->text(), QStringLiteral("typed header"));
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.TitleString[0], QStringLiteral("typed header"));
    EXPECT_EQ(model.TitleString[2], QStringLiteral("footer"));
}

TEST_F(PageTest, GeneralEmptyBorderStylesStoreTheirPositions) {
    auto page = Open<CZENTPropPage>();
    // Nine entries with an empty one at 7. Choosing 8 stores the position 8 itself.
    ASSERT_EQ(Combo(*page, 253)->count(), 9);
    EXPECT_TRUE(Combo(*page, 253)->itemText(7).isEmpty());
    Choose(*page, 253, 8);
    EXPECT_EQ(page->WindowBorderStyle, 8);
    EXPECT_TRUE(page->Apply());
    EXPECT_EQ(model.WindowBorderStyle, 8);
}

TEST_F(PageTest, GeneralLoadRefreshesEveryOpenPage) {
    int loads = 0;
    // The load hook changes the model and asks the target to refresh its open pages, so the title
    // edit must show the loaded text.
    target.Hooks().loadFromFile = [&](const QString& path) {
        ++loads;
        EXPECT_EQ(path, QStringLiteral("/tmp/chart.SER"));
        model.TitleString[0] = "loaded";
        target.RefreshOpenPages();
        return true;
    };
    auto page = Open<CZENTPropPage>();
    nextFile = QStringLiteral("/tmp/chart.SER");
    Button(*page, 335)->click();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(seenFileDialog.save);
    EXPECT_EQ(seenFileDialog.filter, QStringLiteral("Serialization Files|*.SER||"));
    EXPECT_EQ(page->LastFilePath, nextFile);
    EXPECT_EQ(Edit(*page, 329)->text(), QStringLiteral("loaded"));
}

TEST_F(PageTest, GeneralSaveWritesTheFileEvenWhenAValueIsRefused) {
    QString written;
    target.Hooks().saveToFile = [&](const QString& path) {
        written = path;
        return true;
    };
    auto page = Open<CZENTPropPage>();
    // 3 is outside the plot area range. Button 336 still saves, and nothing is rebuilt.
    Type(*page, 339, QStringLiteral("3"));
    nextFile = QStringLiteral("/tmp/out.SER");
    Button(*page, 336)->click();
    EXPECT_EQ(written, nextFile);
    EXPECT_TRUE(seenFileDialog.save);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(PageTest, GeneralCancelledFileDialogDoesNothing) {
    bool called = false;
    target.Hooks().loadFromFile = [&](const QString&) { return called = true; };
    auto page = Open<CZENTPropPage>();
    // An empty nextFile answers the dialog as cancelled, so the load hook must not run.
    nextFile.clear();
    Button(*page, 335)->click();
    EXPECT_FALSE(called);
}
