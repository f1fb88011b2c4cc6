// The list window base over the case file: its navigator, ticked rows and
// vID_nav, the column popup's sorts, search and copy, the filter row, the
// footer of sums, the print texts and the two exports.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "base/decimal.h"
#include "lists/list_export.h"
#include "lists/nav_types.h"
#include "lists/oo_calc.h"
#include "lists/tf_parent_spisok.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "support/test_office.h"
#include "ui/data_grid.h"
#include "ui/grid_footer.h"
#include "ui/grid_header.h"
#include "ui/grid_row_selection.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QUrl>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>
#include <zip.h>

using namespace zelvar;
using namespace zelvar::lists;
using namespace zelvar::test;
using G = ConditionGrid;

namespace {

// Four seeded names. Two of them contain "Олег" (the first and the fourth), which the "олег"
// searches rely on, and only the second starts with Б, which the saved setting relies on.
const QStringList kNames = {QStringLiteral("Абрамов Олег Ильич"), QStringLiteral("Борисова Инна Петровна"),
                            QStringLiteral("Власов Денис Юрьевич"), QStringLiteral("Громов Олег Сергеевич")};

// Reads one entry of a zip archive, here the saved xlsx, into memory. The buffer is sized from
// zip_stat. An empty array comes back when the archive cannot be opened or has no such entry.
QByteArray zipEntry(const QString &path, const char *name)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QByteArray();
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(archive, name, 0, &st) == 0) {
        zip_file_t *f = zip_fopen(archive, name, 0);
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(archive);
    return out;
}

// Each test gets a TfParent_Spisok over the case file, with a navigator preset to list just the
// four seeded cases.
class ListWindowTest : public DataModuleFixture
{
protected:
    // Seeds once per database: if any case's N_PROTOKOL already starts with "LW-", nothing is
    // inserted, so reruns keep exactly four. Case i gets NN 700+i, a name split into FAM, NAME and
    // OTCH, protocol LW-i and a fine of 1000·(i+1)+0.50. For example, i=3 gives NN 703 and
    // 4000.50, and the four fines total 10002.00.
    static void SetUpTestSuite()
    {
        auto att = TestDatabase::instance().attach();
        if (scalar(*att, QStringLiteral("select count(*) from REG_POST where N_PROTOKOL starting with 'LW-'")).toInt() > 0)
            return;
        for (int i = 0; i < kNames.size(); ++i) {
            const QStringList fio = kNames[i].split(QLatin1Char(' '));
            run(*att, QStringLiteral("insert into REG_POST (ID, NN, NARUSHEN, FAM, NAME, OTCH, N_PROTOKOL, SUMM_SHTRAF) "
                                     "values (gen_id(GEN_REG_POST_ID, 1), :NN, 2, :F, :N, :O, :P, :S)"),
                QVariantMap{{"NN", 700 + i}, {"F", fio[0]}, {"N", fio[1]}, {"O", fio[2]}, {"P", QStringLiteral("LW-%1").arg(i)},
                            {"S", QVariant::fromValue(*zelvar::Decimal::parse(QStringLiteral("%1.50").arg(1000 * (i + 1))))}});
        }
        // the commission's secretary
        run(*att, QStringLiteral("insert into SP_ADMK (ID, FAM_AK, NAME_AK, OTCH_AK, DOLGN) "
                                 "select gen_id(GEN_SP_ADMK_ID, 1), 'Кравченко', 'Мария', 'Ивановна', ID from SP_DOLGN_ADMK "
                                 "where NAIM_SVAZ = '@Sekretar_AdmK'"));
        // The title the print header and the spreadsheet footer are expected to carry.
        run(*att, QStringLiteral("update PARAMS set VALUE_PARAM = 'Реестр дел комиссии' where NAME = 'Out_Doc_Title'"));
    }

    // Uses the test run's office unless officeProgram names another program. MissingOfficeListTest
    // sets it to one that does not exist.
    LocalConfig config() const override
    {
        LocalConfig c = DataModuleFixture::config();
        // the office suite of the test run (started by the tests that use it)
        c.officeSuite = officeProgram.isEmpty() ? test::TestOffice::program() : officeProgram;
        c.officePipe = test::TestOffice::pipe();
        c.officeHeadless = true;
        return c;
    }

    // Positions the navigator dataset on ID 3 before the navigator is built. It then makes the
    // window over the case file and its model, and creates the navigator with Cnt_Grid 500.
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        Dataset *setNav = dm->dataset(QStringLiteral("dSet_nav"));
        ASSERT_TRUE(setNav->open());
        ASSERT_TRUE(setNav->locate({QStringLiteral("ID")}, {3}));
        ds = dm->dataset(QStringLiteral("dSpisok_Reg_Post"));
        window = std::make_unique<TfParent_Spisok>(QStringLiteral("TfSpisok"), TfFormStyle::Mode::Ordinary, nullptr, ds,
                                                   dm->model(QStringLiteral("dsSpisok_Reg_Post")), QStringLiteral("Spisok"));
        window->resize(1200, 700);
        ASSERT_NE(window->Create_Nav(nullptr, window.get(), ds, setNav, QStringLiteral("SPISOK_REG_POST"), window->grid(),
                                     QStringLiteral("NavSubmenuItem_Reg_Post"), dm->model(QStringLiteral("dsSpisok_Reg_Post")),
                                     {{QStringLiteral("Cnt_Grid"), 500}}, QStringLiteral("1003\\"), {}),
                  nullptr);
        nav = window->Nav;
        // preset as other windows do: everything cleared, then the cells set
        nav->clearConditions();
        // Group with MarkOut shows a column and OrderBy sorts IDs descending. The Where and Values
        // cells below keep only protocols starting "LW-".
        nav->setCell(G::Group, row("ID"), G::MarkOut);
        nav->setCell(G::OrderBy, row("ID"), G::MarkDesc);
        for (const char *shown : {"NAIM_STATUS", "NN", "N_PROTOKOL", "NAIMNARUSHITEL", "SUMM_SHTRAF", "UIN", "N_D_KOMISS"})
            nav->setCell(G::Group, row(shown), G::MarkOut);
        nav->setCell(G::Where, row("N_PROTOKOL"), cond::StartsWith);
        nav->setCell(G::Values, row("N_PROTOKOL"), QStringLiteral("LW-"));
        window->show();
        // On failure, the message prints every dialog recorded so far.
        ASSERT_TRUE(nav->Execute()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(ds->rowCount(), 4);
        // Clears the dialogs recorded during setup, so each test sees only its own.
        dialogs.clear();
    }
    void TearDown() override
    {
        window.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }

    // The navigator row that setCell takes for a field is one more than what FindRecQuery_ID
    // returns.
    int row(const char *naim) const { return nav->FindRecQuery_ID(QString::fromLatin1(naim)) + 1; }
    int column(const char *field) const { return window->grid()->columnOf(QString::fromLatin1(field)); }
    QString id(int r) const { return ds->value(r, QStringLiteral("ID")).toString(); }

    Dataset *ds = nullptr;
    std::unique_ptr<TfParent_Spisok> window;
    QString officeProgram;  // empty: the office of the test run
    TNavigator *nav = nullptr;
};

} // namespace

// returnToNavigator shows the navigator and hides the toolbar and grid; HideNav brings both back.
TEST_F(ListWindowTest, NavigatorShowsOverTheListAndRunsItsSettings)
{
    EXPECT_TRUE(window->toolBar()->isVisible());
    window->returnToNavigator();
    EXPECT_TRUE(nav->isVisible());
    EXPECT_FALSE(window->toolBar()->isVisible());
    EXPECT_FALSE(window->grid()->isVisible());
    nav->HideNav();
    EXPECT_TRUE(window->toolBar()->isVisible());
    EXPECT_TRUE(window->grid()->isVisible());

    // a saved setting reaches the window's drop-down and runs from there
    nav->setCell(G::Where, row("NAIMNARUSHITEL"), cond::StartsWith);
    nav->setCell(G::Values, row("NAIMNARUSHITEL"), QStringLiteral("Б"));
    // The scripted answer supplies the name that saveSetting asks for.
    dialogs.answerInput(QStringLiteral("На Б"));
    nav->saveSetting();
    EXPECT_EQ(window->savedNames(), QStringList{"На Б"});
    ASSERT_EQ(window->savedSettingsButton()->menu()->actions().size(), 1);
    // loadDefault clears the conditions first, so the single row afterwards can only come from the
    // saved setting run from the menu.
    nav->loadDefault();
    window->savedSettingsButton()->menu()->actions()[0]->trigger();
    ASSERT_EQ(ds->rowCount(), 1);
    EXPECT_EQ(ds->value(0, QStringLiteral("NAIMNARUSHITEL")).toString(), kNames[1]);
    // "Обновить" runs the setting in use again
    window->action(QStringLiteral("actRefresh"))->trigger();
    EXPECT_EQ(ds->rowCount(), 1);

    // which export is offered
    EXPECT_TRUE(window->action(QStringLiteral("actExportExcel"))->isVisible());
    EXPECT_FALSE(window->action(QStringLiteral("actExportCalc"))->isVisible());
    EXPECT_FALSE(window->action(QStringLiteral("actChoose"))->isVisible());
}

// A record limit changed on the data module is read by the open list's next query: the limit 2
// gives 2 rows on Execute and on refresh, and raising it to 500 gives all 4 again.
TEST_F(ListWindowTest, AnOpenListUsesTheRecordLimitChangedSinceOnItsNextQuery)
{
    dm->setRecordLimit(2);
    ASSERT_TRUE(nav->Execute());
    EXPECT_EQ(ds->rowCount(), 2);
    window->action(QStringLiteral("actRefresh"))->trigger();
    EXPECT_EQ(ds->rowCount(), 2);
    dm->setRecordLimit(500);
    window->action(QStringLiteral("actRefresh"))->trigger();
    EXPECT_EQ(ds->rowCount(), 4);
}

// Without ticks, vID_nav gives the current row's ID. With ticks, it joins the ticked IDs with "/"
// in tick order, here row 1 then row 3.
TEST_F(ListWindowTest, SelectionAndvIDnav)
{
    ds->setCurrentRow(2);
    EXPECT_EQ(TfParent_Spisok::vID_nav(window->grid()), id(2));
    const QString second = id(1), first = id(3);
    window->grid()->rowSelection()->setChecked(1, true);
    window->grid()->rowSelection()->setChecked(3, true);
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Выделено 2 записи"));
    EXPECT_EQ(TfParent_Spisok::vID_nav(window->grid()), second + QLatin1Char('/') + first);
    EXPECT_EQ(ds->currentRow(), 3);  // left on the last ticked row

    // Inverting two ticks out of four leaves two, rows 0 and 2; select all then ticks all four.
    EXPECT_EQ(TfParent_Spisok::GridInvertSelect(window->grid()), 2);
    EXPECT_TRUE(window->grid()->rowSelection()->isChecked(0));
    EXPECT_FALSE(window->grid()->rowSelection()->isChecked(1));
    EXPECT_EQ(TfParent_Spisok::GridSelectAll(window->grid()), 4);
    window->action(QStringLiteral("actSelectNone"))->trigger();
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Выделено 0 записей"));

    // copy a column: the current row, or the ticked rows joined with "/"
    window->titleRightClicked(column("NAIMNARUSHITEL"));
    EXPECT_EQ(window->Find_Prop.Field_Copy, QStringLiteral("NAIMNARUSHITEL"));
    EXPECT_EQ(window->Find_Prop.Title_Field, QStringLiteral("Нарушитель"));
    EXPECT_EQ(window->c, column("NAIMNARUSHITEL") + 1);
    ds->setCurrentRow(0);
    TfParent_Spisok::CopyToClipBoard(window->grid(), window->Find_Prop);
    EXPECT_EQ(dialogs.clipboard, ds->value(0, QStringLiteral("NAIMNARUSHITEL")).toString());
    // Ticked out of order, row 2 then row 0, and copied in that same order.
    window->grid()->rowSelection()->setChecked(2, true);
    window->grid()->rowSelection()->setChecked(0, true);
    TfParent_Spisok::CopyToClipBoard(window->grid(), window->Find_Prop);
    EXPECT_EQ(dialogs.clipboard, ds->value(2, QStringLiteral("NAIMNARUSHITEL")).toString() + QLatin1Char('/')
                                     + ds->value(0, QStringLiteral("NAIMNARUSHITEL")).toString());
}

// Two fields times three texts that do not parse as numbers. Each search shows the input prompt
// first and then a warning naming the column's caption and the typed text. The list keeps its four
// rows, so no search for 0 is run in place of the bad value.
TEST_F(ListWindowTest, TitleSearchWithAValueThatIsNoNumberFindsNothingAndSaysSo)
{
    for (const char *field : {"NN", "SUMM_SHTRAF"}) {
        for (const char *typed : {"abc", "12р", "1.2.3"}) {
            SCOPED_TRACE(std::string(field) + " " + typed);
            dialogs.clear();
            const QString title = window->grid()->model()->headerData(column(field), Qt::Horizontal).toString();
            window->titleRightClicked(column(field));
            dialogs.answerInput(QString::fromUtf8(typed));
            window->searchColumn(column(field));
            ASSERT_EQ(dialogs.shown().size(), 2);
            EXPECT_EQ(dialogs.shown()[1].icon, ui::Dialogs::Icon::Warning);
            EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Поле «%1»: «%2» — не число. Записей не найдено.").arg(title, QString::fromUtf8(typed)));
            EXPECT_EQ(ds->rowCount(), 4);  // the list as it was, no row of value 0
        }
    }
}

TEST_F(ListWindowTest, SearchFilterAndSortFromTheColumnTitle)
{
    // a number column: equality, never a pattern
    window->titleRightClicked(column("NN"));
    // On a number column, "70" matches no NN exactly, so nothing is found even though all four
    // start with 70.
    dialogs.answerInput(QStringLiteral("70"));
    window->searchColumn(column("NN"));
    EXPECT_EQ(ds->rowCount(), 0);
    EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("Поиск по заголовку таблицы"));
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Номер дела"));
    dialogs.answerInput(QStringLiteral("702"));
    window->searchColumn(column("NN"));
    ASSERT_EQ(ds->rowCount(), 1);
    EXPECT_EQ(ds->value(0, QStringLiteral("NN")).toInt(), 702);
    EXPECT_TRUE(window->filterBox()->isChecked());
    EXPECT_EQ(window->filterBox()->toolTip(), QStringLiteral("Отменить фильтр"));
    EXPECT_TRUE(window->grid()->isFilterRowVisible());
    EXPECT_EQ(window->Find_Prop.Value, QStringLiteral("702"));
    // a text column: contained, any letter case; the last value is offered again
    dialogs.answerInput(QStringLiteral("олег"));
    window->searchColumn(column("NAIMNARUSHITEL"));
    EXPECT_EQ(ds->rowCount(), 2);
    // unchecking the filter removes the search too
    window->filterBox()->setChecked(false);
    EXPECT_EQ(ds->rowCount(), 4);
    EXPECT_FALSE(window->grid()->isFilterRowVisible());
    EXPECT_EQ(window->filterBox()->toolTip(), QStringLiteral("Применить фильтр"));
    // the title filter row, applied as typed
    window->filterBox()->setChecked(true);
    window->grid()->setFilterText(QStringLiteral("NAIMNARUSHITEL"), QStringLiteral("олег"));
    EXPECT_EQ(ds->rowCount(), 2);
    // Together with the name filter, ">=2000" keeps only Громов, 4000.50; Абрамов's 1000.50 fails
    // it.
    window->grid()->setFilterText(QStringLiteral("SUMM_SHTRAF"), QStringLiteral(">=2000"));
    ASSERT_EQ(ds->rowCount(), 1);
    EXPECT_EQ(ds->value(0, QStringLiteral("NAIMNARUSHITEL")).toString(), kNames[3]);
    // the filter stays over a new run of the statement
    window->refresh();
    EXPECT_EQ(ds->rowCount(), 1);
    EXPECT_EQ(window->grid()->filterText(QStringLiteral("NAIMNARUSHITEL")), QStringLiteral("олег"));
    window->filterBox()->setChecked(false);
    EXPECT_EQ(ds->rowCount(), 4);

    // sorts: ascending, ascending again does nothing, descending at once
    const int nn = column("NN");
    window->sortColumn(nn, false);
    EXPECT_EQ(window->sortState(nn), 1);
    EXPECT_EQ(ds->value(0, QStringLiteral("NN")).toInt(), 700);
    EXPECT_EQ(window->grid()->titleHeader()->highlighted(), nn);
    window->sortColumn(nn, false);
    EXPECT_EQ(window->sortState(nn), 1);
    window->sortColumn(nn, true);
    EXPECT_EQ(window->sortState(nn), -1);
    EXPECT_EQ(ds->value(0, QStringLiteral("NN")).toInt(), 703);
    window->sortColumn(column("UIN"), false);
    EXPECT_EQ(window->sortState(nn), 0);
}

// The totals keep the cells' decimal comma. With the column narrowed to 20, hiding and showing the
// footer widens the column to fit the total.
TEST_F(ListWindowTest, FooterSumsAndCounts)
{
    QAction *sums = window->action(QStringLiteral("actSumm"));
    sums->setChecked(true);
    EXPECT_TRUE(window->grid()->isFooterVisible());
    // totals read like their cells and are never cut
    EXPECT_EQ(window->grid()->footerText(column("SUMM_SHTRAF")), QStringLiteral("10002,00"));
    EXPECT_TRUE(window->grid()->model()->index(0, column("SUMM_SHTRAF")).data().toString().contains(QLatin1Char(',')));
    window->grid()->setColumnWidth(column("SUMM_SHTRAF"), 20);
    window->grid()->setFooterVisible(false);
    window->grid()->setFooterVisible(true);
    const QFontMetrics fm(window->grid()->footer()->font());
    EXPECT_GE(window->grid()->columnWidth(column("SUMM_SHTRAF")), fm.horizontalAdvance(QStringLiteral("10002,00")));
    // NN sums to 700+701+702+703 = 2806, the name column counts its four rows, and N_D_KOMISS,
    // left unset by the seed, shows 0.
    EXPECT_EQ(window->grid()->footerText(column("NN")), QString::number(700 + 701 + 702 + 703));
    EXPECT_EQ(window->grid()->footerText(column("NAIMNARUSHITEL")), QStringLiteral("4"));
    EXPECT_EQ(window->grid()->footerText(column("N_D_KOMISS")), QStringLiteral("0"));
    EXPECT_EQ(window->grid()->footer()->text(column("SUMM_SHTRAF")), QStringLiteral("10002,00"));
    // The footer kind depends only on the column type: dates are counted, blobs get nothing.
    EXPECT_EQ(ui::DataGrid::footerKindOf(zelvar::ColumnType::Date), ui::DataGrid::FooterKind::Count);
    EXPECT_EQ(ui::DataGrid::footerKindOf(zelvar::ColumnType::BinaryBlob), ui::DataGrid::FooterKind::None);
    // follows a filter
    window->filterBox()->setChecked(true);
    window->grid()->setFilterText(QStringLiteral("NAIMNARUSHITEL"), QStringLiteral("олег"));
    // Under the "олег" filter, the count follows the two visible rows.
    EXPECT_EQ(window->grid()->footer()->text(column("NAIMNARUSHITEL")), QStringLiteral("2"));
    sums->setChecked(false);
    EXPECT_FALSE(window->grid()->isFooterVisible());
}

// The print texts: the header from Out_Doc_Title, the footer from Name_Prog_OutDoc, the setting's
// name above the grid, and the secretary's full name, 25 spaces after the title, below it.
TEST_F(ListWindowTest, PrintTexts)
{
    const ui::DataGrid::PrintTexts t = window->printTexts();
    EXPECT_EQ(t.pageHeaderRight, QStringLiteral("Реестр дел комиссии"));
    EXPECT_EQ(t.pageFooterRight, dm->param(QStringLiteral("Name_Prog_OutDoc")));
    EXPECT_EQ(t.beforeGrid, QStringLiteral("\n\nпо умолчанию"));
    EXPECT_EQ(t.afterGrid, QStringLiteral("\n\n\nОтветственный секретарь административной комиссии") + QString(25, QLatin1Char(' '))
                               + QStringLiteral("Кравченко Мария Ивановна"));
    QPdfWriter pdf(tempFolder() + QStringLiteral("/list.pdf"));
    EXPECT_GE(window->grid()->print(&pdf, t), 1);
    QString previewTitle;
    // The hook records the class of the dialog that actPrint opens and rejects it, so the test
    // does not block on it.
    dialogs.onExec([&](QDialog *d) {
        previewTitle = d->metaObject()->className();
        return int(QDialog::Rejected);
    });
    window->action(QStringLiteral("actPrint"))->trigger();
    EXPECT_EQ(previewTitle, QStringLiteral("QPrintPreviewDialog"));
}

// The progress callback doubles as a go-ahead: returning total == 4 lets an export of four rows
// run through. After the export, one file is opened for the user.
TEST_F(ListWindowTest, ExportToTheSpreadsheet)
{
    const QString path = dm->LocalDataPath() + QStringLiteral("/list.xlsx");
    QList<int> progress;
    window->setExportProgress([&](int done, int total) {
        progress << done;
        return total == 4;
    });
    ASSERT_EQ(window->ExportToExcel(nav, path), path) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(progress.last(), 4);
    ASSERT_EQ(dialogs.opened.size(), 1);
    EXPECT_EQ(dialogs.opened[0].toLocalFile(), path);
    const QString sheet = QString::fromUtf8(zipEntry(path, "xl/worksheets/sheet1.xml"));
    const QString book = QString::fromUtf8(zipEntry(path, "xl/workbook.xml"));
    EXPECT_TRUE(book.contains(QStringLiteral("name=\"Результат запроса\""))) << book.toStdString();
    // row 1 the setting, row 2 the titles, rows 3..6 the cases, the signature in row 9
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A1\" t=\"inlineStr\"><is><t>по умолчанию</t></is></c>"))) << sheet.left(2000).toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<t>Нарушитель</t>")));
    for (const QString &name : kNames)
        EXPECT_TRUE(sheet.contains(QStringLiteral("<t>") + name + QStringLiteral("</t>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"9\"")));
    // The spreadsheet signature writes initials before the surname, unlike the print text's full
    // name.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A9\" t=\"inlineStr\"><is><t>Ответственный секретарь административной комиссии")
                               + QString(25, QLatin1Char(' ')) + QStringLiteral("М.И.Кравченко</t>")))
        << sheet.mid(sheet.indexOf(QStringLiteral("<row r=\"9\"")), 400).toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"7\"")));
    // The page footer uses the spreadsheet's page and page-count codes, escaped as &amp; inside
    // the XML.
    EXPECT_TRUE(sheet.contains(QStringLiteral("&amp;RСтраница  &amp;P из &amp;N")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Реестр дел комиссии, версия ")));
    // numbers and money are numbers the spreadsheet can sum, not texts
    for (const char *number : {"<v>700</v>", "<v>703</v>", "<v>1000.5</v>", "<v>4000.5</v>"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(number))) << number;
    EXPECT_FALSE(sheet.contains(QStringLiteral("<t>1000,50</t>")));
    dialogs.clear();

    // no program for spreadsheets: the user learns where the file is
    dialogs.openSucceeds = false;
    ASSERT_EQ(window->ExportToExcel(nav, path), path);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().icon, ui::Dialogs::Icon::Information);
    EXPECT_TRUE(dialogs.shown().last().text.contains(path)) << dialogs.shown().last().text.toStdString();
    EXPECT_FALSE(dialogs.texts().join(QLatin1Char('|')).contains(QStringLiteral("Класс не зарегистрирован")));
    dialogs.openSucceeds = true;
    dialogs.clear();

    // read back by the office suite when it is installed
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!soffice.isEmpty()) {
        const QString out = dm->LocalDataPath() + QStringLiteral("/csv");
        QDir().mkpath(out);
        // A profile of its own, so that another office run cannot hold it;
        // the text written in UTF-8 (76).
        const QString profile = QUrl::fromLocalFile(dm->LocalDataPath() + QStringLiteral("/office")).toString();
        QProcess::execute(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                    QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                    QStringLiteral("--outdir"), out, path});
        QFile csv(out + QStringLiteral("/list.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        // The office quotes text fields or not depending on its settings.
        const QString text = QString::fromUtf8(csv.readAll()).remove(QLatin1Char('"'));
        EXPECT_TRUE(text.startsWith(QStringLiteral("по умолчанию"))) << text.left(60).toStdString();
        EXPECT_TRUE(text.contains(kNames[2]));
        EXPECT_TRUE(text.contains(QStringLiteral("М.И.Кравченко")));
    }

    // cancelled: no file, nothing opened
    dialogs.opened.clear();
    // A callback returning false cancels: the export returns an empty path, leaves no file, opens
    // nothing and shows no message.
    window->setExportProgress([](int, int) { return false; });
    EXPECT_TRUE(window->ExportToExcel(nav, dm->LocalDataPath() + QStringLiteral("/cancelled.xlsx")).isEmpty());
    EXPECT_FALSE(QFile::exists(dm->LocalDataPath() + QStringLiteral("/cancelled.xlsx")));
    EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The lines of a CSV copy the office stored, quotes dropped.
QStringList csvLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).remove(QLatin1Char('"')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(ListWindowTest, ExportToTheOfficeSuite)
{
    ASSERT_TRUE(test::TestOffice::start()) << test::TestOffice::error().toStdString();
    // Closes earlier documents so that documentCount afterwards counts only this export's
    // spreadsheet.
    test::TestOffice::closeAll();
    const QString path = dm->LocalDataPath() + QStringLiteral("/list.csv");
    QList<int> progress;
    window->setExportProgress([&](int done, int total) {
        progress << done << total;
        return true;
    });
    ASSERT_TRUE(window->ExportToCalc(path)) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.started.isEmpty());
    // the spreadsheet stays open in the office for the user
    EXPECT_EQ(test::TestOffice::documentCount(), 1);
    const QStringList lines = csvLines(path);
    // no titles; row 1 and column A empty, the first record's first field (ID) in B2
    ASSERT_EQ(lines.size(), 5) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QString(lines[0]).remove(QLatin1Char(',')).trimmed(), QString());
    EXPECT_TRUE(lines[1].startsWith(QLatin1Char(',') + id(0) + QLatin1Char(','))) << lines[1].toStdString();
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QStringLiteral("Нарушитель")));
    // every field, hidden ones too
    for (const QString &name : kNames)
        EXPECT_TRUE(all.contains(name));
    EXPECT_EQ(ds->currentRow(), 0);
    // One progress call with done and total both 4.
    EXPECT_EQ(progress, (QList<int>{4, 4}));
    test::TestOffice::closeAll();
}

// Writes a table of 100 rows straight through TOOCalc into a hidden document. cellText takes a
// column and then a row, and the table lands one row and one column in, so table row 99, column 1
// is read at (2, 100).
TEST_F(ListWindowTest, AHundredRowsGoIntoTheOfficeSpreadsheetAsTheirTexts)
{
    ASSERT_TRUE(test::TestOffice::start()) << test::TestOffice::error().toStdString();
    ExportTable table;
    table.titles = {QStringLiteral("Номер"), QStringLiteral("Нарушитель"), QStringLiteral("Пусто"), QStringLiteral("Сумма")};
    table.rows = 100;
    table.cell = [](int row, int column) {
        switch (column) {
        case 0: return QString::number(row + 1);
        case 1: return QStringLiteral("Нарушитель №%1; \"кавычки\"").arg(row + 1);
        case 2: return QString();
        default: return QStringLiteral("%1,50").arg(1000 + row);
        }
    };
    TOOCalc calc(test::TestOffice::settings());
    calc.setConnect(true);
    ASSERT_TRUE(calc.Connect()) << calc.connectError().toStdString();
    calc.OpenDocument(QString(), oomHidden);
    QList<int> progress;
    ASSERT_TRUE(writeCalc(calc, table, [&](int done, int total) {
        EXPECT_EQ(total, 100);
        progress << done;
        return true;
    }));
    EXPECT_EQ(progress.last(), 100);
    // Cell (0, 0) stays empty.
    EXPECT_EQ(calc.cellText(0, 0), QString());
    EXPECT_EQ(calc.cellText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(calc.cellText(2, 100), QStringLiteral("Нарушитель №100; \"кавычки\""));
    // a text that reads as a number stays the text it was
    EXPECT_EQ(calc.cellText(4, 1), QStringLiteral("1000,50"));
    const QString path = dm->LocalDataPath() + QStringLiteral("/hundred.ods");
    calc.SaveDocument(path);
    calc.CloseDocument();
    // read back from the stored file
    calc.OpenDocument(path, oomHidden);
    // After the save to .ods and reopening, every number survives and the empty column stays
    // empty.
    for (int r = 0; r < 100; ++r) {
        ASSERT_EQ(calc.cellText(1, r + 1), QString::number(r + 1));
        ASSERT_EQ(calc.cellText(3, r + 1), QString());
    }
    // Nothing is written below the last row or right of the last column.
    EXPECT_EQ(calc.cellText(1, 101), QString());
    EXPECT_EQ(calc.cellText(5, 1), QString());
    calc.CloseDocument();
}

class MissingOfficeListTest : public ListWindowTest
{
protected:
    // Set in the constructor, so the missing program is in place before any SetUp runs.
    MissingOfficeListTest() { officeProgram = QStringLiteral("zelvar-no-such-office"); }
};

TEST_F(MissingOfficeListTest, TheOfficeExportSaysSoAndWritesNothing)
{
    // With no office program, ExportToCalc returns false after one message, writes no file and
    // starts nothing.
    EXPECT_FALSE(window->ExportToCalc(dm->LocalDataPath() + QStringLiteral("/none.csv")));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("OpenOffice не установлен в системе!")});
    EXPECT_FALSE(QFile::exists(dm->LocalDataPath() + QStringLiteral("/none.csv")));
    EXPECT_TRUE(dialogs.started.isEmpty());
}

TEST_F(ListWindowTest, NavigatorThatCannotBeMadeIsReported)
{
    Dataset *setNav = dm->dataset(QStringLiteral("dSet_nav"));
    // Closing the navigator dataset makes Create_Nav fail: it returns nullptr, reports the error
    // and leaves Nav null.
    setNav->close();
    EXPECT_EQ(window->Create_Nav(nullptr, window.get(), ds, setNav, QStringLiteral("SPISOK_REG_POST"), window->grid(),
                                 QStringLiteral("S"), nullptr, {}, QStringLiteral("1003\\"), {}),
              nullptr);
    EXPECT_EQ(dialogs.texts(), QStringList{"Ошибка создания объекта (Навигатор)! Повторите действие."});
    EXPECT_EQ(window->Nav, nullptr);
}
