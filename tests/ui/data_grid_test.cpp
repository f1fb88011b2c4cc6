// The shared grid over a real dataset: ticked rows and their keys, sorting
// by titles, incremental search, frozen columns, the column layout kept in
// setup.ini, and the current row shared with the dataset.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "base/ini_file.h"
#include "support/data_module_fixture.h"
#include "support/key_input.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/data_grid.h"
#include "ui/grid_frozen_columns.h"
#include "ui/grid_header.h"
#include "ui/grid_incremental_search.h"
#include "ui/grid_row_header.h"
#include "ui/grid_row_selection.h"

#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;
using zelvar::ui::DataGrid;

namespace {

// Five rows of literal values: two names differ only in letter case.
const char *const kSelect =
    "select cast(10 as integer) ID, cast('Гамма' as varchar(40)) NAME, cast('третья' as varchar(40)) NOTE from RDB$DATABASE "
    "union all select 20, 'альфа', 'первая' from RDB$DATABASE "
    "union all select 30, 'Бета', 'вторая' from RDB$DATABASE "
    "union all select 40, 'Альфа', 'четвертая' from RDB$DATABASE "
    "union all select 50, 'Дельта', 'пятая' from RDB$DATABASE";

// Opens a dataset on five literal rows and shows a 500×300 grid over it with three titled columns.
class DataGridTest : public DataModuleFixture
{
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // The dataset, model and grid are torn down in reverse order: the grid before the model it
        // shows, and the model before its dataset.
        ds = std::make_unique<Dataset>(*dm, QStringLiteral("dGridTest"));
        ds->setSelectSql(QString::fromUtf8(kSelect));
        // Every row is fetched, so rowCount is 5 from the start and sorting and search see every
        // row.
        ds->setFetchAll(true);
        ASSERT_TRUE(ds->open());
        model = std::make_unique<DatasetModel>(ds.get());
        grid = std::make_unique<DataGrid>();
        grid->setObjectName(QStringLiteral("gridTest"));
        grid->setDatasetModel(model.get());
        // Each entry gives the field, its title and its width; 150 here is read back as the column
        // width.
        grid->setColumns({{QStringLiteral("ID"), QStringLiteral("Номер"), 80, true},
                          {QStringLiteral("NAME"), QStringLiteral("Наименование"), 150, true},
                          {QStringLiteral("NOTE"), QStringLiteral("Примечание"), 150, true}});
        grid->resize(500, 300);
        grid->show();
        // Waiting for the window to be exposed makes visualRect, grab and header positions real.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }
    void TearDown() override
    {
        grid.reset();
        model.reset();
        ds.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }

    // Maps a field to its model column, which differs from its visible position once sections
    // move.
    int col(const char *field) const { return grid->columnOf(QString::fromLatin1(field)); }
    // Reads the IDs in the dataset's current row order, which is what sorting changes.
    QList<int> ids() const
    {
        QList<int> r;
        for (int row = 0; row < ds->rowCount(); ++row)
            r << ds->value(row, QStringLiteral("ID")).toInt();
        return r;
    }
    // Looks a row up by its key, so tests still hold after the rows are reordered.
    int rowOf(int id) const { return ds->findRow(QStringLiteral("ID"), id); }
    void clickTitle(int column, Qt::KeyboardModifiers mods = {})
    {
        // Clicks the middle of the section in the header's viewport coordinates, so moved or
        // scrolled sections are hit correctly.
        QHeaderView *h = grid->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, mods,
                          QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
    }
    // The NOTE cell of row is painted in the selection colour.
    bool paintedSelected(int row) const
    {
        // The sampled pixel lies 3 pixels inside the cell's top right corner, clear of its
        // borders.
        const QImage image = grid->viewport()->grab().toImage();
        const QRect r = grid->visualRect(model->index(row, col("NOTE")));
        return image.pixelColor(r.right() - 3, r.top() + 3).rgb() == grid->palette().color(QPalette::Highlight).rgb();
    }
    void clickIndicator(int row)
    {
        // A click on the row header toggles that row's tick.
        QHeaderView *v = grid->verticalHeader();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          QPoint(v->width() / 2, v->sectionViewportPosition(row) + v->sectionSize(row) / 2));
    }

    std::unique_ptr<Dataset> ds;
    std::unique_ptr<DatasetModel> model;
    std::unique_ptr<DataGrid> grid;
};

TEST_F(DataGridTest, ShowsTheWindowsColumnsInItsOrderWithItsTitles)
{
    QHeaderView *h = grid->horizontalHeader();
    int shown = 0;
    for (int c = 0; c < h->count(); ++c)
        shown += h->isSectionHidden(c) ? 0 : 1;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(h->visualIndex(col("NOTE")), 2);
    EXPECT_EQ(model->headerData(col("NAME"), Qt::Horizontal).toString(), QStringLiteral("Наименование"));
    EXPECT_EQ(grid->columnWidth(col("NAME")), 150);
}

TEST_F(DataGridTest, CurrentRowIsSharedWithTheDataset)
{
    ds->setCurrentRow(3);
    EXPECT_EQ(grid->currentIndex().row(), 3);
    grid->setCurrentIndex(model->index(1, col("NOTE")));
    EXPECT_EQ(ds->currentRow(), 1);
    ds->next();
    EXPECT_EQ(grid->currentIndex().row(), 2);
    EXPECT_EQ(grid->currentField(), QStringLiteral("NOTE"));  // the column stays
}

TEST_F(DataGridTest, TickedRowsGiveTheirKeysInTheOrderTicked)
{
    clickIndicator(rowOf(30));
    clickIndicator(rowOf(10));
    // Ctrl+click on a cell ticks its row too
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      grid->visualRect(model->index(rowOf(50), col("NAME"))).center());
    clickIndicator(rowOf(40));
    clickIndicator(rowOf(10));  // a second click unticks
    EXPECT_EQ(grid->selectedKeysText(), QStringLiteral("30/50/40"));
    EXPECT_EQ(grid->selectedKeys(), (QVariantList{30, 50, 40}));
    EXPECT_EQ(grid->targetRows(), (QList<int>{rowOf(30), rowOf(50), rowOf(40)}));
    EXPECT_TRUE(paintedSelected(rowOf(50)));
    EXPECT_FALSE(paintedSelected(rowOf(10)));

    // a new order of the rows keeps the ticks and their order
    grid->sortBy({{QStringLiteral("NAME"), true}});
    EXPECT_EQ(grid->selectedKeysText(), QStringLiteral("30/50/40"));
    EXPECT_EQ(grid->targetRows(), (QList<int>{rowOf(30), rowOf(50), rowOf(40)}));
    EXPECT_TRUE(paintedSelected(rowOf(40)));
    EXPECT_TRUE(paintedSelected(rowOf(30)));
    EXPECT_FALSE(paintedSelected(rowOf(20)));

    // without ticks a command acts on the current row
    grid->rowSelection()->clear();
    ds->setCurrentRow(rowOf(20));
    EXPECT_EQ(grid->targetRows(), QList<int>{rowOf(20)});
    EXPECT_EQ(grid->selectedKeysText(), QString());
}

TEST_F(DataGridTest, TitleClicksSortAndReverseAndCtrlAddsAKey)
{
    struct Step
    {
        const char *field;
        Qt::KeyboardModifiers mods;
        QList<int> order;
        int markers;
    };
    // NAME compares without letter case: "альфа" and "Альфа" tie and keep
    // the order they had.
    const Step steps[] = {
        {"NAME", {}, {20, 40, 30, 10, 50}, 1},
        {"NAME", {}, {50, 10, 30, 20, 40}, 1},
        {"NAME", {}, {20, 40, 30, 10, 50}, 1},
        {"ID", Qt::ControlModifier, {20, 40, 30, 10, 50}, 2},
        {"ID", Qt::ControlModifier, {40, 20, 30, 10, 50}, 2},
        {"NOTE", {}, {30, 20, 50, 10, 40}, 1},
    };
    for (const Step &s : steps) {
        clickTitle(col(s.field), s.mods);
        EXPECT_EQ(ids(), s.order) << s.field;
        EXPECT_EQ(grid->titleHeader()->sortMarkers().size(), s.markers) << s.field;
    }
    // The plain NOTE click leaves a single ascending key.
    EXPECT_EQ(grid->sortKeys().size(), 1);
    EXPECT_EQ(grid->sortKeys().front().column, QStringLiteral("NOTE"));
    EXPECT_FALSE(grid->sortKeys().front().descending);
}

TEST_F(DataGridTest, TypingMovesToTheFirstRowStartingWithTheText)
{
    grid->setFocus();
    grid->setCurrentIndex(model->index(0, col("NAME")));
    struct Step
    {
        QString keys;        // "\x1b" is Esc, "~" a pause longer than the timeout
        int expectedId;
        QString searchText;
    };
    const Step steps[] = {
        {QStringLiteral("А"), 20, QStringLiteral("А")},      // the first of "альфа"/"Альфа"
        {QStringLiteral("л"), 20, QStringLiteral("Ал")},
        {QStringLiteral("ь"), 20, QStringLiteral("Аль")},
        {QStringLiteral("ы"), 20, QStringLiteral("Аль")},    // no row: the text and row stay
        {QStringLiteral("\x1b"), 20, QString()},
        {QStringLiteral("д"), 50, QStringLiteral("д")},
        {QStringLiteral("~б"), 30, QStringLiteral("б")},
        {QStringLiteral("е"), 30, QStringLiteral("бе")},
    };
    for (const Step &s : steps) {
        // Each character is one step: \x1b and ~ are markers, not typed text.
        for (const QChar c : s.keys) {
            if (c == QLatin1Char('\x1b'))
                QTest::keyClick(grid.get(), Qt::Key_Escape);
            else if (c == QLatin1Char('~'))
                QTest::qWait(ui::GridIncrementalSearch::kDefaultTimeoutMs + 300);
            else
                typeText(grid.get(), QString(c));
        }
        EXPECT_EQ(ds->value(QStringLiteral("ID")).toInt(), s.expectedId) << s.keys.toStdString();
        EXPECT_EQ(grid->incrementalSearch()->text(), s.searchText) << s.keys.toStdString();
        // The search never moves off the NAME column.
        EXPECT_EQ(grid->currentField(), QStringLiteral("NAME"));
    }
}

TEST_F(DataGridTest, FrozenColumnsStayWhenTheGridScrollsSideways)
{
    grid->setColumns({{QStringLiteral("ID"), QString(), 120, true},
                      {QStringLiteral("NAME"), QString(), 260, true},
                      {QStringLiteral("NOTE"), QString(), 260, true}});
    grid->setFrozenColumns(1);
    grid->resize(360, 250);
    QCoreApplication::processEvents();
    ui::GridFrozenColumns *frozen = grid->frozen();
    ASSERT_TRUE(frozen->isActive());
    ASSERT_EQ(frozen->columns(), QList<int>{col("ID")});
    QTableView *overlay = frozen->view();
    ASSERT_TRUE(overlay && overlay->isVisible());
    EXPECT_EQ(overlay->width(), 120);
    const QPoint overlayPos = overlay->pos();

    QScrollBar *bar = grid->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_LT(grid->columnViewportPosition(col("ID")), 0);  // the grid's own copy scrolled away
    EXPECT_EQ(overlay->pos(), overlayPos);                   // the frozen one did not
    EXPECT_FALSE(overlay->isColumnHidden(col("ID")));
    EXPECT_TRUE(overlay->isColumnHidden(col("NAME")));

    // a cell that scrolls into view is never left under the frozen part
    grid->setCurrentIndex(model->index(2, col("NAME")));
    // A cell made current is scrolled so it starts at or beyond the frozen part's right edge.
    EXPECT_GE(grid->columnViewportPosition(col("NAME")), frozen->width());
    // and rows scroll together
    grid->resize(360, 90);
    QCoreApplication::processEvents();
    grid->setCurrentIndex(model->index(4, col("NAME")));
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(overlay->verticalScrollBar()->value(), grid->verticalScrollBar()->value());

    // a double-click on a frozen cell is the grid's double-click (a list opens its row)
    QModelIndex opened;
    QObject::connect(grid.get(), &QAbstractItemView::doubleClicked, grid.get(), [&](const QModelIndex &index) { opened = index; });
    const QModelIndex cell = model->index(4, col("ID"));
    const QPoint at = overlay->visualRect(cell).center();
    // A single click comes first, as in a real double-click; the overlay passes it on as the
    // grid's doubleClicked with the same model index.
    QTest::mouseClick(overlay->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(overlay->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(opened, cell);
}

TEST_F(DataGridTest, RowsAndTitlesOfSeveralLines)
{
    // Two row lines give a row height between 2 and 3 line spacings; three title lines give a
    // header at least 3 lines high, with word wrap turned on.
    grid->setRowLines(2);
    grid->setTitleLines(3);
    const int line = grid->fontMetrics().lineSpacing();
    EXPECT_GE(grid->rowHeight(0), 2 * line);
    EXPECT_LT(grid->rowHeight(0), 3 * line);
    EXPECT_GE(grid->horizontalHeader()->height(), 3 * line);
    EXPECT_TRUE(grid->wordWrap());
}

TEST_F(DataGridTest, ColumnWidthsAndOrderSurviveSaveAndLoad)
{
    QHeaderView *h = grid->horizontalHeader();
    grid->setColumnWidth(col("ID"), 111);
    grid->setColumnWidth(col("NAME"), 222);
    grid->setColumnWidth(col("NOTE"), 133);
    h->moveSection(h->visualIndex(col("NOTE")), h->visualIndex(col("NAME")));  // NOTE before NAME

    const QString path = tempFolder() + QStringLiteral("/grid_layout.ini");
    {
        // The inner scope saves the file before it is read back by path.
        IniFile ini(path);
        grid->saveLayout(ini, QStringLiteral("TfTest"));
        ASSERT_TRUE(ini.save());
    }
    EXPECT_EQ(IniFile(path).value(QStringLiteral("TfTest"), QStringLiteral("gridTest.Columns")),
              QStringLiteral("ID:111,NOTE:133,NAME:222"));

    // A fresh grid with the same object name and model gets back both the widths and the order;
    // col still applies because the model is shared.
    DataGrid again;
    again.setObjectName(QStringLiteral("gridTest"));
    again.setDatasetModel(model.get());
    again.setColumns({{QStringLiteral("ID"), QString(), 80, true},
                      {QStringLiteral("NAME"), QString(), 150, true},
                      {QStringLiteral("NOTE"), QString(), 150, true}});
    again.restoreLayout(IniFile(path), QStringLiteral("TfTest"));
    QHeaderView *h2 = again.horizontalHeader();
    EXPECT_EQ(again.columnWidth(col("ID")), 111);
    EXPECT_EQ(again.columnWidth(col("NAME")), 222);
    EXPECT_EQ(again.columnWidth(col("NOTE")), 133);
    EXPECT_EQ(h2->visualIndex(col("ID")), 0);
    EXPECT_EQ(h2->visualIndex(col("NOTE")), 1);
    EXPECT_EQ(h2->visualIndex(col("NAME")), 2);

    // the layout is applied again when the fields become known
    ds->close();
    DataGrid early;
    early.setObjectName(QStringLiteral("gridTest"));
    early.setDatasetModel(model.get());
    early.setColumns({{QStringLiteral("ID"), QString(), 80, true}, {QStringLiteral("NAME"), QString(), 150, true}});
    early.restoreLayout(IniFile(path), QStringLiteral("TfTest"));
    ASSERT_TRUE(ds->open());
    EXPECT_EQ(early.columnWidth(col("NAME")), 222);
    EXPECT_TRUE(early.isColumnHidden(col("NOTE")));  // the window no longer shows it
}

} // namespace

TEST_F(DataGridTest, APrintFitsThePageWidthInTheSamePagesAtAnyResolution)
{
    ui::DataGrid::PrintTexts texts{QStringLiteral("Заголовок"), QStringLiteral("Подвал"), QStringLiteral("До"), QStringLiteral("После")};
    for (const int dpi : {300, 600, 1200}) {
        SCOPED_TRACE(dpi);
        QPdfWriter pdf(tempFolder() + QStringLiteral("/grid-%1.pdf").arg(dpi));
        pdf.setResolution(dpi);
        EXPECT_EQ(grid->print(&pdf, texts), 1);  // five rows fit one page
    }

    // Many rows take as many pages as they need, not more.
    ds->close();
    // A recursive query makes 300 rows; all are fetched before printing so every row is counted.
    ds->setSelectSql(QStringLiteral("with recursive n (i) as (select 1 from RDB$DATABASE union all select i + 1 from n where i < 300) "
                                    "select i ID, 'Строка ' || i NAME, 'примечание' NOTE from n"));
    ASSERT_TRUE(ds->open());
    ds->fetchAll();
    QPdfWriter pdf(tempFolder() + QStringLiteral("/grid-long.pdf"));
    pdf.setResolution(1200);
    const int pages = grid->print(&pdf, texts);
    EXPECT_GE(pages, 3);
    EXPECT_LE(pages, 12);
}

TEST_F(DataGridTest, WidthsInCharactersHoldDigitsAndCyrillicAndDatesAreWhole)
{
    const QFontMetrics fm(grid->font());
    for (const int n : {2, 10, 30}) {
        SCOPED_TRACE(n);
        const int width = grid->widthForCharacters(n);
        EXPECT_GT(width, fm.horizontalAdvance(QString(n, QLatin1Char('0'))));
        EXPECT_GT(width, fm.horizontalAdvance(QStringLiteral("отдел полиции по г. Тамбову").left(n)));
        EXPECT_EQ(grid->charactersForWidth(width), n);  // kept and read back alike
    }

    Dataset dated(*dm, QStringLiteral("dGridDates"));
    dated.setSelectSql(QStringLiteral("select cast('2025-12-02' as date) D, cast('2025-12-02 10:00' as timestamp) T, "
                                      "cast('Управление Министерства внутренних дел' as varchar(60)) NAME from RDB$DATABASE"));
    ASSERT_TRUE(dated.open());
    DatasetModel datedModel(&dated);
    grid->setDatasetModel(&datedModel);
    grid->setColumns({{QStringLiteral("D"), QStringLiteral("Дата"), 20, true},
                      {QStringLiteral("T"), QStringLiteral("Дата и время"), 20, true},
                      {QStringLiteral("NAME"), QStringLiteral("Наименование органа внутренних дел"), 40, true}});
    QCoreApplication::processEvents();
    // Date and timestamp columns set to 20 must still fit a full date plus 4 pixels.
    for (const char *field : {"D", "T"}) {
        const int c = grid->columnOf(QString::fromLatin1(field));
        EXPECT_GE(grid->columnWidth(c), fm.horizontalAdvance(QStringLiteral("02.12.2025")) + 4) << field;
    }
    // A title wider than its column wraps over more lines instead of being cut.
    const int line = grid->horizontalHeader()->fontMetrics().lineSpacing();
    // The long NAME title wraps to at least 3 lines while its column is narrow, and to fewer once
    // the column is 600 pixels wide.
    EXPECT_GE(grid->horizontalHeader()->sizeHint().height(), 3 * line);
    grid->setColumnWidth(grid->columnOf(QStringLiteral("NAME")), 600);
    QCoreApplication::processEvents();
    EXPECT_LT(grid->horizontalHeader()->sizeHint().height(), 3 * line);
    // The dated dataset and model are locals, destroyed at the end of this test, so the grid is
    // pointed back at the fixture model before that happens.
    grid->setDatasetModel(model.get());
}
