// The case file and the analysis lists: each list's description walked
// through the opening protocol, the case file's colours as a table and as
// drawn, its keys, and the deletion of generated case documents.
#include "app/tf_main.h"
#include "base/decimal.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/tf_sposok_doc_delo.h"
#include "lists/case_colours.h"
#include "lists/list_description.h"
#include "lists/list_windows.h"
#include "lists/nav_types.h"
#include "lists/tf_list.h"
#include "support/data_module_fixture.h"
#include "support/test_database.h"
#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::lists;
using namespace zelvar::test;
using G = ConditionGrid;

namespace {

// Wraps a Decimal parsed from text in a QVariant, as a money column would hold it; the parse
// result is dereferenced directly, so only literals that parse, such as "1500.50", are passed
// here.
QVariant money(const char *text)
{
    return QVariant::fromValue(*Decimal::parse(QString::fromLatin1(text)));
}

// The details follow their master after the data module's delay.
void waitFor(const std::function<bool()> &done)
{
    // Polls up to 100 times with 20 ms waits, about two seconds in all; qWait runs the event loop
    // so the delayed detail refresh can happen, and on timeout it just returns and the caller's
    // own assertion reports the failure.
    for (int i = 0; i < 100 && !done(); ++i)
        QTest::qWait(20);
}

// One row of the rule table: a field name, a cell value, and the colour caseCellColour should give
// for that pair, or nullopt when the pair gets no colour.
struct ColourCase
{
    const char *field;
    QVariant value;
    std::optional<CellColour> expected;
};

// Exact RGB values, so a QColor read back from a painted pixel compares equal to them.
const QColor kSilver(0xC0, 0xC0, 0xC0), kLime(0x00, 0xFF, 0x00), kRed(0xFF, 0x00, 0x00), kYellow(0xFF, 0xFF, 0x00),
    kWhite(0xFF, 0xFF, 0xFF);

// Builds a colour rule result with keepText false; text defaults to empty for rules that only
// fill.
CellColour fill(const QColor &c, const char *text = "")
{
    return CellColour{c, QString::fromUtf8(text), false};
}

// Checks each colour rule case by case: nulls, values past a field's range (POST 2, DOC_SSP 3,
// VID_NAKAZAN 4) and fields without a rule (SUMM_SHTRAF, NN) must give no colour, and only a
// nonzero SUMM_PAYMENTS keeps its text.
TEST(CaseColours, EveryRule)
{
    // A default QVariant stands for a null column value.
    const QVariant null;
    const ColourCase table[] = {
        {"PR_PRINT_OPRED_IZV", null, fill(kSilver)},
        {"PR_PRINT_OPRED_IZV", 0, fill(kSilver)},
        {"PR_PRINT_PROT_RASS", 1, fill(kLime)},
        {"PR_PRINT_POST", 1, fill(kLime)},
        {"PR_PRINT_POST", 2, std::nullopt},
        {"PR_PRINT_IZV_KVIT", null, fill(kRed)},
        {"PR_PRINT_IZV_KVIT", 0, fill(kRed)},
        {"PR_PRINT_IZV_KVIT", 1, fill(kLime)},
        {"PR_PRINT_IZV_KVIT", 2, fill(kSilver)},
        {"PR_PRINT_DOC_SSP", 2, fill(kSilver)},
        {"PR_PRINT_DOC_SSP", 3, std::nullopt},
        {"NARUSHEN", 0, fill(kWhite, "ЮЛ")},
        {"NARUSHEN", 1, fill(kWhite, "ДЛ")},
        {"NARUSHEN", 2, fill(kWhite, "ФЛ")},
        {"NARUSHEN", null, std::nullopt},
        {"VID_NAKAZAN", 0, fill(kYellow, "Предупреждение")},
        {"VID_NAKAZAN", 1, fill(kRed, "Штраф")},
        {"VID_NAKAZAN", 2, fill(kLime, "Прекращение")},
        {"VID_NAKAZAN", 3, fill(kLime, "По подведомственности")},
        {"VID_NAKAZAN", null, std::nullopt},
        {"VID_NAKAZAN", 4, std::nullopt},
        {"SUMM_PAYMENTS", null, fill(kWhite)},
        {"SUMM_PAYMENTS", money("0.00"), fill(kWhite)},
        {"SUMM_PAYMENTS", money("1500.50"), CellColour{kLime, QString(), true}},
        {"SUMM_SHTRAF", money("1500.50"), std::nullopt},
        {"NN", 1, std::nullopt},
    };
    for (const ColourCase &c : table) {
        // Names the field and value in any failure, so a wrong row of the table is identified.
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        const auto got = caseCellColour(QString::fromLatin1(c.field), c.value);
        // ASSERT stops this case when presence differs, so expected is never dereferenced while
        // empty.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->fill, c.expected->fill);
            EXPECT_EQ(got->text, c.expected->text);
            EXPECT_EQ(got->keepText, c.expected->keepText);
        }
    }
}

// Each test gets a fresh main window over the fixture's data module; SetParam_Query is called
// before show, so the window is set up before it appears.
class CaseListsTest : public DataModuleFixture
{
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        main = std::make_unique<TfMain>();
        main->resize(1400, 900);
        main->SetParam_Query();
        main->show();
    }
    void TearDown() override
    {
        // The case card openers are static and the tests install lambdas capturing their locals,
        // so they are cleared before the next test; main goes before dm because the list windows
        // use the data module's datasets.
        TfList::setCaseCardOpeners({});
        main.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }
    // Turns the navigator's record index for the field into a grid row by adding one; callers
    // treat a result of zero or less as not found.
    static int navRow(TNavigator *nav, const char *naim) { return nav->FindRecQuery_ID(QString::fromLatin1(naim)) + 1; }
    // Linear scan of the ID column; returns the first matching row, or -1 when the id is absent,
    // for example after a filter or delete.
    static int rowOf(Dataset *ds, const QVariant &id)
    {
        for (int r = 0; r < ds->rowCount(); ++r)
            if (ds->value(r, QStringLiteral("ID")) == id)
                return r;
        return -1;
    }

    // The main window every list opens into.
    std::unique_ptr<TfMain> main;
};

// Walks every list: opened by the protocol it is the one window of its
// class, with its caption, dataset, navigator section and settings folder;
// the case file has run its query with its columns frozen, an analysis list
// waits in its navigator; a second opening keeps the window and returns
// the navigator to the default setting.
TEST_F(CaseListsTest, EveryListOpensByTheProtocolAndReopensWithItsDefaultSetting)
{
    // The walk below relies on exactly six descriptions.
    ASSERT_EQ(listDescriptions().size(), 6u);
    for (const ListDescription &d : listDescriptions()) {
        SCOPED_TRACE(d.className.toStdString());
        TfList *window = openList(*main, d.className);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Nav, nullptr);
        EXPECT_EQ(main->child(d.className), window);
        EXPECT_EQ(window->windowTitle(), d.caption);
        EXPECT_EQ(main->windowList()->currentText(), d.caption);
        EXPECT_EQ(window->dataset(), dm->dataset(d.dataset));
        EXPECT_EQ(window->grid()->datasetModel(), dm->model(d.model));
        // A list that runs at once shows its grid; one that does not shows its navigator and waits
        // for a query.
        EXPECT_EQ(window->Nav->isVisible(), !d.runAtOnce);
        EXPECT_EQ(window->grid()->isVisible(), d.runAtOnce);
        EXPECT_EQ(window->grid()->frozenColumns(), d.frozenColumns);
        EXPECT_EQ(window->statusLabel() ? window->statusLabel()->text() : QString(), d.statusText);
        EXPECT_FALSE(window->action(QStringLiteral("actChoose"))->isVisible());
        // A data popup exists exactly when the description gives the list functions.
        EXPECT_EQ(window->dataPopup() != nullptr, d.functions != ListFunctions::None);

        // a condition of the user's, then the list opened again
        TNavigator *nav = window->Nav;
        // Lists without an ID row in their navigator, such as the documents list, are filtered on
        // ID_REG instead.
        const int row = navRow(nav, "ID") > 0 ? navRow(nav, "ID") : navRow(nav, "ID_REG");
        ASSERT_GT(row, 0);
        // A condition of equal to -1 matches no row, so an empty dataset proves the user's setting
        // reached the query.
        nav->setCell(G::Where, row, cond::Equal);
        nav->setCell(G::Values, row, QStringLiteral("-1"));
        ASSERT_TRUE(nav->Execute());
        EXPECT_EQ(window->dataset()->rowCount(), 0);
        // Opening again must return the same window, not a second child of the main window.
        EXPECT_EQ(openList(*main, d.className), window);
        EXPECT_EQ(main->children().count(window), 1);
        ASSERT_NE(window->Nav, nullptr);
        // the journal is only shown again, with the user's setting
        EXPECT_EQ(window->Nav->core().conditionOf(row), d.navigatorOnce ? QString(cond::Equal) : QString());
        EXPECT_EQ(window->Nav->core().valueOf(row), d.navigatorOnce ? QStringLiteral("-1") : QString());
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
    }
}

// Other windows open the case file pre-filtered, or choose a case from
// it: their cells replace the default conditions and the query runs.
TEST_F(CaseListsTest, CallersOpenTheCaseFilePreFilteredOrChooseFromIt)
{
    // Two cases whose protocol numbers share the prefix the preset filters on.
    const int one = insert(QStringLiteral("REG_POST"), {{"NN", 9301}, {"N_PROTOKOL", QStringLiteral("ПФ-1")}});
    const int two = insert(QStringLiteral("REG_POST"), {{"NN", 9302}, {"N_PROTOKOL", QStringLiteral("ПФ-2")}});
    // The preset shows ID and N_PROTOKOL, orders by ID ascending and keeps numbers starting with
    // the prefix; the test expects the first inserted case in row 0.
    const NavPreset preset = [](TNavigator &nav) {
        for (const char *shown : {"ID", "N_PROTOKOL"})
            nav.setCell(G::Group, navRow(&nav, shown), G::MarkOut);
        nav.setCell(G::OrderBy, navRow(&nav, "ID"), G::MarkAsc);
        nav.setCell(G::Where, navRow(&nav, "N_PROTOKOL"), cond::StartsWith);
        nav.setCell(G::Values, navRow(&nav, "N_PROTOKOL"), QStringLiteral("ПФ-"));
    };
    // Both case-file classes must accept the preset in place of their default conditions.
    for (const char *className : {"TfSpisok", "TfSpisok_All_Prot"}) {
        SCOPED_TRACE(className);
        TfList *window = openList(*main, QString::fromLatin1(className), preset);
        ASSERT_NE(window, nullptr);
        // With a preset the query has already run, so the navigator stays hidden.
        EXPECT_FALSE(window->Nav->isVisible());
        ASSERT_EQ(window->dataset()->rowCount(), 2);
        EXPECT_EQ(window->dataset()->value(0, QStringLiteral("ID")).toInt(), one);
    }

    // chosen with "Выбрать"; cancelled gives nothing
    for (const bool choose : {true, false}) {
        // Stands in for the modal exec of the chooser: the choose action must be visible there,
        // row 1 (the second case) is made current, and the dialog's own result after actChoose is
        // returned.
        onExec([&](QDialog *dialog) {
            auto *list = qobject_cast<TfList *>(dialog);
            EXPECT_NE(list, nullptr);
            if (!list)
                return int(QDialog::Rejected);
            EXPECT_TRUE(list->action(QStringLiteral("actChoose"))->isVisible());
            EXPECT_EQ(list->dataset()->rowCount(), 2);
            list->dataset()->setCurrentRow(1);
            // Rejecting without choosing must make chooseFromList return nothing.
            if (!choose)
                return int(QDialog::Rejected);
            list->action(QStringLiteral("actChoose"))->trigger();
            return dialog->result();
        });
        // With the row moved to 1 before choosing, the chosen id is the second case.
        const std::optional<QVariant> chosen = chooseFromList(main.get(), QStringLiteral("TfSpisok"), preset);
        EXPECT_EQ(chosen.has_value(), choose);
        if (choose && chosen) {
            EXPECT_EQ(chosen->toInt(), two);
        }
    }
}

TEST_F(CaseListsTest, AMissingDefaultSettingIsNamedAndOpensNothing)
{
    // Moving the SET_NAV row with ID 6 away through the second connection, and closing dSet_nav so
    // it is read again, leaves the payments list without a default setting.
    run(*other, QStringLiteral("update SET_NAV set ID = 106 where ID = 6"));
    dm->dataset(QStringLiteral("dSet_nav"))->close();
    EXPECT_EQ(openList(*main, QStringLiteral("TfSpisok_payments")), nullptr);
    // The row is put back straight after the open, before any expectation is checked.
    run(*other, QStringLiteral("update SET_NAV set ID = 6 where ID = 106"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Не найдена настройка для системы поиска и отбора!"});
    EXPECT_EQ(main->child(QStringLiteral("TfSpisok_payments")), nullptr);
}

// The case file draws a cell from the row it has already fetched: a fine
// in red, a notice whose receipt is not needed (2) in silver.
TEST_F(CaseListsTest, TheCaseFileColoursItsCellsAndOpensTheCardFromItsKeys)
{
    // Expected draws: the fine's VID_NAKAZAN 1 is red, its PR_PRINT_IZV_KVIT 2 silver, its
    // NARUSHEN 2 white; the warning's VID_NAKAZAN 0 is yellow and its unset PR_PRINT_IZV_KVIT red.
    const int fine = insert(QStringLiteral("REG_POST"), {{"NN", 9101}, {"NARUSHEN", 2}, {"FAM", QStringLiteral("Цветкова")},
                                                         {"VID_NAKAZAN", 1}, {"PR_PRINT_IZV_KVIT", 2}});
    const int warning = insert(QStringLiteral("REG_POST"), {{"NN", 9102}, {"NARUSHEN", 0}, {"VID_NAKAZAN", 0}});
    QList<QVariant> edited;
    int created = 0;
    // The first opener counts new cards, the second records the id of each case opened for
    // editing.
    TfList::setCaseCardOpeners({[&](QWidget *) { ++created; }, [&](QWidget *, const QVariant &id) { edited << id; }});
    // Registering the case documents window lets actCaseDocuments build it inside the case file.
    documents::registerCaseDocumentsWindow();

    TfList *window = openList(*main, QStringLiteral("TfSpisok"));
    ASSERT_NE(window, nullptr);
    Dataset *ds = window->dataset();
    ui::DataGrid *grid = window->grid();
    const int fineRow = rowOf(ds, fine), warningRow = rowOf(ds, warning);
    ASSERT_GE(fineRow, 0);
    ASSERT_GE(warningRow, 0);

    struct Drawn
    {
        int row;
        const char *field;
        QColor colour;
    };
    const Drawn drawn[] = {
        {fineRow, "VID_NAKAZAN", kRed},       {warningRow, "VID_NAKAZAN", kYellow},
        {fineRow, "PR_PRINT_IZV_KVIT", kSilver}, {warningRow, "PR_PRINT_IZV_KVIT", kRed},
        {fineRow, "NARUSHEN", kWhite},
    };
    for (const Drawn &d : drawn) {
        SCOPED_TRACE(d.field);
        const int column = grid->columnOf(QString::fromLatin1(d.field));
        ASSERT_GE(column, 0);
        QAbstractItemDelegate *delegate = grid->itemDelegateForColumn(column);
        ASSERT_NE(qobject_cast<CaseCellDelegate *>(delegate), nullptr);
        // The image starts blue, so any pixel the delegate leaves unpainted shows up as a
        // mismatch.
        QImage image(120, 24, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = image.rect();
        delegate->paint(&painter, option, grid->model()->index(d.row, column));
        painter.end();
        // A pixel near the bottom-right corner, away from any text, reads the fill alone.
        EXPECT_EQ(QColor(image.pixel(118, 22)), d.colour);
    }

    // the commands reach the card's openers with the current case
    ds->setCurrentRow(fineRow);
    grid->setFocus();
    // Four commands go to the openers: one creates a card and three open the current case, as the
    // counts below require.
    QTest::keyClick(grid, Qt::Key_F4);
    QTest::keyClick(grid, Qt::Key_Insert);
    QAction *edit = window->dataPopup()->findChild<QAction *>(QStringLiteral("actEdit"));
    ASSERT_NE(edit, nullptr);
    edit->trigger();
    emit grid->doubleClicked(grid->model()->index(fineRow, 0));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(edited, (QList<QVariant>{fine, fine, fine}));
    // the row detail lists the current case's documents and follows the row
    const int notice = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", fine}, {"N_DOC", QStringLiteral("ИЗ-7")}, {"TIP_DOC", 0}});
    window->action(QStringLiteral("actRefresh"))->trigger();
    ds->setCurrentRow(rowOf(ds, fine));
    window->findChild<QAction *>(QStringLiteral("actCaseDocuments"))->trigger();
    ASSERT_NE(window->caseDocumentsGrid(), nullptr);
    EXPECT_TRUE(window->detailPanel()->isVisible());
    Dataset *documents = window->caseDocumentsGrid()->dataset();
    // The detail follows its master after the data module's delay, so the count is polled before
    // it is checked.
    waitFor([&] { return documents->rowCount() == 1; });
    ASSERT_EQ(documents->rowCount(), 1);
    EXPECT_EQ(documents->value(0, QStringLiteral("ID")).toInt(), notice);
    // Moving to the warning, which has no documents, must empty the detail.
    ds->setCurrentRow(rowOf(ds, warning));
    waitFor([&] { return documents->rowCount() == 0; });
    EXPECT_EQ(documents->rowCount(), 0);
    // the documents window fills the panel and folds it away by its "Закрыть"
    QWidget *documentsWindow = window->caseDocuments();
    // The documents window lives inside the panel, not as a top-level window.
    EXPECT_EQ(documentsWindow->objectName(), QStringLiteral("TfSposok_Doc_Delo"));
    EXPECT_FALSE(documentsWindow->isWindow());
    // Its close action must also uncheck the toggle and hide the panel.
    documentsWindow->findChild<QAction *>(QStringLiteral("actClose"))->trigger();
    EXPECT_FALSE(window->findChild<QAction *>(QStringLiteral("actCaseDocuments"))->isChecked());
    EXPECT_FALSE(window->detailPanel()->isVisible());
    window->findChild<QAction *>(QStringLiteral("actCaseDocuments"))->trigger();
    EXPECT_EQ(window->caseDocuments(), documentsWindow) << "made once for the life of the case file";
}

// One document the database refuses: the others are deleted all the
// same, and the user is told which one stayed.
TEST_F(CaseListsTest, DeletingDocumentsGoesOnPastARefusedOneAndNamesIt)
{
    // Through the second connection a trigger raises the exception when document ОСТ-1 is deleted,
    // so exactly one of the three refuses.
    run(*other, QStringLiteral("create or alter exception E_KEEP_DOC 'Документ защищён'"));
    run(*other, QStringLiteral("create or alter trigger T_KEEP_DOC for DOC_DELO before delete as begin "
                               "if (old.N_DOC = 'ОСТ-1') then exception E_KEEP_DOC; end"));
    const int caseId = insert(QStringLiteral("REG_POST"), {{"NN", 9201}, {"NARUSHEN", 2}});
    const int first = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"N_DOC", QStringLiteral("УД-1")}});
    const int kept = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"N_DOC", QStringLiteral("ОСТ-1")},
                                                         {"DATA_DOC", QDate(2024, 3, 5)}});
    const int last = insert(QStringLiteral("DOC_DELO"), {{"ID_REG", caseId}, {"N_DOC", QStringLiteral("УД-2")}});

    TfList *window = openList(*main, QStringLiteral("TfSpisok_All_Doc_Delo"));
    ASSERT_NE(window, nullptr);
    TNavigator *nav = window->Nav;
    nav->setCell(G::Where, navRow(nav, "ID_REG"), cond::Equal);
    nav->setCell(G::Values, navRow(nav, "ID_REG"), QString::number(caseId));
    // Filtering on the case id gives exactly its three documents.
    ASSERT_TRUE(nav->Execute());
    Dataset *ds = window->dataset();
    ASSERT_EQ(ds->rowCount(), 3);

    // answered No: nothing is deleted
    dialogs.answer(QMessageBox::No);
    ds->setCurrentRow(rowOf(ds, first));
    // The first popup action is the delete command.
    window->dataPopup()->actions().first()->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{"Удалить документ дела?"});
    EXPECT_EQ(stored(QStringLiteral("select count(*) from DOC_DELO where ID_REG = :R"), {{"R", caseId}}).toInt(), 3);

    dialogs.clear();
    // All three rows are checked, in an order unlike the insert order.
    for (const int id : {last, kept, first})
        window->grid()->rowSelection()->setChecked(rowOf(ds, id), true);
    dialogs.answer(QMessageBox::Yes);
    window->dataPopup()->actions().first()->trigger();
    // Two messages: the confirmation for the selection, then one naming the refused document.
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_EQ(dialogs.texts()[0], QStringLiteral("Удалить выделенные документы?"));
    // The refused document is named by number and by date in dd.MM.yyyy form, and the database's
    // message is included.
    EXPECT_TRUE(dialogs.texts()[1].startsWith(QStringLiteral("Документ не удалён:\n№ ОСТ-1 от 05.03.2024")))
        << dialogs.texts()[1].toStdString();
    EXPECT_TRUE(dialogs.texts()[1].contains(QStringLiteral("Документ защищён")));
    // list(ID) joins the remaining ids; with only the kept one left it reads back as that id.
    EXPECT_EQ(stored(QStringLiteral("select list(ID) from DOC_DELO where ID_REG = :R"), {{"R", caseId}}).toInt(), kept);
    // the list is read again
    ASSERT_EQ(ds->rowCount(), 1);
    EXPECT_EQ(ds->value(0, QStringLiteral("ID")).toInt(), kept);
    run(*other, QStringLiteral("drop trigger T_KEEP_DOC"));
}

} // namespace
