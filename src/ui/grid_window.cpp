/*
 * Builds the shared body of a grid window: a command toolbar over a data grid in a vertical layout
 * with no margins or spacing. The grid gets stretch 1, so it takes all the height the toolbar
 * leaves.
 */
#include "ui/grid_window.h"

#include "ui/command_toolbar.h"
#include "ui/data_grid.h"

#include <QVBoxLayout>

namespace zelvar::ui {

GridWindowBody makeGridWindowBody(QWidget *window)
{
    GridWindowBody body;
    body.toolBar = new CommandToolBar(window);
    body.toolBar->setObjectName(QStringLiteral("ToolBar"));
    body.toolBar->setIconSize(QSize(20, 20));
    body.toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    body.grid = new DataGrid(window);
    body.grid->setObjectName(QStringLiteral("Grid"));
    body.layout = new QVBoxLayout(window);
    body.layout->setContentsMargins(0, 0, 0, 0);
    body.layout->setSpacing(0);
    body.layout->addWidget(body.toolBar);
    body.layout->addWidget(body.grid, 1);
    return body;
}

} // namespace zelvar::ui
