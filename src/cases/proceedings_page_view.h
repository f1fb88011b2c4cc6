#pragma once

#include "cases/proceedings_page.h"

#include <QHash>
#include <QVariantMap>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QGroupBox;
class QPlainTextEdit;

namespace zelvar {

class TDM;
class TfReg_Prot;
namespace ui {
class DateEdit;
class FormBinding;
class LookupBox;
class ParamList;
class ParamListView;
} // namespace ui

// One proceedings page of the case card, drawn from its description: the
// parameter list, the page's memos and the case columns it shows. It keeps
// the rows its dialogs chose for the document's creation, and knows how to
// show a document that exists.
class ProceedingsPageView : public QWidget
{
    Q_OBJECT
public:
    ProceedingsPageView(TfReg_Prot &card, TDM &dm, const proceedings::ProceedingsPage &page, QWidget *parent = nullptr);
    ~ProceedingsPageView() override;

    const proceedings::ProceedingsPage &page() const { return m_page; }
    ui::ParamList &params() const { return *m_params; }
    ui::ParamListView &paramView() const { return *m_view; }
    proceedings::ChosenRows &chosen() { return m_chosen; }

    // The page's values by name, for the creation of its document and for
    // printing: the parameters' texts, the memos and the chosen reason.
    QVariantMap values() const;
    QVariant value(const QString &name) const;
    // A memo or the reason of postponement by name.
    void setValue(const QString &name, const QVariant &value);

    // A page whose document does not exist: fresh values.
    void prepare();
    // The grounds the page offers: those of its group while its document is
    // being made, every ground once it is formed (the stored one is shown).
    void applyGrounds(bool formed);
    // A page whose document exists: its stored values.
    void showStored(const QVariantMap &stored);

    // The case columns of the page: loaded from the case record when the
    // page is shown, stored into it when the page is left or the card saved.
    void loadCase();
    bool storeCase();

    // The editor of a case column or a memo, by name (tests, the card).
    QWidget *editor(const QString &name) const;

    // A LIST parameter's items, nullopt (told "Список пуст!") when there
    // are none to choose from.
    std::optional<QStringList> listItems(const QString &name);
    // The dialog of a parameter without a class.
    void runDialog(const QString &name);
    // The rewriting of an item chosen from a MENU or a LIST.
    void rewriteChosen(const QString &name, const QString &previous);

private:
    void buildFields(QWidget *host);
    void addField(const proceedings::PageField &field, QGridLayout *grid, int &row);
    void chooseMeeting(const QString &name);
    void chooseOrgan(const QString &name);
    void chooseOfficial(const QString &name);
    void chooseMember(const QString &name);
    std::optional<QString> askPerson(const QString &nameLabel);
    QStringList memberNames();
    void fillReasons();
    // Enables what belongs to a fine by the kind of punishment chosen.
    void followPunishment();

    TfReg_Prot &m_card;
    TDM &m_dm;
    const proceedings::ProceedingsPage &m_page;
    std::unique_ptr<ui::ParamList> m_params;
    ui::ParamListView *m_view = nullptr;
    std::unique_ptr<ui::FormBinding> m_binding;
    std::unique_ptr<ui::FormBinding> m_enforcement;  // the IP row of page 26
    QGroupBox *m_enforcementBox = nullptr;
    QHash<QString, QPlainTextEdit *> m_memos;
    QComboBox *m_reason = nullptr;
    QWidget *m_uinButtons = nullptr;
    ui::LookupBox *m_ground = nullptr;
    ui::DateEdit *m_hearingDate = nullptr;           // DATA_RASS_PROT: date and time
    QDateTimeEdit *m_hearingTime = nullptr;
    bool m_caseEdited = false;
    proceedings::ChosenRows m_chosen;
    QStringList m_storedNames;  // the values last shown from a stored document
};

} // namespace zelvar
