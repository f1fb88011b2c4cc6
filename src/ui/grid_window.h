#pragma once

class QVBoxLayout;
class QWidget;

namespace zelvar::ui {

class CommandToolBar;
class DataGrid;

// The body of a window that is a toolbar over a grid (the directories,
// the payments, the pick lists of earlier values): both made, named and
// laid out alike in every such window. The window fills the toolbar and
// the grid and may add a status bar below.
struct GridWindowBody
{
    CommandToolBar *toolBar = nullptr;
    DataGrid *grid = nullptr;
    QVBoxLayout *layout = nullptr;
};

GridWindowBody makeGridWindowBody(QWidget *window);

} // namespace zelvar::ui
