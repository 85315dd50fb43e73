/*
 * Finds the main window's named controls and runs that window for the tests, with every message
 * box given a scripted answer. SetUp sends each box to an answerer that reads retainAnswer_ and
 * exitAnswer_ when the box appears, and it turns the program's end into a flag. Start builds a
 * fresh window, and Exit closes it and checks that the end was reached. The other helpers read and
 * write the program's and the suite's settings, collect prompts, read the report log and send
 * focus or key input. ui() and form() hold a window only after Start.
 */
#include "mainform_fixture.h"

#include "AutoSave.h"
#include "FrmReport.h"
#include "ProgramState.h"
#include "ReportLog.h"
#include "RLogClass.h"
#include "SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// These are the suite's application and section names, used by Suite and StoreSuite; the program's
// own keys live under program::Title() and "Loss_FieldStrength" instead.
const char* const kSuiteApp = "Veltrix_Orbel";
const char* const kSuiteSection = "Global Parameters";

template <typename T> void Find(QWidget& window, T*& control, const char* name) {
    control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
}

// Labels that share one object name are told apart by their Index property. An Index other than 0
// or 1 is skipped, and a label without the property reads as 0. Of two labels with the same Index,
// the one found later stays.
void FindArray(QWidget& window, QLabel* (&labels)[2], const char* name) {
    for (QLabel* label : window.findChildren<QLabel*>(QString::fromLatin1(name))) {
        const int index = label->property("Index").toInt();
        if (index == 0 || index == 1)
            labels[index] = label;
    }
    EXPECT_TRUE(labels[0] && labels[1]) << name;
}

} // namespace

MainControls FindMainControls(QWidget& window) {
    MainControls u;
// The field name is stringized, so FIND(txtFreq) becomes Find(window, u.txtFreq, "txtFreq"); each
// field must match an object name exactly.
#define FIND(name) Find(window, u.name, #name)
    FIND(txtFreq);
    FIND(txtDist);
    FIND(txthb);
    FIND(txthm);
    FIND(cmbareatype);
    FIND(cmbcitysize);
    FIND(txtPctTime);
    FIND(txtPctLoc);
    FIND(cmdLossCalc);
    FIND(lblHelpRange);
    FIND(cmbPowerUnit);
    FIND(txtPowerUnit);
    FIND(Label10);
    FIND(Label11);
    FIND(Label12);
    FIND(lblcost231);
    FIND(lblFITU529);
    FIND(lblOH529dBLoss);
    FIND(lblFCost231);
    FIND(lblDavidson);
    FIND(lblOkumHatDavFS);
    FIND(mnuUnitsMetric);
    FIND(mnuUnitsEnglish);
    FIND(mnuCalculationLog);
    FIND(mnuCalculationLogDist);
    FIND(mnuHideShow);
    FIND(mnuGraphdBloss);
    FIND(mnuOkumGraphFieldStrength);
    FIND(mnuOkum529GraphFieldStrength);
    FIND(mnuGraphCost231FieldStrength);
    FIND(mnuGraphCompare);
    FIND(mnuGraphMeasured);
    FIND(mnuHelpInfo);
    FIND(mnuHelpAbout);
#undef FIND
    FindArray(window, u.lblLITU529, "lblLITU529");
    FindArray(window, u.lblLDavidson, "lblLDavidson");
    FindArray(window, u.lblLCost231, "lblLCost231");
    return u;
}

void MainFormTest::SetUp() {
    msgbox::SetProgramTitle(program::Title());
    msgbox::ClearShownBoxes();
    // Prompts are matched in this order, and any other box is answered 0. The fields are read when
    // a box is shown, so a test may change them between closes.
    msgbox::SetTestAnswerer([this](const msgbox::ShownBox& box) {
        if (box.prompt == QLatin1String("Retain Output Log?"))
            return retainAnswer_;
        if (box.prompt.startsWith(QLatin1String("This Concludes")))
            return exitAnswer_;
        if (box.prompt == StillNotSavedQuestion())
            return msgbox::vbNo; // the log is let go: a test that tries again answers itself
        return 0;
    });
    MainForm::SetProgramEnd([this] { ended_ = true; });
    // "Save to File" offered when the log cannot be kept: the dialog is cancelled unless a test chooses.
    FrmReport::SetTestFileChooser([](FrmReport::SaveDialogState&) { return false; });
}

void MainFormTest::TearDown() {
    // The controls are cleared before the window is destroyed, so no field points into it. Then
    // the hooks are unset, because their lambdas capture this fixture.
    controls_ = {};
    form_.reset();
    DestroyReportLog();
    msgbox::SetTestAnswerer(nullptr);
    MainForm::SetProgramEnd(nullptr);
    FrmReport::SetTestFileChooser(nullptr);
}

void MainFormTest::EndWindow() {
    controls_ = {};
    // Destroying the window does not go through close(), so the program's end and the Retain
    // question never run; tests use this as a killed run.
    form_.reset();
    DestroyReportLog();
}

MainForm& MainFormTest::Start() {
    // Any earlier window goes without its end, so two Starts in a row act as a kill and a restart.
    // ended_ is reset so that Exit sees only this run's end.
    EndWindow();
    ended_ = false;
    form_ = std::make_unique<MainForm>();
    controls_ = FindMainControls(*form_);
    form_->Form_Load();
    form_->show();
    return *form_;
}

void MainFormTest::Exit(bool retain) {
    // The answer is set before close(), because the answerer reads retainAnswer_ while close()
    // shows the question.
    retainAnswer_ = retain ? msgbox::vbYes : msgbox::vbNo;
    form_->close();
    EXPECT_TRUE(ended_);
}

QString MainFormTest::Stored(const char* key) {
    return settings::GetSetting(program::Title(), QStringLiteral("Loss_FieldStrength"),
                                QString::fromLatin1(key));
}

void MainFormTest::Store(const char* key, const QString& value) {
    settings::SaveSetting(program::Title(), QStringLiteral("Loss_FieldStrength"), QString::fromLatin1(key),
                          value);
}

QString MainFormTest::Suite(const char* key) {
    return settings::GetSetting(kSuiteApp, kSuiteSection, QString::fromLatin1(key));
}

void MainFormTest::StoreSuite(const char* key, const QString& value) {
    settings::SaveSetting(kSuiteApp, kSuiteSection, QString::fromLatin1(key), value);
}

// Prompts that mention measured.csv are dropped, and the list is cleared, so each call returns
// only what appeared since the last call. Calling it and ignoring the result discards earlier
// messages.
std::vector<std::string> MainFormTest::Messages() {
    std::vector<std::string> texts;
    for (const auto& box : msgbox::ShownBoxes()) {
        if (!box.prompt.contains(QLatin1String("measured.csv")))
            texts.push_back(box.prompt.toStdString());
    }
    msgbox::ClearShownBoxes();
    return texts;
}

QString MainFormTest::LogText() {
    return ReportLog().Form().Document().toPlainText();
}

// Each fragment adds one character per character it holds. For example, an underlined 5-character
// fragment followed by a plain 2-character one gives "_____  ".
std::string MainFormTest::UnderlineOf(int line) {
    const QTextBlock block = ReportLog().Form().Document().findBlockByNumber(line);
    std::string map;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        map += std::string(f.length(), f.charFormat().fontUnderline() ? '_' : ' ');
    }
    return map;
}

void MainFormTest::LeaveBox(QWidget* box) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
}

void MainFormTest::TypeKeepingFocus(QLineEdit* box, const QString& text) {
    QWidget* window = box->window();
    // Focus and key clicks reach the box only once its window is active. A failing ASSERT returns
    // from this helper, not from the test.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    box->setFocus(Qt::MouseFocusReason);
    // Selecting all first makes the typed text replace the old text, and the checks after typing
    // confirm that focus and text are as typed.
    box->selectAll();
    QTest::keyClicks(box, text);
    ASSERT_TRUE(box->hasFocus());
    ASSERT_EQ(box->text(), text);
}
