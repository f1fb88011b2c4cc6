#pragma once

#include "app/form_style.h"

class QModelIndex;
class QToolBar;

namespace zelvar {

class Dataset;
namespace ui {
class DataGrid;
class RecordNavigator;
} // namespace ui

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
    ui::RecordNavigator *navigator() const { return m_navigator; }

    // EDITED of the row is 1.
    bool isEditable(int row) const;

    // The first size, before one is remembered: all three columns in view.
    QSize sizeHint() const override { return {900, 480}; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGrid();
    void cancelLockedEdit();
    void onEnter(const QModelIndex &index);
    void onColumnEntered(int column);
    void focusValue();

    Dataset *m_params = nullptr;
    ui::DataGrid *m_grid = nullptr;
    QToolBar *m_toolBar = nullptr;
    ui::RecordNavigator *m_navigator = nullptr;
};

} // namespace zelvar
