// The start and the end of the program over its settings: the inputs and units kept for the next
// run, the suite's launch, the report log kept or dropped, and the exit question.

#include "mainform_fixture.h"

#include "FrmReport.h"
#include "ProgramState.h"
#include "ReportLine.h"
#include "ReportLog.h"
#include "RLogClass.h"
#include "UnitSystem.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

TEST_F(MainFormTest, EnglishInputsComeBackUnconvertedAtTheNextStart) {
    Start();
    form().mnuUnitsEnglish_Click();
    ui().txthb->setText("500.0");
    ui().cmbareatype->setCurrentText("Suburban");
    Exit(false);
    EXPECT_EQ(Stored("Units"), "English");
    EXPECT_EQ(Stored("HB"), "500.0");
    EXPECT_EQ(Stored("HM"), "4.9213");
    Start();
    EXPECT_TRUE(ui().mnuUnitsEnglish->isChecked());
    EXPECT_EQ(ui().Label10->text(), "ft");
    EXPECT_EQ(ui().txthb->text(), "500.0");
    EXPECT_EQ(ui().txthm->text(), "4.9213");
    EXPECT_EQ(ui().txtDist->text(), "6.2139");
    EXPECT_EQ(ui().cmbareatype->currentText(), "Suburban");
    EXPECT_FALSE(ui().cmbcitysize->isEnabled());
}

// Texts that are not in a list are ignored, so "Desert" leaves Urban while "Large" is taken. HM
// 2.5 lies within 1 to 30 m and shows as stored.
TEST_F(MainFormTest, StoredTextsOutsideTheListsLeaveTheDefaults) {
    Store("AreaType", "Desert");
    Store("CitySize", "Large");
    Store("HM", "2.5");
    Start();
    EXPECT_EQ(ui().cmbareatype->currentText(), "Urban");
    EXPECT_EQ(ui().cmbcitysize->currentText(), "Large");
    EXPECT_EQ(ui().txthm->text(), "2.5");
}

// At exit the box holding "abc" leaves Freq's stored 900.0 untouched, while Dist, which holds a
// number, is stored as typed.
TEST_F(MainFormTest, ABoxHoldingNoNumberKeepsItsStoredValue) {
    Store("Freq", "900.0");
    Start();
    ui().txtFreq->setText("abc");
    ui().txtDist->setText("20.0");
    Exit(false);
    EXPECT_EQ(Stored("Freq"), "900.0");
    EXPECT_EQ(Stored("Dist"), "20.0");
}

TEST_F(MainFormTest, SuiteLaunchTakesAndGivesBackMetricValues) {
    // Both unit systems are run. The suite keys are rewritten on each pass, because the first
    // pass's exit writes values back to the suite.
    for (bool english : {false, true}) {
        StoreSuite("CalledFromOrbel", "True");
        StoreSuite("PctTime_pct", "0.5");
        StoreSuite("PctLoc_pct", "0.9");
        StoreSuite("TxHt_m", "100");
        StoreSuite("RxHt_m", "1.5");
        StoreSuite("Dist_Km", "10");
        StoreSuite("TxFreq_MHz", "900");
        Store("Units", english ? "English" : "Metric");
        Store("HB", "77");
        Start();
        EXPECT_TRUE(form().OrbelLaunched());
        EXPECT_EQ(Suite("CalledFromOrbel"), "False");
        // Suite percentages are fractions, so 0.5 shows as 50 and 0.9 as 90. In English units, 100
        // m shows as 328.084 ft and 10 km as 6.2139 mi, and the stored HB of 77 is not used.
        EXPECT_EQ(ui().txtPctTime->text(), "50");
        EXPECT_EQ(ui().txtPctLoc->text(), "90");
        EXPECT_EQ(ui().txtFreq->text(), "900");
        EXPECT_EQ(ui().txthb->text(), english ? "328.084" : "100");
        EXPECT_EQ(ui().txtDist->text(), english ? "6.2139" : "10");
        // 10.0 ft and 3.048 m are the same height, so both passes give RxHt_m back as 3.048 in
        // metres. TxHt_m stays 100 because its box is untouched.
        ui().txthm->setText(english ? "10.0" : "3.048");
        Exit(true);
        EXPECT_EQ(Suite("PctTime_pct"), "0.5");
        EXPECT_EQ(Suite("PctLoc_pct"), "0.9");
        EXPECT_EQ(Suite("RxHt_m"), "3.048");
        EXPECT_EQ(Suite("TxFreq_MHz"), "900");
        EXPECT_EQ(Suite("CalledFromOrbel"), "False");
        EXPECT_EQ(Suite("TxHt_m"), "100");
    }
}

TEST_F(MainFormTest, RetainYesKeepsEverythingAddedAndContinuesTheLog) {
    Start();
    form().cmdLossCalc_Click();
    form().lblFieldStrength_DblClick(); // nothing saves the log after the dump
    // The clear and the added line come after the dump, so the next start shows them only if the
    // end, answered Yes, saves the log.
    ReportLog().Form().cmdClear_Click();
    ReportLog().AddLine("after the last save");
    const QString name = program::TempLogName;
    Exit(true);
    EXPECT_EQ(Stored("TempLogName"), name);
    Start();
    EXPECT_EQ(program::TempLogName, name);
    EXPECT_EQ(LogText(), QString::fromStdString(ReportLogTitle()) + "\nafter the last save\n");
}

TEST_F(MainFormTest, RetainNoDeletesTheLogAndTheNextStartIsFresh) {
    Start();
    form().cmdLossCalc_Click();
    const QString name = program::TempLogName;
    // Answering No deletes the file and empties the stored name, so the next start takes a new
    // name.
    Exit(false);
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_EQ(Stored("TempLogName"), "");
    Start();
    EXPECT_NE(program::TempLogName, name);
    EXPECT_EQ(LogText(), QString::fromStdString(ReportLogTitle()) + "\n");
}

TEST_F(MainFormTest, AnEmptyOrVanishedTemporaryLogStartsAFreshLog) {
    Start();
    const QString name = program::TempLogName;
    Exit(true); // saves the title
    QFile(name).resize(0);
    Start();
    EXPECT_EQ(LogText(), QString::fromStdString(ReportLogTitle()) + "\n");
    QFile::remove(name);
    Exit(false); // the file is already gone: harmless
    EXPECT_EQ(Stored("TempLogName"), "");
}

TEST_F(MainFormTest, ExitAsksFirstAndCancelKeepsRunning) {
    Start();
    // Cancel on the concluding question keeps the program running and stores nothing, so Units is
    // still unset.
    exitAnswer_ = msgbox::vbCancel;
    form().mnuFileExit_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"This Concludes the Loss Calculation Program"});
    EXPECT_EQ(Stored("Units"), "");
    exitAnswer_ = msgbox::vbOK;
    retainAnswer_ = msgbox::vbNo;
    // With OK the Retain question follows, and only then are Metric units and PCTTIME 50 stored.
    form().mnuFileExit_Click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"This Concludes the Loss Calculation Program",
                                                    "Retain Output Log?"}));
    EXPECT_EQ(Stored("Units"), "Metric");
    EXPECT_EQ(Stored("PCTTIME"), "50");
}

TEST_F(MainFormTest, AStoredLogThatDisappearedGivesANewFile) {
    Start();
    const QString name = program::TempLogName;
    Exit(true);
    QFile::remove(name);
    Start();
    EXPECT_NE(program::TempLogName, name);
    EXPECT_TRUE(QFile::exists(program::TempLogName));
    EXPECT_EQ(LogText(), QString::fromStdString(ReportLogTitle()) + "\n");
}

// The close box does not take the focus from the box being edited: its check runs before the
// settings and the suite keep the box's value.
TEST_F(MainFormTest, TheCloseBoxKeepsTheCheckedValueOfTheBoxBeingEdited) {
    // Each case selects its box through a pointer to member. saved and suiteSaved are the texts
    // expected in the settings and in the suite after the typed value is rejected; the suite's
    // text has no decimal part.
    const struct {
        QLineEdit* MainControls::*box;
        const char* key;
        const char* suiteKey;
        const char* saved;
        const char* suiteSaved;
        const char* message;
    } cases[] = {
        {&MainControls::txtFreq, "Freq", "TxFreq_MHz", "150.0", "150",
         "Valid Frequency Range 30Mhz to 2000 MHz"},
        {&MainControls::txtDist, "Dist", "Dist_Km", "10.0", "10", "Valid Range is  1 <= Distance <= 300 km"},
        {&MainControls::txthb, "HB", "TxHt_m", "20.0", "20",
         "Valid Height of Base Station Antenna is 20m to 2500m"},
        {&MainControls::txthm, "HM", "RxHt_m", "1.0", "1", "Valid Height of Mobile Antenna is 1m to 30m"},
    };
    for (bool suite : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.key) + (suite ? " from the suite" : ""));
            StoreSuite("CalledFromOrbel", suite ? "True" : "False");
            // Both heights are reset before every start, because each pass's exit writes heights
            // back to the suite.
            for (const char* key : {"TxHt_m", "RxHt_m"})
                StoreSuite(key, "10");
            Start();
            // Messages from the start are discarded, so only those of the close are compared.
            Messages();
            // -5975 lies outside every range here. Because it is typed with the focus kept in the
            // box, its check first runs during the close, before the Retain question.
            TypeKeepingFocus(ui().*c.box, QStringLiteral("-5975"));
            Exit(true);
            EXPECT_EQ(Messages(), (std::vector<std::string>{c.message, "Retain Output Log?"}));
            EXPECT_EQ(Stored(c.key), c.saved);
            if (suite) {
                EXPECT_EQ(Suite(c.suiteKey), c.suiteSaved);
            }
        }
    }
}

// What the settings or the suite hold has passed no check: a start checks it before it shows it.
TEST_F(MainFormTest, OutOfRangeValuesAtTheStartAreChecked) {
    // Each case gives an out-of-range or non-numeric value for the settings and for the suite, and
    // the text the box shows once that value is rejected. For example, a suite PctTime_pct of 1.5
    // is 150 percent, and PCTTIME 100 exceeds 99.
    const struct {
        const char* key;
        const char* stored;
        const char* suiteKey;
        const char* suite;
        QLineEdit* MainControls::*box;
        const char* shown;
        const char* message;
    } cases[] = {
        {"PCTTIME", "100", "PctTime_pct", "1.5", &MainControls::txtPctTime, "50",
         "Percent Time Range 1 to 99"},
        {"PCTLOC", "0", "PctLoc_pct", "0", &MainControls::txtPctLoc, "50", "Percent Location Range 1 to 99"},
        {"HB", "-5975", "TxHt_m", "-5975", &MainControls::txthb, "20.0",
         "Valid Height of Base Station Antenna is 20m to 2500m"},
        {"HM", "31", "RxHt_m", "31", &MainControls::txthm, "1.0",
         "Valid Height of Mobile Antenna is 1m to 30m"},
        {"Dist", "0.5", "Dist_Km", "0.5", &MainControls::txtDist, "10.0",
         "Valid Range is  1 <= Distance <= 300 km"},
        {"Freq", "abc", "TxFreq_MHz", "0", &MainControls::txtFreq, "150.0",
         "Valid Frequency Range 30Mhz to 2000 MHz"},
    };
    std::vector<std::string> messages;
    for (const auto& c : cases) {
        Store(c.key, QString::fromLatin1(c.stored));
        StoreSuite(c.suiteKey, QString::fromLatin1(c.suite));
        // Messages are expected in the order of the cases, so the checks at start must run in this
        // order of boxes.
        messages.emplace_back(c.message);
    }
    for (bool suite : {false, true}) {
        SCOPED_TRACE(suite ? "suite" : "settings");
        StoreSuite("CalledFromOrbel", suite ? "True" : "False");
        Start();
        EXPECT_EQ(Messages(), messages);
        for (const auto& c : cases)
            EXPECT_EQ((ui().*c.box)->text(), c.shown) << c.key;
        // Messages from the exit are discarded, so the next pass compares only the messages from
        // its own start.
        Exit(false);
        Messages();
    }
}
