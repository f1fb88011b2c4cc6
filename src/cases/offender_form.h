#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace zelvar {
class FieldGrid;
}

namespace zelvar {

class TDM;
namespace ui {
class FormBinding;
class LookupBox;
} // namespace ui

// What the two offender forms of the case card share: the binding of their
// editors to the case record (dReg_post), loading the offender from an
// earlier case, the payer identifier and the sex that follows the
// patronymic. The card loads the form when it shows it, and validates and
// stores it before it posts the record or shows the other form (both edit
// some of the same columns); the forms never post.
class OffenderForm : public QWidget
{
    Q_OBJECT
public:

    ~OffenderForm() override;

    ui::FormBinding &binding() const { return *m_binding; }
    // Checks what the editors hold before the card stores it: what the
    // columns hold, the form of the codes (ИНН, ОГРН, КПП, БИК, accounts,
    // telephones) and dates that cannot lie ahead. Tells the user of the
    // first refusal, naming the field, and puts the cursor there.
    bool validate();
    bool isLegal() const { return m_legal; }
    // Puts the cursor into the form's first field.
    virtual void focusFirst() = 0;
    // The defaults of a new case.
    virtual void prepareNewCase() {}

    QPushButton *loadButton() const { return m_load; }
    QPushButton *generatePayerIdButton() const { return m_generate; }
    QPushButton *clearPayerIdButton() const { return m_clear; }

    // ---- commands ----
    // "Загрузить сведения": the offender of a chosen earlier case into the
    // editors, to be saved with the card.
    void loadEarlierCase();
    void generatePayerId();
    void clearPayerId();
    // An address button: the address chosen in the registry into field.
    void chooseAddress(const QString &field);
    // "Кем выдан" from the issuing authorities entered before.
    void chooseIssuedBy();

protected:
    OffenderForm(TDM &dm, bool legal, QWidget *parent);

    TDM &dm() const { return m_dm; }
    // Widgets for the derived forms' layouts, each bound to its column.
    QWidget *text(const QString &field, const QString &label, int chars);
    QWidget *wrapped(const QString &field, const QString &label, int chars);
    QWidget *date(const QString &field, const QString &label);
    QWidget *address(const QString &field, const QString &label, int chars);
    QComboBox *sex(const QString &label);
    ui::LookupBox *documentKind(const QString &label);
    ui::LookupBox *citizenship(const QString &label);
    QWidget *issuedBy(const QString &label, int chars);
    // The surname, name, patronymic and sex of a person, one a row: the
    // offender's own or the head's of a legal entity.
    void addNameRows(FieldGrid &grid);
    // The row of the payer identifier and its two buttons.
    QWidget *payerIdRow();
    // The row of "Загрузить сведения", right-aligned.
    QWidget *loadRow();
    // Labels of a grid: the text and its editor.
    static QLabel *label(const QString &text, QWidget *buddy);

    // The sex follows every change of the patronymic (the derived form
    // calls it once OTCH and SEX are bound).
    void followPatronymic();

    void showEvent(QShowEvent *event) override;

private:
    // Columns of dates that cannot be later than today, with their labels.
    QList<std::pair<QString, QString>> pastDates() const;

    TDM &m_dm;
    bool m_legal;
    ui::FormBinding *m_binding;
    QPushButton *m_load = nullptr;
    QPushButton *m_generate = nullptr;
    QPushButton *m_clear = nullptr;
};

// A grid of labelled fields: a field on a whole row, or two on one row.
class FieldGrid
{
public:
    explicit FieldGrid(QWidget *parent);
    QGridLayout *layout() const { return m_layout; }
    void row(QLabel *label, QWidget *editor);
    void pair(QLabel *label, QWidget *editor, QLabel *label2, QWidget *editor2);
    // An editor without a label (its group's title names it), on the whole row.
    void whole(QWidget *editor);

private:
    QGridLayout *m_layout;
    int m_row = 0;
};

} // namespace zelvar
