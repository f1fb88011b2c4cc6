/*
 * Binds columns of a Dataset to editor widgets on a form and moves values between them. Each bind
 * records a Binding holding the upper-cased field name, the label, the editor, the column's text
 * length, its numeric kind and scale, and a Kind found from the widget's class; it also connects
 * the editor's change signal to edited. load writes the current row into every editor with signals
 * blocked. validate checks dates, numbers and lengths, stopping at the first failure and focusing
 * that editor. store reads each editor back, converts numbers, trims text and writes into the
 * dataset. read and write both dispatch on Kind and cast the editor to the matching class.
 */
#include "ui/form_binding.h"

#include "base/decimal.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "ui/choice_group.h"
#include "ui/date_edit.h"
#include "ui/dialogs.h"
#include "ui/input_checks.h"
#include "ui/lookup_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace zelvar::ui {

namespace {

// A one-line text this long is edited in a wrapping box.
constexpr int kWrapFrom = 100;
// Texts this short get a box of their own width.
constexpr int kShortText = 12;

// The edit box of a long one-line text: it wraps, so the whole text is in
// view, but takes no line breaks; Enter goes to the dialog's default button.
class WrappedLineEdit : public QPlainTextEdit
{
public:
    // Tab moves to the next widget instead of inserting a tab, and text wraps at the widget's
    // width.
    explicit WrappedLineEdit(QWidget *parent)
        : QPlainTextEdit(parent)
    {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }

    // Line breaks that reach the box by any route, such as a value written with setPlainText, read
    // back as spaces.
    QString text() const { return toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Ignoring the key lets it travel to the parent dialog, which presses its default button.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        // A pasted "a\r\nb" first loses the carriage return and then turns the line feed into a
        // space, giving "a b".
        insertPlainText(source->text().replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
};

bool isNull(const QVariant &v)
{
    // An invalid variant and a null one of any type both count as null.
    return !v.isValid() || v.isNull();
}

} // namespace

FormBinding::FormBinding(DatasetModel *model, QWidget *form)
    : FormBinding(model ? model->dataset() : nullptr, form)
{
}

FormBinding::FormBinding(Dataset *dataset, QWidget *form)
    : QObject(form)
    , m_dataset(dataset)
    , m_form(form)
{
}

FormBinding::~FormBinding() = default;

Dataset *FormBinding::dataset() const
{
    return m_dataset;
}

bool FormBinding::fitsLength(QWidget *parent, const QString &label, const QString &text, int maxLength)
{
    // A maxLength of zero or less means no limit, and columnLength gives 0 for non-text columns;
    // with maxLength 5, a 5-character text fits and a 6-character one is refused.
    if (maxLength <= 0 || text.size() <= maxLength)
        return true;
    dialogs().warning(parent, tooLongText(fieldName(label), text.size(), maxLength));
    return false;
}

QString FormBinding::fieldName(const QString &label)
{
    // "  Name: " becomes "Name"; only a single trailing colon is removed.
    QString name = label.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

int FormBinding::columnLength(const QString &field) const
{
    Dataset *ds = dataset();
    // With no dataset or an unknown field the length is 0, meaning unlimited.
    const int f = ds ? ds->fieldIndex(field) : -1;
    if (f < 0)
        return 0;
    const Field &column = ds->fields()[size_t(f)];
    // Only CHAR and VARCHAR columns carry a length limit.
    const bool text = column.type == ColumnType::VarChar || column.type == ColumnType::Char;
    return text ? column.length : 0;
}

FormBinding::Kind FormBinding::kindOf(const QString &field) const
{
    Dataset *ds = dataset();
    const int f = ds ? ds->fieldIndex(field) : -1;
    // With no dataset or an unknown field the editor is a plain line.
    if (f < 0)
        return Kind::Line;
    switch (ds->fields()[size_t(f)].type) {
    case ColumnType::Date:
    case ColumnType::Timestamp: return Kind::Date;
    case ColumnType::TextBlob: return Kind::Memo;
    // A VARCHAR(100) column gets the wrapping box and a VARCHAR(99) a plain line; non-text columns
    // have length 0 and always get a line.
    default: return columnLength(field) >= kWrapFrom ? Kind::WrappedLine : Kind::Line;
    }
}

QWidget *FormBinding::makeEditor(Kind kind, int maxLength, const QStringList &choices)
{
    const QFontMetrics metrics = m_form->fontMetrics();
    // Room for about 70 average characters.
    const int wide = metrics.averageCharWidth() * 70;
    switch (kind) {
    case Kind::Auto:
    case Kind::Line: {
        auto *edit = new QLineEdit(m_form);
        // For maxLength 5 the box is at least 9 and at most 11 average characters wide; from 12
        // characters up, and for an unlimited length, it takes the full width.
        const bool shortText = maxLength > 0 && maxLength < kShortText;
        edit->setMinimumWidth(shortText ? metrics.averageCharWidth() * (maxLength + 4) : wide);
        if (shortText)
            edit->setMaximumWidth(metrics.averageCharWidth() * (maxLength + 6));
        return edit;
    }
    case Kind::WrappedLine: {
        auto *wrapped = new WrappedLineEdit(m_form);
        wrapped->setMinimumWidth(wide);
        // Two text lines plus padding.
        wrapped->setFixedHeight(metrics.lineSpacing() * 2 + 12);
        return wrapped;
    }
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit(m_form);
        memo->setTabChangesFocus(true);
        memo->setMinimumWidth(wide);
        memo->setFixedHeight(metrics.lineSpacing() * 4 + 10);
        return memo;
    }
    case Kind::Choices:
    case Kind::Index: {
        auto *combo = new QComboBox(m_form);
        combo->addItems(choices);
        // Choices are editable, so free text is allowed; Index only picks an item. bind later
        // reads this same flag back to tell the two apart.
        combo->setEditable(kind == Kind::Choices);
        if (kind == Kind::Choices)
            combo->setMaximumWidth(metrics.averageCharWidth() * 18);
        return combo;
    }
    case Kind::Date: return new DateEdit(m_form);
    case Kind::Values:       // addValues makes these
    case Kind::Lookup:       // addLookup makes these
    case Kind::ChoiceGroup:  // the form makes these and binds them
    case Kind::Spin:
        break;
    }
    // Kinds not built here give null, and addEditor then binds nothing.
    return nullptr;
}

QWidget *FormBinding::addEditor(const QString &field, const QString &label, Kind kind, const QStringList &choices)
{
    // Auto is resolved from the column type before the widget is made.
    if (kind == Kind::Auto)
        kind = kindOf(field);
    QWidget *editor = makeEditor(kind, columnLength(field), choices);
    if (!editor)
        return nullptr;
    bind(field, label, editor);
    return editor;
}

LookupBox *FormBinding::addLookup(const QString &field, const QString &label, Dataset *source, const QString &resultField)
{
    auto *box = new LookupBox(source, resultField, m_form);
    bind(field, label, box);
    return box;
}

QComboBox *FormBinding::addValues(const QString &field, const QString &label,
                                  const QList<std::pair<QString, QVariant>> &items)
{
    auto *combo = new QComboBox(m_form);
    for (const auto &[text, value] : items)
        combo->addItem(text, value);
    // No item is chosen at first, so an untouched box reads back as null.
    combo->setCurrentIndex(-1);
    bind(field, label, combo);
    return combo;
}

void FormBinding::bind(const QString &field, const QString &label, QWidget *editor)
{
    Binding b;
    // Upper-cased so that find, which upper-cases its key too, matches whatever case a caller
    // uses.
    b.field = field.toUpper();
    b.label = label;
    b.editor = editor;
    b.maxLength = columnLength(field);
    if (Dataset *ds = dataset(); ds && ds->fieldIndex(field) >= 0) {
        const Field &column = ds->fields()[size_t(ds->fieldIndex(field))];
        switch (column.type) {
        case ColumnType::SmallInt:
        case ColumnType::Integer:
        // numeric 1 marks whole numbers and 2 marks decimals with the column's scale; 0 means the
        // text is not parsed as a number.
        case ColumnType::BigInt: b.numeric = 1; break;
        case ColumnType::Decimal:
            b.numeric = 2;
            b.scale = column.scale;
            break;
        default: break;
        }
    }
    // The Kind comes from the widget and not from what addEditor asked for. Order matters:
    // WrappedLineEdit derives from QPlainTextEdit and has no Q_OBJECT, so it is tested first and
    // with dynamic_cast. For a combo, editable gives Choices, a first item with data (as addValues
    // makes) gives Values, and anything else gives Index. A QCheckBox falls through to Line, and
    // read and write handle it after their switch.
    if (qobject_cast<DateEdit *>(editor))
        b.kind = Kind::Date;
    else if (qobject_cast<LookupBox *>(editor))
        b.kind = Kind::Lookup;
    else if (qobject_cast<ChoiceGroup *>(editor))
        b.kind = Kind::ChoiceGroup;
    else if (qobject_cast<QSpinBox *>(editor))
        b.kind = Kind::Spin;
    else if (dynamic_cast<WrappedLineEdit *>(editor))
        b.kind = Kind::WrappedLine;
    else if (qobject_cast<QPlainTextEdit *>(editor))
        b.kind = Kind::Memo;
    else if (auto *combo = qobject_cast<QComboBox *>(editor))
        b.kind = combo->isEditable()                               ? Kind::Choices
                 : combo->count() > 0 && combo->itemData(0).isValid() ? Kind::Values
                                                                      : Kind::Index;
    else
        b.kind = Kind::Line;
    // The date box names the field in its own refusal message.
    if (auto *date = qobject_cast<DateEdit *>(editor))
        date->setFieldName(fieldName(label));
    // The editor is named after its upper-cased field.
    editor->setObjectName(b.field);
    m_bindings.push_back(b);
    watch(m_bindings.back());
}

void FormBinding::watch(const Binding &b)
{
    QWidget *e = b.editor;
    // An editor of none of these classes gets no connection and never emits edited.
    if (auto *line = qobject_cast<QLineEdit *>(e))
        connect(line, &QLineEdit::textChanged, this, &FormBinding::edited);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(e))
        connect(text, &QPlainTextEdit::textChanged, this, &FormBinding::edited);
    else if (auto *combo = qobject_cast<QComboBox *>(e))
        connect(combo, &QComboBox::currentTextChanged, this, &FormBinding::edited);
    else if (auto *check = qobject_cast<QCheckBox *>(e))
        connect(check, &QCheckBox::toggled, this, &FormBinding::edited);
    else if (auto *date = qobject_cast<DateEdit *>(e))
        connect(date, &DateEdit::dateChanged, this, &FormBinding::edited);
    else if (auto *lookup = qobject_cast<LookupBox *>(e))
        connect(lookup, &LookupBox::valueChanged, this, &FormBinding::edited);
    else if (auto *group = qobject_cast<ChoiceGroup *>(e))
        connect(group, &ChoiceGroup::valueChanged, this, &FormBinding::edited);
    else if (auto *spin = qobject_cast<QSpinBox *>(e))
        connect(spin, &QSpinBox::valueChanged, this, &FormBinding::edited);
}

const FormBinding::Binding *FormBinding::find(const QString &field) const
{
    // A linear search; when a field is bound twice, the first binding wins.
    const QString key = field.toUpper();
    for (const Binding &b : m_bindings)
        if (b.field == key)
            return &b;
    return nullptr;
}

QWidget *FormBinding::editor(const QString &field) const
{
    const Binding *b = find(field);
    return b ? b->editor : nullptr;
}

int FormBinding::maxLength(const QString &field) const
{
    const Binding *b = find(field);
    return b ? b->maxLength : 0;
}

QVariant FormBinding::read(const Binding &b)
{
    QWidget *e = b.editor;
    switch (b.kind) {
    case Kind::WrappedLine: return static_cast<WrappedLineEdit *>(e)->text();
    case Kind::Memo: return static_cast<QPlainTextEdit *>(e)->toPlainText();
    case Kind::Choices: return static_cast<QComboBox *>(e)->currentText();
    case Kind::Index: {
        const int i = static_cast<QComboBox *>(e)->currentIndex();
        // No selection reads as null, otherwise the item's index.
        return i < 0 ? QVariant() : QVariant(i);
    }
    case Kind::Values: {
        const auto *combo = static_cast<QComboBox *>(e);
        // No selection reads as null rather than as the data of some item.
        return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    }
    case Kind::Date: {
        const QDate d = static_cast<DateEdit *>(e)->date();
        // An empty box, or text that is no real date, reads as null.
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Kind::Lookup: return static_cast<LookupBox *>(e)->value();
    case Kind::ChoiceGroup: return static_cast<ChoiceGroup *>(e)->value();
    case Kind::Spin: {
        const auto *spin = static_cast<QSpinBox *>(e);
        // A spin box with special-value text shows that text at its minimum, and that reads as
        // null; write puts the minimum back for null, so the round trip holds.
        const bool empty = !spin->specialValueText().isEmpty() && spin->value() == spin->minimum();
        return empty ? QVariant() : QVariant(spin->value());
    }
    case Kind::Auto:
    case Kind::Line: break;
    }
    // Line and Auto: a check box gives 1 or 0, and any other editor is taken as a QLineEdit.
    if (auto *check = qobject_cast<QCheckBox *>(e))
        return check->isChecked() ? 1 : 0;
    return static_cast<QLineEdit *>(e)->text();
}

void FormBinding::write(const Binding &b, const QVariant &v)
{
    QWidget *e = b.editor;
    const bool null = isNull(v);
    switch (b.kind) {
    case Kind::WrappedLine:
    case Kind::Memo: static_cast<QPlainTextEdit *>(e)->setPlainText(null ? QString() : v.toString()); return;
    case Kind::Choices: {
        auto *combo = static_cast<QComboBox *>(e);
        // The selection is cleared first, so the box shows exactly the value's text rather than an
        // item chosen earlier.
        combo->setCurrentIndex(-1);
        combo->setEditText(null ? QString() : v.toString());
        return;
    }
    // For Index the value is the item position; null clears the selection.
    case Kind::Index: static_cast<QComboBox *>(e)->setCurrentIndex(null ? -1 : v.toInt()); return;
    case Kind::Values: {
        // Compared as text: a CHAR column comes padded, a SMALLINT as any integer type.
        auto *combo = static_cast<QComboBox *>(e);
        int found = -1;
        // A CHAR(3) value "A  " trims to "A" and matches item data "A"; an integer 2 matches "2".
        // With no match, or a null value, nothing is selected.
        for (int i = 0; !null && i < combo->count() && found < 0; ++i)
            if (combo->itemData(i).toString() == v.toString().trimmed())
                found = i;
        combo->setCurrentIndex(found);
        return;
    }
    case Kind::Date: static_cast<DateEdit *>(e)->setDate(null ? QDate() : v.toDate()); return;
    case Kind::Lookup: static_cast<LookupBox *>(e)->setValue(v); return;
    case Kind::ChoiceGroup: static_cast<ChoiceGroup *>(e)->setValue(null ? QVariant() : v); return;
    case Kind::Spin: {
        auto *spin = static_cast<QSpinBox *>(e);
        // Null sets the minimum, which shows the special-value text if there is one.
        spin->setValue(null ? spin->minimum() : v.toInt());
        return;
    }
    case Kind::Auto:
    case Kind::Line: break;
    }
    if (auto *check = qobject_cast<QCheckBox *>(e))
        check->setChecked(!null && v.toInt() != 0);
    else if (!null && v.metaType() == QMetaType::fromType<Decimal>())
        // The decimal comma the user reads and types everywhere else.
        static_cast<QLineEdit *>(e)->setText(v.value<Decimal>().toString().replace(QLatin1Char('.'), QLatin1Char(',')));
    else
        static_cast<QLineEdit *>(e)->setText(null ? QString() : v.toString());
    // A text longer than its box shows its beginning (an address its town
    // and street, not the flat number), as one typed and read from the left.
    if (auto *line = qobject_cast<QLineEdit *>(e))
        line->setCursorPosition(0);
}

QVariant FormBinding::value(const QString &field) const
{
    const Binding *b = find(field);
    return b ? read(*b) : QVariant();
}

void FormBinding::setValue(const QString &field, const QVariant &v)
{
    if (const Binding *b = find(field))
        write(*b, v);
}

void FormBinding::load()
{
    Dataset *ds = dataset();
    for (const Binding &b : m_bindings) {
        // Signals are blocked so that loading a row does not emit edited for each editor.
        const QSignalBlocker quiet(b.editor);
        // With no dataset or no current row every editor is cleared.
        write(b, ds && ds->currentRow() >= 0 ? ds->value(b.field) : QVariant());
    }
}

void FormBinding::setFollowsCurrentRow(bool follow)
{
    // The earlier connection is always dropped, so repeated calls do not stack up loads; false
    // only drops it.
    disconnect(m_follow);
    if (follow && m_dataset)
        m_follow = connect(m_dataset, &Dataset::currentRowChanged, this, &FormBinding::load);
}

std::optional<QVariant> FormBinding::number(const Binding &b, const QString &text)
{
    const QString typed = text.trimmed();
    // An empty text is a valid null, not a failure.
    if (typed.isEmpty())
        return QVariant();
    if (b.numeric == 2) {
        const std::optional<Decimal> d = Decimal::parse(typed);
        // A parsed decimal is brought to the column's scale; text that does not parse gives
        // nullopt.
        return d ? std::optional<QVariant>(QVariant::fromValue(d->rescaled(b.scale))) : std::nullopt;
    }
    bool ok = false;
    // Spaces are removed, so "1 000" gives 1000; "12,5" fails and gives nullopt.
    const qlonglong whole = QString(typed).remove(QLatin1Char(' ')).toLongLong(&ok);
    return ok ? std::optional<QVariant>(QVariant(whole)) : std::nullopt;
}

bool FormBinding::validate()
{
    for (const Binding &b : m_bindings) {
        if (b.kind == Kind::Date && !static_cast<DateEdit *>(b.editor)->check())
            return false;  // the date box has told the user
        // Only Line editors are parsed; the other editors of numeric columns already give typed
        // values.
        if (b.numeric && b.kind == Kind::Line && !number(b, read(b).toString())) {
            dialogs().warning(m_form, notANumber(fieldName(b.label), read(b).toString().trimmed()));
            b.editor->setFocus();
            return false;
        }
        // Non-text columns have maxLength 0, so this check passes them.
        if (!fitsLength(m_form, b.label, read(b).toString(), b.maxLength)) {
            b.editor->setFocus();
            return false;
        }
    }
    return true;
}

bool FormBinding::store()
{
    Dataset *ds = dataset();
    if (!ds)
        return false;
    for (const Binding &b : m_bindings) {
        QVariant v = read(b);
        if (b.numeric && b.kind == Kind::Line) {
            const std::optional<QVariant> n = number(b, v.toString());
            // Values of earlier bindings have already been set in the dataset when this returns.
            if (!n)
                return false;  // validate() tells the user
            v = *n;
        } else if (v.metaType().id() == QMetaType::QString && b.kind != Kind::Memo) {
            v = v.toString().trimmed();
        }
        // The first field the dataset refuses stops the store.
        if (!ds->setValue(b.field, v))
            return false;
    }
    return true;
}

} // namespace zelvar::ui
