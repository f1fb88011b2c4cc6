#pragma once

#include "reference/directory_description.h"
#include "ui/lookup_box.h"

#include <QDialog>
#include <QVariant>

class QPushButton;

namespace zelvar {
class Dataset;
}

namespace zelvar::ui {
class FormBinding;
}

namespace zelvar::reference {

using ui::LookupBox;

// A lookup editor as a directory describes it: the source dataset of the
// data module, and the directory its chooser button opens.
LookupBox *makeLookupBox(ui::FormBinding &binding, const QString &field, const QString &label,
                         const LookupDescription &description);

// The add/edit dialog of a directory row, or its input box: one editor a
// field of the description, bound to the dataset's current row through the
// form binding kit. OK checks and writes the values and posts the row; a
// row the database refuses keeps the dialog open with its values, so the
// user can mend them or cancel. The opener cancels the dataset when the
// dialog ends otherwise.
class DirectoryEditDialog : public QDialog
{
    Q_OBJECT
public:
    DirectoryEditDialog(const DirectoryDescription &description, Dataset *dataset, QWidget *parent = nullptr);

    // The editor of a field (QLineEdit, QPlainTextEdit, QComboBox,
    // ui::DateEdit or LookupBox), found by the field's name.
    QWidget *editor(const QString &field) const;
    LookupBox *lookup(const QString &field) const;
    QPushButton *okButton() const { return m_ok; }

    // The text the user gave a field, as it would be written.
    QVariant editorValue(const QString &field) const;
    void setEditorValue(const QString &field, const QVariant &value);

    void accept() override;

private:
    void build();
    void updateOk();

    const DirectoryDescription &m_description;
    Dataset *m_dataset;
    ui::FormBinding *m_binding = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace zelvar::reference
