#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QWidget;

namespace zelvar {
class Dataset;
class DatasetModel;
} // namespace zelvar

namespace zelvar::ui {

class LookupBox;

// Binds a form's editors to the current row of a dataset, shown through its
// DatasetModel: the editor of each field is made from the column (type and
// width) or bound as the form made it; load() fills the editors from the
// row, validate() refuses what the column cannot hold (a text too long, a
// date that does not exist) naming the field, store() writes the editors
// into the row. Posting stays with the form, so that a refused post keeps
// the user's values in the editors.
//
//     FormBinding binding(dm.model("dsSp_Bank"), this);
//     layout->addRow("Наименование:", binding.addEditor("NAIM", "Наименование"));
//     layout->addRow("Дата:", binding.addEditor("DATA_D", "Дата"));
//     binding.load();
//     ...on OK: if (binding.validate() && binding.store() && dataset->post()) accept();
//
// A QDataWidgetMapper would write each editor as it is left; the forms
// here write all editors at once, after checking them, as one post.
class FormBinding : public QObject
{
    Q_OBJECT
public:
    enum class Kind {
        Auto,         // from the column: dates, long texts wrapped, others on one line
        Line,         // one line
        WrappedLine,  // one long line shown wrapped; takes no line breaks
        Memo,         // several lines
        Choices,      // one line with a drop-down of usual values
        Index,        // a fixed list whose position is stored (0, 1, ...)
        Values,       // a fixed list whose items store values of their own
        Date,         // DateEdit: dd.MM.yyyy, may be empty
        Lookup,       // LookupBox: the key of a row of another dataset
        ChoiceGroup,  // ChoiceGroup: radio buttons standing for stored values
        Spin,         // QSpinBox: a whole number; with a special value text its minimum stands for empty
    };

    FormBinding(DatasetModel *model, QWidget *form);
    FormBinding(Dataset *dataset, QWidget *form);
    ~FormBinding() override;

    Dataset *dataset() const;

    // Makes the editor of a field as a child of the form and binds it.
    // label names the field in messages ("Наименование:" reads "Наименование").
    QWidget *addEditor(const QString &field, const QString &label, Kind kind = Kind::Auto,
                       const QStringList &choices = {});
    LookupBox *addLookup(const QString &field, const QString &label, Dataset *source, const QString &resultField);
    // A fixed list of texts, each storing its value ("мужской" stores "М");
    // a stored value that is not in the list shows no item.
    QComboBox *addValues(const QString &field, const QString &label, const QList<std::pair<QString, QVariant>> &items);
    // Binds an editor the form made itself: a QLineEdit, QPlainTextEdit,
    // QComboBox (editable: its text; items with data: the data of the
    // item; else its position), QCheckBox (1 or 0), QSpinBox, DateEdit,
    // LookupBox or ChoiceGroup.
    void bind(const QString &field, const QString &label, QWidget *editor);

    QWidget *editor(const QString &field) const;
    // The editor's value as it would be written (null for an empty date or key).
    QVariant value(const QString &field) const;
    void setValue(const QString &field, const QVariant &value);
    // Characters the column holds; 0 for a column that is not text.
    int maxLength(const QString &field) const;

    // Fills every editor from the dataset's current row.
    void load();
    // Loads again whenever the dataset moves to another row.
    void setFollowsCurrentRow(bool follow);
    // Checks every editor; tells the user of the first refusal, naming the
    // field, and puts the cursor there. True when all can be stored.
    bool validate();
    // Writes every editor into the current row (texts trimmed, but for
    // memos); the row goes into edit. False when the dataset refused.
    bool store();

    // A field's label as the user reads it in a message.
    static QString fieldName(const QString &label);
    // True when text fits maxLength characters (0: any length); otherwise
    // tells the user, naming the field by its label. Forms that are not
    // bound to a row (a number typed into a one-box dialog) check here too.
    static bool fitsLength(QWidget *parent, const QString &label, const QString &text, int maxLength);

signals:
    void edited();  // an editor's value changed (not by load())

private:
    struct Binding
    {
        QString field;
        QString label;
        Kind kind = Kind::Line;
        QWidget *editor = nullptr;
        int maxLength = 0;
        int numeric = 0;  // a number column typed as text: 1 whole, 2 decimal
        int scale = 0;    // places of a decimal column
    };
    const Binding *find(const QString &field) const;
    int columnLength(const QString &field) const;
    Kind kindOf(const QString &field) const;
    QWidget *makeEditor(Kind kind, int maxLength, const QStringList &choices);
    void watch(const Binding &b);
    static QVariant read(const Binding &b);
    // The typed text of a number column as the number it stores (null when
    // empty); nullopt when the text is not a number.
    static std::optional<QVariant> number(const Binding &b, const QString &text);
    static void write(const Binding &b, const QVariant &value);

    Dataset *m_dataset;
    QWidget *m_form;
    std::vector<Binding> m_bindings;
    QMetaObject::Connection m_follow;
};

} // namespace zelvar::ui
