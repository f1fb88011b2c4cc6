#pragma once

#include "app/form_style.h"

#include <QPointer>

#include <functional>

class QAction;
class QMenu;

namespace zelvar {
class Dataset;
class TDM;
namespace ui {
class CommandToolBar;
class DataGrid;
}
}

namespace zelvar::documents {

class WordSession;
struct PrintRequest;

// The documents of the current case (the data module's dDoc_Delo, which
// follows the case file's current row) and the commands on one document or
// on the whole file of the case: its saved copy, the case card at its page,
// the correction of documents, the title page and the inventory.
class TfSposok_Doc_Delo : public TfFormStyle
{
    Q_OBJECT
public:
    static constexpr const char *kClassName = "TfSposok_Doc_Delo";
    // The file column's text for a document without a saved copy.
    static const QString kNoCopy;  // "пусто"

    TfSposok_Doc_Delo(TDM &dm, Mode mode, QWidget *parent = nullptr);
    ~TfSposok_Doc_Delo() override;

    // What "Закрыть" does: the case file folds its detail panel away.
    // Without one the window closes.
    void setCloser(std::function<void()> closer) { m_closer = std::move(closer); }
    // The word-processor session the documents are shown in; the
    // program's own unless another is given.
    void setWordSession(WordSession *session) { m_session = session; }

    ui::DataGrid *grid() const { return m_grid; }
    Dataset *dataset() const { return m_documents; }
    ui::CommandToolBar *toolBar() const { return m_toolBar; }
    QMenu *functions() const { return m_functions; }   // also the row menu
    QMenu *titlePopup() const { return m_titlePopup; }
    QAction *action(const QString &objectName) const;

    // ---- commands ----
    void closeDocuments();
    // "Открыть файл документа"
    void openDocumentFile();
    // "Регистрационная карточка документа"
    void showRegistrationCard();
    // "Исправить документ(ы) (Определение об исправлении)"
    void correctDocuments();
    // "Печать" / "Титульный лист дела об АП" and "Опись дела"
    void printTitlePage();
    void printInventory();

    // The title menu acts on the column whose title was clicked last.
    void titleClicked(int logicalColumn);
    void sortColumn(bool descending);
    void copyColumn();

private:
    void buildGrid();
    void buildCommands();
    WordSession &session() const;
    // Renders the document and shows it in the word processor. The title
    // page ends silently without a template row and tells a missing file
    // in its own words; the inventory tells the renderer's message.
    void renderAndShow(const PrintRequest &request, bool titlePage);

    TDM &m_dm;
    Dataset *m_documents;
    ui::CommandToolBar *m_toolBar = nullptr;
    ui::DataGrid *m_grid = nullptr;
    QMenu *m_functions = nullptr;
    QMenu *m_titlePopup = nullptr;
    int m_titleColumn = -1;
    std::function<void()> m_closer;
    WordSession *m_session = nullptr;  // not owned
};

// Makes the case file's row detail this window.
void registerCaseDocumentsWindow();

} // namespace zelvar::documents
