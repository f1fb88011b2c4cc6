#pragma once

#include "app/form_style.h"
#include "cases/case_rules.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zelvar {

class Dataset;
class OffenderForm;
class ProceedingsTab;
class TDM;
namespace ui {
class ChoiceGroup;
class CommandToolBar;
class FormBinding;
} // namespace ui

// The case card: the one window in which a case is entered, registered
// and carried through its proceedings. It edits the case record dReg_post,
// which follows the case file's current row, and shows the documents of
// the case that follow the record. Only one card exists at a time; the
// openers below refuse a second one.
//
// The editors hold what the user types until the card posts: saving
// checks and stores every form of the card into the record, then posts
// it, so that a refused write leaves every typed value in place.
class TfReg_Prot : public TfFormStyle
{
    Q_OBJECT
public:
    static constexpr const char *kClassName = "TfReg_Prot";

    enum class Opening {
        NewCase,      // a new row, registration offered
        ExistingCase, // the case file's current case, put into edit
        View,         // the record left as it is, on the proceedings tab
        Correction,   // in edit, on the proceedings tab, documents to correct
    };

    TfReg_Prot(TDM &dm, Opening opening, QWidget *parent = nullptr);
    ~TfReg_Prot() override;

    // The card while one exists.
    static TfReg_Prot *instance();

    // ---- the openers: each refuses while a card exists, shows the card
    // modally and destroys it when it closes. Result: the dialog's result,
    // or -1 when refused. ----
    static int New_Doc(TDM &dm, QWidget *parent);
    static int Edit_Doc(TDM &dm, QWidget *parent);
    static int View_Doc(TDM &dm, QWidget *parent, int documentKind);
    static int Correct_Doc(TDM &dm, QWidget *parent, const QList<int> &documentIds);

    // What the card's buttons open that other parts of the program build:
    // the attached files of the case.
    using CaseWindowOpener = std::function<void(QWidget *card)>;
    static void setAttachedFilesOpener(CaseWindowOpener opener);

    bool Inserted() const { return m_inserted; }
    bool Edited() const { return m_edited; }
    const QList<int> &mas_Id_Doc_Delo() const { return m_documentsToCorrect; }
    Opening opening() const { return m_opening; }

    // ---- commands ----
    // "Ввод сведений о движении документа (F2)": checks, posts and closes;
    // false (the card stays open, every value kept) when refused.
    bool saveAndClose();
    // "Зарегистрировать дело".
    bool registerCase();
    void showTab(int index);
    // "Проверить на повторность" with the hearing date as typed: the
    // general list of earlier cases of this offender under this article;
    // a case chosen there marks the offence as repeated. True when marked.
    bool checkRepeatedOffence(const QVariant &hearingDate);
    // Stores the card's editors into the record; false when a value was
    // refused (the user is told, the cursor put there).
    bool storeEditors();
    // Fills the card's editors from the record again.
    void loadEditors();

    // The parts tests and the proceedings pages reach.
    Dataset &record() const { return *m_record; }
    ui::FormBinding &protocolBinding() const { return *m_protocol; }
    OffenderForm *offenderForm() const { return m_offender; }
    QTabWidget *tabs() const { return m_tabs; }
    QAction *registerAction() const { return m_register; }
    QPushButton *attachedFilesButton() const { return m_attachedFiles; }
    QPushButton *examinedDocumentsButton() const { return m_examinedDocuments; }
    QPushButton *paymentsButton() const { return m_payments; }
    QLabel *paidSumLabel() const { return m_paid; }
    ProceedingsTab *proceedings() const { return m_proceedings; }
    ui::ChoiceGroup *subjectGroup() const { return m_subject; }
    QString statusText() const;

    QSize sizeHint() const override;
    void done(int result) override;

protected:
    // The close box goes through reject() and so through done(), which
    // asks the exit question.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildProtocolTab();
    QWidget *buildOffenderTab();
    QWidget *buildProceedingsTab();
    void buildStatusBar(QWidget *bar);
    void prepare();
    void updateCommands();
    void updateStatus();
    void updatePaidSum();
    void showOffenderForm();
    bool editing() const;
    // The exit question while the record is being inserted or edited;
    // true when the card may close (the changes discarded).
    bool mayClose();
    // Stores the editors of one tab into the record; false when refused.
    bool storeTab(int index);
    void refreshCaseList(const QVariant &caseId);
    // Reads the case file's row of the case again, without the card's
    // record being posted, and with moveTo stands the case file on it.
    void refreshCaseListRow(const QVariant &caseId, bool moveTo);
    // The cursor into the editor of column, on its tab.
    void focusField(const QString &column);

public:
    // ---- what the card's pages open ----
    void openPayments();
    void openExaminedDocuments();
    void openAttachedFiles();

private:
    static constexpr int kCorrectionPage = 24;
    void chooseDescription();

    TDM &m_dm;
    CaseRules m_rules;
    Opening m_opening;
    Dataset *m_record;
    bool m_inserted = false;
    bool m_edited = false;
    bool m_closing = false;
    int m_shownTab = 0;
    bool m_protocolEdited = false;  // typed since the tab was filled
    bool m_offenderEdited = false;
    bool m_switchingTab = false;
    QList<int> m_documentsToCorrect;

    ui::CommandToolBar *m_toolBar = nullptr;
    QTabWidget *m_tabs = nullptr;
    std::unique_ptr<ui::FormBinding> m_protocol;
    ui::ChoiceGroup *m_subject = nullptr;
    QWidget *m_offenderHost = nullptr;
    OffenderForm *m_natural = nullptr;
    OffenderForm *m_legal = nullptr;
    OffenderForm *m_offender = nullptr;  // the one shown
    QAction *m_register = nullptr;
    QPushButton *m_attachedFiles = nullptr;
    QPushButton *m_examinedDocuments = nullptr;
    QPushButton *m_payments = nullptr;
    QLabel *m_paid = nullptr;
    ProceedingsTab *m_proceedings = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace zelvar
