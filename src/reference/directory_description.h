#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace zelvar {
class Dataset;
}

namespace zelvar::reference {

// A key column shown or edited as the text of a row of another directory.
struct LookupDescription
{
    QString dataset;      // the source dataset of the data module ("dSp_Podrazdelen")
    QString resultField;  // the source's column shown for the key
    QString chooser;      // directory window opened by the chooser button; empty: no button
    bool clearButton = false;

    bool isSet() const { return !dataset.isEmpty(); }
};

// What the edit dialog offers for one field.
enum class EditKind {
    Text,     // one line
    Memo,     // several lines, for the long texts
    Choices,  // one line with a drop-down of usual values
    Index,    // a fixed list whose position is stored (0, 1, ...)
    Date,     // a date that may be empty
    Lookup,   // the key of a row of another directory
};

// A button beside a field of the edit dialog (the template's file): gives
// the field's new value, or nullopt to leave it as it is.
struct FieldButton
{
    QString text;
    QString name;
    std::function<std::optional<QVariant>(QWidget *dialog, const QVariant &current)> run;
};

struct EditField
{
    QString field;
    QString label;
    EditKind kind = EditKind::Text;
    QStringList choices;  // Choices and Index
    LookupDescription lookup;    // Lookup
    QString group;        // fields of one group sit in a frame with this title
    QList<FieldButton> buttons;
};

// A command of a directory beyond the common ones, on its current row.
struct ExtraCommand
{
    QString text;
    QString name;
    std::function<void(QWidget *window, Dataset &dataset)> run;
};

struct ColumnDescription
{
    QString field;
    QString title;
    int chars = 20;        // width in average characters
    LookupDescription lookup;     // a key shown as the source's text
    QStringList choices;   // a stored position shown as its text
};

enum class Editor {
    None,      // the directory is only read
    Dialog,    // its own add/edit dialog
    InputBox,  // the input box "Добавить/редактировать", one prompt a field
};

enum Command {
    Choose = 0x01,
    Add = 0x02,
    Edit = 0x04,
    Delete = 0x08,
    Filter = 0x10,
    Help = 0x20,
    Reread = 0x40,  // a captioned "Обновить" that re-reads the directory
};

// One reference directory: the window, the dataset it works on, what its
// grid shows, how a row is edited and which commands it has.
struct DirectoryDescription
{
    QString className;
    QString caption;
    QString dataset;
    QList<ColumnDescription> columns;
    Editor editor = Editor::Dialog;
    QString dialogClass;
    QString dialogCaption;
    QList<EditField> fields;
    QString searchField;        // the column "Фильтр" searches; empty: no filter
    int commands = Choose | Add | Edit | Delete | Filter | Help;
    bool chooseEnabled = true;  // "Выбрать" enabled before the opener says anything
    bool iconButtons = false;   // add, edit and delete as buttons without captions
    QList<ExtraCommand> extraCommands;

    bool has(Command c) const { return (commands & c) != 0; }
};

// Every directory, in the order of the work menu.
const QList<DirectoryDescription> &directories();
// nullptr for an unknown window class.
const DirectoryDescription *directory(const QString &className);

} // namespace zelvar::reference
