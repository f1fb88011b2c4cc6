#pragma once

#include "ui/command_toolbar.h"
#include "ui/parent_key_tree_model.h"

#include <QObject>

class QDialog;
class QLabel;
class QMenu;
class QPoint;
class QStatusBar;
class QTreeView;

namespace zelvar::ui {

// What the windows showing a parent-key tree share: a toolbar whose first
// command chooses the current node, the tree, and a status line with the
// path of the current node from the top. The add menu opens by the Insert
// key and by the right button; its items, and every command that writes,
// are the window's own.
//
// Like QLayoutItem beside QLayout it is no QObject: a window derives from
// its window base and from this one, and passes itself.
//
//     class TfStructura : public TfFormStyle, public ui::TreeWindow { ... };
//     TfStructura::TfStructura(Mode mode, QWidget *parent)
//         : TfFormStyle(QStringLiteral("TfStructura"), mode, parent)
//         , ui::TreeWindow(this, {.kind = QStringLiteral("IMAGE_INDEX")}, reference::structureIcon)
class TreeWindow
{
public:
    // view: a tree of the window's own kind; a plain QTreeView when null.
    TreeWindow(QDialog *window, const TreeColumns &columns, ParentKeyTreeModel::IconOfKind icons,
               QTreeView *view = nullptr);
    virtual ~TreeWindow();

    QTreeView *tree() const { return m_tree; }
    ParentKeyTreeModel *model() const { return m_model; }
    CommandToolBar *toolBar() const { return m_toolBar; }
    QMenu *addMenu() const { return m_addMenu; }
    QAction *chooseAction() const { return m_choose; }
    QString statusText() const;

    void setChooseEnabled(bool enabled);
    int currentNode() const;   // -1 when none
    QString textOf(int node) const;
    // Makes the node current, its ancestors expanded; false for an unknown node.
    bool selectNode(int node);
    // Keys of the nodes in display order, every branch included.
    QList<int> nodesInOrder() const;

    // ---- commands ----
    // Closes the window with the current node chosen, while choosing is enabled.
    void chooseNode();
    void expandAll();
    void collapseAll();
    // Enables the add menu's items for the current node, as the menu opens.
    virtual void updateAddItems() = 0;

protected:
    QStatusBar *statusBar() const { return m_statusBar; }
    // Builds the tree anew; no node is current afterwards.
    void loadTree(const Dataset &dataset);
    // The status line follows the current node.
    void updateStatus();
    // Where the selection goes when node is removed: its next brother, else
    // the one before, else its parent; -1 for none.
    int nodeAfterRemoval(int node) const;

private:
    void popupAddMenu(const QPoint &atInViewport);
    void popupAddMenuAtCurrent();

    QDialog *m_window;
    CommandToolBar *m_toolBar;
    QTreeView *m_tree;
    ParentKeyTreeModel *m_model;
    QStatusBar *m_statusBar;
    QLabel *m_status;
    QMenu *m_addMenu;
    QAction *m_choose;
    // The receiver of the signals this base handles: it goes first, so no
    // signal reaches a half-destroyed window.
    QObject m_receiver;
};

} // namespace zelvar::ui
