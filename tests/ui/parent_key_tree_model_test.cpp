// The tree of a parent-key dataset: the order of brothers, parents found
// whatever the order of the rows, nodes whose parents are missing or lead
// round in a circle, icons by kind, and the edits the tree windows make.
#include "reference_fixture.h"
#include "ui/parent_key_tree_model.h"

#include <QLocale>
#include <QPixmap>

using namespace zelvar;
using namespace zelvar::test;

namespace {

class ParentKeyTreeModelTest : public ReferenceTest
{
protected:
    void SetUp() override
    {
        ReferenceTest::SetUp();
        run(*other, QStringLiteral("delete from ADRESS"));
        // The collation of the offices' desktops: the C locale knows no numbers.
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    void TearDown() override
    {
        QLocale::setDefault(saved);
        ReferenceTest::TearDown();
    }

    int node(const QString &text, int state, const QVariant &parent = QVariant())
    {
        return insert(QStringLiteral("ADRESS"), {{QStringLiteral("NAIM"), text}, {QStringLiteral("STATE"), state}, {QStringLiteral("ID_PARENT"), parent}});
    }
    void setParent(int id, int parent)
    {
        run(*other, QStringLiteral("update ADRESS set ID_PARENT = :P where ID = :ID"), {{"P", parent}, {"ID", id}});
    }
    // A plain picture of its own for every kind.
    QIcon iconOf(int kind)
    {
        if (!icons.contains(kind)) {
            QPixmap pm(8, 8);
            pm.fill(QColor(40 * kind, 0, 0));
            icons.insert(kind, QIcon(pm));
        }
        return icons.value(kind);
    }

    QHash<int, QIcon> icons;
    QLocale saved;
};

TEST_F(ParentKeyTreeModelTest, BrothersStandInReadingOrderUnderTheParentsTheirRowsName)
{
    // The street and its houses get their keys before the town, so the
    // dataset (ordered by ID_PARENT) gives houses before their street.
    const int street = node(QStringLiteral("Садовая ул."), 2);
    const int house10 = node(QStringLiteral("д.10"), 3);
    const int house9 = node(QStringLiteral("д.9"), 3);
    const int house2 = node(QStringLiteral("Д.2"), 3);
    const int town = node(QStringLiteral("Тихорецк г."), 1);
    const int namesake = node(QStringLiteral("Садовая ул."), 2, town);
    const int village = node(QStringLiteral("абинск г."), 1);
    const int orphan = node(QStringLiteral("Заречная ул."), 2, 999999);
    const int self = node(QStringLiteral("Ясная ул."), 2);
    const int circleA = node(QStringLiteral("Юг"), 1);
    const int circleB = node(QStringLiteral("Юг-2"), 1, circleA);
    setParent(street, town);
    for (const int house : {house10, house9, house2})
        setParent(house, street);
    setParent(self, self);
    setParent(circleA, circleB);
    ASSERT_TRUE(dm->OpenDs());
    ASSERT_LT(ds(QStringLiteral("dAdress")).findRow(QStringLiteral("ID"), house10),
              ds(QStringLiteral("dAdress")).findRow(QStringLiteral("ID"), street));

    ui::ParentKeyTreeModel model({.kind = QStringLiteral("STATE")}, [this](int kind) { return iconOf(kind); });
    model.setTopLevelDragEnabled(false);
    model.load(ds(QStringLiteral("dAdress")));

    // Without regard to case, numbers by value, namesakes by key; a missing
    // parent or the node itself as parent puts it at the top, and a circle
    // is broken at its first node, after the other top nodes, rather than lost.
    EXPECT_EQ(model.keysInOrder(), (QList<int>{village, orphan, town, street, house2, house9, house10, namesake, self,
                                               circleA, circleB}));
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.parentOf(house10), street);
    EXPECT_EQ(model.parentOf(street), town);
    EXPECT_EQ(model.parentOf(town), 0);
    EXPECT_EQ(model.parentOf(orphan), 0);
    EXPECT_EQ(model.storedParentOf(orphan), 999999);
    EXPECT_EQ(model.storedParentOf(town), 0);
    EXPECT_EQ(model.storedParentOf(12345678), -1);
    EXPECT_EQ(model.pathOf(house10, QStringLiteral(", ")), QStringLiteral("Тихорецк г., Садовая ул., д.10"));
    EXPECT_EQ(model.branchOf(street), (QList<int>{house2, house9, house10, street}));
    EXPECT_EQ(model.keyOf(model.indexOf(house9)), house9);
    EXPECT_EQ(model.keyOf(QModelIndex()), -1);

    // Each node has the picture of its kind; only nodes under another may be dragged.
    for (const int key : {town, street, house2}) {
        const QStandardItem *item = model.itemForKey(key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->icon().cacheKey(), icons.value(model.kindOf(key)).cacheKey());
        EXPECT_FALSE(item->isEditable());
        EXPECT_EQ(item->isDragEnabled(), key != town);
    }
    EXPECT_EQ(model.kindOf(town), 1);
    EXPECT_EQ(model.kindOf(house2), 3);
    EXPECT_EQ(model.kindOf(12345678), -1);
}

TEST_F(ParentKeyTreeModelTest, EditedNodesTakeTheirPlaceAmongTheirBrothers)
{
    const int town = node(QStringLiteral("Тихорецк г."), 1);
    const int street = node(QStringLiteral("Мира ул."), 2, town);
    const int house2 = node(QStringLiteral("д.2"), 3, street);
    const int house9 = node(QStringLiteral("д.9"), 3, street);
    const int flat = node(QStringLiteral("кв.1"), 4, house9);
    ASSERT_TRUE(dm->OpenDs());
    ui::ParentKeyTreeModel model({.kind = QStringLiteral("STATE")}, [this](int kind) { return iconOf(kind); });
    model.load(ds(QStringLiteral("dAdress")));

    model.insertNode(9001, street, 3, QStringLiteral("д.5"));
    EXPECT_EQ(model.branchOf(street), (QList<int>{house2, 9001, flat, house9, street}));
    EXPECT_EQ(model.itemForKey(9001)->icon().cacheKey(), icons.value(3).cacheKey());
    model.insertNode(9002, 0, 1, QStringLiteral("Армавир г."));
    EXPECT_EQ(model.keysInOrder().first(), 9002);

    model.setNodeText(house2, QStringLiteral("д.12"));
    EXPECT_EQ(model.branchOf(street), (QList<int>{9001, flat, house9, house2, street}));
    EXPECT_EQ(model.textOf(house2), QStringLiteral("д.12"));

    model.removeNode(house9);
    EXPECT_FALSE(model.contains(house9));
    EXPECT_FALSE(model.contains(flat));
    EXPECT_EQ(model.branchOf(street), (QList<int>{9001, house2, street}));

    // Loading again forgets what was only placed.
    model.load(ds(QStringLiteral("dAdress")));
    EXPECT_FALSE(model.contains(9001));
    EXPECT_TRUE(model.contains(house9));
}

} // namespace
