// The tree of units and authorised persons: units and persons placed
// through the directories and the structure procedures, their pictures,
// the person's unit written back, moves, deletes, search and the chooser.
#include "reference/tf_directory.h"
#include "reference/tf_structura.h"
#include "reference_fixture.h"

#include <QAction>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Adds to the reference fixture a chooser that answers every directory dialog the tree opens, a
// record of which directories were opened, and a reader of one STRUCTURA row as the other
// attachment sees it.
class StructuraTest : public ReferenceTest
{
protected:
    void SetUp() override
    {
        ReferenceTest::SetUp();
        // Each test works on the module's datasets, so a failure to open them stops the test
        // before any window is made.
        ASSERT_TRUE(dm->OpenDs());
    }

    // The directories opened by the tree choose the row with this key.
    void chooseInDirectories(const QVariant &key)
    {
        // The handler replaces the event loop of every modal dialog until the next onExec, so one
        // call covers each directory the next tree action opens; a dialog that is not a directory
        // fails the expectation and is rejected.
        onExec([this, key](QDialog *dialog) {
            auto *directory = qobject_cast<TfDirectory *>(dialog);
            EXPECT_NE(directory, nullptr);
            if (!directory)
                return int(QDialog::Rejected);
            opened << directory->description().className;
            // The directory is positioned on the key before chooseRecord, so the result returned
            // is the one that choosing that row set.
            EXPECT_TRUE(directory->dataset()->locate({QStringLiteral("ID")}, {key}));
            directory->chooseRecord();
            return directory->result();
        });
    }
    QVariantList nodeRow(int node)
    {
        // Read through the other attachment, past the tree's own data; an empty list means the
        // node is gone from the table, which the delete checks rely on.
        const auto rows = run(*other, QStringLiteral("select ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX from STRUCTURA where ID = :ID"), {{"ID", node}});
        return rows.empty() ? QVariantList() : rows.front();
    }

    // Class names of the directories opened, in order, one per add through chooseInDirectories.
    QStringList opened;
};

TEST_F(StructuraTest, UnitsAndPersonsArePlacedMovedAndDeletedThroughTheProcedures)
{
    const int unitA = insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел архитектуры")}});
    const int unitB = insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел торговли")}});
    const int ivanova = insert(QStringLiteral("SP_UPOLNOM"), {{QStringLiteral("FAM_U"), QStringLiteral("Иванова")},
                                                              {QStringLiteral("NAME_U"), QStringLiteral("Мария")},
                                                              {QStringLiteral("OTCH_U"), QStringLiteral("Петровна")}});
    const int petrov = insert(QStringLiteral("SP_UPOLNOM"), {{QStringLiteral("FAM_U"), QStringLiteral("Петров")},
                                                             {QStringLiteral("NAME_U"), QStringLiteral("Олег")}});
    // The rows were inserted by the other attachment, so the directory datasets are refreshed
    // before a directory has to locate their keys.
    for (const char *name : {"dSp_Podrazdelen", "dSp_Upolnom"})
        ds(QString::fromLatin1(name)).refresh();

    TfStructura tree(TfFormStyle::Mode::Ordinary);
    EXPECT_EQ(tree.windowTitle(), QStringLiteral("Ответственные и исполнители по подразделениям"));
    // In Ordinary mode nothing can be chosen; the chooser test sees the same action enabled.
    EXPECT_FALSE(tree.chooseAction()->isEnabled());

    // A unit goes to the top, whatever node is selected.
    chooseInDirectories(unitA);
    tree.addUnit();
    const int nodeA = tree.currentNode();
    ASSERT_GT(nodeA, 0);
    // Fields are ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX: a unit has parent 0, state 0 and picture
    // 13.
    EXPECT_EQ(nodeRow(nodeA), (QVariantList{0, unitA, 0, 13}));
    EXPECT_EQ(tree.textOf(nodeA), QStringLiteral("Отдел архитектуры"));
    chooseInDirectories(unitB);
    tree.addUnit();
    const int nodeB = tree.currentNode();
    EXPECT_EQ(nodeRow(nodeB).value(0).toInt(), 0);

    // Adding a unit already placed only shows it.
    const int nodes = tree.nodesInOrder().size();
    // With nodeB selected, choosing unitA again moves the selection to nodeA and adds no node, so
    // the node count stays the same.
    tree.selectNode(nodeB);
    chooseInDirectories(unitA);
    tree.addUnit();
    EXPECT_EQ(tree.currentNode(), nodeA);
    EXPECT_EQ(tree.nodesInOrder().size(), nodes);

    // A person under the selected unit: picture by the patronymic, and the
    // persons directory learns the unit.
    tree.selectNode(nodeA);
    chooseInDirectories(ivanova);
    tree.addPerson();
    const int nodeIvanova = tree.currentNode();
    // A person node takes the selected unit as parent, state 1, and picture 14 for Ivanova, who
    // has a patronymic.
    EXPECT_EQ(nodeRow(nodeIvanova), (QVariantList{nodeA, ivanova, 1, 14}));
    // Surname and initials: "Мария Петровна" gives "М.П.".
    EXPECT_EQ(tree.textOf(nodeIvanova), QStringLiteral("Иванова М.П."));
    EXPECT_EQ(tree.statusText(), QStringLiteral("Отдел архитектуры, Иванова М.П."));
    // Read past every cache: placing the person wrote unitA into SP_UPOLNOM.ID_SP_PODRAZDELEN.
    EXPECT_EQ(stored(QStringLiteral("select ID_SP_PODRAZDELEN from SP_UPOLNOM where ID = :ID"), {{"ID", ivanova}}).toInt(), unitA);

    // Beside a selected person, with no patronymic: picture 15.
    chooseInDirectories(petrov);
    // The current node is Ivanova's, a person, yet Petrov still gets nodeA as parent, as her
    // sibling.
    tree.addPerson();
    const int nodePetrov = tree.currentNode();
    EXPECT_EQ(nodeRow(nodePetrov), (QVariantList{nodeA, petrov, 1, 15}));
    // No patronymic leaves an empty initial, hence the doubled dot after "О.".
    EXPECT_EQ(tree.textOf(nodePetrov), QStringLiteral("Петров О.."));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("TfSp_Podrazdelen"), QStringLiteral("TfSp_Podrazdelen"),
                                   QStringLiteral("TfSp_Podrazdelen"), QStringLiteral("TfSp_Upolnom"),
                                   QStringLiteral("TfSp_Upolnom")}));

    // The add items follow the level of the selected node.
    tree.selectNode(nodePetrov);
    // Called directly after each selection, so the test does not depend on a selection signal to
    // update the actions.
    tree.updateAddItems();
    EXPECT_FALSE(tree.addUnitAction()->isEnabled());
    EXPECT_TRUE(tree.addPersonAction()->isEnabled());
    tree.selectNode(nodeB);
    tree.updateAddItems();
    EXPECT_TRUE(tree.addUnitAction()->isEnabled());

    // Moves: a person to the other unit keeps its item, picture and the
    // persons directory; a unit stays at the top.
    EXPECT_TRUE(tree.moveNode(nodeIvanova, nodeB));
    EXPECT_EQ(nodeRow(nodeIvanova), (QVariantList{nodeB, ivanova, 1, 14}));
    EXPECT_EQ(stored(QStringLiteral("select ID_SP_PODRAZDELEN from SP_UPOLNOM where ID = :ID"), {{"ID", ivanova}}).toInt(), unitA);
    EXPECT_EQ(tree.statusText(), QStringLiteral("Отдел торговли, Иванова М.П."));
    // A unit cannot be moved under another unit; the call fails and its parent stays 0.
    EXPECT_FALSE(tree.moveNode(nodeA, nodeB));
    EXPECT_EQ(nodeRow(nodeA).value(0).toInt(), 0);

    // Search goes down from the selected node only.
    tree.selectNode(nodeA);
    // From nodeA the search goes down to Petrov; the next search starts at Petrov, so nodeA's own
    // text above it is not found and the selection stays.
    EXPECT_TRUE(tree.findNext(QStringLiteral("Петров")));
    EXPECT_EQ(tree.currentNode(), nodePetrov);
    EXPECT_FALSE(tree.findNext(QStringLiteral("архитектуры")));
    EXPECT_EQ(tree.currentNode(), nodePetrov);

    // Delete asks first; a unit goes with its persons.
    tree.selectNode(nodeA);
    // The first answer Cancel refuses the confirmation and the node stays; the next answer Ok
    // deletes it.
    dialogs.answer(QMessageBox::Cancel);
    tree.deleteNode();
    EXPECT_FALSE(nodeRow(nodeA).isEmpty());
    dialogs.answer(QMessageBox::Ok);
    tree.deleteNode();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Удалить запись из дерева?"));
    EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("Удаление записи"));
    EXPECT_TRUE(nodeRow(nodeA).isEmpty());
    // Petrov goes with nodeA as its child, while Ivanova, moved under nodeB, survives.
    EXPECT_TRUE(nodeRow(nodePetrov).isEmpty());
    EXPECT_FALSE(nodeRow(nodeIvanova).isEmpty());
    EXPECT_FALSE(tree.nodesInOrder().contains(nodeA));
}

TEST_F(StructuraTest, EditingANodeChangesItsItemAndPicture)
{
    const int unit = insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел кадров")}});
    const int otherUnit = insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел земельных отношений")}});
    const int man = insert(QStringLiteral("SP_UPOLNOM"), {{QStringLiteral("FAM_U"), QStringLiteral("Орлов")}, {QStringLiteral("OTCH_U"), QStringLiteral("Ильич")}});
    const int woman = insert(QStringLiteral("SP_UPOLNOM"), {{QStringLiteral("FAM_U"), QStringLiteral("Орлова")}, {QStringLiteral("OTCH_U"), QStringLiteral("Ильинична")}});
    // Nodes are placed straight through ADD_STRUCTURA by the other attachment, which returns the
    // new node's ID; the arguments follow nodeRow's order: parent, item, state, picture.
    const int unitNode = scalar(*other, QStringLiteral("execute procedure ADD_STRUCTURA (0, :U, 0, 13)"), {{"U", unit}}).toInt();
    const int personNode = scalar(*other, QStringLiteral("execute procedure ADD_STRUCTURA (:P, :M, 1, 15)"), {{"P", unitNode}, {"M", man}}).toInt();
    for (const char *name : {"dSp_Podrazdelen", "dSp_Upolnom"})
        ds(QString::fromLatin1(name)).refresh();

    TfStructura tree(TfFormStyle::Mode::Ordinary);
    // The tree is built after the nodes exist, so it loads them; if the node cannot be selected
    // the rest is meaningless.
    ASSERT_TRUE(tree.selectNode(personNode));
    chooseInDirectories(woman);
    // Editing a person swaps its item for the one chosen and recomputes the picture (15 to 14)
    // while the parent and the selection stay.
    tree.editNode();
    EXPECT_EQ(nodeRow(personNode), (QVariantList{unitNode, woman, 1, 14}));
    EXPECT_EQ(tree.currentNode(), personNode);

    ASSERT_TRUE(tree.selectNode(unitNode));
    chooseInDirectories(otherUnit);
    tree.editNode();
    // A unit keeps parent 0 and picture 13; only its item and so its text change.
    EXPECT_EQ(nodeRow(unitNode), (QVariantList{0, otherUnit, 0, 13}));
    EXPECT_EQ(tree.textOf(unitNode), QStringLiteral("Отдел земельных отношений"));
}

TEST_F(StructuraTest, TheChooserTakesAPersonAndIgnoresAUnit)
{
    const int unit = insert(QStringLiteral("SP_PODRAZDELEN"), {{QStringLiteral("NAIM_PODRAZDELEN"), QStringLiteral("Отдел ЖКХ")}});
    const int person = insert(QStringLiteral("SP_UPOLNOM"), {{QStringLiteral("FAM_U"), QStringLiteral("Лесной")}});
    const int unitNode = scalar(*other, QStringLiteral("execute procedure ADD_STRUCTURA (0, :U, 0, 13)"), {{"U", unit}}).toInt();
    const int personNode = scalar(*other, QStringLiteral("execute procedure ADD_STRUCTURA (:P, :M, 1, 15)"), {{"P", unitNode}, {"M", person}}).toInt();

    // Captured by reference, so the second choosePerson call picks the unit node with the same
    // handler.
    int pick = personNode;
    // In the chooser the choose action is enabled and the first top-level row starts collapsed.
    onExec([&](QDialog *dialog) {
        auto *tree = qobject_cast<TfStructura *>(dialog);
        EXPECT_TRUE(tree->chooseAction()->isEnabled());
        EXPECT_FALSE(tree->tree()->isExpanded(tree->model()->index(0, 0)));
        tree->selectNode(pick);
        tree->chooseNode();
        return tree->result();
    });
    EXPECT_EQ(TfStructura::choosePerson(nullptr), std::optional<int>(personNode));
    pick = unitNode;
    // Choosing a unit node gives no person, so the result is empty.
    EXPECT_EQ(TfStructura::choosePerson(nullptr), std::nullopt);
}

} // namespace
