#pragma once

#include "app/form_style.h"

#include <QHash>
#include <QPointer>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QStandardItem;
class QStandardItemModel;
class QToolBar;
class QToolButton;
class QTreeView;

namespace zelvar {

class Dataset;

// The tree of units and their authorised persons over dSpisok_Structura:
// units at the top, persons below them, with their pictures by
// IMAGE_INDEX. Units and persons come from their directories; the tree
// only places them, writing through ADD_STRUCTURA, EDIT_STRUCTURA and
// DELETE_STRUCTURA, and reads itself again after every change so that
// the texts always come from the directories. It is kept from the work
// menu as a child of the main window and serves the case card as a
// chooser of the person who drew up a protocol.
class TfStructura : public TfFormStyle
{
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, ParentRole, ImageRole, ItemRole };

    explicit TfStructura(Mode mode = Mode::MdiChild, QWidget *parent = nullptr);
    ~TfStructura() override;

    // The window while one exists.
    static TfStructura *instance();
    // The case card's chooser: the key of the chosen person node; nullopt
    // when the choice was cancelled or fell on a unit.
    static std::optional<int> choosePerson(QWidget *parent);

    QTreeView *tree() const { return m_tree; }
    QStandardItemModel *model() const { return m_model; }
    QMenu *addMenu() const { return m_addMenu; }
    QAction *chooseAction() const { return m_choose; }
    QAction *addUnitAction() const { return m_addUnit; }
    QAction *addPersonAction() const { return m_addPerson; }
    QString statusText() const;

    void setChooseEnabled(bool enabled);
    // The selected node: its key, picture and parent; -1 when none.
    int currentNode() const;
    int imageOf(int node) const;
    int parentOf(int node) const;
    QString textOf(int node) const;
    bool selectNode(int node);
    // Keys of the nodes in display order, every branch included.
    QList<int> nodesInOrder() const;

    // ---- commands ----
    void chooseNode();
    void addUnit();
    void addPerson();
    void editNode();
    void deleteNode();
    // The move of a dragged node under another; top-level units stay where
    // they are. Returns true when the node was moved.
    bool moveNode(int node, int newParent);
    void refresh();
    void search();
    // The next node after the selected one whose text contains text.
    bool findNext(const QString &text);
    void expandAll();
    void collapseAll();
    void showHelp();
    // Enables the add items for the selected node, as the menu opens.
    void updateAddItems();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildToolBar();
    void reopenTree();
    void rebuild();
    void goTo(int node);
    void showAddMenu(const QPoint &globalPos);
    int unitNodeOf(int unitId) const;
    int nearestUnit(int node) const;
    void editUnit(int node);
    void editPerson(int node);

    Dataset *m_dataset = nullptr;
    QToolBar *m_toolBar = nullptr;
    QTreeView *m_tree = nullptr;
    QStandardItemModel *m_model = nullptr;
    QLabel *m_status = nullptr;
    QMenu *m_addMenu = nullptr;
    QAction *m_choose = nullptr;
    QAction *m_addUnit = nullptr;
    QAction *m_addPerson = nullptr;
    QHash<int, QStandardItem *> m_items;
    bool m_collapsedOnce = false;
};

} // namespace zelvar
