#pragma once

#include "app/form_style.h"

class QAction;
class QModelIndex;
class QToolBar;

namespace zelvar {

class Dataset;
namespace ui {
class DataGrid;
}

// The program parameters: the rows of PARAMS that are meant to be seen,
// with their status, description and value. Only values can be changed,
// and only those of editable parameters: the edit of any other row is
// cancelled however it ends.
class TfParams : public TfFormStyle
{
    Q_OBJECT
public:
    explicit TfParams(Mode mode = Mode::MdiChild, QWidget *parent = nullptr);
    ~TfParams() override;

    ui::DataGrid *grid() const { return m_grid; }
    QToolBar *toolBar() const { return m_toolBar; }
    QAction *actFirst() const { return m_first; }
    QAction *actPrior() const { return m_prior; }
    QAction *actNext() const { return m_next; }
    QAction *actLast() const { return m_last; }
    QAction *actRefresh() const { return m_refresh; }

    // EDITED of the row is 1.
    bool isEditable(int row) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGrid();
    void cancelLockedEdit();
    void onEnter(const QModelIndex &index);
    void onColumnEntered(int column);
    void updateNavigator();
    void focusValue();

    Dataset *m_params = nullptr;
    ui::DataGrid *m_grid = nullptr;
    QToolBar *m_toolBar = nullptr;
    QAction *m_first = nullptr;
    QAction *m_prior = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
    QAction *m_refresh = nullptr;
};

} // namespace zelvar
