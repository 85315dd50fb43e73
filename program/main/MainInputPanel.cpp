/*
 * Builds the "Input Parameters" group box and lays its text boxes, lists, unit labels, button and
 * range line out in a grid. Every method that works on one box reaches it through Box, which maps
 * an InputBox kind to its QLineEdit. Checks run ValidateInput on a box's text in the current unit
 * system, write back the text it returns, and show its message over the owner. Each of the three
 * length boxes has its own UnitText slot in lengthTexts_, chosen by MemoryIndex, so
 * ConvertLengths, RememberLength, OriginalLength and ResetDefaults all act on the same memory of
 * that box.
 */
#include "MainInputPanel.h"

#include "ControlColour.h"
#include "InputValidation.h"
#include "MessageBox.h"
#include "NamedControls.h"
#include "NumberText.h"
#include "ProgramState.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor kWhite(255, 255, 255);

// The tooltip comes from the bounds that MainBoxBounds gives for this kind of box, so the hint and
// the check share one source.
QLineEdit* InputTextBox(const char* name, const char* text, InputBox box) {
    return NamedTextBox(name, text, MainBoxBounds(box).tooltip);
}

// Text that is not a strict number reads as 0, so range marking and Shown treat an empty or
// invalid box as the value 0 rather than skipping it.
double StrictValue(const QLineEdit* box) {
    return numtext::StrictNumber(box->text().toStdString()).value_or(0);
}

// Leaves a box whose text already matches untouched instead of rewriting it with the same text.
void SetIfDifferent(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

// findText gives -1 for text the list lacks; the current selection is then kept.
void SelectText(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    if (index >= 0)
        list->setCurrentIndex(index);
}

} // namespace

MainInputPanel::MainInputPanel(QWidget* parent) : QGroupBox(QStringLiteral("Input Parameters"), parent) {
    setObjectName(QStringLiteral("fraInputs"));
    freq_ = InputTextBox("txtFreq", "150.0", InputBox::Frequency);
    dist_ = InputTextBox("txtDist", "1", InputBox::Distance);
    hb_ = InputTextBox("txthb", "30", InputBox::BaseHeight);
    hm_ = InputTextBox("txthm", "1", InputBox::MobileHeight);
    area_ = NamedList("cmbareatype", {"Urban", "Suburban", "Open"}, "Select From List");
    city_ = NamedList("cmbcitysize", {"Small/Medium", "Large"}, "Select From List");
    pctTime_ = InputTextBox("txtPctTime", "50", InputBox::PctTime);
    pctLoc_ = InputTextBox("txtPctLoc", "50", InputBox::PctLoc);
    distUnit_ = Caption(QStringLiteral("Km"), "Label12");
    hbUnit_ = Caption(QStringLiteral("m"), "Label10");
    hmUnit_ = Caption(QStringLiteral("m"), "Label11");
    calculate_ = Named(new QPushButton(QStringLiteral("Calculate")), "cmdLossCalc");
    calculate_->setToolTip(QStringLiteral("Calculate Losses and Field Strengths"));
    helpRange_ = Caption(QString(), "lblHelpRange");
    // Gives the range line its width up front, while it is still empty, so the grid keeps room for
    // the text ShowRange writes into it later.
    helpRange_->setMinimumWidth(560);

    auto* grid = new QGridLayout(this);
    // Each row puts its caption in column 0, its control in column 1 and an optional unit label in
    // column 2. The MHz label is created here and kept by no member, so ShowUnitCaptions never
    // rewrites it.
    const struct {
        const char* caption;
        QWidget* control;
        QWidget* unit;
    } rows[] = {
        {"Frequency", freq_, Caption(QStringLiteral("MHz"))},
        {"Distance", dist_, distUnit_},
        {"Height of Base Station Antenna", hb_, hbUnit_},
        {"Height of Mobile Antenna", hm_, hmUnit_},
        {"Area", area_, nullptr},
        {"City Size", city_, nullptr},
        {"% of time", pctTime_, nullptr},
        {"% of Location", pctLoc_, nullptr},
    };
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(Caption(QString::fromLatin1(r.caption)), row, 0);
        grid->addWidget(r.control, row, 1);
        if (r.unit)
            grid->addWidget(r.unit, row, 2);
        ++row;
    }
    // The button spans rows 0 and 1 in column 3, beside the frequency and distance rows.
    grid->addWidget(calculate_, 0, 3, 2, 1);
    // After the loop, row is 8, so the range line takes the row below the last input across all
    // four columns.
    grid->addWidget(helpRange_, row, 0, 1, 4);
}

// PctTime breaks out to the return after the switch, so every path returns a box and never null.
QLineEdit* MainInputPanel::Box(InputBox box) const {
    switch (box) {
    case InputBox::Frequency:
        return freq_;
    case InputBox::BaseHeight:
        return hb_;
    case InputBox::Distance:
        return dist_;
    case InputBox::MobileHeight:
        return hm_;
    case InputBox::PctLoc:
        return pctLoc_;
    case InputBox::PctTime:
        break;
    }
    return pctTime_;
}

// Compares the widget with each box in turn, so lists, the button and widgets outside the panel
// give nullopt.
std::optional<InputBox> MainInputPanel::BoxOf(const QWidget* widget) const {
    for (InputBox box : {InputBox::Frequency, InputBox::BaseHeight, InputBox::Distance,
                         InputBox::MobileHeight, InputBox::PctLoc, InputBox::PctTime}) {
        if (Box(box) == widget)
            return box;
    }
    return std::nullopt;
}

// The validated text is written back even when no message is shown, so an accepted value also
// takes the form ValidateInput returns. The return value reports only whether a message appeared.
bool MainInputPanel::CheckBox(InputBox kind, QWidget* owner) {
    QLineEdit* box = Box(kind);
    const ValidatedText result =
        ValidateInput(kind, box->text().toStdString(), UnitSystem::Instance().IsEnglish());
    if (!result.message.empty())
        msgbox::MsgBox(QString::fromStdString(result.message), msgbox::vbOKOnly, QString(), owner);
    box->setText(QString::fromStdString(result.text));
    return !result.message.empty();
}

// Only length boxes without a strict number are checked. CheckBox is placed before `|| told` so it
// still runs after an earlier box has already shown a message.
bool MainInputPanel::CheckLengths(QWidget* owner) {
    bool told = false;
    for (InputBox box :
         {InputBox::Frequency, InputBox::BaseHeight, InputBox::MobileHeight, InputBox::Distance}) {
        if (!numtext::StrictNumber(Box(box)->text().toStdString()))
            told = CheckBox(box, owner) || told;
    }
    return told;
}

// A box is checked when it either fails to parse or parses but its value is refused. Percentages
// come first, then heights, distance and frequency, which is the order the messages appear in.
bool MainInputPanel::CheckRestored(QWidget* owner) {
    const bool english = UnitSystem::Instance().IsEnglish();
    bool told = false;
    for (InputBox box : {InputBox::PctTime, InputBox::PctLoc, InputBox::BaseHeight, InputBox::MobileHeight,
                         InputBox::Distance, InputBox::Frequency}) {
        const std::string text = Box(box)->text().toStdString();
        if (!numtext::StrictNumber(text) || !ValidateInput(box, text, english).message.empty())
            told = CheckBox(box, owner) || told;
    }
    return told;
}

// Urban enables the city list and keeps its choice. Any other area disables it and selects
// Small/Medium.
void MainInputPanel::FollowArea() {
    if (area_->currentText() == QLatin1String("Urban")) {
        city_->setEnabled(true);
        return;
    }
    city_->setEnabled(false);
    city_->setCurrentIndex(city_->findText(QStringLiteral("Small/Medium")));
}

// Lengths are converted to metric before the test, because the bounds are in metres and
// kilometres; frequency needs no conversion. Only boxes that fall outside a bound are recoloured.
// A box that is in range keeps its colour, so EndRange is what turns the marks back.
void MainInputPanel::ShowRange(const RangeDisplay& r) {
    const bool english = UnitSystem::Instance().IsEnglish();
    const double f = StrictValue(freq_);
    const double hb = ToMetric(InputBox::BaseHeight, StrictValue(hb_), english);
    const double hm = ToMetric(InputBox::MobileHeight, StrictValue(hm_), english);
    const double d = ToMetric(InputBox::Distance, StrictValue(dist_), english);
    const std::pair<QLineEdit*, bool> marks[] = {
        {freq_, r.f__mhz.Outside(f)},
        {hb_, r.h_b__meter.Outside(hb)},
        {hm_, r.h_m__meter.Outside(hm)},
        {dist_, r.d__km.Outside(d)},
    };
    for (const auto& [box, outside] : marks) {
        if (outside)
            SetBackColor(box, program::OutOfRangeColour);
    }
    helpRange_->setText(QString::fromLatin1(r.text));
}

// Resets only the four boxes ShowRange can colour; the percentage boxes are left as they are.
void MainInputPanel::EndRange() {
    for (QLineEdit* box : {freq_, hb_, hm_, dist_})
        SetBackColor(box, kWhite);
    helpRange_->setText(QString());
}

void MainInputPanel::ReadTexts(MainInputs& in) const {
    in.freq = freq_->text();
    in.dist = dist_->text();
    in.hb = hb_->text();
    in.hm = hm_->text();
    in.pctTime = pctTime_->text();
    in.pctLoc = pctLoc_->text();
    in.area = area_->currentText();
    in.city = city_->currentText();
}

void MainInputPanel::ShowTexts(const MainInputs& in) {
    SetIfDifferent(freq_, in.freq);
    SetIfDifferent(dist_, in.dist);
    SetIfDifferent(hb_, in.hb);
    SetIfDifferent(hm_, in.hm);
    SetIfDifferent(pctTime_, in.pctTime);
    SetIfDifferent(pctLoc_, in.pctLoc);
    area_->setCurrentText(in.area);
    city_->setCurrentText(in.city);
}

// Lengths come back in the units shown, together with the english flag, so the caller does the
// conversion. The percentages go through numtext::Val instead of StrictValue.
ShownInputs MainInputPanel::Shown() const {
    ShownInputs shown;
    shown.distShown = StrictValue(dist_);
    shown.freqMHz = StrictValue(freq_);
    shown.hbShown = StrictValue(hb_);
    shown.hmShown = StrictValue(hm_);
    shown.area = area_->currentText().toStdString();
    shown.city = city_->currentText().toStdString();
    shown.pctTime = numtext::Val(pctTime_->text().toStdString());
    shown.pctLoc = numtext::Val(pctLoc_->text().toStdString());
    shown.english = UnitSystem::Instance().IsEnglish();
    return shown;
}

void MainInputPanel::ResetDefaults() {
    freq_->setText(QStringLiteral("450.0"));
    dist_->setText(QStringLiteral("10.0"));
    hb_->setText(QStringLiteral("100.0"));
    hm_->setText(QStringLiteral("1.5"));
    // Clears every length slot so that OriginalLength does not give back a suite text for the new
    // default values.
    for (UnitText& memory : lengthTexts_)
        memory.Forget();
    SelectText(area_, QStringLiteral("Urban"));
    SelectText(city_, QStringLiteral("Small/Medium"));
}

// Both heights share one caption; the frequency caption never changes.
void MainInputPanel::ShowUnitCaptions(Units units) {
    hbUnit_->setText(QString::fromLatin1(UnitSystem::HeightCaption(units)));
    hmUnit_->setText(QString::fromLatin1(UnitSystem::HeightCaption(units)));
    distUnit_->setText(QString::fromLatin1(UnitSystem::DistanceCaption(units)));
}

// Heights are converted with the foot factor and distance with the mile factor. The box's length
// slot turns its current text into the other unit system's text, and that result replaces the box
// text.
void MainInputPanel::ConvertLengths(bool toEnglish) {
    const std::pair<InputBox, double> lengths[] = {
        {InputBox::BaseHeight, kMetresPerFoot},
        {InputBox::MobileHeight, kMetresPerFoot},
        {InputBox::Distance, kKmPerMile},
    };
    for (const auto& [kind, metricPerUnit] : lengths) {
        QLineEdit* box = Box(kind);
        const std::string text =
            lengthTexts_[MemoryIndex(kind)].Convert(box->text().toStdString(), metricPerUnit, toEnglish);
        box->setText(QString::fromStdString(text));
    }
}

// Slot 0 is base height and slot 1 is mobile height. Every other kind maps to 2, the distance
// slot.
int MainInputPanel::MemoryIndex(InputBox box) {
    if (box == InputBox::BaseHeight)
        return 0;
    if (box == InputBox::MobileHeight)
        return 1;
    return 2;
}

// Pairs the metric text with the English text shown for it, in the slot of that length.
void MainInputPanel::RememberLength(InputBox box, const std::string& original, const std::string& shown) {
    lengthTexts_[MemoryIndex(box)].Remember(original, shown);
}

// Hands the slot the box's current text, so it can compare it with the shown text it remembered.
std::string MainInputPanel::OriginalLength(InputBox box) const {
    return lengthTexts_[MemoryIndex(box)].OriginalOf(Box(box)->text().toStdString());
}
