// The parameters window over the real PARAMS table: only values of
// editable parameters change, and they are committed at once; the look of
// the grid (frozen columns, lines, status colours) and its navigator.
#include "ui/dialog_prompts.h"
#include "app/form_storage.h"
#include "app/tf_params.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "base/ini_file.h"
#include "support/data_module_fixture.h"
#include "support/key_input.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/data_grid.h"
#include "ui/grid_frozen_columns.h"
#include "ui/record_navigator.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// The fixture opens TfParams as an Ordinary window, waits until it is exposed and makes it the
// active window so key clicks reach it. It keeps the grid and the dParams dataset for the tests.
class TfParamsTest : public DataModuleFixture
{
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        window = std::make_unique<TfParams>(TfFormStyle::Mode::Ordinary);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        grid = window->grid();
        params = dm->dataset(QStringLiteral("dParams"));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window is destroyed first, then the data module, and only after that the base
        // fixture is torn down.
        window.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }

    // Returns the dataset row whose NAME matches; the tests check it is at least 0 before using
    // it.
    int rowOf(const char *name) const { return params->findRow(QStringLiteral("NAME"), QString::fromLatin1(name)); }
    // The value is read through the other attachment, so it shows only what has been committed.
    QString stored(const char *name)
    {
        return scalar(*other, QStringLiteral("select VALUE_PARAM from PARAMS where NAME = :N"),
                      {{"N", QString::fromLatin1(name)}}).toString();
    }
    QModelIndex cell(int row, const char *field) const
    {
        return grid->model()->index(row, grid->columnOf(QString::fromLatin1(field)));
    }
    // Opens the editor of the value cell of row and types text over it.
    QLineEdit *typeValue(int row, const QString &text)
    {
        grid->setFocus();
        grid->setCurrentIndex(cell(row, "VALUE_PARAM"));
        QTest::keyClick(grid, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!editor)
            return nullptr;
        editor->selectAll();
        typeText(editor, text);
        return editor;
    }

    std::unique_ptr<TfParams> window;
    ui::DataGrid *grid = nullptr;
    Dataset *params = nullptr;
};

TEST_F(TfParamsTest, ShowsTheThreeColumnsWithTwoFrozenAndTheNavigatorHints)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Параметры программы"));
    const QStringList titles{QStringLiteral("Статус параметра"), QStringLiteral("Наименование параметра"),
                             QStringLiteral("Значение")};
    QStringList shown;
    QHeaderView *h = grid->horizontalHeader();
    // Sections are walked in visual order, skipping hidden ones, so the titles come out in the
    // order shown.
    for (int v = 0; v < h->count(); ++v)
        if (!h->isSectionHidden(h->logicalIndex(v)))
            shown << grid->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
    EXPECT_EQ(shown, titles);
    EXPECT_EQ(grid->frozen()->columns(),
              (QList<int>{grid->columnOf(QStringLiteral("Status_Edit")), grid->columnOf(QStringLiteral("DESCRIPTION"))}));
    EXPECT_EQ(grid->rowLines(), 2);
    EXPECT_EQ(grid->titleLines(), 3);
    EXPECT_EQ(rowOf("Ver_DB") >= 0, true);

    QStringList hints;
    for (QAction *a : window->toolBar()->actions())
        hints << a->toolTip();
    EXPECT_EQ(hints, (QStringList{QStringLiteral("в начало"), QStringLiteral("предыдущий документ"),
                                  QStringLiteral("следующий документ"), QStringLiteral("посл. документ"),
                                  QStringLiteral("обновить")}));
    EXPECT_EQ(grid->currentField(), QStringLiteral("VALUE_PARAM"));

    // the calculated status sorts like any column
    QHeaderView *frozenTitles = grid->frozen()->view()->horizontalHeader();
    const int status = grid->columnOf(QStringLiteral("Status_Edit"));
    QTest::mouseClick(frozenTitles->viewport(), Qt::LeftButton, {},
                      QPoint(frozenTitles->sectionViewportPosition(status) + 10, frozenTitles->height() / 2));
    ASSERT_EQ(grid->sortKeys().size(), 1);
    EXPECT_EQ(grid->sortKeys().front().column.toUpper(), QStringLiteral("STATUS_EDIT"));
    const int description = grid->columnOf(QStringLiteral("DESCRIPTION"));
    QTest::mouseClick(frozenTitles->viewport(), Qt::LeftButton, {},
                      QPoint(frozenTitles->sectionViewportPosition(description) + 10, frozenTitles->height() / 2));
    ASSERT_EQ(grid->sortKeys().size(), 1);
    EXPECT_EQ(grid->sortKeys().front().column, QStringLiteral("DESCRIPTION"));
    // The dataset's sort is cleared so the rows return to their default order.
    params->setSort({});
}

// For each of six ways of leaving the editor after typing 9.9.9 into the fixed Ver_DB value, the
// checks are the same. The dataset must be back in Browse, and both the row and the committed
// value must still read 2.3.0. Closing is the last way tried, and that round destroys the window.
TEST_F(TfParamsTest, AFixedParameterIsNeverChanged)
{
    enum class Leave { Enter, KeyDown, ClickOtherRow, Navigator, Escape, CloseWindow };
    const std::pair<Leave, const char *> ways[] = {
        {Leave::Enter, "Enter"},       {Leave::KeyDown, "Down"},   {Leave::ClickOtherRow, "click"},
        {Leave::Navigator, "navigator"}, {Leave::Escape, "Esc"}, {Leave::CloseWindow, "close"},
    };
    for (const auto &[way, name] : ways) {
        SCOPED_TRACE(name);
        if (!window) {
            window = std::make_unique<TfParams>(TfFormStyle::Mode::Ordinary);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            QApplication::setActiveWindow(window.get());
            grid = window->grid();
        }
        const int row = rowOf("Ver_DB");
        ASSERT_GE(row, 0);
        // Ver_DB is not editable, yet F2 still opens an editor for typing.
        ASSERT_FALSE(window->isEditable(row));
        QLineEdit *editor = typeValue(row, QStringLiteral("9.9.9"));
        ASSERT_TRUE(editor);
        switch (way) {
        case Leave::Enter:
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        case Leave::KeyDown:
            QTest::keyClick(editor, Qt::Key_Down);
            break;
        case Leave::ClickOtherRow:
            // The click lands on the centre of the value cell one row below.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(cell(row + 1, "VALUE_PARAM")).center());
            break;
        case Leave::Navigator:
            window->navigator()->action(ui::RecordNavigator::Next)->trigger();
            break;
        case Leave::Escape:
            QTest::keyClick(editor, Qt::Key_Escape);
            break;
        case Leave::CloseWindow:
            window->close();
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(params->state(), Dataset::State::Browse);
        EXPECT_EQ(params->value(row, QStringLiteral("VALUE_PARAM")).toString(), QStringLiteral("2.3.0"));
        EXPECT_EQ(stored("Ver_DB"), QStringLiteral("2.3.0"));
        if (way == Leave::Enter) {
            EXPECT_EQ(params->currentRow(), row);  // no move for a cancelled edit
            EXPECT_EQ(grid->currentField(), QStringLiteral("VALUE_PARAM"));
        }
        // The closed window is destroyed here, and TearDown then resets an empty pointer.
        if (way == Leave::CloseWindow)
            window.reset();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(TfParamsTest, EnterWritesAnEditableValueCommitsItAndMovesOn)
{
    // Enter on the editable Gorod row must commit the value at once. The other attachment sees it,
    // and no write transaction stays open. Enter also moves the current row one down while keeping
    // the value column.
    const int row = rowOf("Gorod");
    ASSERT_TRUE(window->isEditable(row));
    QLineEdit *editor = typeValue(row, QStringLiteral("Краснодар"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(params->state(), Dataset::State::Browse);
    EXPECT_EQ(stored("Gorod"), QStringLiteral("Краснодар"));  // seen by another attachment
    EXPECT_FALSE(dm->writeTransaction().isActive());
    EXPECT_EQ(params->currentRow(), row + 1);
    EXPECT_EQ(grid->currentIndex().row(), row + 1);
    EXPECT_EQ(grid->currentField(), QStringLiteral("VALUE_PARAM"));

    // leaving an editable row another way posts as well
    editor = typeValue(row, QStringLiteral("Сочи"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored("Gorod"), QStringLiteral("Сочи"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(TfParamsTest, AValueLongerThanItsColumnIsRefusedNamingItAndKeptForMending)
{
    const int row = rowOf("Gorod");
    const QString before = stored("Gorod");
    // 130 copies of one Cyrillic letter. Five are typed, then setText puts in the whole text at
    // once as a paste would.
    const QString longText = QString(130, QChar(0x0436));  // 130 of VARCHAR(120)
    QLineEdit *editor = typeValue(row, longText.left(5));
    ASSERT_TRUE(editor);
    editor->setText(longText);  // as pasted
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Слишком длинный текст в поле «Значение»: 130 знаков, допускается не более 120."));
    EXPECT_EQ(stored("Gorod"), before);
    EXPECT_NE(params->value(row, QStringLiteral("VALUE_PARAM")).toString(), longText);
    // the cell is open again with what was typed
    auto *again = qobject_cast<QLineEdit *>(grid->indexWidget(cell(row, "VALUE_PARAM")));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(), longText);
    again->setText(QStringLiteral("Тамбов"));
    QTest::keyClick(again, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(stored("Gorod"), QStringLiteral("Тамбов"));
}

TEST_F(TfParamsTest, EnteringTheDescriptionMovesOnToTheValue)
{
    grid->setFocus();
    // Making DESCRIPTION current moves the current field to VALUE_PARAM in the same row 3.
    grid->setCurrentIndex(cell(3, "DESCRIPTION"));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentField(), QStringLiteral("VALUE_PARAM"));
    EXPECT_EQ(grid->currentIndex().row(), 3);
    // neither the description nor the status can be edited
    grid->edit(cell(3, "DESCRIPTION"));
    EXPECT_FALSE(grid->isEditing());
    grid->edit(cell(3, "Status_Edit"));
    EXPECT_FALSE(grid->isEditing());
    grid->edit(cell(3, "VALUE_PARAM"));
    EXPECT_TRUE(grid->isEditing());
}

TEST_F(TfParamsTest, StatusCellsAreTealWhenEditableAndLightWhenFixed)
{
    grid->clearFocus();
    QTableView *frozen = grid->frozen()->view();
    ASSERT_TRUE(frozen);
    // The frozen view is grabbed as an image. Each colour is sampled 2 px inside the top left of
    // the status cell, away from the text. An editable row must be teal (0, 128, 128), and a fixed
    // row the palette's Midlight.
    const QImage image = frozen->viewport()->grab().toImage();
    auto colourAt = [&](int row) {
        const QRect r = frozen->visualRect(cell(row, "Status_Edit"));
        return image.pixelColor(r.left() + 2, r.top() + 2).rgb();  // clear of the text
    };
    EXPECT_EQ(colourAt(rowOf("Gorod")), qRgb(0x00, 0x80, 0x80));
    EXPECT_EQ(colourAt(rowOf("Ver_DB")), frozen->palette().color(QPalette::Midlight).rgb());
}

TEST_F(TfParamsTest, NavigatorMovesTheGridAndTheGridLayoutIsKept)
{
    // Last goes to the final row and disables Next. First goes to row 0 and disables Prior. Next
    // and then Refresh must both leave the current row at 1.
    window->navigator()->action(ui::RecordNavigator::Last)->trigger();
    EXPECT_EQ(grid->currentIndex().row(), params->rowCount() - 1);
    EXPECT_FALSE(window->navigator()->action(ui::RecordNavigator::Next)->isEnabled());
    window->navigator()->action(ui::RecordNavigator::First)->trigger();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_FALSE(window->navigator()->action(ui::RecordNavigator::Prior)->isEnabled());
    window->navigator()->action(ui::RecordNavigator::Next)->trigger();
    EXPECT_EQ(params->currentRow(), 1);
    window->navigator()->action(ui::RecordNavigator::Refresh)->trigger();
    EXPECT_EQ(params->currentRow(), 1);

    const int value = grid->columnOf(QStringLiteral("VALUE_PARAM"));
    // The width is stored on close in the TfParams section under gridParams.Columns as
    // VALUE_PARAM:345. A new window built afterwards must read it back.
    grid->setColumnWidth(value, 345);
    window->close();
    window.reset();
    EXPECT_TRUE(IniFile(FormStorage::iniPath())
                    .value(QStringLiteral("TfParams"), QStringLiteral("gridParams.Columns"))
                    .contains(QStringLiteral("VALUE_PARAM:345")));
    TfParams again(TfFormStyle::Mode::Ordinary);
    EXPECT_EQ(again.grid()->columnWidth(value), 345);
}

} // namespace
