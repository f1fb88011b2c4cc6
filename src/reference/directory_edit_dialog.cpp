#include "reference/directory_edit_dialog.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/tf_directory.h"
#include "reference/tf_structura.h"
#include "ui/date_edit.h"
#include "ui/dialogs.h"
#include "ui/input_checks.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelvar::reference {

namespace {

// The edit box of a long one-line text: it wraps, so the whole text is in
// view, but takes no line breaks; Enter goes to the dialog's OK.
class WrappedLineEdit : public QPlainTextEdit
{
public:
    explicit WrappedLineEdit(QWidget *parent)
        : QPlainTextEdit(parent)
    {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }

    QString text() const { return toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        insertPlainText(source->text().replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
};

// A one-line text this long is edited in a wrapping box.
constexpr int kWrapFrom = 100;

// A field's label as the user reads it in a message.
QString fieldName(const EditField &f)
{
    QString name = f.label.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

bool isTextColumn(const Field &f)
{
    return f.type == ColumnType::VarChar || f.type == ColumnType::Char || f.type == ColumnType::TextBlob;
}

} // namespace

// ---- LookupBox ----

LookupBox::LookupBox(const LookupDescription &description, QWidget *parent)
    : QWidget(parent)
    , m_description(description)
{
    m_source = TDM::instance() ? TDM::instance()->dataset(description.dataset) : nullptr;
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Lookup"));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(60);
    m_combo->setMaxVisibleItems(20);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_combo, 1);
    if (!description.chooser.isEmpty()) {
        m_choose = new QToolButton(this);
        m_choose->setObjectName(QStringLiteral("LookupChoose"));
        m_choose->setText(QStringLiteral("…"));
        m_choose->setToolTip(QStringLiteral("Выбрать из справочника"));
        connect(m_choose, &QToolButton::clicked, this, &LookupBox::choose);
        layout->addWidget(m_choose);
    }
    if (description.clearButton) {
        m_clear = new QToolButton(this);
        m_clear->setObjectName(QStringLiteral("LookupClear"));
        m_clear->setText(QStringLiteral("×"));
        m_clear->setToolTip(QStringLiteral("Очистить"));
        connect(m_clear, &QToolButton::clicked, this, [this] { setValue(QVariant()); });
        layout->addWidget(m_clear);
    }
    connect(m_combo, &QComboBox::currentIndexChanged, this, &LookupBox::valueChanged);
    reload();
}

QVariant LookupBox::value() const
{
    return m_combo->currentIndex() > 0 ? m_combo->currentData() : QVariant();
}

void LookupBox::setValue(const QVariant &key)
{
    if (key.isNull() || !key.isValid()) {
        m_combo->setCurrentIndex(0);
        return;
    }
    const int i = m_combo->findData(key);
    m_combo->setCurrentIndex(i >= 0 ? i : 0);
}

void LookupBox::reload()
{
    const QVariant key = m_combo->count() > 0 ? value() : QVariant();
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    m_combo->addItem(QString(), QVariant());
    if (m_source && !m_source->isOpen())
        m_source->open();
    if (m_source)
        for (int r = 0; r < m_source->rowCount(); ++r)
            m_combo->addItem(m_source->value(r, m_description.resultField).toString(), m_source->value(r, QStringLiteral("ID")));
    // The drop-down shows whole names, however long.
    m_combo->view()->setMinimumWidth(m_combo->view()->sizeHintForColumn(0) + 24);
    setValue(key);
}

void LookupBox::choose()
{
    if (m_description.chooser.isEmpty())
        return;
    std::unique_ptr<TfDirectory> chooser = TfDirectory::create(m_description.chooser, window());
    if (!chooser)
        return;
    chooser->setChooseEnabled(true);
    const bool ok = ui::dialogs().exec(chooser.get()) == QDialog::Accepted;
    chooser.reset();  // also lifts a filter left on in it
    if (!ok || !m_source || m_source->rowCount() == 0 || m_source->currentRow() < 0)
        return;
    const QVariant key = m_source->value(QStringLiteral("ID"));
    reload();
    setValue(key);
}

// ---- DirectoryEditDialog ----

DirectoryEditDialog::DirectoryEditDialog(const DirectoryDescription &description, Dataset *dataset, QWidget *parent)
    : QDialog(parent)
    , m_description(description)
    , m_dataset(dataset)
{
    const bool inputBox = description.editor == Editor::InputBox;
    setObjectName(inputBox ? QStringLiteral("InputBox") : description.dialogClass);
    setWindowTitle(inputBox ? QStringLiteral("Добавить/редактировать") : description.dialogCaption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    build();
    load();
    updateOk();
}

void DirectoryEditDialog::build()
{
    auto *layout = new QVBoxLayout(this);
    QGroupBox *group = nullptr;
    QVBoxLayout *groupLayout = nullptr;
    const int wide = fontMetrics().averageCharWidth() * 70;

    for (const EditField &f : m_description.fields) {
        Entry e;
        e.description = f;
        const int fi = m_dataset->fieldIndex(f.field);
        if (fi >= 0 && isTextColumn(m_dataset->fields()[size_t(fi)]))
            e.maxLength = m_dataset->fields()[size_t(fi)].length;

        switch (f.kind) {
        case EditKind::Text: {
            if (e.maxLength >= kWrapFrom) {
                auto *wrapped = new WrappedLineEdit(this);
                wrapped->setMinimumWidth(wide);
                wrapped->setFixedHeight(fontMetrics().lineSpacing() * 2 + 12);
                connect(wrapped, &QPlainTextEdit::textChanged, this, &DirectoryEditDialog::updateOk);
                e.editor = wrapped;
                break;
            }
            auto *edit = new QLineEdit(this);
            edit->setMinimumWidth(e.maxLength > 0 && e.maxLength < 12 ? fontMetrics().averageCharWidth() * (e.maxLength + 4) : wide);
            if (e.maxLength > 0 && e.maxLength < 12)
                edit->setMaximumWidth(fontMetrics().averageCharWidth() * (e.maxLength + 6));
            connect(edit, &QLineEdit::textChanged, this, &DirectoryEditDialog::updateOk);
            e.editor = edit;
            break;
        }
        case EditKind::Memo: {
            auto *memo = new QPlainTextEdit(this);
            memo->setTabChangesFocus(true);
            memo->setMinimumWidth(wide);
            memo->setFixedHeight(fontMetrics().lineSpacing() * 4 + 10);
            connect(memo, &QPlainTextEdit::textChanged, this, &DirectoryEditDialog::updateOk);
            e.editor = memo;
            break;
        }
        case EditKind::Choices:
        case EditKind::Index: {
            auto *combo = new QComboBox(this);
            combo->addItems(f.choices);
            combo->setEditable(f.kind == EditKind::Choices);
            if (f.kind == EditKind::Choices)
                combo->setMaximumWidth(fontMetrics().averageCharWidth() * 18);
            e.editor = combo;
            break;
        }
        case EditKind::Date: {
            auto *date = new ui::DateEdit(this);
            date->setFieldName(fieldName(f));
            e.editor = date;
            break;
        }
        case EditKind::Lookup: {
            auto *box = new LookupBox(f.lookup, this);
            // The unit of a person is placed by the tree of units while it is open.
            if (m_description.className == QLatin1String("TfSp_Upolnom") && TfStructura::instance())
                box->setEnabled(false);
            e.editor = box;
            break;
        }
        }
        e.editor->setObjectName(f.field);

        auto *label = new QLabel(f.label, this);
        label->setBuddy(e.editor);
        if (!f.group.isEmpty()) {
            if (!group) {
                group = new QGroupBox(f.group, this);
                groupLayout = new QVBoxLayout(group);
                layout->addWidget(group);
            }
            label->setParent(group);
            e.editor->setParent(group);
            groupLayout->addWidget(label);
            groupLayout->addWidget(e.editor);
        } else {
            layout->addWidget(label);
            layout->addWidget(e.editor);
        }
        m_entries.push_back(e);
    }

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DirectoryEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *DirectoryEditDialog::editor(const QString &field) const
{
    for (const Entry &e : m_entries)
        if (e.description.field.compare(field, Qt::CaseInsensitive) == 0)
            return e.editor;
    return nullptr;
}

LookupBox *DirectoryEditDialog::lookup(const QString &field) const
{
    return qobject_cast<LookupBox *>(editor(field));
}

void DirectoryEditDialog::setEditorValue(const QString &field, const QVariant &v)
{
    for (const Entry &e : m_entries) {
        if (e.description.field.compare(field, Qt::CaseInsensitive) != 0)
            continue;
        const bool null = !v.isValid() || v.isNull();
        switch (e.description.kind) {
        case EditKind::Text:
            if (auto *wrapped = dynamic_cast<WrappedLineEdit *>(e.editor))
                wrapped->setPlainText(null ? QString() : v.toString());
            else
                static_cast<QLineEdit *>(e.editor)->setText(null ? QString() : v.toString());
            break;
        case EditKind::Memo:
            static_cast<QPlainTextEdit *>(e.editor)->setPlainText(null ? QString() : v.toString());
            break;
        case EditKind::Choices: {
            auto *combo = static_cast<QComboBox *>(e.editor);
            combo->setCurrentIndex(-1);
            combo->setEditText(null ? QString() : v.toString());
            break;
        }
        case EditKind::Index:
            static_cast<QComboBox *>(e.editor)->setCurrentIndex(null ? -1 : v.toInt());
            break;
        case EditKind::Date:
            static_cast<ui::DateEdit *>(e.editor)->setDate(null ? QDate() : v.toDate());
            break;
        case EditKind::Lookup:
            static_cast<LookupBox *>(e.editor)->setValue(v);
            break;
        }
    }
}

QVariant DirectoryEditDialog::editorValue(const QString &field) const
{
    for (const Entry &e : m_entries) {
        if (e.description.field.compare(field, Qt::CaseInsensitive) != 0)
            continue;
        switch (e.description.kind) {
        case EditKind::Text:
            if (auto *wrapped = dynamic_cast<WrappedLineEdit *>(e.editor))
                return wrapped->text();
            return static_cast<QLineEdit *>(e.editor)->text();
        case EditKind::Memo:
            return static_cast<QPlainTextEdit *>(e.editor)->toPlainText();
        case EditKind::Choices:
            return static_cast<QComboBox *>(e.editor)->currentText();
        case EditKind::Index: {
            const int i = static_cast<QComboBox *>(e.editor)->currentIndex();
            return i < 0 ? QVariant() : QVariant(i);
        }
        case EditKind::Date: {
            const QDate d = static_cast<ui::DateEdit *>(e.editor)->date();
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case EditKind::Lookup:
            return static_cast<LookupBox *>(e.editor)->value();
        }
    }
    return QVariant();
}

void DirectoryEditDialog::load()
{
    for (const Entry &e : m_entries)
        setEditorValue(e.description.field, m_dataset->value(e.description.field));
}

void DirectoryEditDialog::updateOk()
{
    // The input box takes no row without its first value.
    if (m_description.editor == Editor::InputBox && !m_entries.empty() && m_ok)
        m_ok->setEnabled(!editorValue(m_entries.front().description.field).toString().trimmed().isEmpty());
}

bool DirectoryEditDialog::checkDates()
{
    for (const Entry &e : m_entries)
        if (auto *date = qobject_cast<ui::DateEdit *>(e.editor); date && !date->check())
            return false;
    return true;
}

bool DirectoryEditDialog::checkLengths()
{
    for (const Entry &e : m_entries) {
        if (e.maxLength <= 0)
            continue;
        const QString text = editorValue(e.description.field).toString();
        if (text.size() <= e.maxLength)
            continue;
        ui::dialogs().warning(this, ui::tooLongText(fieldName(e.description), text.size(), e.maxLength));
        e.editor->setFocus();
        return false;
    }
    return true;
}

void DirectoryEditDialog::accept()
{
    if (m_description.editor == Editor::InputBox && !m_entries.empty()
        && editorValue(m_entries.front().description.field).toString().trimmed().isEmpty()) {
        QDialog::reject();  // an input box without its first value adds nothing
        return;
    }
    if (!checkDates() || !checkLengths())
        return;
    for (const Entry &e : m_entries) {
        QVariant v = editorValue(e.description.field);
        if (v.metaType().id() == QMetaType::QString && e.description.kind != EditKind::Memo)
            v = v.toString().trimmed();
        if (!m_dataset->setValue(e.description.field, v))
            return;
    }
    if (!m_dataset->post())
        return;  // the data module has told why; the values stay for mending
    QDialog::accept();
}

} // namespace zelvar::reference
