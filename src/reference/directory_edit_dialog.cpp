/*
 * Builds the add/edit dialog or input box of a directory row and runs its OK. The constructor
 * builds one editor a described field through a FormBinding over the dataset, loads the current
 * row into them and then sets the state of OK; later edits re-check OK through the binding's
 * edited signal. accept() validates, stores into the dataset and posts, and closes only when all
 * three succeed. makeLookupBox ties a lookup editor to a dataset of the data module and, when
 * described, to a chooser directory whose current ID becomes the field's value.
 */
#include "reference/directory_edit_dialog.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/tf_directory.h"
#include "reference/tf_structura.h"
#include "ui/dialogs.h"
#include "ui/form_binding.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelvar::reference {

namespace {

// Maps each edit kind onto the binding kind of the same name, except Text, which takes Auto.
ui::FormBinding::Kind bindingKind(EditKind kind)
{
    using K = ui::FormBinding::Kind;
    switch (kind) {
    case EditKind::Text: return K::Auto;  // one line, wrapped when the column is long
    case EditKind::Memo: return K::Memo;
    case EditKind::Choices: return K::Choices;
    case EditKind::Index: return K::Index;
    case EditKind::Date: return K::Date;
    case EditKind::Lookup: return K::Lookup;
    }
    // Reached only by a value outside the enumerators, which then gets the plain editor.
    return K::Auto;
}

} // namespace

LookupBox *makeLookupBox(ui::FormBinding &binding, const QString &field, const QString &label,
                         const LookupDescription &description)
{
    // Without a data module the box gets no source dataset, and the chooser below then always
    // returns an invalid QVariant.
    Dataset *source = TDM::instance() ? TDM::instance()->dataset(description.dataset) : nullptr;
    LookupBox *box = binding.addLookup(field, label, source, description.resultField);
    box->setClearButton(description.clearButton);
    if (!description.chooser.isEmpty()) {
        const QString chooserClass = description.chooser;
        // The class name and the source pointer are captured by value, so the chooser still works
        // after makeLookupBox returns; the source dataset must outlive the box.
        box->setChooser([chooserClass, source](QWidget *parent) -> QVariant {
            std::unique_ptr<TfDirectory> chooser = TfDirectory::create(chooserClass, parent);
            if (!chooser)
                return QVariant();
            chooser->setChooseEnabled(true);
            // The ID is read from source only after the chooser window is destroyed, so it is the
            // value of whatever row source is current on at that moment.
            const bool ok = ui::dialogs().exec(chooser.get()) == QDialog::Accepted;
            chooser.reset();  // also lifts a filter left on in it
            // Cancel, an empty source and a source with no current row all give an invalid
            // QVariant.
            if (!ok || !source || source->rowCount() == 0 || source->currentRow() < 0)
                return QVariant();
            return source->value(QStringLiteral("ID"));
        });
    }
    return box;
}

DirectoryEditDialog::DirectoryEditDialog(const DirectoryDescription &description, Dataset *dataset, QWidget *parent)
    : QDialog(parent)
    , m_description(description)
    , m_dataset(dataset)
{
    // The input box takes a fixed object name and title; a Dialog takes both from the description,
    // which is held by reference and so must outlive the dialog.
    const bool inputBox = description.editor == Editor::InputBox;
    setObjectName(inputBox ? QStringLiteral("InputBox") : description.dialogClass);
    setWindowTitle(inputBox ? QStringLiteral("Добавить/редактировать") : description.dialogCaption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // load() needs the editors that build() adds, and updateOk() needs the loaded values, so the
    // order is fixed.
    build();
    m_binding->load();
    updateOk();
}

void DirectoryEditDialog::build()
{
    // Parented to the dialog, so Qt deletes the binding with it.
    m_binding = new ui::FormBinding(m_dataset, this);
    auto *layout = new QVBoxLayout(this);
    QGroupBox *group = nullptr;
    QVBoxLayout *groupLayout = nullptr;

    // Each field yields one widget, the editor or a line holding it and its buttons, which goes
    // with its label either into the group frame or straight into the dialog's layout.
    for (const EditField &f : m_description.fields) {
        QWidget *editor = f.kind == EditKind::Lookup ? makeLookupBox(*m_binding, f.field, f.label, f.lookup)
                                                     : m_binding->addEditor(f.field, f.label, bindingKind(f.kind), f.choices);
        // The unit of a person is placed by the tree of units while it is open.
        if (f.kind == EditKind::Lookup && m_description.className == QLatin1String("TfSp_Upolnom") && TfStructura::instance())
            editor->setEnabled(false);

        if (!f.buttons.isEmpty()) {
            // The field's own buttons beside it.
            auto *line = new QWidget(this);
            auto *lineLayout = new QHBoxLayout(line);
            lineLayout->setContentsMargins(0, 0, 0, 0);
            // The binding still knows the bare editor; only its place in the layout moves into the
            // line.
            editor->setParent(line);
            lineLayout->addWidget(editor, 1);
            for (const FieldButton &b : f.buttons) {
                auto *button = new QToolButton(line);
                button->setObjectName(b.name);
                button->setText(QStringLiteral("…"));
                button->setToolTip(b.text);
                // Copies of the field name and the callback, so the slot does not refer to the
                // loop variables.
                const QString field = f.field;
                const auto run = b.run;
                connect(button, &QToolButton::clicked, this, [this, field, run] {
                    // A run that answers nullopt leaves the field as it is; any other answer, even
                    // an invalid QVariant, is written through the binding.
                    if (const std::optional<QVariant> v = run(this, editorValue(field)))
                        setEditorValue(field, *v);
                });
                lineLayout->addWidget(button);
            }
            // From here the label's buddy and the layout get the whole line, not the bare editor.
            editor = line;
        }
        auto *label = new QLabel(f.label, this);
        label->setBuddy(editor);
        if (!f.group.isEmpty()) {
            // The frame is made once, titled by the first grouped field and placed where that
            // field comes; every later field with a non-empty group joins it whatever its group
            // text.
            if (!group) {
                group = new QGroupBox(f.group, this);
                groupLayout = new QVBoxLayout(group);
                layout->addWidget(group);
            }
            label->setParent(group);
            editor->setParent(group);
            groupLayout->addWidget(label);
            groupLayout->addWidget(editor);
        } else {
            layout->addWidget(label);
            layout->addWidget(editor);
        }
    }
    // Connected only after every editor exists.
    connect(m_binding, &ui::FormBinding::edited, this, &DirectoryEditDialog::updateOk);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OK"));
    // As the default button, OK takes Enter pressed in a one-line editor.
    m_ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DirectoryEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *DirectoryEditDialog::editor(const QString &field) const
{
    return m_binding->editor(field);
}

LookupBox *DirectoryEditDialog::lookup(const QString &field) const
{
    // Null when the field has no editor or its editor is not a LookupBox.
    return qobject_cast<LookupBox *>(editor(field));
}

void DirectoryEditDialog::setEditorValue(const QString &field, const QVariant &v)
{
    m_binding->setValue(field, v);
}

QVariant DirectoryEditDialog::editorValue(const QString &field) const
{
    return m_binding->value(field);
}

// For a Dialog editor nothing happens, so its OK stays enabled; the m_ok check covers a call
// before build() has made the button.
void DirectoryEditDialog::updateOk()
{
    // The input box takes no row without its first value.
    if (m_description.editor == Editor::InputBox && !m_description.fields.isEmpty() && m_ok)
        m_ok->setEnabled(!editorValue(m_description.fields.front().field).toString().trimmed().isEmpty());
}

void DirectoryEditDialog::accept()
{
    // Checked again because accept() is public and may run while OK is disabled; the box then ends
    // as rejected.
    if (m_description.editor == Editor::InputBox && !m_description.fields.isEmpty()
        && editorValue(m_description.fields.front().field).toString().trimmed().isEmpty()) {
        QDialog::reject();  // an input box without its first value adds nothing
        return;
    }
    // store() runs only after validate() succeeds; either failing leaves the dialog open.
    if (!m_binding->validate() || !m_binding->store())
        return;
    if (!m_dataset->post())
        return;  // the data module has told why; the values stay for mending
    // The only path that closes the dialog as accepted.
    QDialog::accept();
}

} // namespace zelvar::reference
