#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class QAction;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;

namespace zelvar {

class ProceedingsPageView;
class TDM;
class TfReg_Prot;
namespace ui {
class CommandToolBar;
}

// The proceedings tab of the case card: the list of kinds of documents
// with its group headers and the marks of the documents formed, and the
// page of the chosen kind, built when first shown. "Сформировать документ
// в дело" creates the page's document.
class ProceedingsTab : public QWidget
{
    Q_OBJECT
public:
    ProceedingsTab(TfReg_Prot &card, TDM &dm, QWidget *parent = nullptr);
    ~ProceedingsTab() override;

    ui::CommandToolBar *toolBar() const { return m_toolBar; }
    QAction *createAction() const { return m_create; }
    QAction *printAction() const { return m_print; }
    QListWidget *list() const { return m_list; }

    // What "Печать" does with the page shown; the printing of documents
    // supplies it. Without one the command is not offered.
    using Printer = std::function<void(ProceedingsTab &tab)>;
    static void setPrinter(Printer printer);

    // Marks the formed pages and shows the current one (the tab shown).
    void refresh();
    // Shows the page with this index (0..26).
    void showPage(int index);
    int currentPage() const { return m_current; }
    // The page's view, built on first use.
    ProceedingsPageView *pageView(int index);
    ProceedingsPageView *currentView() { return m_current < 0 ? nullptr : pageView(m_current); }
    // Whether the page's item carries a mark, and which.
    bool isFormed(int index) const { return m_marks.contains(index); }
    QString markText(int index) const;

    // "Сформировать документ в дело" on the current page; true when made.
    bool createDocument();

    // The current page's case columns into the record (the card saves).
    bool storeCase();
    void loadCase();

    // Shows or hides the commands by the case: documents are made only for
    // a registered case that is not being viewed.
    void updateCommands();

    // The documents a correction was opened for (Part of the documents
    // window's "Исправить документ(ы)"), with their names.
    void setDocumentsToCorrect(const QList<int> &ids);

private:
    void buildList();
    void markFormed();
    void mark(int index, bool edited);
    QListWidgetItem *itemOf(int index) const;
    bool caseRegistered() const;

    TfReg_Prot &m_card;
    TDM &m_dm;
    ui::CommandToolBar *m_toolBar = nullptr;
    QAction *m_create = nullptr;
    QAction *m_print = nullptr;
    QListWidget *m_list = nullptr;
    QStackedWidget *m_stack = nullptr;
    QHash<int, ProceedingsPageView *> m_views;
    QHash<int, bool> m_marks;  // page -> edited
    QSet<int> m_prepared;      // pages whose values the user is filling
    int m_current = -1;
};

} // namespace zelvar
