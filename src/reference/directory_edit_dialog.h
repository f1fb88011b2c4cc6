#pragma once

#include "reference/directory_description.h"

#include <QDialog>
#include <QVariant>

#include <functional>
#include <vector>

class QComboBox;
class QToolButton;

namespace zelvar {
class Dataset;
}

namespace zelvar::reference {

// The edit box of a key that points into another directory: a drop-down
// of that directory's rows by their text, and, as the directory has them,
// a button that opens the directory to choose from and one that clears
// the key.
class LookupBox : public QWidget
{
    Q_OBJECT
public:
    LookupBox(const LookupDescription &description, QWidget *parent = nullptr);

    QVariant value() const;          // the key, or null
    void setValue(const QVariant &key);
    void reload();                   // the source's rows again, keeping the key
    QComboBox *combo() const { return m_combo; }
    QToolButton *chooseButton() const { return m_choose; }
    QToolButton *clearButton() const { return m_clear; }
    Dataset *source() const { return m_source; }

    // Opens the directory of the chooser button as a chooser; on OK the
    // chosen row becomes the value.
    void choose();

signals:
    void valueChanged();

private:
    LookupDescription m_description;
    Dataset *m_source = nullptr;
    QComboBox *m_combo;
    QToolButton *m_choose = nullptr;
    QToolButton *m_clear = nullptr;
};

// The add/edit dialog of a directory row, or its input box: one editor a
// field of the description, filled from the dataset's current row. OK
// writes the values and posts the row; a row the database refuses keeps
// the dialog open with its values, so the user can mend them or cancel.
// The opener cancels the dataset when the dialog ends otherwise.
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
    struct Entry
    {
        EditField description;
        QWidget *editor = nullptr;
        int maxLength = 0;   // characters; 0: not text
    };
    void build();
    void load();
    bool checkDates();
    bool checkLengths();
    void updateOk();

    const DirectoryDescription &m_description;
    Dataset *m_dataset;
    std::vector<Entry> m_entries;
    QPushButton *m_ok = nullptr;
};

} // namespace zelvar::reference
