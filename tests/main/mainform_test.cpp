/*
 * These tests drive the main calculation window through its fixture. Start() builds the form, ui()
 * reaches its controls, Messages() returns the message boxes shown, LogText() returns the report
 * log's text, and LeaveBox() makes a box lose its focus. The tests cover the start-up defaults,
 * the line each calculation appends to the log and the colours it gives the result labels, the
 * validator each box runs when it loses focus, power shown in several units, switching between
 * metric and English lengths, and the menu commands. Several checks read process-wide state: the
 * program:: values, PowerWatts and the UnitSystem singleton.
 */
#include "AboutForm.h"
#include "ControlColour.h"
#include "FrmReport.h"
#include "LostFocusFilter.h"
#include "MainForm.h"
#include "mainform_fixture.h"
#include "ModCalculations.h"
#include "ProgramState.h"
#include "ReportLine.h"
#include "ReportLog.h"
#include "RLogClass.h"
#include "UnitSystem.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

// A result label has this background while its value is in range; the checks compare it with
// program::OutOfRangeColour.
const QColor kWhite(255, 255, 255);

// Returns the zero-based line of the log text. QStringList::value gives an empty string past the
// end, so a missing line fails its comparison instead of crashing.
QString LineOf(const QString& log, int line) {
    return log.split(QLatin1Char('\n')).value(line);
}

} // namespace

TEST_F(MainFormTest, FreshStartShowsTheDefaultsAndATitledLog) {
    Start();
    EXPECT_EQ(form().windowTitle(), "Okumura-Hata Field Strength / Loss Calculations");
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {ui().txtFreq, "450.0"}, {ui().txtDist, "10.0"}, {ui().txthb, "100.0"},    {ui().txthm, "1.5"},
        {ui().txtPctTime, "50"}, {ui().txtPctLoc, "50"}, {ui().txtPowerUnit, "1"},
    };
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    EXPECT_EQ(ui().cmbPowerUnit->currentText(), "kW e.r.p.");
    EXPECT_EQ(ui().cmbareatype->currentText(), "Urban");
    EXPECT_EQ(ui().cmbcitysize->currentText(), "Small/Medium");
    EXPECT_TRUE(ui().mnuUnitsMetric->isChecked());
    EXPECT_FALSE(ui().mnuUnitsEnglish->isChecked());
    EXPECT_EQ(ui().Label12->text(), "Km");
    // The default is 1 kW e.r.p., which is 1000 W.
    EXPECT_EQ(PowerWatts, 1000);
    const QFileInfo temp(program::TempLogName);
    // The new log is in its file from the start, so a run that is killed leaves it for the next.
    EXPECT_TRUE(temp.exists());
    // The title fragment alone is 144 characters (see the end of this test), so the file holds
    // more than the bare title text.
    EXPECT_GT(temp.size(), 144);
    EXPECT_EQ(Stored("TempLogName"), program::TempLogName);
    // The temporary log is written in the fixture's temporary directory, not in the working
    // directory.
    EXPECT_EQ(temp.absolutePath(), QFileInfo(tempDir()).absoluteFilePath());
    // The log holds only the title and its line end.
    EXPECT_EQ(LogText(), QString::fromStdString(ReportLogTitle()) + "\n");
    const QTextBlock title = ReportLog().Form().Document().firstBlock();
    const QTextCharFormat format = title.begin().fragment().charFormat();
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    // The whole title is a single bold, underlined fragment.
    EXPECT_EQ(title.begin().fragment().length(), 144);
}

TEST_F(MainFormTest, DefaultCalculationAppendsTheLineAndMarksCost231) {
    Start();
    ui().cmdLossCalc->click();
    EXPECT_TRUE(Messages().empty());
    const QString line = LineOf(LogText(), 1);
    // A result line is 147 characters: the inputs in fixed columns, then the six results, the two
    // percentages, the unit system and the power in watts.
    ASSERT_EQ(line.size(), 147);
    // The six results follow the label order below: the log shows 49.3 where its label shows
    // 49.30.
    EXPECT_EQ(line.left(127),
              "      10     450     100     1.5 Urban     Small/Medium 143.13  140.42  143.13   49.31 "
              "   49.3   52.01  50% 50% Metric     1000");
    EXPECT_EQ(UnderlineOf(1), std::string(63, ' ') + std::string(8, '_') + std::string(24, ' ') +
                                  std::string(8, '_') + std::string(44, ' '));
    const std::pair<QLabel*, const char*> labels[] = {
        {ui().lblDavidson, "143.13"}, {ui().lblcost231, "140.42"},     {ui().lblOH529dBLoss, "143.13"},
        {ui().lblFITU529, "49.31"},   {ui().lblOkumHatDavFS, "49.30"}, {ui().lblFCost231, "52.01"},
    };
    for (const auto& [label, text] : labels) {
        EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
        // At the default inputs, only the two Cost231 labels are out of range.
        const bool cost = label == ui().lblcost231 || label == ui().lblFCost231;
        EXPECT_EQ(BackColor(label), cost ? program::OutOfRangeColour : kWhite)
            << label->objectName().toStdString();
    }
    EXPECT_GT(QFileInfo(program::TempLogName).size(), 0);
}

TEST_F(MainFormTest, EighteenHundredMegahertzUrbanLargeMarksTheOtherFour) {
    Start();
    ui().txtFreq->setText("1800");
    ui().cmbcitysize->setCurrentText("Large");
    form().cmdLossCalc_Click();
    for (QLabel* label : {ui().lblDavidson, ui().lblOH529dBLoss, ui().lblFITU529, ui().lblOkumHatDavFS})
        EXPECT_EQ(BackColor(label), program::OutOfRangeColour) << label->objectName().toStdString();
    for (QLabel* label : {ui().lblcost231, ui().lblFCost231})
        EXPECT_EQ(BackColor(label), kWhite) << label->objectName().toStdString();
    // The city size takes 12 columns starting at column 43, padded with spaces.
    EXPECT_EQ(LineOf(LogText(), 1).mid(43, 12), "Large       ");
}

TEST_F(MainFormTest, RefusedCalculationShowsItsMessageAndLogsNothing) {
    Start();
    // A pointer to member picks each box from ui() again after File New has reset the form, so
    // only one box is bad at a time.
    const std::pair<QLineEdit * MainControls::*, const char*> cases[] = {
        {&MainControls::txtFreq, "Valid Frequency Range 30Mhz to 2000 MHz"},
        {&MainControls::txthb, "Valid Height of Base Station Antenna is 20m to 2500m"},
        {&MainControls::txthm, "Valid Height of Mobile Antenna is 1m to 30m"},
        {&MainControls::txtDist, "Valid Range is 0 < Distance <= 300 km"},
    };
    for (const auto& [member, message] : cases) {
        form().mnuFileNew_Click();
        (ui().*member)->setText("0");
        form().cmdLossCalc_Click();
        // The calculation's distance message differs from the one the box validator shows when the
        // box is left.
        EXPECT_EQ(Messages(), std::vector<std::string>{message});
    }
    // Every case was refused, so the log still holds only its title line.
    EXPECT_EQ(LogText().count('\n'), 1);
}

TEST_F(MainFormTest, LeavingABoxRunsItsValidator) {
    Start();
    // Each case gives the typed text, the text the box holds after leaving it, and the message
    // expected, or null when none is shown.
    const struct {
        QLineEdit* MainControls::*box;
        const char* typed;
        const char* text;
        const char* message;
    } cases[] = {
        {&MainControls::txtFreq, "2000", "2000.0", nullptr},
        {&MainControls::txtFreq, "2001", "150.0", "Valid Frequency Range 30Mhz to 2000 MHz"},
        {&MainControls::txthb, "10", "20.0", "Valid Height of Base Station Antenna is 20m to 2500m"},
        {&MainControls::txtDist, "0.5", "10.0", "Valid Range is  1 <= Distance <= 300 km"},
        {&MainControls::txthm, "31", "1.0", "Valid Height of Mobile Antenna is 1m to 30m"},
        {&MainControls::txtPctTime, "12.7", "13", nullptr},
        {&MainControls::txtPctLoc, "12.7", "12.7", nullptr},
        {&MainControls::txtPctTime, "0", "50", "Percent Time Range 1 to 99"},
        {&MainControls::txtPctLoc, "0", "50", "Percent Location Range 1 to 99"},
        {&MainControls::txtPowerUnit, "2.50", "2.5", nullptr},
        {&MainControls::txtPowerUnit, "abc", "1", nullptr},
    };
    for (const auto& c : cases) {
        QLineEdit* box = ui().*c.box;
        box->setText(c.typed);
        LeaveBox(box);
        EXPECT_EQ(box->text(), c.text) << c.typed;
        // The list of shown boxes is read on each pass, so back() is the box of the case just run.
        const auto shown = msgbox::ShownBoxes();
        // A case can expect a single message or none only if Messages() holds just what was shown
        // since the previous check.
        EXPECT_EQ(Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (c.message) {
            EXPECT_EQ(shown.back().title, "Brindel");
        }
    }
}

TEST_F(MainFormTest, WindowSwitchesAndPopupsAreNoLossOfFocus) {
    Start();
    // Focus lost to another window or to a popup does not count as leaving the box. The
    // out-of-range 5000 stays and no message is shown.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        ui().txtFreq->setText("5000");
        QFocusEvent event(QEvent::FocusOut, reason);
        QApplication::sendEvent(ui().txtFreq, &event);
        EXPECT_EQ(ui().txtFreq->text(), "5000");
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, PowerUnitShowsTheSamePowerAndDecibelsTakeAnyValue) {
    Start();
    ui().cmbPowerUnit->setCurrentText("dBm");
    // 1 kW is 60 dBm and 30 dBW.
    EXPECT_EQ(ui().txtPowerUnit->text(), "60");
    ui().cmbPowerUnit->setCurrentText("dBw");
    EXPECT_EQ(ui().txtPowerUnit->text(), "30");
    ui().txtPowerUnit->setText("abc");
    LeaveBox(ui().txtPowerUnit);
    // Text that is not a number becomes 0 dB without a message: 0 dBW is 1 W, shown as 0.001 kW.
    EXPECT_EQ(ui().txtPowerUnit->text(), "0");
    EXPECT_DOUBLE_EQ(PowerWatts, 1);
    ui().cmbPowerUnit->setCurrentText("kW e.r.p.");
    EXPECT_EQ(ui().txtPowerUnit->text(), "0.001");
    EXPECT_TRUE(Messages().empty());
}

// Twelve decimals in kW make 1e-10 W "0"; leaving the box must not turn it into 1 kW.
TEST_F(MainFormTest, TinyPowerInKilowattsSurvivesLeavingTheBox) {
    Start();
    ui().cmbPowerUnit->setCurrentText("W e.r.p.");
    ui().txtPowerUnit->setText("0.0000000001");
    LeaveBox(ui().txtPowerUnit);
    ui().cmbPowerUnit->setCurrentText("kW e.r.p.");
    // 1e-10 W is 1e-13 kW, shown in exponent form rather than rounded to a fixed number of
    // decimals.
    EXPECT_EQ(ui().txtPowerUnit->text(), "1E-13");
    LeaveBox(ui().txtPowerUnit);
    EXPECT_EQ(ui().txtPowerUnit->text(), "1E-13");
    EXPECT_DOUBLE_EQ(PowerWatts, 1e-10);
}

// No label and no log line carries a power that is not a finite number of watts above 0.
TEST_F(MainFormTest, PowersThatAreNoFiniteWattsAreRefusedSilently) {
    Start();
    ui().cmbPowerUnit->setCurrentText("dBm");
    // In dBm, 4000 gives watts beyond a double and -4000 gives watts too small for one, so they
    // come out 0. 1e999 parses as infinity. Each is refused: the box returns to 60 and the power
    // stays 1000 W.
    for (const char* typed : {"4000", "-4000", "1e999"}) {
        ui().txtPowerUnit->setText(typed);
        LeaveBox(ui().txtPowerUnit);
        EXPECT_EQ(ui().txtPowerUnit->text(), "60") << typed;
        EXPECT_EQ(PowerWatts, 1000) << typed;
    }
    ui().cmbPowerUnit->setCurrentText("W e.r.p.");
    ui().txtPowerUnit->setText("1e999");
    LeaveBox(ui().txtPowerUnit);
    EXPECT_EQ(ui().txtPowerUnit->text(), "1000");
    form().cmdLossCalc_Click();
    EXPECT_TRUE(Messages().empty());
    const QString line = LineOf(LogText(), 1);
    ASSERT_EQ(line.size(), 147);
    // The results and the power field are those of the default calculation, so the refused 1e999 W
    // reached neither the log nor the labels.
    EXPECT_EQ(line.mid(55, 72), " 143.13  140.42  143.13   49.31    49.3   52.01  50% 50% Metric     1000");
    EXPECT_EQ(ui().lblFITU529->text(), "49.31");
}

TEST_F(MainFormTest, AreaOtherThanUrbanFixesTheCitySize) {
    Start();
    ui().cmbcitysize->setCurrentText("Large");
    // An area other than Urban disables the city size box and sets it back to Small/Medium.
    ui().cmbareatype->setCurrentText("Open");
    EXPECT_FALSE(ui().cmbcitysize->isEnabled());
    EXPECT_EQ(ui().cmbcitysize->currentText(), "Small/Medium");
    ui().cmbareatype->setCurrentText("Urban");
    EXPECT_TRUE(ui().cmbcitysize->isEnabled());
    // Going back to Urban enables the box again but keeps Small/Medium.
    EXPECT_EQ(ui().cmbcitysize->currentText(), "Small/Medium");
}

// The name does not take the focus, so the box being edited has not been validated yet.
TEST_F(MainFormTest, MenuCalculationAndRangeDisplayValidateTheBoxBeingEdited) {
    Start();
    // The window must be active for setFocus to give txtDist the focus.
    QApplication::setActiveWindow(&form());
    ui().txtDist->setFocus();
    ui().txtDist->setText("abc");
    form().mnuCalculationCalculate_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Valid Range is  1 <= Distance <= 300 km"});
    EXPECT_EQ(ui().txtDist->text(), "10.0");
    // After the distance was reset to 10.0, the calculation still ran: the title plus one result
    // line.
    EXPECT_EQ(LogText().count('\n'), 2);
    ui().txthb->setText("");
    form().lblLDavidson_MouseDown();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Valid Height of Base Station Antenna is 20m to 2500m"});
    EXPECT_EQ(ui().txthb->text(), "20.0");
    EXPECT_EQ(ui().lblHelpRange->text(), ""); // the message took the press
    // Once the boxes hold valid values, the press shows the range display, which marks the
    // base-station height in the out-of-range colour.
    form().lblLDavidson_MouseDown();
    EXPECT_EQ(BackColor(ui().txthb), program::OutOfRangeColour);
}

// A unit switch converts the lengths as they stand: the one being edited is checked first.
TEST_F(MainFormTest, UnitSwitchChecksTheLengthBeingEditedFirst) {
    Start();
    TypeKeepingFocus(ui().txthb, QStringLiteral("-5975"));
    ui().mnuUnitsEnglish->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Valid Height of Base Station Antenna is 20m to 2500m"});
    // The height was reset to the 20 m minimum before conversion: 20 / 0.3048 = 65.6168 ft.
    EXPECT_EQ(ui().txthb->text(), "65.6168");
    LeaveBox(ui().txthb);
    // The converted value is valid, so leaving the box afterwards shows nothing.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MainFormTest, UnitSwitchAndBackRestoresTheTexts) {
    Start();
    ui().txtDist->setText("300.0");
    ui().mnuUnitsEnglish->trigger();
    // 100 m / 0.3048 = 328.084 ft and 1.5 m / 0.3048 = 4.9213 ft.
    EXPECT_EQ(ui().txthb->text(), "328.084");
    EXPECT_EQ(ui().txthm->text(), "4.9213");
    EXPECT_EQ(ui().txtDist->text(), "186.4165");
    EXPECT_EQ(ui().Label10->text(), "ft");
    EXPECT_EQ(ui().Label11->text(), "ft");
    EXPECT_EQ(ui().Label12->text(), "miles");
    EXPECT_TRUE(UnitSystem::Instance().IsEnglish());
    ui().mnuUnitsEnglish->trigger(); // already in force: nothing changes
    EXPECT_TRUE(ui().mnuUnitsEnglish->isChecked());
    EXPECT_EQ(ui().txthb->text(), "328.084");
    ui().mnuUnitsMetric->trigger();
    // Switching back gives the texts as first written, "100.0" rather than a reformatted
    // conversion.
    EXPECT_EQ(ui().txthb->text(), "100.0");
    EXPECT_EQ(ui().txthm->text(), "1.5");
    EXPECT_EQ(ui().txtDist->text(), "300.0");
    EXPECT_TRUE(ui().mnuUnitsMetric->isChecked());
    EXPECT_FALSE(ui().mnuUnitsEnglish->isChecked());
}

TEST_F(MainFormTest, EnglishCalculationConvertsAndLogsTheTypedValues) {
    Start();
    form().mnuUnitsEnglish_Click();
    ui().txtDist->setText("187");
    form().cmdLossCalc_Click();
    // 187 miles is just over the 300 km limit, so the calculation is refused.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Valid Range is 0 < Distance <= 300 km"});
    ui().txtDist->setText("6.2139");
    form().cmdLossCalc_Click();
    const QString line = LineOf(LogText(), 1);
    // The log shows the typed English values to two decimals.
    EXPECT_EQ(line.left(33), "    6.21     450  328.08    4.92 ");
    EXPECT_EQ(line.mid(111, 7), " Enlish");
    // 6.2139 miles is about 10 km, so the loss equals the metric default.
    EXPECT_EQ(ui().lblDavidson->text(), "143.13");
}

TEST_F(MainFormTest, FileNewBringsBackMetricDefaults) {
    Start();
    form().mnuUnitsEnglish_Click();
    ui().txtPctTime->setText("20");
    form().mnuFileNew_Click();
    EXPECT_FALSE(UnitSystem::Instance().IsEnglish());
    EXPECT_TRUE(ui().mnuUnitsMetric->isChecked());
    EXPECT_EQ(ui().txthb->text(), "100.0");
    EXPECT_EQ(ui().Label12->text(), "Km");
    // File New resets units and heights but keeps the percent time that was typed.
    EXPECT_EQ(ui().txtPctTime->text(), "20");
}

TEST_F(MainFormTest, MenuTogglesFlipCaptionsAndProgramValues) {
    Start();
    form().mnuHideShow_Click();
    EXPECT_EQ(ui().mnuHideShow->text(), "&Show Out of Range Values");
    EXPECT_EQ(program::OutOfRangeColour, QColor(40, 40, 40));
    form().mnuHideShow_Click();
    EXPECT_EQ(ui().mnuHideShow->text(), "&Hide Out of Range Values");
    EXPECT_EQ(program::OutOfRangeColour, QColor(255, 150, 150));
    form().mnuGraphMeasured_Click();
    EXPECT_EQ(ui().mnuGraphMeasured->text(), "&Hide Measured Data");
    EXPECT_EQ(program::ShowMeasuredData, -1);
    form().mnuGraphMeasured_Click();
    EXPECT_EQ(program::ShowMeasuredData, 0);
    // Each graph menu item and the model number it stores in program::GraphModel.
    const std::pair<QAction*, long> models[] = {{ui().mnuOkumGraphFieldStrength, 0},
                                                {ui().mnuOkum529GraphFieldStrength, 1},
                                                {ui().mnuGraphCost231FieldStrength, 3},
                                                {ui().mnuGraphCompare, 4}};
    for (const auto& [item, model] : models) {
        // Each item opens the field-strength window modally; close it once it shows.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        item->trigger();
        EXPECT_EQ(program::GraphModel, model);
    }
}

TEST_F(MainFormTest, DoubleClickOnFieldStrengthDumpsTheTables) {
    Start();
    form().lblFieldStrength_DblClick();
    const QString log = LogText();
    // The dump writes the table details into the report log.
    EXPECT_TRUE(log.contains("Table Segments: 3")) << log.toStdString();
    EXPECT_TRUE(log.contains("2> Freq:-1  %:0 City:  hm: 0 hb(0): "));
}

namespace {

// Runs a menu command that opens a modal window and closes that window once it shows; returns
// the window's class name.
std::string ModalOpenedBy(QAction* item) {
    // Stays empty if no modal window is active when the timer fires.
    std::string opened;
    // The timer is queued before trigger(), because trigger() does not return until the modal
    // window closes.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->metaObject()->className();
            modal->close();
        }
    });
    item->trigger();
    return opened;
}

} // namespace

TEST_F(MainFormTest, MenuItemsOpenTheirWindowsModally) {
    Start();
    EXPECT_EQ(ModalOpenedBy(ui().mnuHelpAbout), "AboutForm");
    EXPECT_EQ(ModalOpenedBy(ui().mnuHelpInfo), "frmInfoScreen");
    EXPECT_EQ(ModalOpenedBy(ui().mnuCalculationLogDist), "frmLogDistRange");
    EXPECT_EQ(ModalOpenedBy(ui().mnuCalculationLog), "FrmReport");
}

TEST_F(MainFormTest, AboutBoxNamesTheModelAndClosesWithOK) {
    // Built directly, without Start(), so no main form is needed.
    AboutForm about;
    EXPECT_EQ(about.windowTitle(), "About dB Loss Calculation");
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Okumura-Hata dB Loss / Field Strength Calulation Model"));
    EXPECT_TRUE(texts.contains("Created for use with Orbel"));
    about.show();
    about.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(about.isVisible());
}

namespace {

// A window whose lost-focus handler needs the window itself.
class FocusWindow : public QWidget {
public:
    explicit FocusWindow(int& calls) {
        box = new QLineEdit(this);
        other = new QLineEdit(this);
        // The filter is a child of the window and is destroyed with it.
        auto* filter = new LostFocusFilter(this);
        filter->Watch(box, [&calls] { ++calls; });
    }
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_F(MainFormTest, LostFocusRunsOnlyWhileItsWindowLives) {
    int calls = 0;
    auto window = std::make_unique<FocusWindow>(calls);
    // The handler runs on leaving the box even while the window is not shown.
    LeaveBox(window->box);
    EXPECT_EQ(calls, 1);
    window->show();
    QApplication::setActiveWindow(window.get());
    window->box->setFocus();
    ASSERT_TRUE(window->box->hasFocus());
    window->close();
    // The count stays 1 after the window is destroyed.
    window.reset(); // destroying the focused box takes its focus: no handler may run
    EXPECT_EQ(calls, 1);
}

TEST_F(MainFormTest, WindowsFollowingTheUnitsFindTheMainWindowConverted) {
    Start();
    std::vector<std::pair<Units, QString>> seen;
    // The listener records the base-station height text at each units signal, so it shows what
    // other windows would read.
    const auto connection =
        QObject::connect(&UnitSystem::Instance(), &UnitSystem::unitsChanged,
                         [&](Units units) { seen.emplace_back(units, ui().txthb->text()); });
    form().mnuUnitsEnglish_Click();
    // The second English click finds English already in force and emits no signal.
    form().mnuUnitsEnglish_Click();
    form().mnuFileNew_Click();
    QObject::disconnect(connection);
    // File New emits Metric once the heights are back in metric, so the second entry is 100.0.
    const std::vector<std::pair<Units, QString>> expected = {{Units::English, "328.084"},
                                                             {Units::Metric, "100.0"}};
    EXPECT_EQ(seen, expected);
}
