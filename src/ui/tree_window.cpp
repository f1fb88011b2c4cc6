/*
 * Builds the shared body of a tree-choosing dialog inside the given window: a toolbar, a tree view
 * over a ParentKeyTreeModel, and a status bar, stacked in a margin-free vertical layout. Every
 * signal connection uses m_receiver as its context, so the connections end when that member is
 * destroyed. Moving the current row refreshes the status path. A right click or Insert pops up the
 * add menu, and the deriving window enables that menu's items in updateAddItems just before it
 * shows. The choose command accepts the dialog only while it is enabled.
 */
#include "ui/tree_window.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace zelvar::ui {

TreeWindow::TreeWindow(QDialog *window, const TreeColumns &columns, ParentKeyTreeModel::IconOfKind icons,
                       QTreeView *view)
    : m_window(window)
{
    // The model, menu, action and widgets all get window as their parent, so Qt deletes them with
    // it; that is why the destructor can be defaulted.
    m_model = new ParentKeyTreeModel(columns, std::move(icons), window);
    m_tree = view ? view : new QTreeView(window);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setUniformRowHeights(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tree view creates selectionModel() in setModel, so this connection has to come after the
    // setModel call above.
    QObject::connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, &m_receiver, [this] { updateStatus(); });
    QObject::connect(m_tree, &QWidget::customContextMenuRequested, &m_receiver, [this](const QPoint &pos) {
        // A right click on a row first makes that row current, so updateAddItems judges the
        // clicked node. A click on empty space keeps the current node.
        const QModelIndex at = m_tree->indexAt(pos);
        if (at.isValid())
            m_tree->setCurrentIndex(at);
        popupAddMenu(pos);
    });

    m_addMenu = new QMenu(window);
    m_addMenu->setToolTipsVisible(true);
    QObject::connect(m_addMenu, &QMenu::aboutToShow, &m_receiver, [this] { updateAddItems(); });
    auto *insert = new QAction(window);
    insert->setShortcut(QKeySequence(Qt::Key_Insert));
    // With a window context, Insert opens the menu from anywhere in the window, not only while the
    // tree has focus.
    insert->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(insert, &QAction::triggered, &m_receiver, [this] { popupAddMenuAtCurrent(); });
    window->addAction(insert);

    m_toolBar = new CommandToolBar(window);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_choose = m_toolBar->addCommand({.text = QStringLiteral("Выбрать"),
                                      .hint = QStringLiteral("Выбрать"),
                                      .icon = CommandIcon::Choose,
                                      .key = QKeySequence(Qt::CTRL | Qt::Key_Left)},
                                     &m_receiver, [this] { chooseNode(); });

    m_statusBar = new QStatusBar(window);
    m_status = new QLabel(m_statusBar);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statusBar->addWidget(m_status, 1);

    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_statusBar);
}

TreeWindow::~TreeWindow() = default;

QString TreeWindow::statusText() const
{
    return m_status->text();
}

void TreeWindow::setChooseEnabled(bool enabled)
{
    m_choose->setEnabled(enabled);
}

int TreeWindow::currentNode() const
{
    return m_model->keyOf(m_tree->currentIndex());
}

QString TreeWindow::textOf(int node) const
{
    return m_model->textOf(node);
}

bool TreeWindow::selectNode(int node)
{
    const QModelIndex index = m_model->indexOf(node);
    if (!index.isValid())
        return false;
    // Every collapsed ancestor is opened so the row can actually be shown and scrolled to.
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        m_tree->expand(p);
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    return true;
}

QList<int> TreeWindow::nodesInOrder() const
{
    return m_model->keysInOrder();
}

void TreeWindow::chooseNode()
{
    // The method is public and can be called directly, so the enabled state is checked here as
    // well as on the action.
    if (m_choose->isEnabled())
        m_window->accept();
}

void TreeWindow::expandAll()
{
    m_tree->expandAll();
}

void TreeWindow::collapseAll()
{
    m_tree->collapseAll();
}

void TreeWindow::loadTree(const Dataset &dataset)
{
    m_model->load(dataset);
    // The previous node's path would otherwise stay on screen, because no node is current after a
    // load.
    m_status->clear();
}

void TreeWindow::updateStatus()
{
    m_status->setText(m_model->pathOf(currentNode(), QStringLiteral(", ")));
}

int TreeWindow::nodeAfterRemoval(int node) const
{
    const QModelIndex index = m_model->indexOf(node);
    // For siblings A, B and C at rows 0 to 2: removing B yields C, removing C yields B, and
    // removing an only child yields its parent. An only node at the top level, or an unknown node
    // (invalid index, row -1), ends at an invalid index and so gives -1.
    const QModelIndex after = index.sibling(index.row() + 1, 0).isValid() ? index.sibling(index.row() + 1, 0)
                              : index.row() > 0                          ? index.sibling(index.row() - 1, 0)
                                                                         : index.parent();
    return after.isValid() ? m_model->keyOf(after) : -1;
}

void TreeWindow::popupAddMenu(const QPoint &atInViewport)
{
    m_addMenu->popup(m_tree->viewport()->mapToGlobal(atInViewport));
}

void TreeWindow::popupAddMenuAtCurrent()
{
    const QModelIndex current = m_tree->currentIndex();
    // Both points are in viewport coordinates, which popupAddMenu maps to global. With a current
    // row, the menu opens under that row's bottom-left corner, 24 px to the right; with none, it
    // opens at the viewport centre.
    popupAddMenu(current.isValid() ? m_tree->visualRect(current).bottomLeft() + QPoint(24, 0)
                                   : m_tree->viewport()->rect().center());
}

} // namespace zelvar::ui
