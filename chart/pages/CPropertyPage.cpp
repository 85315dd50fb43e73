/*
 * The base of every property page: it builds a table of fields, each a Qt widget bound through a
 * slot function to one working value of the page. It connects each widget so user changes mark the
 * page modified or switch the current item, and it trades working values with a control target.
 * Loading runs ExchangeValues and then LoadFields, which fills the widgets. Applying runs
 * ValidateFields, then StoreFields, then ExchangeValues with save set. An item switch clears
 * exchangeFlag_ so its validate, store and load steps touch only the working values. exchanging_
 * keeps a nested exchange from running inside one already under way.
 */
#include "CPropertyPage.h"

#include "InertExchangeTarget.h"
#include "PageDialogs.h"
#include "PageLimits.h"

#include <MessageBox.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <new>

namespace pages {

// Control and SetEnabled look widgets up by exactly this name, so id 1012 is found as "IDC_1012".
QString ControlName(int id) {
    return QStringLiteral("IDC_%1").arg(id);
}

CPropertyPage::CPropertyPage(PageKind kind, CPageExchangeTarget& target, QWidget* parent)
    : QWidget(parent), kind_(kind), target_(target), layout_(*this) {}

CPropertyPage::~CPropertyPage() = default;

CPageExchangeTarget* CPropertyPage::GetPageControl() {
    if (!following_) {
        return &target_;
    }
    if (const std::shared_ptr<CPageExchangeTarget> target = followed_.lock()) {
        // The control holds the only owning reference: the target lives as long as the control.
        return target.get();
    }
    // Disabling here happens as a side effect of the first lookup after the followed target
    // expired, so the page greys out without any call from its container.
    setEnabled(false);
    return &InertExchangeTarget();
}

void CPropertyPage::FollowControl(std::weak_ptr<CPageExchangeTarget> target) {
    following_ = true;
    followed_ = std::move(target);
}

QWidget* CPropertyPage::Control(int id) const {
    return findChild<QWidget*>(ControlName(id));
}

// The flag is forced to 1 and left there, so the first load reaches the control even if a switch
// had cleared it. The page then starts out unmodified.
void CPropertyPage::OnInitDialog() {
    exchangeFlag_ = 1;
    ExchangeWithControl(0);
    modified_ = false;
}

void CPropertyPage::ReloadFromControl() {
    // A reload can arrive while a switch has the flag at 0: it still reads the control, then gives
    // the switch its flag back.
    const int flag = exchangeFlag_;
    exchangeFlag_ = 1;
    ExchangeWithControl(0);
    exchangeFlag_ = flag;
}

bool CPropertyPage::UpdateData(bool save) {
    if (!save) {
        // With the flag cleared, a load only refills the widgets from the working values and does
        // not read the control.
        if (exchangeFlag_) {
            ExchangeWithControl(0);
        } else {
            LoadFields();
        }
        return true;
    }
    if (!ValidateFields()) {
        return false;
    }
    // With the flag cleared, a save only validates; StoreFields does not run on this path.
    if (exchangeFlag_) {
        try {
            ExchangeWithControl(1);
        } catch (const std::bad_alloc&) {
            // The page keeps what the user entered; the control keeps its values.
            msgbox::MsgBox(QStringLiteral("There is not enough memory to apply this page."),
                           msgbox::vbExclamation, QString(), this);
            return false;
        } catch (const ExchangeRefused& refused) {
            // The control keeps what it held and has told its containers; the user learns why the
            // page was not applied, and the page keeps what was entered.
            exchanging_ = false;
            msgbox::MsgBox(refused.Text(), msgbox::vbExclamation, QString(), this);
            return false;
        }
    }
    return true;
}

void CPropertyPage::SetModified(bool modified) {
    // Clearing the flag calls neither OnUserChange nor the frame's handler; only a change marked
    // true reaches them.
    modified_ = modified;
    if (!modified) {
        return;
    }
    OnUserChange();
    if (onModified_) {
        onModified_();
    }
}

bool CPropertyPage::Apply() {
    if (!UpdateData(true)) {
        return false;
    }
    // A refused page stays modified, so the frame's next ApplyChanges tries it again.
    modified_ = false;
    return true;
}

void CPropertyPage::ExchangeWithControl(int save) {
    // A rebuild may make the control refresh its open pages, this one among them, while this
    // exchange runs: the inner one must not overwrite what is being saved.
    if (exchanging_) {
        // The nested call does nothing at all: neither store, exchange nor load.
        return;
    }
    exchanging_ = true;
    // An exchange that runs out of memory leaves the page able to exchange again.
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{exchanging_};
    // Storing first puts the user's entries into the working values before ExchangeValues writes
    // them out. On a load, LoadFields runs after so the widgets show what the control handed over.
    if (save) {
        StoreFields();
    }
    ExchangeValues(*GetPageControl(), save);
    if (!save) {
        LoadFields();
    }
}

bool CPropertyPage::SwitchItem(int index) {
    // ClampItem runs inside the lambda, so the index is only clamped when validation passed.
    return Switch([this, index] { TakeItem(ClampItem(index)); });
}

bool CPropertyPage::Switch(const std::function<void()>& takeIndex) {
    exchangeFlag_ = 0;
    const bool valid = ValidateFields();
    if (valid) {
        StoreFields();
        takeIndex();
    }
    // This runs even on a refusal. The widgets, selector and spin included, are then refilled from
    // the unchanged current item, so the selector shows the item the page stayed on.
    LoadFields();
    exchangeFlag_ = 1;
    return valid;
}

void CPropertyPage::ReportUnsavedFile(const QString& path) {
    msgbox::MsgBox(QStringLiteral("The file was not saved: ") + path, msgbox::vbExclamation, QString(), this);
}

bool CPropertyPage::ValidateFields() {
    // Fields are checked in table order, and the first refused one stops the loop with the message
    // shown.
    for (PageField& field : fields_) {
        if (!IsNumberEdit(field.kind)) {
            continue;
        }
        auto* edit = static_cast<QLineEdit*>(field.widget);
        // Text equal to what LoadField wrote is not checked. An untouched loaded value passes even
        // if it lies outside the field's range.
        if (edit->text() == field.loadedText) {
            continue;
        }
        const NumberKind kind = NumberKindOf(field.kind);
        const std::optional<double> value = ParseField(edit->text(), kind);
        QString message;
        if (!value) {
            message = NotANumberMessage(kind);
        } else if (field.range && (*value < field.range->first || *value > field.range->second)) {
            message = RangeMessage(field.range->first, field.range->second, kind);
        }
        if (!message.isEmpty()) {
            msgbox::MsgBox(message, msgbox::vbExclamation, QString(), this);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

void CPropertyPage::StoreFields() {
    for (PageField& field : fields_) {
        // Selectors, spins, buttons and data-set lists have no slot. Combos, colours and fonts
        // write their working values when the user picks, not here.
        if (!field.slot) {
            continue;
        }
        const Slot slot = field.slot();
        switch (field.kind) {
        case FieldKind::EditDouble:
        case FieldKind::EditLong:
            // Text that does not parse leaves the working value as it was.
            if (const auto value =
                    ParseField(static_cast<QLineEdit*>(field.widget)->text(), NumberKindOf(field.kind))) {
                SetSlotNumber(slot, *value);
            }
            break;
        case FieldKind::EditText:
            if (auto* text = std::get_if<QString*>(&slot)) {
                **text = static_cast<QLineEdit*>(field.widget)->text();
            }
            break;
        case FieldKind::EditLines:
            if (auto* text = std::get_if<QString*>(&slot)) {
                **text = TextFromEditLines(static_cast<QPlainTextEdit*>(field.widget)->toPlainText());
            }
            break;
        case FieldKind::Check:
            SetSlotNumber(slot, static_cast<QCheckBox*>(field.widget)->isChecked() ? 1 : 0);
            break;
        default:
            break;
        }
    }
}

void CPropertyPage::LoadFields() {
    for (PageField& field : fields_) {
        LoadField(field);
    }
    ApplyEnableRules();
}

void CPropertyPage::LoadField(PageField& field) {
    // The blocker keeps programmatic fills from emitting. Otherwise textChanged would mark the
    // page modified, and a spin's valueChanged would start a switch.
    const QSignalBlocker blocker(field.widget);
    const Slot slot = field.slot ? field.slot() : Slot{};
    switch (field.kind) {
    case FieldKind::EditDouble:
    case FieldKind::EditLong:
        // loadedText is what ValidateFields compares against to skip untouched edits.
        field.loadedText = NumberToText(SlotNumber(slot), NumberKindOf(field.kind));
        static_cast<QLineEdit*>(field.widget)->setText(field.loadedText);
        break;
    case FieldKind::EditText:
        if (auto* text = std::get_if<QString*>(&slot)) {
            static_cast<QLineEdit*>(field.widget)->setText(**text);
        }
        break;
    case FieldKind::EditLines:
        if (auto* text = std::get_if<QString*>(&slot)) {
            static_cast<QPlainTextEdit*>(field.widget)->setPlainText(EditLinesFromText(**text));
        }
        break;
    case FieldKind::Check:
        static_cast<QCheckBox*>(field.widget)->setChecked(SlotNumber(slot) != 0);
        break;
    case FieldKind::Combo: {
        auto* combo = static_cast<QComboBox*>(field.widget);
        if (field.items) {
            combo->clear();
            combo->addItems(field.items());
        }
        // out maps the stored code to a list position. A position past the list, for example code
        // 7 with three items, shows no entry.
        const int position = field.out(static_cast<int>(SlotNumber(slot)));
        combo->setCurrentIndex(position < combo->count() ? position : -1);
        break;
    }
    case FieldKind::Selector:
        static_cast<QComboBox*>(field.widget)->setCurrentIndex(current_);
        break;
    case FieldKind::Spin:
        // A sub-item spin shows its own index; any other spin shows the current item.
        static_cast<QSpinBox*>(field.widget)->setValue(field.subIndex ? *field.subIndex : current_);
        break;
    case FieldKind::DataSetList:
        RefillDataSetList(field);
        break;
    default:
        break;
    }
}

void CPropertyPage::RefillDataSetList(PageField& field) {
    auto* combo = static_cast<QComboBox*>(field.widget);
    const QSignalBlocker blocker(combo);
    LongArray enable;
    StringArray names;
    LongArray types;
    GetPageControl()->GetDataSetList(enable, names, types);
    combo->clear();
    // An empty list, or one without the current plot, shows no entry rather than a set the page is
    // not editing.
    combo->setCurrentIndex(-1);
    // Taking the shortest of the three arrays means arrays of unequal length are never read past
    // their end.
    const std::size_t count = std::min({enable.size(), names.size(), types.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (enable[i] && types[i] == field.dataSetKind) {
            // The item data holds the set index, not the list position. With sets 0 and 2 of this
            // kind enabled, the entries are "0:name" and "2:name", and choosing the second
            // switches to item 2.
            combo->addItem(QStringLiteral("%1:%2").arg(i).arg(names[i]), static_cast<int>(i));
        }
    }
    combo->setCurrentIndex(combo->findData(current_));
}

void CPropertyPage::SetEnabled(const std::vector<int>& ids, bool enabled) {
    for (int id : ids) {
        if (QWidget* widget = Control(id)) {
            widget->setEnabled(enabled);
        }
    }
}

PageField& CPropertyPage::AddField(int id, FieldKind kind, QWidget* widget,
                                   const std::optional<QString>& label) {
    // A deque keeps the addresses of earlier rows when one is added, which matters because the
    // Connect lambdas capture field pointers.
    PageField& field = fields_.emplace_back();
    field.id = id;
    field.kind = kind;
    field.widget = widget;
    widget->setObjectName(ControlName(id));
    if (label) {
        layout_.AddRow(*label, widget);
    } else {
        layout_.AddRow(widget);
    }
    Connect(field);
    return field;
}

PageField& CPropertyPage::AddEdit(int id, const QString& label, FieldKind kind, SlotFn slot,
                                  std::optional<std::pair<double, double>> range) {
    QWidget* widget = nullptr;
    if (kind == FieldKind::EditLines) {
        auto* lines = new QPlainTextEdit(this);
        // A few lines show; more scroll.
        lines->setFixedHeight(lines->fontMetrics().lineSpacing() * 5 + 2 * lines->frameWidth() +
                              2 * static_cast<int>(lines->document()->documentMargin()));
        widget = lines;
    } else {
        widget = new QLineEdit(this);
    }
    PageField& field = AddField(id, kind, widget, label);
    field.slot = std::move(slot);
    field.range = range;
    return field;
}

PageField& CPropertyPage::AddCheck(int id, const QString& label, SlotFn slot) {
    PageField& field = AddField(id, FieldKind::Check, new QCheckBox(label, this), std::nullopt);
    field.slot = std::move(slot);
    return field;
}

PageField& CPropertyPage::NewCombo(int id, const QString& label, FieldKind kind, const QStringList& items) {
    auto* combo = new QComboBox(this);
    combo->addItems(items);
    PageField& field = AddField(id, kind, combo, label);
    // Identity mappings are the default. AddCombo replaces in or out only when the caller supplies
    // one.
    const auto identity = [](int value) { return value; };
    field.in = identity;
    field.out = identity;
    return field;
}

PageField& CPropertyPage::AddCombo(int id, const QString& label, QStringList items, SlotFn slot,
                                   std::function<int(int)> in, std::function<int(int)> out) {
    PageField& field = NewCombo(id, label, FieldKind::Combo, items);
    field.slot = std::move(slot);
    if (in) {
        field.in = std::move(in);
    }
    if (out) {
        field.out = std::move(out);
    }
    return field;
}

PageField& CPropertyPage::AddSelector(int id, const QString& label, QStringList items) {
    return NewCombo(id, label, FieldKind::Selector, items);
}

PageField& CPropertyPage::AddSpin(int id, const QString& label, int count) {
    auto* spin = new QSpinBox(this);
    spin->setRange(0, count - 1);
    // Only a finished entry or an arrow switches the item, not every keystroke.
    spin->setKeyboardTracking(false);
    return AddField(id, FieldKind::Spin, spin, label);
}

PageField& CPropertyPage::AddSubItemSpin(int id, const QString& label, int count, int& index) {
    PageField& field = AddSpin(id, label, count);
    field.subIndex = &index;
    field.subCount = count;
    return field;
}

PageField& CPropertyPage::AddDataSetList(int id, const QString& label, int dataSetKind) {
    PageField& field = NewCombo(id, label, FieldKind::DataSetList, {});
    field.dataSetKind = dataSetKind;
    // The filter refills the list on focus, so sets enabled or renamed since the page loaded
    // appear.
    field.widget->installEventFilter(this);
    return field;
}

PageField& CPropertyPage::AddColor(int id, const QString& label, std::function<Long*()> color) {
    PageField& field = AddField(id, FieldKind::Color, new QPushButton(QStringLiteral("Color"), this), label);
    // The slot must hold a Long*: ChooseColor reads it with std::get and throws
    // std::bad_variant_access otherwise.
    field.slot = [color] { return Slot(color()); };
    return field;
}

PageField& CPropertyPage::AddFont(int id, const QString& label, FontSlots font) {
    PageField& field = AddField(id, FieldKind::Font, new QPushButton(QStringLiteral("Font"), this), label);
    field.font = std::move(font);
    return field;
}

PageField& CPropertyPage::AddButton(int id, const QString& text, std::function<void()> action) {
    PageField& field = AddField(id, FieldKind::Button, new QPushButton(text, this), std::nullopt);
    field.action = std::move(action);
    return field;
}

void CPropertyPage::AddWidgetRow(const QString& label, QWidget* widget) {
    if (label.isEmpty()) {
        layout_.AddRow(widget);
    } else {
        layout_.AddRow(label, widget);
    }
}

void CPropertyPage::Connect(PageField& field) {
    PageField* f = &field;
    const auto touched = [this] { SetModified(); };
    switch (field.kind) {
    case FieldKind::EditDouble:
    case FieldKind::EditLong:
    case FieldKind::EditText:
        // textEdited comes only from user typing, never from setText, so loading does not mark the
        // page modified.
        connect(static_cast<QLineEdit*>(field.widget), &QLineEdit::textEdited, this, touched);
        break;
    case FieldKind::EditLines:
        connect(static_cast<QPlainTextEdit*>(field.widget), &QPlainTextEdit::textChanged, this, touched);
        break;
    case FieldKind::Check:
        // clicked, unlike toggled, is not emitted by setChecked.
        connect(static_cast<QCheckBox*>(field.widget), &QCheckBox::clicked, this, touched);
        break;
    case FieldKind::Combo:
        // activated fires only on a user choice, not on setCurrentIndex in LoadField.
        connect(static_cast<QComboBox*>(field.widget), qOverload<int>(&QComboBox::activated), this,
                [this, f](int position) { OnComboActivated(*f, position); });
        break;
    case FieldKind::Selector:
        connect(static_cast<QComboBox*>(field.widget), qOverload<int>(&QComboBox::activated), this,
                [this](int position) { SwitchItem(position); });
        break;
    case FieldKind::DataSetList:
        connect(static_cast<QComboBox*>(field.widget), qOverload<int>(&QComboBox::activated), this,
                [this, f](int position) {
                    const QVariant data = static_cast<QComboBox*>(f->widget)->itemData(position);
                    // Without item data at that position, nothing happens, so the current item is
                    // left unchanged.
                    if (data.isValid()) {
                        SwitchItem(data.toInt());
                    }
                });
        break;
    case FieldKind::Spin:
        connect(static_cast<QSpinBox*>(field.widget), qOverload<int>(&QSpinBox::valueChanged), this,
                [this, f](int value) {
                    if (f->subIndex) {
                        // The sub-index is clamped to 0..subCount-1 and switched with the same
                        // validate, store and load as an item switch.
                        Switch([f, value] { *f->subIndex = ClampIndex(value, f->subCount); });
                    } else {
                        OnItemSpin(value);
                    }
                });
        break;
    case FieldKind::Color:
        connect(static_cast<QPushButton*>(field.widget), &QPushButton::clicked, this,
                [this, f] { ChooseColor(*f); });
        break;
    case FieldKind::Font:
        connect(static_cast<QPushButton*>(field.widget), &QPushButton::clicked, this,
                [this, f] { ChooseFont(*f); });
        break;
    case FieldKind::Button:
        connect(static_cast<QPushButton*>(field.widget), &QPushButton::clicked, this, [f] { f->action(); });
        break;
    }
}

void CPropertyPage::OnComboActivated(PageField& field, int position) {
    // in maps the chosen list position to the stored code, which goes into the working value at
    // once.
    SetSlotNumber(field.slot(), field.in(position));
    SetModified();
    OnComboChosen(field.id);
}

void CPropertyPage::ChooseColor(PageField& field) {
    Long* color = std::get<Long*>(field.slot());
    // The dialog works on a copy, so cancelling leaves the working colour untouched.
    Long chosen = *color;
    if (pages::ChooseColor(chosen, this)) {
        *color = chosen;
        SetModified();
    }
}

void CPropertyPage::ChooseFont(PageField& field) {
    FontChoice choice;
    Long* style = field.font.style();
    choice.font = MakeLogFont(*field.font.face(), *style);
    choice.color = *field.font.color();
    // The dialog takes tenths of a point while the working value is in whole points. Size 12 is
    // passed as 120, and a returned 125 is stored as 12, since integer division truncates.
    choice.sizeTenths = *field.font.size() * 10;
    // A cancelled dialog leaves the item as it was, also bits and face-name characters that the
    // dialog's font cannot carry.
    if (!pages::ChooseFont(choice, this)) {
        return;
    }
    *field.font.face() = choice.font.faceName.left(kFaceNameMax);
    *field.font.color() = choice.color;
    *field.font.size() = choice.sizeTenths / 10;
    *style = FontStyleFromDialog(choice.font);
    SetModified();
}

bool CPropertyPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (PageField& field : fields_) {
            if (field.kind == FieldKind::DataSetList && field.widget == watched) {
                RefillDataSetList(field);
            }
        }
    }
    // The event is passed on after any refill, so the combo still takes the focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace pages
