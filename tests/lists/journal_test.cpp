// The journal of printed documents: its two corrections over ticked rows
// and over the current row, the marks of each row's own document, a case
// the case file does not hold, and the colours of the printed mark.
#include "app/tf_main.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "lists/case_colours.h"
#include "lists/journal_corrections.h"
#include "lists/list_description.h"
#include "lists/list_windows.h"
#include "lists/tf_list.h"
#include "support/data_module_fixture.h"
#include "support/test_database.h"
#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::lists;
using namespace zelvar::test;

namespace {

const QColor kLime(0x00, 0xFF, 0x00), kRed(0xFF, 0x00, 0x00);

// Calls journalCellColour directly, without a window. For each field and value it checks whether a
// colouring comes back at all, and when one does, that its fill matches, its text is empty and
// keepText is false.
TEST(JournalColours, OnlyThePrintedMarkIsColoured)
{
    // One table row: the column name, the cell value and the expected fill, where nullopt means
    // journalCellColour must return no colouring at all.
    struct Case
    {
        const char *field;
        QVariant value;
        std::optional<QColor> fill;
    };
    // A null value, an empty string and 0 on the printed mark all give red, and 1 as a number or
    // as the text "1" gives lime. The value 2, and any other field even with 0 or null, give
    // nothing, so only the printed-mark column is ever coloured.
    const Case table[] = {
        {"PR_PRINT_POST", QVariant(), kRed},
        {"PR_PRINT_POST", QString(), kRed},
        {"PR_PRINT_POST", 0, kRed},
        {"PR_PRINT_POST", 1, kLime},
        {"PR_PRINT_POST", QStringLiteral("1"), kLime},
        {"PR_PRINT_POST", 2, std::nullopt},
        {"NN", 0, std::nullopt},
        {"POST_DOC", QVariant(), std::nullopt},
    };
    for (const Case &c : table) {
        // Labels any failure with the field and the value; a null QVariant prints as nothing after
        // " = ".
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        const auto got = journalCellColour(QString::fromLatin1(c.field), c.value);
        // ASSERT rather than EXPECT, so that a mismatch stops this row before got is dereferenced
        // below.
        ASSERT_EQ(got.has_value(), c.fill.has_value());
        if (got) {
            EXPECT_EQ(got->fill, *c.fill);
            EXPECT_TRUE(got->text.isEmpty());
            EXPECT_FALSE(got->keepText);
        }
    }
}

// journalMarkField maps a document name, as the journal shows it, to the REG_POST columns of its
// created and printed marks.
TEST(JournalColours, EachDocumentHasItsOwnMarks)
{
    struct Case
    {
        const char *document, *created, *printed;
    };
    // Five known documents come first, then three that must give empty names: a lowercase first
    // letter, a trailing space and the empty string. So the match is exact and case-sensitive.
    const Case table[] = {
        {"Постановление", "PR_DOC_POST", "PR_PRINT_POST"},
        {"Извещение о вызове на комиссию", "PR_DOC_OPRED_IZV", "PR_PRINT_OPRED_IZV"},
        {"Сопроводительное письмо в ССП", "PR_DOC_SSP", "PR_PRINT_DOC_SSP"},
        {"Извещение и квитанция", "PR_IZV_KVIT", "PR_PRINT_IZV_KVIT"},
        {"Протокол рассмотрения дела", "PR_DOC_PROT_RASS", "PR_PRINT_PROT_RASS"},
        {"постановление", "", ""},
        {"Постановление ", "", ""},
        {"", "", ""},
    };
    for (const Case &c : table) {
        // The document names are UTF-8 literals and go through fromUtf8; the expected field names
        // are ASCII and use fromLatin1.
        const QString document = QString::fromUtf8(c.document);
        EXPECT_EQ(journalMarkField(document, JournalMark::Created), QString::fromLatin1(c.created)) << c.document;
        EXPECT_EQ(journalMarkField(document, JournalMark::Printed), QString::fromLatin1(c.printed)) << c.document;
    }
}

// Three cases, the first with two documents in the journal; the third is
// written after the case file was read, so the case file does not hold it.
class JournalTest : public DataModuleFixture
{
protected:
    // The order is what the tests rely on. Cases 9401 and 9402 are written before the case file is
    // opened or refreshed, and 9403 after it, so the case file holds the first two while the
    // journal, opened last, lists all three.
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        main = std::make_unique<TfMain>();
        main->resize(1400, 900);
        main->SetParam_Query();
        main->show();
        // Removes rows left by an earlier run through the second connection, so the inserts with
        // the same NN values do not pile up as duplicate cases.
        run(*other, QStringLiteral("delete from REG_POST where NN between 9401 and 9403"));
        // The first case has two documents marked both created and printed, so it gives two
        // journal rows. The second case has one document and gives one row.
        first = insert(QStringLiteral("REG_POST"), {{"NN", 9401}, {"NARUSHEN", 2}, {"PR_DOC_POST", 1}, {"PR_PRINT_POST", 1},
                                                    {"PR_DOC_PROT_RASS", 1}, {"PR_PRINT_PROT_RASS", 1}});
        second = insert(QStringLiteral("REG_POST"), {{"NN", 9402}, {"NARUSHEN", 0}, {"PR_IZV_KVIT", 1}, {"PR_PRINT_IZV_KVIT", 1}});
        Dataset &caseFile = ds(QStringLiteral("dSpisok_Reg_Post"));
        // Caps the case file at the data module's record limit. refresh is used when the dataset
        // is already open, so that either way it reads the two rows just inserted.
        caseFile.setParam(QStringLiteral("CNT_GRID"), dm->RecordLimit());
        ASSERT_TRUE(caseFile.isOpen() ? caseFile.refresh() : caseFile.open());
        // Written after the case file was read, so this case shows in the journal but not in the
        // case file.
        outside = insert(QStringLiteral("REG_POST"), {{"NN", 9403}, {"NARUSHEN", 1}, {"PR_DOC_POST", 1}, {"PR_PRINT_POST", 1}});
        window = openList(*main, QStringLiteral("TfJournal_Post"));
        ASSERT_NE(window, nullptr);
        journal = window->dataset();
        // The window must work on the data module's own journal dataset, so that the reset counter
        // below sees every reread a command causes.
        ASSERT_EQ(journal, dm->dataset(QStringLiteral("dJournal_Post")));
        // Counts each move from closed to open, as seen on the reset signal. Because wasOpen
        // starts true, the already open journal is not counted, and opens ends up as the number of
        // rereads a correction made.
        QObject::connect(journal, &Dataset::reset, journal, [this] {
            if (journal->isOpen() && !wasOpen)
                ++opens;
            wasOpen = journal->isOpen();
        });
    }
    // The main window and its list windows are destroyed before the data module whose datasets
    // they show; the fixture's own teardown runs last.
    void TearDown() override
    {
        main.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }
    // Searches the journal linearly for the row of a case and document. It returns -1 when there
    // is none, which the tests use to check that a row was taken out.
    int rowOf(int caseId, const char *document) const
    {
        for (int r = 0; r < journal->rowCount(); ++r)
            if (journal->value(r, QStringLiteral("ID")).toInt() == caseId
                && journal->value(r, QStringLiteral("POST_DOC")).toString() == QString::fromUtf8(document))
                return r;
        return -1;
    }
    // Reads a mark straight from REG_POST by ID through the fixture's stored helper, so the checks
    // see the database rather than the journal's loaded rows.
    QVariant mark(int caseId, const char *field)
    {
        return stored(QStringLiteral("select %1 from REG_POST where ID = :ID").arg(QString::fromLatin1(field)), {{"ID", caseId}});
    }
    // Ticks rows by case and document rather than by index, so the tests do not depend on the
    // journal's row order; ASSERT_GE stops at once on a row that is missing.
    void tick(std::initializer_list<std::pair<int, const char *>> rows)
    {
        for (const auto &[caseId, document] : rows) {
            const int row = rowOf(caseId, document);
            ASSERT_GE(row, 0) << document;
            window->grid()->rowSelection()->setChecked(row, true);
        }
    }
    // Finds a popup command by its object name, such as actTakeOut or actClearPrinted, and fires
    // it as a menu choice would.
    void trigger(const char *command)
    {
        QAction *action = window->dataPopup()->findChild<QAction *>(QString::fromLatin1(command));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    std::unique_ptr<TfMain> main;
    TfList *window = nullptr;
    Dataset *journal = nullptr;
    // The IDs insert returned for the three cases, used both to find journal rows and to read
    // marks back.
    int first = 0, second = 0, outside = 0;
    int opens = 0;
    // Starts true so that the first reset of the already open journal is not counted as an open.
    bool wasOpen = true;
};

// Checks the title, the popup captions in order (a separator shows as "-"), that a second openList
// of the same name returns the same window, and that the first case's second document is listed.
TEST_F(JournalTest, TheWindowCarriesItsTwoCommandsAndKeepsItsSetting)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Журнал постановлений к протоколам об административных правонарушениях"));
    QStringList captions;
    for (QAction *a : window->dataPopup()->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{"Удалить признак печати", "-", "Удалить документ из журнала"}));
    EXPECT_EQ(openList(*main, QStringLiteral("TfJournal_Post")), window);
    EXPECT_GE(rowOf(first, "Протокол рассмотрения дела"), 0);
}

// Ticked rows: the question names all three, the case outside the case
// file is passed over without a word, the others lose their created mark
// (only that of the ticked document) and the journal is read once.
TEST_F(JournalTest, TakingTickedDocumentsOutPassesOverACaseTheCaseFileLacks)
{
    tick({{first, "Постановление"}, {outside, "Постановление"}, {second, "Извещение и квитанция"}});
    // Three ticked rows, one of them for the case the case file does not hold.
    EXPECT_EQ(window->grid()->rowSelection()->count(), 3);
    dialogs.answer(QMessageBox::Yes);
    trigger("actTakeOut");
    // The question counts all three ticked rows even though one is then skipped; no warning
    // follows for it.
    EXPECT_EQ(dialogs.texts(), QStringList{"Удалить 3 записей из журнала?"});
    EXPECT_TRUE(mark(first, "PR_DOC_POST").isNull());
    EXPECT_TRUE(mark(second, "PR_IZV_KVIT").isNull());
    // The case outside the case file keeps its created mark.
    EXPECT_EQ(mark(outside, "PR_DOC_POST").toInt(), 1);
    // Only the created mark of the ticked document is cleared: the same case's protocol mark and
    // its printed decision mark stay 1.
    EXPECT_EQ(mark(first, "PR_DOC_PROT_RASS").toInt(), 1);
    EXPECT_EQ(mark(first, "PR_PRINT_POST").toInt(), 1);
    // The journal is reread once for the whole batch, and the reread drops the decision row of the
    // first case while its protocol row stays.
    EXPECT_EQ(opens, 1);
    EXPECT_LT(rowOf(first, "Постановление"), 0);
    EXPECT_GE(rowOf(first, "Протокол рассмотрения дела"), 0);
    EXPECT_GE(rowOf(outside, "Постановление"), 0);
    EXPECT_TRUE(window->grid()->rowSelection()->isEmpty());
}

// Two documents of the same case ticked: each loses its own printed mark.
TEST_F(JournalTest, ClearingPrintedMarksClearsEachRowsOwnDocument)
{
    tick({{first, "Протокол рассмотрения дела"}, {first, "Постановление"}});
    ASSERT_EQ(window->grid()->rowSelection()->count(), 2);
    dialogs.answer(QMessageBox::Yes);
    trigger("actClearPrinted");
    EXPECT_EQ(dialogs.texts(), QStringList{"Удалить признак печати 2 записей из журнала?"});
    EXPECT_TRUE(mark(first, "PR_PRINT_PROT_RASS").isNull());
    EXPECT_TRUE(mark(first, "PR_PRINT_POST").isNull());
    EXPECT_EQ(mark(first, "PR_DOC_POST").toInt(), 1);
    EXPECT_EQ(mark(first, "PR_DOC_PROT_RASS").toInt(), 1);
    // The second case, which was not ticked, keeps its printed mark.
    EXPECT_EQ(mark(second, "PR_PRINT_IZV_KVIT").toInt(), 1);
    EXPECT_EQ(opens, 1);
    const int row = rowOf(first, "Постановление");
    ASSERT_GE(row, 0);
    // After the reread, the journal row itself shows the cleared printed mark as null.
    EXPECT_TRUE(journal->value(row, QStringLiteral("PR_PRINT_POST")).isNull());
}

// Without ticks the current row: No changes nothing; a case outside the
// case file is named and nothing is read again; a case inside is corrected.
TEST_F(JournalTest, TheCurrentRowIsCorrectedAfterTheQuestion)
{
    journal->setCurrentRow(rowOf(second, "Извещение и квитанция"));
    // Answering No leaves everything as it was: the question is shown once and the mark stays 1.
    dialogs.answer(QMessageBox::No);
    trigger("actClearPrinted");
    EXPECT_EQ(dialogs.texts(), QStringList{"Удалить признак печати?"});
    EXPECT_EQ(mark(second, "PR_PRINT_IZV_KVIT").toInt(), 1);

    dialogs.clear();
    journal->setCurrentRow(rowOf(outside, "Постановление"));
    dialogs.answer(QMessageBox::Yes);
    trigger("actTakeOut");
    // For the case outside the case file, the question is followed by a warning and nothing is
    // written. opens staying 0 shows the journal was not read again.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Удалить документ из журнала?", "протокол не найден в картотеке!"}));
    EXPECT_EQ(dialogs.shown().last().icon, ui::Dialogs::Icon::Warning);
    EXPECT_EQ(mark(outside, "PR_DOC_POST").toInt(), 1);
    EXPECT_EQ(opens, 0);

    dialogs.clear();
    // Back on a case the case file holds: clearing the printed mark leaves its created mark, and
    // the journal is read once.
    journal->setCurrentRow(rowOf(second, "Извещение и квитанция"));
    dialogs.answer(QMessageBox::Yes);
    trigger("actClearPrinted");
    EXPECT_EQ(dialogs.texts(), QStringList{"Удалить признак печати?"});
    EXPECT_TRUE(mark(second, "PR_PRINT_IZV_KVIT").isNull());
    EXPECT_EQ(mark(second, "PR_IZV_KVIT").toInt(), 1);
    EXPECT_EQ(opens, 1);
}

// The printed mark's cells as drawn: red for 0 and empty, lime for 1,
// the grid's own drawing for 2.
TEST_F(JournalTest, ThePrintedMarkIsDrawnInItsColours)
{
    // Through the other connection, sets the first case's protocol printed mark to 0 and the
    // second case's notice printed mark to null. The close and open that follow make the grid show
    // the new values.
    run(*other, QStringLiteral("update REG_POST set PR_PRINT_PROT_RASS = 0, PR_PRINT_IZV_KVIT = null where ID in (%1, %2)")
                    .arg(first)
                    .arg(second));
    // The value 2 on the outside case's decision is the one value that gets no colour.
    run(*other, QStringLiteral("update REG_POST set PR_PRINT_POST = 2 where ID = %1").arg(outside));
    journal->close();
    journal->open();
    ui::DataGrid *grid = window->grid();
    const int column = grid->columnOf(QStringLiteral("PR_PRINT_POST"));
    ASSERT_GE(column, 0);
    QAbstractItemDelegate *delegate = grid->itemDelegateForColumn(column);
    // The printed-mark column must be painted by the journal's own delegate, or the pixel checks
    // below would test the plain grid.
    ASSERT_NE(qobject_cast<JournalCellDelegate *>(delegate), nullptr);
    struct Drawn
    {
        int caseId;
        const char *document;
        std::optional<QColor> colour;  // none: the grid's own drawing
    };
    const Drawn drawn[] = {
        {first, "Протокол рассмотрения дела", kRed},
        {second, "Извещение и квитанция", kRed},
        {first, "Постановление", kLime},
        {outside, "Постановление", std::nullopt},
    };
    for (const Drawn &d : drawn) {
        SCOPED_TRACE(d.document);
        const int row = rowOf(d.caseId, d.document);
        ASSERT_GE(row, 0);
        // Each cell is painted onto a blue 120 by 24 image. The pixel at (118, 22), just inside
        // the bottom-right corner, is then read as the cell's fill.
        QImage image(120, 24, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = image.rect();
        delegate->paint(&painter, option, grid->model()->index(row, column));
        painter.end();
        const QColor got(image.pixel(118, 22));
        if (d.colour) {
            EXPECT_EQ(got, *d.colour);
        } else {
            // For the uncoloured value, only red and lime are ruled out, since the grid's own
            // drawing depends on the style.
            EXPECT_NE(got, kRed);
            EXPECT_NE(got, kLime);
        }
    }
}

} // namespace
