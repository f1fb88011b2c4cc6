#pragma once

#include "lists/list_description.h"
#include "lists/tf_parent_spisok.h"

#include <functional>

class QLabel;

namespace zelvar {

class TDM;

// The case file and the analysis lists: the list base with what the
// list's description adds (its commands, coloured cells, frozen columns
// and status text).
class TfList : public TfParent_Spisok
{
    Q_OBJECT
public:
    // What the case file's commands open: the case card, built apart.
    struct CaseCardOpeners
    {
        std::function<void(QWidget *caseFile)> newCase;
        std::function<void(QWidget *caseFile, const QVariant &caseId)> editCase;
    };
    static void setCaseCardOpeners(CaseCardOpeners openers);
    static const CaseCardOpeners &caseCardOpeners();
    // What the case file's "Выходные документы" print: the document of a
    // kind (TEMPLET.ID_VID_DOC_DELO) for the current case, built apart.
    using OutputDocumentPrinter = std::function<void(QWidget *caseFile, int kind)>;
    static void setOutputDocumentPrinter(OutputDocumentPrinter print);
    // What fills the case file's row detail with the documents of the
    // current case, built apart: a window embedded in panel, whose own
    // "Закрыть" calls fold.
    using CaseDocumentsFactory = std::function<QWidget *(TDM &dm, QWidget *panel, std::function<void()> fold)>;
    static void setCaseDocumentsFactory(CaseDocumentsFactory factory);

    TfList(const lists::ListDescription &description, TDM &dm, Mode mode, QWidget *parent = nullptr);

    const lists::ListDescription &description() const { return m_description; }
    QLabel *statusLabel() const { return m_statusLabel; }

    // The case file's commands.
    void newCase();
    void editCase();
    // "Выходные документы": the items enabled for the current case, and
    // the document of a kind printed.
    void updateOutputDocuments(QMenu *submenu);
    void printOutputDocument(int kind);
    // The documents list's "Удалить": the ticked documents, or the current
    // one when none is ticked, after the question.
    void deleteDocuments();
    // The case file's row detail: the documents of the current case below
    // the list.
    void showCaseDocuments(bool shown);
    // The journal's "Удалить документ из журнала" and "Удалить признак
    // печати": the ticked rows, or the current one when none is ticked.
    void takeOutOfJournal();
    void clearPrintedMarks();
    QWidget *caseDocuments() const { return m_caseDocuments; }
    ui::DataGrid *caseDocumentsGrid() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCaseFile();
    void buildDocumentList();
    void buildJournal();
    void correctJournal(int mark);

    lists::ListDescription m_description;
    TDM &m_dm;
    QLabel *m_statusLabel = nullptr;
    QWidget *m_caseDocuments = nullptr;
};

} // namespace zelvar
