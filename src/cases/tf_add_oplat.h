#pragma once

#include "app/form_style.h"

class QAction;

namespace zelvar {

class Dataset;
class TDM;
namespace ui {
class CommandToolBar;
class DataGrid;
} // namespace ui

// The payments of the fine of the case open on the card: an editable grid
// of dPayments (a detail of dReg_post) with ticked rows. Each post and
// delete is written and committed at once; several ticked rows go in one
// unit of work. "Выбрать" closes with Accepted once the row being entered
// is saved; the card then reads the paid sum again. The window leaves the
// case list as it is.
class TfAdd_Oplat : public TfFormStyle
{
    Q_OBJECT
public:
    explicit TfAdd_Oplat(TDM &dm, QWidget *parent = nullptr);
    ~TfAdd_Oplat() override;

    Dataset *dataset() const { return m_payments; }
    ui::DataGrid *grid() const { return m_grid; }
    ui::CommandToolBar *toolBar() const { return m_toolBar; }

    // ---- commands ----
    void choose();
    void addPayment();
    void deletePayments();
    bool savePayment();
    void cancelPayment();

    QSize sizeHint() const override;

public slots:
    // Esc and the close box: a row not yet saved is offered for saving first.
    void reject() override;

private:
    void buildToolBar();
    void buildGrid();
    bool editing() const;
    // Saves or drops the row being entered as the user answers; false when
    // the window must stay (the user changed his mind, or the save failed).
    bool settleEditing();
    void saveLayout();

    TDM &m_dm;
    Dataset *m_payments = nullptr;
    ui::CommandToolBar *m_toolBar = nullptr;
    ui::DataGrid *m_grid = nullptr;
};

} // namespace zelvar
