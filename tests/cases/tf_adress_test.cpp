// The address registry: nodes composed from the directories of localities
// and streets and from typed numbers, their places in the tree, the full
// address in the status bar, edits, deletes, the search and the pickers.
#include "cases/tf_adress.h"
#include "reference/tf_directory.h"
#include "reference_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

using namespace zelvar;
using namespace zelvar::test;

namespace {

class AdressTest : public ReferenceTest
{
protected:
    void SetUp() override
    {
        ReferenceTest::SetUp();
        // The two directory rows are inserted before OpenDs, so the datasets opened next can
        // already hold them; the locality and street tests pick them by these IDs.
        locality = insert(QStringLiteral("SP_PUNKT"), {{QStringLiteral("NAIM_PUNKT"), QStringLiteral("Усть-Лабинск")}, {QStringLiteral("PUNKT_SOCR"), QStringLiteral("г.")}});
        street = insert(QStringLiteral("SP_STREET"), {{QStringLiteral("NAIM_STREET"), QStringLiteral("Октябрьская")}, {QStringLiteral("STREET_SOCR"), QStringLiteral("ул.")}});
        ASSERT_TRUE(dm->OpenDs());
    }

    // Directories choose their row with this key; the number dialog takes this text.
    void answer(const QVariant &key, const QString &number = QString())
    {
        // The handler tells the dialogs apart by type: a TfDirectory selects the row whose ID
        // equals key and chooses it, and every other dialog is checked as the number dialog, with
        // its label and preset text recorded before number is typed and OK clicked. For a
        // directory number is not used; for the number dialog key is not used.
        onExec([this, key, number](QDialog *dialog) {
            if (auto *directory = qobject_cast<TfDirectory *>(dialog)) {
                opened << directory->description().className;
                EXPECT_TRUE(directory->dataset()->locate({QStringLiteral("ID")}, {key}));
                directory->chooseRecord();
                // The directory's own result is passed on, so a failed locate shows up as a
                // refused choice as well as a failed expectation.
                return directory->result();
            }
            EXPECT_EQ(dialog->objectName(), QStringLiteral("HouseDialog"));
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Дом, корпус, квартира"));
            labels << dialog->findChild<QLabel *>()->text();
            auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("Text"));
            presets << text->text();
            text->setText(number);
            dialog->findChild<QPushButton *>(QStringLiteral("OK"))->click();
            return dialog->result();
        });
    }
    QVariantList row(int id)
    {
        // Gives ID_PARENT, NAIM and STATE in that order, or an empty list when no row has that ID,
        // which is what the delete checks look for.
        const auto rows = run(*other, QStringLiteral("select ID_PARENT, NAIM, STATE from ADRESS where ID = :ID"), {{"ID", id}});
        return rows.empty() ? QVariantList() : rows.front();
    }

    int locality = 0, street = 0;
    // opened holds the directory class names, labels the number dialog's label texts, and presets
    // the text each number dialog held before it was overwritten.
    QStringList opened, labels, presets;
};

TEST_F(AdressTest, TheFullAddressIsComposedFromLocalityStreetHouseAndApartment)
{
    TfAdress registry(TfFormStyle::Mode::Ordinary);
    EXPECT_EQ(registry.windowTitle(), QStringLiteral("Адресный реестр"));
    // The choose command is off in an ordinary registry; only the pickers below enable it.
    EXPECT_FALSE(registry.chooseAction()->isEnabled());

    answer(locality);
    registry.addLocality();
    const int town = registry.currentNode();
    // A locality has no parent and level 1, and its name is the directory name, a space and the
    // abbreviation: "Усть-Лабинск" and "г." give "Усть-Лабинск г.".
    EXPECT_EQ(row(town), (QVariantList{QVariant(), QStringLiteral("Усть-Лабинск г."), 1}));

    answer(street);
    registry.addStreet();
    const int road = registry.currentNode();
    EXPECT_EQ(row(road), (QVariantList{town, QStringLiteral("Октябрьская ул."), 2}));

    answer(QVariant(), QStringLiteral("5/1"));
    registry.addHouse();
    const int house = registry.currentNode();
    // The typed number is stored with a prefix: "5/1" becomes "д.5/1" at level 3, and an apartment
    // "12" becomes "кв.12" at level 4.
    EXPECT_EQ(row(house), (QVariantList{road, QStringLiteral("д.5/1"), 3}));

    answer(QVariant(), QStringLiteral("12"));
    registry.addApartment();
    const int flat = registry.currentNode();
    EXPECT_EQ(row(flat), (QVariantList{house, QStringLiteral("кв.12"), 4}));
    // The status text joins the names from the top of the tree down to the current node, with ", "
    // between them.
    EXPECT_EQ(registry.statusText(), QStringLiteral("Усть-Лабинск г., Октябрьская ул., д.5/1, кв.12"));
    // Only two labels were recorded, so the locality and the street came from directories and
    // never opened the number dialog.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Дом/корпус:"), QStringLiteral("Квартира:")}));

    // A second apartment while an apartment is current stands beside it.
    answer(QVariant(), QStringLiteral("13"));
    registry.addApartment();
    // The new apartment's parent is the house, not the apartment that was current.
    EXPECT_EQ(row(registry.currentNode()).value(0).toInt(), house);

    // A house edited keeps the text as typed.
    registry.selectNode(house);
    answer(QVariant(), QStringLiteral("д.7"));
    registry.editNode();
    // The edit dialog opens with the stored name, prefix included, and the new text "д.7" is
    // stored as is, without a second prefix.
    EXPECT_EQ(presets.last(), QStringLiteral("д.5/1"));
    EXPECT_EQ(row(house).value(1).toString(), QStringLiteral("д.7"));
    registry.selectNode(flat);
    EXPECT_EQ(registry.statusText(), QStringLiteral("Усть-Лабинск г., Октябрьская ул., д.7, кв.12"));

    // A locality beside a locality; under a street it is a child.
    registry.selectNode(town);
    answer(locality);
    registry.addLocality();
    // A null parent means the new locality sits at the top level beside the first one.
    EXPECT_TRUE(row(registry.currentNode()).value(0).isNull());
    registry.selectNode(road);
    answer(locality);
    registry.addLocality();
    EXPECT_EQ(row(registry.currentNode()).value(0).toInt(), road);

    // The add commands follow the level of the current node.
    registry.selectNode(house);
    // updateAddItems is called after each selectNode, before the enabled states are read.
    registry.updateAddItems();
    EXPECT_FALSE(registry.addCommand(TfAdress::Locality)->isEnabled());
    EXPECT_FALSE(registry.addCommand(TfAdress::Street)->isEnabled());
    EXPECT_TRUE(registry.addCommand(TfAdress::House)->isEnabled());
    EXPECT_TRUE(registry.addCommand(TfAdress::Apartment)->isEnabled());
    registry.selectNode(road);
    registry.updateAddItems();
    EXPECT_TRUE(registry.addCommand(TfAdress::Locality)->isEnabled());
    EXPECT_TRUE(registry.addCommand(TfAdress::House)->isEnabled());
    EXPECT_FALSE(registry.addCommand(TfAdress::Apartment)->isEnabled());

    // Deleting a house takes its apartments along, after the question.
    registry.selectNode(house);
    dialogs.answer(QMessageBox::Ok);
    registry.deleteNode();
    // The question quotes the NAIM of the node being deleted.
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Вы действительно хотите удалить адрес 'д.7'?"));
    EXPECT_TRUE(row(house).isEmpty());
    EXPECT_TRUE(row(flat).isEmpty());
    // No row is left whose parent is the deleted house, so the apartments went with it.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from ADRESS where ID_PARENT = :P"), {{"P", house}}).toInt(), 0);
    // The street above the house is kept.
    EXPECT_FALSE(row(road).isEmpty());
}

TEST_F(AdressTest, TooLongANumberIsRefusedAndTheSearchWalksEveryMatch)
{
    TfAdress registry(TfFormStyle::Mode::Ordinary);
    answer(locality);
    registry.addLocality();
    answer(street);
    registry.addStreet();
    const int road = registry.currentNode();

    // The house name gets the two-letter prefix, so 127 digits make 129 characters where 128 fit;
    // the message therefore allows 128 − 2 = 126.
    answer(QVariant(), QString(127, QLatin1Char('9')));  // 2 + 127 > 128
    int shownBefore = dialogs.shown().size();
    registry.addHouse();
    // The current node is still the street, so no house was added.
    EXPECT_EQ(registry.currentNode(), road);
    ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Слишком длинный текст в поле «Дом/корпус»: 127 знаков, допускается не более 126."));

    for (const char *n : {"21", "23"}) {
        // The street is selected before each add, so both houses become its children.
        registry.selectNode(road);
        answer(QVariant(), QString::fromLatin1(n));
        registry.addHouse();
    }
    // Every node whose text holds the search text, in the tree's order.
    QStringList visited;
    // The first dialog to open, still with the button caption "OK", gets the search text and
    // leaves an empty placeholder in visited; each later one must carry the caption "Следующий"
    // and records the address of the node the search stopped at.
    onExec([&](QDialog *dialog) {
        auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("Text"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("OK"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Фильтр"));
        if (visited.isEmpty() && ok->text() == QStringLiteral("OK")) {
            text->setText(QStringLiteral("д.2"));
            visited << QString();
        } else {
            EXPECT_EQ(ok->text(), QStringLiteral("Следующий"));
            visited << registry.statusText();
        }
        return int(QDialog::Accepted);
    });
    registry.search();
    // At least the placeholder and the two matching houses.
    ASSERT_GE(visited.size(), 3);
    EXPECT_TRUE(visited.contains(QStringLiteral("Усть-Лабинск г., Октябрьская ул., д.21")));
    EXPECT_TRUE(visited.contains(QStringLiteral("Усть-Лабинск г., Октябрьская ул., д.23")));
    // The search ends with this message once no match is left.
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Поиск закончен!"));

    // A text that is nowhere ends at once.
    onExec([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("Text"))->setText(QStringLiteral("нигде нет"));
        return int(QDialog::Accepted);
    });
    shownBefore = dialogs.shown().size();
    registry.search();
    // Exactly one message appears, the end message, with no match visited before it.
    ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Поиск закончен!"));
}

TEST_F(AdressTest, PickersGiveTheStatusLine)
{
    const int town = insert(QStringLiteral("ADRESS"), {{QStringLiteral("NAIM"), QStringLiteral("Тихорецк г.")}, {QStringLiteral("STATE"), 1}});
    const int road = insert(QStringLiteral("ADRESS"), {{QStringLiteral("ID_PARENT"), town}, {QStringLiteral("NAIM"), QStringLiteral("Мира ул.")}, {QStringLiteral("STATE"), 2}});
    // The dataset is refreshed after the direct inserts, so the registry can show the two new
    // rows.
    ds(QStringLiteral("dAdress")).refresh();

    // The address button of an offender form uses the kept registry.
    TfAdress *hidden = TfAdress::createHiddenInstance(nullptr);
    onExec([&](QDialog *dialog) {
        auto *registry = qobject_cast<TfAdress *>(dialog);
        // The picker shows that same kept instance, with the choose command enabled for the pick.
        EXPECT_EQ(registry, hidden);
        EXPECT_TRUE(registry->chooseAction()->isEnabled());
        registry->selectNode(road);
        registry->chooseNode();
        return registry->result();
    });
    // The pick returns the status text of the chosen street, with the town above it.
    EXPECT_EQ(TfAdress::pickAddress(nullptr), std::optional<QString>(QStringLiteral("Тихорецк г., Мира ул.")));
    EXPECT_EQ(TfAdress::hiddenInstance(), hidden);
    // After the pick the instance is still kept, and its choose command is off again.
    EXPECT_FALSE(hidden->chooseAction()->isEnabled());

    // The navigator's picker replaces the kept registry with its own.
    QStandardItemModel cells(1, 1);
    QTableView navigatorGrid;
    navigatorGrid.setModel(&cells);
    navigatorGrid.setCurrentIndex(cells.index(0, 0));
    onExec([&](QDialog *dialog) {
        auto *registry = qobject_cast<TfAdress *>(dialog);
        EXPECT_NE(registry, nullptr);
        // While the navigator's picker runs, no kept instance is left.
        EXPECT_EQ(TfAdress::hiddenInstance(), nullptr);
        registry->selectNode(town);
        registry->chooseNode();
        return registry->result();
    });
    addressPicker()(&navigatorGrid);
    // The chosen address is written into the grid's current cell; the town alone gives only its
    // own name.
    EXPECT_EQ(cells.data(cells.index(0, 0)).toString(), QStringLiteral("Тихорецк г."));
}

TEST_F(AdressTest, ADoubleClickOnANodeChoosesItInChooseModeAndOnlyThere)
{
    const int town = insert(QStringLiteral("ADRESS"), {{QStringLiteral("NAIM"), QStringLiteral("Лабинск г.")}, {QStringLiteral("STATE"), 1}});
    const int road = insert(QStringLiteral("ADRESS"), {{QStringLiteral("ID_PARENT"), town}, {QStringLiteral("NAIM"), QStringLiteral("Лесная ул.")}, {QStringLiteral("STATE"), 2}});
    ds(QStringLiteral("dAdress")).refresh();

    int editors = 0;
    int result = -1;
    // A kept instance is made first, so pickAddress shows it in choose mode.
    TfAdress::createHiddenInstance(nullptr);
    onExec([&](QDialog *dialog) {
        auto *registry = qobject_cast<TfAdress *>(dialog);
        if (!registry) {
            // Counts any dialog that is not the registry, which the test requires to stay at zero.
            ++editors;  // the edit dialog of a node
            return int(QDialog::Rejected);
        }
        // Shown so the tree is laid out and its rows have rectangles for the mouse events.
        registry->show();
        registry->selectNode(road);
        QTreeView *tree = registry->findChild<QTreeView *>(QStringLiteral("Tree"));
        EXPECT_NE(tree, nullptr);
        if (!tree)
            return int(QDialog::Rejected);
        const QRect r = tree->visualRect(tree->currentIndex());
        // as a mouse does it: a click, then the second press of a double-click
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, r.center());
        // The result is read right after the double-click, before the handler returns, to show
        // that the double-click itself accepted the dialog.
        result = registry->result();
        return result;
    });
    EXPECT_EQ(TfAdress::pickAddress(nullptr), std::optional<QString>(QStringLiteral("Лабинск г., Лесная ул.")));
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(editors, 0);
}

} // namespace
