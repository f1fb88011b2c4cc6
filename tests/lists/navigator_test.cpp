// The navigator widget over the case file's dataset: its default setting,
// running it into the list's grid, the mouse and popups of the condition
// grid, pickers, formulas, saved settings with their messages, export and
// import of packed files.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "lists/nav_pack.h"
#include "lists/nav_types.h"
#include "lists/navigator.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/data_grid.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::lists;
using namespace zelvar::test;
using G = ConditionGrid;

namespace {

// A data module fixture holding a navigator over the list's dataset. Its list grid lives on a host
// widget, and a picker factory records which view it filled.
class NavigatorTest : public DataModuleFixture
{
protected:
    static void SetUpTestSuite()
    {
        auto att = TestDatabase::instance().attach();
        // The three test cases are inserted once per database. If any case with a "NW-" number
        // exists, this is skipped, so repeated runs do not add duplicates.
        if (scalar(*att, QStringLiteral("select count(*) from REG_POST where N_PROTOKOL starting with 'NW-'")).toInt() > 0)
            return;
        const QStringList names = {QStringLiteral("Иванов Иван Иванович"), QStringLiteral("Петров Пётр Петрович"),
                                   QStringLiteral("Сидорова Анна Львовна")};
        for (int i = 0; i < names.size(); ++i) {
            // Each name splits into surname, first name and patronymic for FAM, NAME and OTCH. NN
            // becomes 900 to 902, the protocol numbers NW-0 to NW-2, and the fines 500, 1000 and
            // 1500.
            const QStringList fio = names[i].split(QLatin1Char(' '));
            run(*att, QStringLiteral("insert into REG_POST (ID, NN, NARUSHEN, FAM, NAME, OTCH, N_PROTOKOL, SUMM_SHTRAF) "
                                     "values (gen_id(GEN_REG_POST_ID, 1), :NN, 2, :F, :N, :O, :P, :S)"),
                {{"NN", 900 + i}, {"F", fio[0]}, {"N", fio[1]}, {"O", fio[2]}, {"P", QStringLiteral("NW-%1").arg(i)}, {"S", 500 * (i + 1)}});
        }
    }

    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // The dataset is positioned on ID 3, the record the creation test expects as id_dSet_Nav.
        setNav = dm->dataset(QStringLiteral("dSet_nav"));
        ASSERT_TRUE(setNav->open());
        ASSERT_TRUE(setNav->locate({QStringLiteral("ID")}, {3}));
        ds = dm->dataset(QStringLiteral("dSpisok_Reg_Post"));
        host = std::make_unique<QWidget>();
        host->resize(1000, 600);
        // The list's grid belongs to host. The navigator lays this grid out after Execute.
        grid = new ui::DataGrid(host.get());
        grid->setObjectName(QStringLiteral("gr"));
        grid->resize(1000, 300);
        nav = std::make_unique<TNavigator>(nullptr, nullptr, ds, setNav, QStringLiteral("SPISOK_REG_POST"), grid,
                                           QStringLiteral("NavSubmenuItem_Reg_Post"), dm->model(QStringLiteral("dsSpisok_Reg_Post")),
                                           QVariantMap{{QStringLiteral("Cnt_Grid"), 500}}, QStringLiteral("1003\\"),
                                           [this](int position) -> TNavigator::Picker {
                                               if (position != 10)
                                                   return {};
                                               return [this](QAbstractItemView *view) {
                                                   pickedInto = view;
                                                   // The picker writes "5/7" into the view's current
                                                   // cell, which the picker test reads back as the
                                                   // row's value.
                                                   view->model()->setData(view->currentIndex(), QStringLiteral("5/7"));
                                               };
                                           });
        nav->resize(1000, 500);
        host->show();
        nav->show();
    }
    void TearDown() override
    {
        // The navigator keeps a plain pointer to the grid owned by host, so it is destroyed before
        // host. The data module goes last, before the base teardown.
        nav.reset();
        host.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }

    // Grid row 0 holds the column titles, so the zero-based description index plus one is the grid
    // row of that field.
    int row(const char *naim) const { return nav->FindRecQuery_ID(QString::fromLatin1(naim)) + 1; }
    // Walks the header in visual order and maps each position to its logical column. Hidden
    // columns are skipped, so the titles come out as the user sees them.
    QStringList shownTitles() const
    {
        QStringList titles;
        QHeaderView *h = grid->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int logical = h->logicalIndex(v);
            if (!grid->isColumnHidden(logical))
                titles << grid->model()->headerData(logical, Qt::Horizontal).toString();
        }
        return titles;
    }
    // keeps the list to this test's cases
    void onlyTestCases()
    {
        // Limits the statement to the "NW-" cases, so row counts do not depend on other data in
        // the database.
        nav->setCell(G::Where, row("N_PROTOKOL"), cond::StartsWith);
        nav->setCell(G::Values, row("N_PROTOKOL"), QStringLiteral("NW-"));
    }
    QRect cellRect(int column, int gridRow)
    {
        // The view's model has no title row: grid row r is model row r - 1, as shown by model row
        // 0 holding the type cell "1 (Integer)".
        return nav->conditionGrid()->visualRect(nav->gridModel()->index(gridRow - 1, column));
    }

    Dataset *setNav = nullptr;
    Dataset *ds = nullptr;
    std::unique_ptr<QWidget> host;
    ui::DataGrid *grid = nullptr;
    std::unique_ptr<TNavigator> nav;
    QAbstractItemView *pickedInto = nullptr;
};

} // namespace

TEST_F(NavigatorTest, CreationLoadsTheListsDefault)
{
    // Creation reads the default setting from dSet_nav record 3: 28 descriptions with matching
    // grid rows. It only prepares the SQL and does not open the list's dataset.
    EXPECT_EQ(nav->id_dSet_Nav(), 3);
    EXPECT_EQ(nav->settingName(), QStringLiteral("по умолчанию"));
    EXPECT_EQ(nav->windowTitle(), QStringLiteral("Система поиска и отбора документов"));
    EXPECT_EQ(nav->core().dataRows(), 28);
    EXPECT_EQ(nav->core().prop().count(), 28);
    EXPECT_FALSE(ds->isOpen());
    EXPECT_TRUE(ds->selectSql().startsWith(QStringLiteral("Select first :cnt_grid ID, ID_STATUS, NAIM_STATUS")));
    QAbstractItemModel *m = nav->gridModel();
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Наименование поля"));
    EXPECT_EQ(m->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("вырианты условия для поиска для каждого из полей"));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("1 (Integer)"));
    EXPECT_EQ(m->index(2, 2).data().toString(), QStringLiteral("Статус дела"));
    const auto *panel = nav->findChild<QLabel *>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), QStringLiteral("по умолчанию"));
    // Creating the navigator also writes the default grid to tmpGr_Nastr.ini in the local data
    // folder.
    EXPECT_TRUE(QFile::exists(dm->LocalDataPath() + QStringLiteral("/tmpGr_Nastr.ini")));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(NavigatorTest, ExecuteRunsAndLaysOutTheListsGrid)
{
    onlyTestCases();
    bool hidden = false;
    QObject::connect(nav.get(), &TNavigator::shownChanged, [&](bool shown) { hidden = !shown; });
    // Execute hides the navigator, emitting shownChanged(false), and opens the dataset with the
    // built statement.
    ASSERT_TRUE(nav->Execute()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(nav->isVisible());
    EXPECT_TRUE(ds->isOpen());
    // Three rows, because the condition keeps only the three cases inserted by the suite.
    EXPECT_EQ(ds->rowCount(), 3);
    EXPECT_TRUE(grid->isVisible());
    const QStringList titles = shownTitles();
    ASSERT_GE(titles.size(), 20);
    // The shown columns follow the order of the output-marked rows.
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"ID дела", "Статус дела", "Определение и извещение"}));
    // unmarked rows with a clear flag are selected and hidden
    EXPECT_GE(grid->columnOf(QStringLiteral("ID_STATUS")), 0);
    EXPECT_TRUE(grid->isColumnHidden(grid->columnOf(QStringLiteral("ID_STATUS"))));
    // the default order: newest first
    EXPECT_EQ(ds->value(0, QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("NW-2"));
    // widths in characters
    const int w = grid->columnWidth(grid->columnOf(QStringLiteral("NAIMNARUSHITEL")));
    // A width of 30 characters in the description becomes pixels through the grid's character
    // width.
    EXPECT_EQ(w, grid->widthForCharacters(30));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // the user widens a flagged column of a row added by the user: shown again, the navigator keeps the width
    const int dup = nav->core().duplicateRow(row("NAIMNARUSHITEL"));
    nav->core().click(G::Group, dup);
    ASSERT_TRUE(nav->Execute());
    const int column = grid->columnOf(QStringLiteral("NAIMNARUSHITEL_1"));
    ASSERT_GE(column, 0);
    grid->setColumnWidth(column, grid->widthForCharacters(50));
    // Showing the navigator again reads the list's column widths back into the descriptions, in
    // characters: 50, not pixels.
    nav->ShowNav();
    EXPECT_TRUE(nav->isVisible());
    EXPECT_EQ(nav->core().record(dup)->grColumnWidth, 50);
}

TEST_F(NavigatorTest, MouseAndPopupsOfTheConditionGrid)
{
    QWidget *viewport = nav->conditionGrid()->viewport();
    const int status = row("NAIM_STATUS");
    ASSERT_TRUE(nav->core().hasOutput(status));
    // A click in the mark column toggles output for the status row, which starts marked.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(G::Group, status).center());
    EXPECT_FALSE(nav->core().hasOutput(status));
    // A click in the sort cell sets the row's sort to 1.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(G::OrderBy, status).center());
    EXPECT_EQ(nav->core().sortOf(status), 1);
    // the header's sort title: row 1 is descending, so every sort goes;
    // a second click sorts every row ascending
    QHeaderView *header = nav->conditionGrid()->horizontalHeader();
    const QPoint sortTitle(header->sectionViewportPosition(G::OrderBy) + 5, 5);
    // After the click on the OrderBy title, every row reads 0.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sortTitle);
    for (int r = 1; r <= nav->core().dataRows(); ++r)
        EXPECT_EQ(nav->core().sortOf(r), 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sortTitle);
    for (int r = 1; r <= nav->core().dataRows(); ++r)
        EXPECT_EQ(nav->core().sortOf(r), 1);

    // a left click on the condition cell pops up the conditions of the row's type
    const int name = row("NAIMNARUSHITEL");
    // The click opens the condition popup, and popupFor returns the menu that is showing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellRect(G::Where, name).center());
    QMenu *menu = nav->popupFor(G::Where, name);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << a->text();
    // The entries are exactly the conditions for a string field.
    EXPECT_EQ(entries, conditionsFor(ftString));
    menu->actions()[4]->trigger();  // "содержит"
    EXPECT_EQ(nav->core().conditionOf(name), QStringLiteral("содержит"));
    // Typing "петр" as the value: only one of the three names contains it once text is
    // upper-cased.
    nav->gridModel()->setData(nav->gridModel()->index(name - 1, G::Values), QStringLiteral("петр"));
    QMenu *functions = nav->popupFor(G::Func, row("SUMM_SHTRAF"));
    ASSERT_NE(functions, nullptr);
    // The function popup offers three entries for the numeric fine but two for the date.
    EXPECT_EQ(functions->actions().size(), 3);
    EXPECT_EQ(nav->popupFor(G::Func, row("DATA"))->actions().size(), 2);
    QMenu *titles = nav->popupFor(G::Nazv, name);
    ASSERT_NE(titles, nullptr);
    QStringList titleEntries;
    for (QAction *a : titles->actions())
        titleEntries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(titleEntries, (QStringList{"Дублировать строку", "-", "Новая стока (формула)", "Изменить"}));

    // a row dragged by its number takes its description along
    const QString third = nav->core().record(3)->Naim;
    // Moves the third grid row, model row 2, to the top by dragging its header section.
    nav->conditionGrid()->verticalHeader()->moveSection(2, 0);
    EXPECT_EQ(nav->core().record(1)->Naim, third);
    EXPECT_EQ(nav->core().grid().cell(G::Nazv, 1), QStringLiteral("Статус дела"));
    // The navigator moves the row and its description itself and then restores the header order.
    // The type cell of the new row 1 is renumbered to start at 1.
    EXPECT_EQ(nav->conditionGrid()->verticalHeader()->logicalIndex(0), 0);  // the view shows the rows in order again
    EXPECT_TRUE(nav->core().grid().cell(G::Type, 1).startsWith(QStringLiteral("1 ")));

    onlyTestCases();
    // F9 in the condition grid runs the statement
    nav->conditionGrid()->setFocus();
    // F9 runs Execute while the condition grid has focus.
    QTest::keyClick(nav->conditionGrid(), Qt::Key_F9);
    ASSERT_TRUE(ds->isOpen()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(ds->rowCount(), 1);
    EXPECT_EQ(ds->value(0, QStringLiteral("NAIMNARUSHITEL")).toString(), QStringLiteral("Петров Пётр Петрович"));
}

TEST_F(NavigatorTest, PickersFillTheValueCellAndOthersType)
{
    const int meeting = row("ID_ZASEDAN_KOMISS");
    // The meeting row's description names picker 10, the one position for which the fixture's
    // factory gives a picker.
    ASSERT_EQ(nav->core().record(meeting)->grColumnNav, 10);
    // Calls the picker with the condition grid as its view, so the picker's value lands in that
    // row's value cell.
    nav->valueCell(meeting);
    EXPECT_EQ(pickedInto, nav->conditionGrid());
    EXPECT_EQ(nav->core().valueOf(meeting), QStringLiteral("5/7"));
    // a picker the main window has not got: free typing
    const int unit = row("ID_SP_PODRAZDELEN");
    // The fixture gives no picker for this row's position, so an editor opens on its value cell
    // and the value stays empty.
    nav->valueCell(unit);
    EXPECT_EQ(nav->core().valueOf(unit), QString());
    EXPECT_NE(nav->conditionGrid()->viewport()->findChild<QLineEdit *>(), nullptr);  // the cell editor is open
    EXPECT_EQ(nav->conditionGrid()->currentIndex().row(), unit - 1);
}

TEST_F(NavigatorTest, FormulaAndChangedRowsFromTheTitlePopup)
{
    // The scripted formula dialog builds "fine * case number" from field titles and operator index
    // 2, then accepts. Any other dialog is rejected.
    dialogs.onExec([&](QDialog *d) {
        auto *formula = qobject_cast<NavFormulaDialog *>(d);
        if (!formula)
            return int(QDialog::Rejected);
        EXPECT_EQ(formula->windowTitle(), QStringLiteral("Ввод формулы"));
        const QStringList titles = formula->formula().fieldTitles();
        formula->addField(int(titles.indexOf(QStringLiteral("Сумма штрафа"))));
        formula->addOperator(2);  // "*"
        formula->addField(int(titles.indexOf(QStringLiteral("Номер дела"))));
        return int(QDialog::Accepted);
    });
    const int before = nav->core().dataRows();
    nav->newFormulaRow();
    ASSERT_EQ(nav->core().dataRows(), before + 1);
    const TRecQuery *formula = nav->core().record(before + 1);
    // Each field in a formula is wrapped so that null counts as 0, and the whole expression is put
    // in parentheses.
    EXPECT_EQ(formula->Naim, QStringLiteral("( case when SUMM_SHTRAF is null then 0 else SUMM_SHTRAF end * case when NN is null then 0 else NN end)"));
    // The title shows the same formula with field titles, in braces.
    EXPECT_EQ(nav->core().grid().cell(G::Nazv, before + 1), QStringLiteral("{ Сумма штрафа * Номер дела}"));

    // The edit prompt is answered with "{24} + 1". The braced reference comes out as SUMM_SHTRAF
    // in the description's name, while the column title keeps the typed text.
    dialogs.answerInput(QStringLiteral("{24} + 1"));
    nav->changeRow(before + 1);
    EXPECT_EQ(nav->core().record(before + 1)->Naim, QStringLiteral("SUMM_SHTRAF + 1"));
    EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("Редактирование параматра"));

    onlyTestCases();
    // Marking the formula row for output puts a computed column into the statement, and the typed
    // text becomes its header.
    nav->core().click(G::Group, before + 1);
    ASSERT_TRUE(nav->Execute()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shownTitles().contains(QStringLiteral("{24} + 1")));
}

TEST_F(NavigatorTest, RangeWithoutSlashGivesTheExecutionMessage)
{
    // An in-range condition with a single value and no slash fails when the statement is executed.
    nav->setCell(G::Where, row("NN"), cond::InRange);
    nav->setCell(G::Values, row("NN"), QStringLiteral("900"));
    EXPECT_FALSE(nav->Execute());
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Ошибка выполнения запроса!!! Обратитесь к администратору!!!"));
    // The navigator shown by SetUp ends hidden, the dataset stays closed and no busy cursor is
    // left behind.
    EXPECT_FALSE(nav->isVisible());
    EXPECT_FALSE(ds->isOpen());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // rows and descriptions that do not match cannot make a statement
    dialogs.clear();
    // An extra grid row with no matching description stops the statement from being built, with a
    // message of its own.
    nav->core().grid().addRow();
    EXPECT_FALSE(nav->Execute());
    EXPECT_EQ(dialogs.texts(), QStringList{"Ошибка формирования запроса к данным!"});
}

TEST_F(NavigatorTest, AnImpossibleDateIsNamedAndTheNavigatorStaysForMending)
{
    // The dataset may be closed at this point, so -1 stands for "not open" on both sides of the
    // final comparison.
    const int before = ds->isOpen() ? ds->rowCount() : -1;
    // Shown first, so the check that the navigator stays visible after the failure means
    // something.
    nav->ShowNav();
    nav->setCell(G::Where, row("DATA"), cond::Equal);
    nav->setCell(G::Values, row("DATA"), QStringLiteral("31.02.2026"));
    EXPECT_FALSE(nav->Execute());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);
    // The warning quotes the value that is not a date. The navigator stays open so the user can
    // correct the value.
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("«31.02.2026» — не дата"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(nav->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ds->isOpen() ? ds->rowCount() : -1, before);  // the list as it was
}

TEST_F(NavigatorTest, ASettingNameThatCannotNameAFileSaysWhy)
{
    struct Case
    {
        const char *name;
        const char *message;
    } const cases[] = {
        {"Дела 2026/01", "Имя настройки не может содержать символы / \\ : и переводы строк."},
        {"C:\\дела", "Имя настройки не может содержать символы / \\ : и переводы строк."},
        {".скрытая", "Имя настройки не может начинаться с точки."},
        {"дела..старые", "Имя настройки не может содержать две точки подряд."},
    };
    // Each refused name gives two dialogs: the name prompt, then a warning with the reason. The
    // name is not added to the list.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        dialogs.answerInput(QString::fromUtf8(c.name));
        nav->saveSetting();
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_EQ(dialogs.shown()[1].text, QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.shown()[1].icon, ui::Dialogs::Icon::Warning);
        EXPECT_FALSE(nav->savedNames().contains(QString::fromUtf8(c.name)));
    }
}

TEST_F(NavigatorTest, SaveLoadDeleteAndDefault)
{
    QStringList announced;
    // Keeps the last name list announced by savedNamesChanged, to compare after saving and
    // deleting.
    QObject::connect(nav.get(), &TNavigator::savedNamesChanged, [&](const QStringList &names) { announced = names; });
    nav->setCell(G::Where, row("NAIMNARUSHITEL"), cond::Contains);
    nav->setCell(G::Values, row("NAIMNARUSHITEL"), QStringLiteral("ов"));
    dialogs.answerInput(QStringLiteral("Мой набор"));
    nav->saveSetting();
    // The only dialog is the name prompt. A successful save shows no message.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Сохранение текущей настройки для поиска"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Имя настройки"));
    EXPECT_EQ(nav->savedNames(), QStringList{"Мой набор"});
    EXPECT_EQ(announced, QStringList{"Мой набор"});
    // The setting's two files go under QBE in the folder named by the list key "1003\\".
    EXPECT_TRUE(QFile::exists(dm->LocalDataPath() + QStringLiteral("/QBE/1003/Мой набор.dat")));
    EXPECT_TRUE(QFile::exists(dm->LocalDataPath() + QStringLiteral("/QBE/1003/Мой набор.pqr")));
    EXPECT_EQ(nav->settingName(), QStringLiteral("Мой набор"));
    EXPECT_EQ(nav->statusBar()->currentMessage(), QStringLiteral("Настройка навигатора - Мой набор"));
    // saving under the shown name proposes it and does not add it again
    dialogs.clear();
    // Saving again under the same name keeps a single entry in the list.
    nav->saveSetting();
    EXPECT_EQ(nav->savedNames(), QStringList{"Мой набор"});

    // back to the default, then the saved one again
    nav->loadDefault();
    EXPECT_EQ(nav->settingName(), QStringLiteral("по умолчанию"));
    EXPECT_EQ(nav->core().conditionOf(row("NAIMNARUSHITEL")), QString());
    EXPECT_TRUE(nav->vSave_Nastr().isEmpty());
    ASSERT_TRUE(nav->loadSetting(QStringLiteral("Мой набор")));
    EXPECT_EQ(nav->core().conditionOf(row("NAIMNARUSHITEL")), QStringLiteral("содержит"));
    EXPECT_EQ(nav->vSave_Nastr().size(), 2);

    // a new navigator of the list finds the name
    TNavigator second(nullptr, nullptr, ds, setNav, QStringLiteral("SPISOK_REG_POST"), nullptr, QStringLiteral("NavSubmenuItem_Reg_Post"),
                      nullptr, {}, QStringLiteral("1003\\"), {});
    EXPECT_EQ(second.savedNames(), QStringList{"Мой набор"});

    // a damaged grid file
    dialogs.clear();
    QFile dat(dm->LocalDataPath() + QStringLiteral("/QBE/1003/Мой набор.dat"));
    ASSERT_TRUE(dat.open(QIODevice::WriteOnly));
    // Overwrites the grid snapshot with bytes that are not a snapshot.
    dat.write("broken");
    dat.close();
    EXPECT_FALSE(nav->loadSetting(QStringLiteral("Мой набор")));
    // The failed load names the damaged .dat file in its message.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Ошибка загрузки настройки навигатора!(") + dm->LocalDataPath()
                                           + QStringLiteral("/QBE/1003/Мой набор.dat) Перезапустите программу!!!")});

    // delete: asked, No keeps it, Yes removes files and name
    dialogs.clear();
    // The next confirmation is answered No. The setting must survive, with exactly one critical
    // question shown.
    dialogs.answer(QMessageBox::No);
    nav->deleteSetting(QStringLiteral("Мой набор"));
    EXPECT_EQ(nav->savedNames(), QStringList{"Мой набор"});
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Удалить выбранную настройку навигатора?"));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Critical);
    dialogs.answer(QMessageBox::Yes);
    nav->deleteSetting(QStringLiteral("Мой набор"));
    EXPECT_TRUE(nav->savedNames().isEmpty());
    // Deleting announces the new, empty name list.
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_FALSE(QFile::exists(dm->LocalDataPath() + QStringLiteral("/QBE/1003/Мой набор.pqr")));

    // a name that would leave the folder is refused
    dialogs.clear();
    // The dialog's reason mentions only slashes, colons and line breaks, which covers this path
    // since it contains slashes.
    dialogs.answerInput(QStringLiteral("../../вне"));
    nav->saveSetting();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Имя настройки не может содержать символы / \\ : и переводы строк."));
    EXPECT_TRUE(nav->savedNames().isEmpty());
}

TEST_F(NavigatorTest, ExportAndImportOfPackedFiles)
{
    const QString nav1 = dm->LocalDataPath() + QStringLiteral("/one.nav");
    // the default setting: nothing is written
    dialogs.answerFile(nav1);
    // While only the default setting exists, the export writes nothing even though a file name is
    // given.
    nav->exportSettings();
    EXPECT_FALSE(QFile::exists(nav1));

    nav->setCell(G::Where, row("NN"), cond::Greater);
    nav->setCell(G::Values, row("NN"), QStringLiteral("900"));
    dialogs.answerInput(QStringLiteral("Перенос"));
    nav->saveSetting();
    // A file name given without an extension still produces one.nav.
    dialogs.answerFile(dm->LocalDataPath() + QStringLiteral("/one"));  // the extension is added
    nav->exportSettings();
    ASSERT_TRUE(QFile::exists(nav1));

    // imported elsewhere: same files, the name in the list
    dialogs.answer(QMessageBox::Yes);
    // Deleting the saved setting first leaves its name absent, so only the import can bring the
    // name back.
    nav->deleteSetting(QStringLiteral("Перенос"));
    ASSERT_TRUE(nav->savedNames().isEmpty());
    dialogs.clear();
    dialogs.answerFile(nav1);
    nav->importSettings();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(nav->savedNames(), QStringList{"Перенос"});
    ASSERT_TRUE(nav->loadSetting(QStringLiteral("Перенос")));
    EXPECT_EQ(nav->core().valueOf(row("NN")), QStringLiteral("900"));

    // a damaged file is refused with its reason and adds nothing
    QFile bad(dm->LocalDataPath() + QStringLiteral("/bad.nav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Count 1, name length 8, then the name "../x.pqr" with no size or stream after it.
    bad.write(QByteArray("\x01\x00\x00\x00\x08\x00\x00\x00../x.pqr", 16));
    bad.close();
    dialogs.clear();
    dialogs.answerFile(bad.fileName());
    nav->importSettings();
    ASSERT_EQ(dialogs.shown().size(), 1);
    // The refusal message starts with the open error and then gives the unpacker's reason. The
    // name list is unchanged.
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Ошибка открытия файла!\n")));
    EXPECT_EQ(nav->savedNames(), QStringList{"Перенос"});
}

TEST_F(NavigatorTest, SettingsCarryingSqlOfTheirOwnAreRefusedOnImportAndOnLoad)
{
    // The current value of the case-number generator. A hostile name calling gen_id would move it
    // if it ever ran.
    const int numberBefore = dm->Curent_Ndoc();
    dialogs.answerInput(QStringLiteral("Чужая"));
    nav->saveSetting();
    const QString pqrPath = nav->store().pqrPath(QStringLiteral("Чужая"));
    QFile datFile(nav->store().datPath(QStringLiteral("Чужая")));
    ASSERT_TRUE(datFile.open(QIODevice::ReadOnly));
    const QByteArray dat = datFile.readAll();
    datFile.close();

    // Each appended term is a little over 40 characters. The loop stops once the expression
    // reaches 70000 characters.
    QString huge = QStringLiteral("(NN");
    while (huge.size() < 70000)
        huge += QStringLiteral(" + case when NN is null then 0 else NN end");
    huge += QLatin1Char(')');
    // The hostile names are: a generator call, a subquery on system tables, and an oversized
    // expression.
    const QString hostile[] = {
        QStringLiteral("gen_id(GEN_NN_REG_POST, -1)"),
        QStringLiteral("(select first 1 RDB$RELATION_NAME from RDB$RELATIONS)"),
        huge,
    };
    for (const QString &naim : hostile) {
        SCOPED_TRACE(naim.left(60).toStdString());
        // the setting's field descriptions as a hostile file would carry them
        TPropQuery prop;
        ASSERT_TRUE(prop.LoadFromFileRecQuery(pqrPath, {}));
        prop[row("NN") - 1].Naim = naim;
        ASSERT_TRUE(prop.SaveToFileRecQuery(pqrPath));

        dialogs.clear();
        // Loading the setting is refused with a message naming it, and the navigator stays on the
        // default with NN's name unchanged.
        EXPECT_FALSE(nav->loadSetting(QStringLiteral("Чужая")));
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Настройка навигатора «Чужая» не принята")))
            << dialogs.shown()[0].text.toStdString();
        EXPECT_EQ(nav->settingName(), QStringLiteral("по умолчанию"));
        EXPECT_EQ(nav->core().record(row("NN"))->Naim, QStringLiteral("NN"));
        EXPECT_TRUE(nav->vSave_Nastr().isEmpty());

        // imported under another name: refused whole, nothing written
        QFile pqrFile(pqrPath);
        ASSERT_TRUE(pqrFile.open(QIODevice::ReadOnly));
        // packNav builds the .nav bytes straight from names and contents, so the hostile .pqr can
        // be imported under another name.
        const QByteArray packed = packNav({{QStringLiteral("Импорт.dat"), dat}, {QStringLiteral("Импорт.pqr"), pqrFile.readAll()}});
        ASSERT_FALSE(packed.isEmpty());
        const QString navPath = dm->LocalDataPath() + QStringLiteral("/hostile.nav");
        QFile navFile(navPath);
        ASSERT_TRUE(navFile.open(QIODevice::WriteOnly));
        navFile.write(packed);
        navFile.close();
        dialogs.clear();
        dialogs.answerFile(navPath);
        nav->importSettings();
        ASSERT_EQ(dialogs.shown().size(), 1);
        // Import is refused whole: the message names the setting, and neither file nor the name is
        // added.
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("«Импорт»"))) << dialogs.shown()[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(nav->store().pqrPath(QStringLiteral("Импорт"))));
        EXPECT_FALSE(QFile::exists(nav->store().datPath(QStringLiteral("Импорт"))));
        EXPECT_FALSE(nav->savedNames().contains(QStringLiteral("Импорт")));

        // After each refusal the navigator must still run its own statement.
        ASSERT_TRUE(nav->Execute()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    }
    // Neither loading nor importing ran the hostile generator call.
    EXPECT_EQ(dm->Curent_Ndoc(), numberBefore);  // the case-number generator never moved
}

TEST_F(NavigatorTest, TextConditionsAreUpperCasedByTheDatabase)
{
    const struct
    {
        const char *value;
        int rows;
    } cases[] = {
        {"µ", 0},            // upper-cased on the client it leaves the code page
        {"иванов", 1},
        {"ИВАНОВ иван", 1},
        {"сидорова", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        dialogs.clear();
        onlyTestCases();
        nav->setCell(G::Where, row("NAIMNARUSHITEL"), cond::Contains);
        nav->setCell(G::Values, row("NAIMNARUSHITEL"), QString::fromUtf8(c.value));
        ASSERT_TRUE(nav->Execute()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
        // Every row is fetched before counting, so the count covers every match.
        ds->fetchAll();
        EXPECT_EQ(ds->rowCount(), c.rows);
    }
}
