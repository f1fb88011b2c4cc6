#pragma once

#include "app/form_style.h"

namespace zelvar {

class Dataset;
class TDM;
namespace ui {
class CommandToolBar;
class DataGrid;
class RecordNavigator;
} // namespace ui

// The documents examined at the hearing of the case open on the card: an
// editable grid of dDoc_Rass (a detail of dReg_post), each document named
// by a drop-down of the directory SP_DOC_RASS. A fixed-size modal window;
// each post and delete is written and committed at once. Closing it with
// a row being edited or inserted asks whether to save the row.
class TfSpisok_Doc_Rass : public TfFormStyle
{
    Q_OBJECT
public:
    explicit TfSpisok_Doc_Rass(TDM &dm, QWidget *parent = nullptr);
    ~TfSpisok_Doc_Rass() override;

    Dataset *dataset() const { return m_documents; }
    ui::DataGrid *grid() const { return m_grid; }
    ui::CommandToolBar *toolBar() const { return m_toolBar; }
    ui::RecordNavigator *navigator() const { return m_navigator; }

    // ---- commands ----
    void insertDocument();
    void editDocument();
    void deleteDocument();
    void showHelp();

public slots:
    // "Закрыть", Esc and the close box.
    void reject() override;

private:
    void buildToolBar();
    void buildGrid();
    // Opens the name's drop-down on the current row.
    void editName();

    TDM &m_dm;
    Dataset *m_documents = nullptr;
    ui::CommandToolBar *m_toolBar = nullptr;
    ui::DataGrid *m_grid = nullptr;
    ui::RecordNavigator *m_navigator = nullptr;
};

} // namespace zelvar
