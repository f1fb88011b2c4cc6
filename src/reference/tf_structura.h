#pragma once

#include "app/form_style.h"
#include "ui/tree_window.h"

#include <optional>

class QAction;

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
class TfStructura : public TfFormStyle, public ui::TreeWindow
{
    Q_OBJECT
public:
    explicit TfStructura(Mode mode = Mode::MdiChild, QWidget *parent = nullptr);
    ~TfStructura() override;

    // The window while one exists.
    static TfStructura *instance();
    // The case card's chooser: the key of the chosen person node; nullopt
    // when the choice was cancelled or fell on a unit.
    static std::optional<int> choosePerson(QWidget *parent);

    QAction *addUnitAction() const { return m_addUnit; }
    QAction *addPersonAction() const { return m_addPerson; }

    // A node's picture and the parent its row names; -1 for an unknown node.
    int imageOf(int node) const;
    int parentOf(int node) const;

    // ---- commands ----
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
    void showHelp();
    // Enables the add items for the selected node, as the menu opens.
    void updateAddItems() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildToolBar();
    void reopenTree();
    void goTo(int node);
    int unitNodeOf(int unitId) const;
    int nearestUnit(int node) const;
    void editUnit(int node);
    void editPerson(int node);

    Dataset *m_dataset = nullptr;
    QAction *m_addUnit = nullptr;
    QAction *m_addPerson = nullptr;
    bool m_collapsedOnce = false;
};

} // namespace zelvar
