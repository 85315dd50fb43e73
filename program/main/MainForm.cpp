/*
 * Builds the program's window from an input panel, a result panel and the menus, and connects each
 * control's signal, focus loss and menu action to the handler named after that control. The
 * handlers pass the work on to the panels, to CalculateOneDistance, to ProgramStartEnd or to a
 * modal window they create on the stack. Before inputs are read, validateBeforeReading runs the
 * check that a focus loss would have run on the box being edited, then makes every length box hold
 * a number. Unit changes convert the length texts first and then set the program-wide UnitSystem
 * through showUnits.
 */
#include "MainForm.h"

#include "AboutForm.h"
#include "ContextIDs.h"
#include "frmInfoScreen.h"
#include "frmLogDistRange.h"
#include "FrmOkumFieldStrength.h"
#include "GraphForm.h"
#include "Help.h"
#include "LostFocusFilter.h"
#include "MainInputPanel.h"
#include "MainMenus.h"
#include "MainResultPanel.h"
#include "Measured.h"
#include "MeasuredDump.h"
#include "MessageBox.h"
#include "ModCalculations.h"
#include "ModelNumbering.h"
#include "ProgramStartEnd.h"
#include "ProgramState.h"
#include "ReportLog.h"
#include "RLogClass.h"
#include "SingleDistanceCalculation.h"
#include "UnitSystem.h"
#include "WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Set at the end of the constructor. It is cleared only by the destructor of the window it points
// to, so an older window being destroyed leaves a newer window's pointer in place.
MainForm* g_instance = nullptr;

// The result panel's name signals carry the model. This pairing lets one loop route a press or
// release to the handler for that model.
struct ModelNameHandlers {
    ModelIndex model;
    void (MainForm::*down)();
    void (MainForm::*up)();
};

// Each entry gives two connections in connectHandlers, one for the press and one for the release.
const ModelNameHandlers kModelNames[] = {
    {ModelP529, &MainForm::lblLITU529_MouseDown, &MainForm::lblLITU529_MouseUp},
    {ModelCost231, &MainForm::lblLCost231_MouseDown, &MainForm::lblLCost231_MouseUp},
    {ModelHataDavidson, &MainForm::lblLDavidson_MouseDown, &MainForm::lblLDavidson_MouseUp},
};

} // namespace

MainForm* MainForm::Instance() {
    return g_instance;
}

// Order matters here: startEnd_ takes references to this window and inputs_, and connectHandlers
// needs both panels and menus_. The panels are made without a parent; the layout reparents them
// into the central widget.
MainForm::MainForm(QWidget* parent)
    : QMainWindow(parent), inputs_(new MainInputPanel), results_(new MainResultPanel),
      lostFocus_(new LostFocusFilter(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Okumura-Hata Field Strength / Loss Calculations"));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(inputs_);
    layout->addWidget(results_);
    setCentralWidget(central);
    menus_ = std::make_unique<MainMenus>(menuBar());
    startEnd_ = std::make_unique<ProgramStartEnd>(*this, *inputs_);
    connectHandlers();
    InstallHelpKey(this, HelpInputs);
    g_instance = this;
}

MainForm::~MainForm() {
    if (g_instance == this)
        g_instance = nullptr;
}

void MainForm::connectHandlers() {
    // Editing any of these four boxes marks the results stale. The percentage boxes are not in
    // this list, so they are only checked when they lose focus.
    const std::pair<InputBox, void (MainForm::*)()> changes[] = {
        {InputBox::Frequency, &MainForm::txtFreq_Change},
        {InputBox::Distance, &MainForm::txtDist_Change},
        {InputBox::BaseHeight, &MainForm::txthb_Change},
        {InputBox::MobileHeight, &MainForm::txthm_Change},
    };
    for (const auto& [box, handler] : changes)
        connect(inputs_->Box(box), &QLineEdit::textChanged, this, handler);
    connect(inputs_->CityList(), &QComboBox::currentIndexChanged, this, &MainForm::cmbcitysize_Click);
    connect(inputs_->AreaList(), &QComboBox::currentIndexChanged, this, &MainForm::cmbareatype_Click);
    connect(results_->PowerUnitList(), &QComboBox::currentIndexChanged, this, &MainForm::cmbPowerUnit_Click);
    connect(inputs_->CalculateButton(), &QPushButton::clicked, this, &MainForm::cmdLossCalc_Click);
    const std::pair<InputBox, void (MainForm::*)()> leaves[] = {
        {InputBox::Frequency, &MainForm::txtFreq_LostFocus},
        {InputBox::BaseHeight, &MainForm::txthb_LostFocus},
        {InputBox::Distance, &MainForm::txtDist_LostFocus},
        {InputBox::MobileHeight, &MainForm::txthm_LostFocus},
        {InputBox::PctLoc, &MainForm::txtPctLoc_LostFocus},
        {InputBox::PctTime, &MainForm::txtPctTime_LostFocus},
    };
    for (const auto& [box, handler] : leaves)
        lostFocus_->Watch(inputs_->Box(box), [this, handler = handler] { (this->*handler)(); });
    lostFocus_->Watch(results_->PowerBox(), [this] { txtPowerUnit_LostFocus(); });

    for (const ModelNameHandlers& name : kModelNames) {
        // Every press reaches all three lambdas. Each lambda runs its handler only for its own
        // model, so a press on the Cost231 name calls only lblLCost231_MouseDown.
        connect(results_, &MainResultPanel::modelNamePressed, this, [this, name](ModelIndex model) {
            if (model == name.model)
                (this->*name.down)();
        });
        connect(results_, &MainResultPanel::modelNameReleased, this, [this, name](ModelIndex model) {
            if (model == name.model)
                (this->*name.up)();
        });
    }
    connect(results_, &MainResultPanel::fieldStrengthDoubleClicked, this,
            &MainForm::lblFieldStrength_DblClick);

    const MainMenus& m = *menus_;
    const std::pair<QAction*, void (MainForm::*)()> menus[] = {
        {m.mnuFileNew, &MainForm::mnuFileNew_Click},
        {m.mnuFileExit, &MainForm::mnuFileExit_Click},
        {m.mnuUnitsMetric, &MainForm::mnuUnitsMetric_Click},
        {m.mnuUnitsEnglish, &MainForm::mnuUnitsEnglish_Click},
        {m.mnuCalculationLog, &MainForm::mnuCalculationLog_Click},
        {m.mnuCalculationCalculate, &MainForm::mnuCalculationCalculate_Click},
        {m.mnuCalculationLogDist, &MainForm::mnuCalculationLogDist_Click},
        {m.mnuHideShow, &MainForm::mnuHideShow_Click},
        {m.mnuGraphdBloss, &MainForm::mnuGraphdBloss_Click},
        {m.mnuOkumGraphFieldStrength, &MainForm::mnuOkumGraphFieldStrength_Click},
        {m.mnuOkum529GraphFieldStrength, &MainForm::mnuOkum529GraphFieldStrength_Click},
        {m.mnuGraphCost231FieldStrength, &MainForm::mnuGraphCost231FieldStrength_Click},
        {m.mnuGraphCompare, &MainForm::mnuGraphCompare_Click},
        {m.mnuGraphMeasured, &MainForm::mnuGraphMeasured_Click},
        {m.mnuHelpInfo, &MainForm::mnuHelpInfo_Click},
        {m.mnuHelpTarvek, &MainForm::mnuHelpTarvek_Click},
        {m.mnuHelpAbout, &MainForm::mnuHelpAbout_Click},
    };
    for (const auto& [action, handler] : menus)
        connect(action, &QAction::triggered, this, handler);
}

// The english flag comes from the menu's check mark, not from UnitSystem; the two agree once
// chooseUnits has finished.
MainInputs MainForm::Inputs() const {
    MainInputs in;
    inputs_->ReadTexts(in);
    results_->ReadTexts(in);
    in.english = menus_->mnuUnitsEnglish->isChecked();
    return in;
}

void MainForm::SetInputs(const MainInputs& in) {
    inputs_->ShowTexts(in);
    results_->ShowTexts(in);
}

// Any message shown by the checks is ignored, and the texts are read as they stand afterwards.
MainInputs MainForm::CheckedInputs() {
    validateBeforeReading();
    return Inputs();
}

void MainForm::SetMeasuredDataCaption(const QString& caption) {
    menus_->mnuGraphMeasured->setText(caption);
}

bool MainForm::OrbelLaunched() const {
    return startEnd_->OrbelLaunched();
}

void MainForm::SetProgramEnd(std::function<void()> end) {
    ProgramStartEnd::SetProgramEnd(std::move(end));
}

// Power and input defaults are restored before showUnits(false), so the metric default texts are
// never converted.
void MainForm::ResetInputs() {
    results_->ResetPower();
    inputs_->ResetDefaults();
    // The defaults are metric texts: the window shows metric units without converting them.
    showUnits(false);
    results_->ResetColours();
    SwitchUnits(false);
}

void MainForm::SwitchUnits(bool english) {
    // No work when the system already matches: asking for English while English returns at once,
    // with no conversion and no wait cursor.
    if (UnitSystem::Instance().IsEnglish() == english)
        return;
    WaitCursor wait;
    // Handles pending events, including the cursor change, before the possibly slow conversion
    // starts.
    QApplication::processEvents();
    // Windows that follow the unit system copy the main window's converted lengths.
    inputs_->ConvertLengths(english);
    showUnits(english);
}

void MainForm::showUnits(bool english) {
    // Sets the menu checks, the captions and the global unit system, and leaves every text as it
    // is.
    menus_->ShowUnitChecks(english);
    const Units units = english ? Units::English : Units::Metric;
    inputs_->ShowUnitCaptions(units);
    UnitSystem::Instance().Set(units);
}

void MainForm::MarkResultsStale() {
    results_->MarkStale();
}

void MainForm::Form_Load() {
    startEnd_->Load();
}

// The settings and the suite keep what the box being edited holds once it is checked.
void MainForm::Form_Unload() {
    // The check runs before the unload, so a corrected value is the one that is saved.
    checkBoxBeingEdited();
    startEnd_->Unload();
}

void MainForm::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // The close is always accepted; cancelling is offered only by File > Exit.
    event->accept();
}

void MainForm::cmdLossCalc_Click() {
    // The calculation runs even when a message was shown, using the boxes as they are after the
    // checks.
    validateBeforeReading();
    ShownInputs shown = inputs_->Shown();
    shown.powerWatts = GetPowerWatts();
    CalculateOneDistance(shown, *results_, this);
}

void MainForm::cmbareatype_Click() {
    // The stale mark comes before FollowArea, so any changes that follow the area happen on
    // results already marked stale.
    MarkResultsStale();
    inputs_->FollowArea();
}

void MainForm::checkBox(InputBox box) {
    inputs_->CheckBox(box, this);
}

void MainForm::txtPowerUnit_LostFocus() {
    results_->CheckPower();
}
void MainForm::cmbPowerUnit_Click() {
    results_->FollowPowerUnit();
}

bool MainForm::checkBoxBeingEdited() {
    // Only a focused line edit can hold an unchecked value. Any other widget with focus means
    // nothing to check.
    auto* focused = qobject_cast<QLineEdit*>(focusWidget());
    if (!focused)
        return false;
    if (const auto box = inputs_->BoxOf(focused))
        return inputs_->CheckBox(*box, this);
    // The power box is checked here, but the method still returns false; only the input boxes
    // report a shown message.
    if (focused == results_->PowerBox())
        results_->CheckPower();
    return false;
}

bool MainForm::validateBeforeReading() {
    const bool told = checkBoxBeingEdited();
    // The length check sits on the left of ||, so it always runs even when the edited box already
    // showed a message.
    return inputs_->CheckLengths(this) || told;
}

void MainForm::showRange(ModelIndex model) {
    // A message box takes the button's release, which would leave the range shown.
    if (validateBeforeReading())
        return;
    if (const RangeDisplay* display = RangeDisplayOf(model))
        inputs_->ShowRange(*display);
}

void MainForm::endRange() {
    inputs_->EndRange();
}

void MainForm::mnuFileExit_Click() {
    const int answer = msgbox::MsgBox(QStringLiteral("This Concludes the Loss Calculation Program"),
                                      msgbox::vbOKCancel, QStringLiteral("Loss Calculation Program"), this);
    // close() raises closeEvent, which runs Form_Unload; Cancel leaves the program running.
    if (answer == msgbox::vbOK)
        close();
}

// The Units items show the state in force; Qt toggles a checkable item before its handler runs.
void MainForm::chooseUnits(bool english) {
    // The switch converts the lengths as they stand: the one being edited is checked first.
    if (UnitSystem::Instance().IsEnglish() != english)
        checkBoxBeingEdited();
    // When the unit system already matches, nothing is converted and the mark is only restored.
    SwitchUnits(english);
    // Restores the marks to the state actually in force. For example, clicking an already checked
    // Metric item unchecks it before this handler runs; this line checks it again.
    menus_->ShowUnitChecks(UnitSystem::Instance().IsEnglish());
}

void MainForm::mnuCalculationLog_Click() {
    ReportLog().Show();
}
void MainForm::mnuCalculationLogDist_Click() {
    validateBeforeReading();
    // The dialog is given this window and is run modally on the stack.
    frmLogDistRange dialog(*this);
    dialog.exec();
}
void MainForm::mnuHideShow_Click() {
    // ToggleHideShow returns the new shown state, and that state chooses the colour used for
    // out-of-range values.
    program::OutOfRangeColour =
        menus_->ToggleHideShow() ? program::kOutOfRangeShown : program::kOutOfRangeHidden;
}

void MainForm::mnuGraphdBloss_Click() {
    // Form_Load runs before exec, so the window is filled before it is shown modally.
    GraphForm window;
    window.Form_Load();
    window.exec();
}
// The field-strength window reads the model when it opens.
void MainForm::openFieldStrength(long graphModel) {
    // Set before the window is built, because the window reads the global model when it loads.
    program::GraphModel = graphModel;
    FrmOkumFieldStrength window;
    window.Form_Load();
    window.exec();
}

void MainForm::mnuGraphMeasured_Click() {
    // -1 means the measured data is shown and 0 means it is hidden, following the menu's new
    // toggle state.
    program::ShowMeasuredData = menus_->ToggleMeasured() ? -1 : 0;
}

void MainForm::mnuHelpInfo_Click() {
    frmInfoScreen screen(this);
    screen.exec();
}
void MainForm::mnuHelpTarvek_Click() {
    ShowHelpContents(this);
}
void MainForm::mnuHelpAbout_Click() {
    AboutForm about;
    about.exec();
}

void MainForm::lblFieldStrength_DblClick() {
    // One text: the log takes the whole dump or, past its limit, none of it, told once.
    QString dump;
    // The dump's pieces are joined into one text, so the log handles them in a single insert.
    for (const std::string& piece : MeasuredDump(MeasuredData))
        dump += QString::fromStdString(piece);
    ReportInsertText(dump);
}
