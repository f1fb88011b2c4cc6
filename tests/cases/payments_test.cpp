// The payments window and the window of the documents examined at the
// hearing over a real database: payments typed into the grid make the
// case's paid sum, deletion of the current or the ticked rows, refused
// writes that keep the row, and the question on closing with a row open.
#include "cases/case_rules.h"
#include "cases/tf_add_oplat.h"
#include "cases/tf_spisok_doc_rass.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zelvar;
using namespace zelvar::test;

namespace {

class PaymentsTest : public DataModuleFixture
{
protected:
    void TearDown() override
    {
        payments.reset();
        documents.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }

    // The pointer from `dm->dataset` is dereferenced without a check, so the name must be one of
    // the data module's datasets.
    Dataset &ds(const char *name) { return *dm->dataset(QString::fromLatin1(name)); }

    // A case as another workstation wrote it, and the card on it the way
    // the case file opens it: the list on the case, the record following.
    int openCase()
    {
        // The case is written straight into REG_POST with STATUS_DELO 0, not through any window,
        // so the open datasets see it only after the refresh below.
        const int caseId = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 0}});
        Dataset &list = ds("dSpisok_Reg_Post");
        // The parameter is set before open or refresh so that the query runs with it.
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        // The list may already be open from an earlier loop iteration of the same test, so it is
        // refreshed in that case and opened otherwise; both report success as a bool.
        EXPECT_TRUE(list.isOpen() ? list.refresh() : list.open());
        // Locating the new ID makes the case the list's current row, and the card is expected to
        // follow it.
        EXPECT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        Dataset &card = ds("dReg_post");
        EXPECT_TRUE(card.isOpen() || card.open());
        EXPECT_EQ(card.value(QStringLiteral("ID")).toInt(), caseId);
        return caseId;
    }

    template <typename Window>
    void showWindow(Window *w)
    {
        // If the window is never exposed, the ASSERT returns only from this helper and the test
        // goes on. The window is then made active and pending events are processed, so focus and
        // editors behave as they would for a user.
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
    }

    QModelIndex cell(ui::DataGrid *grid, const char *field) const
    {
        // The row comes from the dataset's current row, not from the view's current index, and the
        // column is found by field name.
        return grid->model()->index(grid->dataset()->currentRow(), grid->columnOf(QString::fromLatin1(field)));
    }
    // Opens the cell's editor on the current row.
    QWidget *openCell(ui::DataGrid *grid, const char *field)
    {
        const QModelIndex at = cell(grid, field);
        grid->setCurrentIndex(at);
        if (!grid->indexWidget(at))  // a command may have opened it already
            grid->edit(at);
        // This is null when the delegate gave the cell no editor.
        return grid->indexWidget(at);
    }
    // Types text over the cell and leaves it; false when it was refused.
    bool typeCell(ui::DataGrid *grid, const char *field, const QString &text)
    {
        // With no editor, or one that is not a QLineEdit, nothing is typed and the call reports a
        // refusal.
        auto *editor = qobject_cast<QLineEdit *>(openCell(grid, field));
        if (!editor)
            return false;
        editor->setText(text);
        // `commitEditor` returns false when the grid refuses the value. The tests then expect one
        // dialog and the editor still open.
        return grid->commitEditor();
    }
    // Picks text from the cell's drop-down, as a click in the list does.
    bool pickCell(ui::DataGrid *grid, const char *field, const QString &text)
    {
        auto *combo = qobject_cast<QComboBox *>(openCell(grid, field));
        if (!combo)
            return false;
        // `findText` returns -1 when no item matches, which counts as a refusal here.
        const int item = combo->findText(text);
        if (item < 0)
            return false;
        combo->setCurrentIndex(item);
        // `setCurrentIndex` alone does not emit `activated`, which Qt emits only on user
        // interaction. Emitting it here runs the grid's handlers for a real click before the
        // commit.
        emit combo->activated(item);
        return grid->commitEditor();
    }

    int paymentsOf(int caseId)
    {
        // Counts are read with `stored` from the table itself, not from the window's dataset, so
        // they show only what reached the database.
        return stored(QStringLiteral("select count(*) from PAYMENTS where ID_REG = :ID"), {{"ID", caseId}}).toInt();
    }
    int documentsOf(int caseId)
    {
        return stored(QStringLiteral("select count(*) from DOC_RASS where ID_REG_POST = :ID"), {{"ID", caseId}}).toInt();
    }

    // A test creates whichever window it uses. Loops reset it at the end of each iteration, and
    // TearDown resets it otherwise.
    std::unique_ptr<TfAdd_Oplat> payments;
    std::unique_ptr<TfSpisok_Doc_Rass> documents;
};

// ---- payments ----

TEST_F(PaymentsTest, TwoPaymentsTypedIntoTheWindowMakeThePaidSumOfTheCase)
{
    const QString receipt = QStringLiteral("Квитанция об оплате");
    // The document kind exists before the window is built, so the TIP_DOC drop-down can list it.
    const int receiptId = insert(QStringLiteral("SP_DOC_PAY"), {{"NAIM_DOC", receipt}, {"NAIM_DOC_SHORT", QStringLiteral("Кв.")}});
    const int caseId = openCase();
    payments = std::make_unique<TfAdd_Oplat>(*dm);
    showWindow(payments.get());
    EXPECT_EQ(payments->windowTitle(), QStringLiteral("Ввод оплаты административного штрафа"));
    ui::DataGrid *grid = payments->grid();
    Dataset *rows = payments->dataset();

    struct Typed
    {
        QString date;
        QString sum;
    };
    // The second sum uses a digit-group space and a comma decimal. It must parse as 1000, as the
    // query on SUMM_PAY = 1000 below checks.
    for (const Typed &t : {Typed{QStringLiteral("01.04.2026"), QStringLiteral("500")}, Typed{QStringLiteral("15.04.2026"), QStringLiteral("1 000,00")}}) {
        SCOPED_TRACE(t.sum.toStdString());
        payments->addPayment();
        ASSERT_EQ(rows->state(), Dataset::State::Insert);
        // A new row starts with today as its entry date.
        EXPECT_EQ(rows->value(QStringLiteral("DATA_VVOD_PAY")).toDate(), QDate::currentDate());
        // a second "Добавить" while the row is new starts no other
        const int count = rows->rowCount();
        payments->addPayment();
        EXPECT_EQ(rows->rowCount(), count);
        ASSERT_TRUE(typeCell(grid, "DATA_PAY", t.date));
        ASSERT_TRUE(typeCell(grid, "SUMM_PAY", t.sum));
        ASSERT_TRUE(pickCell(grid, "TIP_DOC", receipt));
        // On failure, the texts of every dialog shown are printed, joined by '|'.
        ASSERT_TRUE(payments->savePayment()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(paymentsOf(caseId), 2);
    // Both rows are stored under the card's case ID, so the window takes the case from the current
    // card.
    EXPECT_EQ(stored(QStringLiteral("select TIP_DOC from PAYMENTS where ID_REG = :ID and SUMM_PAY = 1000"), {{"ID", caseId}}).toInt(),
              receiptId);
    EXPECT_EQ(stored(QStringLiteral("select DATA_PAY from PAYMENTS where ID_REG = :ID and SUMM_PAY = 500"), {{"ID", caseId}}).toDate(),
              QDate(2026, 4, 1));
    // shown "#,##0.00", the document by its name
    const int thousand = rows->findRow(QStringLiteral("SUMM_PAY"), QVariant::fromValue(Decimal(100000, 2)));
    ASSERT_GE(thousand, 0);
    const QModelIndex sumCell = grid->model()->index(thousand, grid->columnOf(QStringLiteral("SUMM_PAY")));
    // The grouping separator is a non-breaking space and the decimal separator is a comma.
    EXPECT_EQ(sumCell.data().toString(), QStringLiteral("1\u00A0000,00"));
    // The edit role of the drop-down column carries the kind's ID, while the display shows its
    // name.
    EXPECT_EQ(grid->model()->index(thousand, grid->columnOf(QStringLiteral("TIP_DOC"))).data(Qt::EditRole).toInt(), receiptId);

    // `choose` accepts the dialog. The case's paid sum is then 500 + 1000 = 1500.00.
    payments->choose();
    EXPECT_EQ(payments->result(), QDialog::Accepted);
    // `paidSum` returns an optional, and an empty one fails the test here.
    const std::optional<Decimal> paid = CaseRules(*dm).paidSum(caseId);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->toString(2), QStringLiteral("1500.00"));
}

TEST_F(PaymentsTest, APaymentDatedAfterTodayIsRefusedNamingTheColumn)
{
    const int caseId = openCase();
    payments = std::make_unique<TfAdd_Oplat>(*dm);
    showWindow(payments.get());
    ui::DataGrid *grid = payments->grid();
    // Tomorrow is the first date that counts as not yet come.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    struct Typed
    {
        const char *field;
        QDate date;
        QString column;  // empty: taken
    };
    // The two refused entries come first. Each is discarded before the next typing, because a
    // refused editor stays open.
    const Typed typed[] = {
        {"DATA_PAY", tomorrow, QStringLiteral("Дата оплаты")},
        {"DATA_VVOD_PAY", tomorrow.addYears(1), QStringLiteral("Дата ввода в БД")},
        {"DATA_PAY", QDate::currentDate(), {}},
        {"DATA_VVOD_PAY", QDate::currentDate().addDays(-3), {}},
    };
    // One new row takes all four typings.
    payments->addPayment();
    for (const Typed &t : typed) {
        SCOPED_TRACE(t.field);
        dialogs.clear();
        const QString text = t.date.toString(QStringLiteral("dd.MM.yyyy"));
        // `typeCell` must succeed exactly when no column name is expected.
        EXPECT_EQ(typeCell(grid, t.field, text), t.column.isEmpty());
        if (t.column.isEmpty()) {
            EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(payments->dataset()->value(QString::fromLatin1(t.field)).toDate(), t.date);
        } else {
            ASSERT_EQ(dialogs.shown().size(), 1);
            // The message carries the column's caption, the typed text, and today's date, all in
            // dd.MM.yyyy.
            EXPECT_EQ(dialogs.shown().front().text, QStringLiteral("Поле «%1»: %2 — дата еще не наступила. Сегодня %3.")
                                                        .arg(t.column, text, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
            // A refused date is not written into the row.
            EXPECT_NE(payments->dataset()->value(QString::fromLatin1(t.field)).toDate(), t.date);
            grid->discardEditor();
        }
    }
    // DATA_PAY already holds today from the third entry, so only the sum is missing before the
    // save.
    ASSERT_TRUE(typeCell(grid, "SUMM_PAY", QStringLiteral("300")));
    ASSERT_TRUE(payments->savePayment()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(QStringLiteral("select DATA_PAY from PAYMENTS where ID_REG = :ID"), {{"ID", caseId}}).toDate(), QDate::currentDate());
}

TEST_F(PaymentsTest, DeletingTakesTheCurrentRowOrAllTickedRowsAfterAsking)
{
    struct Case
    {
        const char *name;
        int ticked;       // rows ticked before "Удалить"
        QString question;
    };
    // The current row is set to index 2 in both cases. With no ticks only that row goes; with rows
    // 0 and 1 ticked, those two go instead.
    const Case cases[] = {
        {"none ticked: the current row", 0, QStringLiteral("Удалить информацию об оплате?")},
        {"two ticked: both", 2, QStringLiteral("Удалить 2 записи об оплате?")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        // Each iteration uses a fresh case, so row counts from the first iteration do not carry
        // into the second.
        const int caseId = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 0}});
        for (int sum : {10000, 20000, 30000})
            insert(QStringLiteral("PAYMENTS"), {{"ID_REG", caseId}, {"SUMM_PAY", QVariant::fromValue(Decimal(sum, 2))}, {"DATA_PAY", QDate(2026, 5, sum / 10000)}});
        Dataset &list = ds("dSpisok_Reg_Post");
        list.setParam(QStringLiteral("CNT_GRID"), 500);
        ASSERT_TRUE(list.isOpen() ? list.refresh() : list.open());
        ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
        ASSERT_TRUE(ds("dReg_post").isOpen() || ds("dReg_post").open());
        payments = std::make_unique<TfAdd_Oplat>(*dm);
        Dataset *rows = payments->dataset();
        // The window loads the located case's three payments when it is built, without being
        // shown.
        ASSERT_EQ(rows->rowCount(), 3);
        ui::GridRowSelection *selection = payments->grid()->rowSelection();
        for (int r = 0; r < c.ticked; ++r)
            selection->setChecked(r, true);
        rows->setCurrentRow(2);

        // "No" deletes nothing
        dialogs.answer(QMessageBox::No);
        // With "No", the question is shown but nothing is deleted.
        payments->deletePayments();
        ASSERT_EQ(dialogs.texts(), QStringList{c.question});
        EXPECT_EQ(paymentsOf(caseId), 3);

        dialogs.answer(QMessageBox::Yes);
        payments->deletePayments();
        // Dialogs are not cleared between the two calls, so the same question appears twice.
        EXPECT_EQ(dialogs.texts(), (QStringList{c.question, c.question}));
        const QStringList left = [&] {
            QStringList sums;
            // Rows are read through the second connection, ordered by ID, so they come back in
            // insertion order.
            for (const QVariantList &row : run(*other, QStringLiteral("select SUMM_PAY from PAYMENTS where ID_REG = :ID order by ID"), {{"ID", caseId}}))
                sums << row.value(0).value<Decimal>().toString(2);
            return sums;
        }();
        // the current row was the third; the ticked ones the first two
        EXPECT_EQ(left, c.ticked ? QStringList{QStringLiteral("300.00")} : (QStringList{QStringLiteral("100.00"), QStringLiteral("200.00")}));
        EXPECT_EQ(rows->rowCount(), left.size());
        // The ticks are cleared once the rows are deleted.
        EXPECT_TRUE(selection->isEmpty());
        payments.reset();
    }
}

TEST_F(PaymentsTest, ARefusedWriteKeepsTheRowInItsEdit)
{
    // The first kind is deleted by the other connection after it is picked. The second is used to
    // mend the row.
    const int gone = insert(QStringLiteral("SP_DOC_PAY"), {{"NAIM_DOC", QStringLiteral("Платёжное поручение")}});
    const int kept = insert(QStringLiteral("SP_DOC_PAY"), {{"NAIM_DOC", QStringLiteral("Чек-ордер")}});
    const int caseId = openCase();
    payments = std::make_unique<TfAdd_Oplat>(*dm);
    showWindow(payments.get());
    ui::DataGrid *grid = payments->grid();
    Dataset *rows = payments->dataset();

    payments->addPayment();
    ASSERT_TRUE(typeCell(grid, "SUMM_PAY", QStringLiteral("250,50")));
    ASSERT_TRUE(pickCell(grid, "TIP_DOC", QStringLiteral("Платёжное поручение")));
    // another workstation removes the document kind meanwhile
    run(*other, QStringLiteral("delete from SP_DOC_PAY where ID = :ID"), {{"ID", gone}});

    // The write is refused once the picked kind is gone. The row stays in Insert with the typed
    // "250,50", which reads back as 250.50, and nothing is stored.
    EXPECT_FALSE(payments->savePayment());
    ASSERT_EQ(dialogs.shown().size(), 1);  // the data module's report
    EXPECT_EQ(rows->state(), Dataset::State::Insert);
    EXPECT_EQ(rows->value(QStringLiteral("SUMM_PAY")).value<Decimal>().toString(2), QStringLiteral("250.50"));
    EXPECT_EQ(paymentsOf(caseId), 0);
    // closing asks before the row is lost; "Отмена" keeps the window
    dialogs.clear();
    dialogs.answer(QMessageBox::Cancel);
    // Answering Cancel to the closing question keeps the window visible and the unsaved row in its
    // edit.
    payments->reject();
    ASSERT_EQ(dialogs.texts(), QStringList{QStringLiteral("Сохранить изменения в записи об оплате?")});
    EXPECT_TRUE(payments->isVisible());
    EXPECT_EQ(rows->state(), Dataset::State::Insert);

    // mended, it is written
    ASSERT_TRUE(pickCell(grid, "TIP_DOC", QStringLiteral("Чек-ордер")));
    EXPECT_TRUE(payments->savePayment());
    EXPECT_EQ(rows->state(), Dataset::State::Browse);
    EXPECT_EQ(stored(QStringLiteral("select TIP_DOC from PAYMENTS where ID_REG = :ID"), {{"ID", caseId}}).toInt(), kept);

    // a sum that is no number is refused in its cell, naming the column
    dialogs.clear();
    // A second new row is used for the refusals made in the cell itself.
    payments->addPayment();
    // Text that is not a number is refused when the cell is left. The dialog names the column, and
    // the editor stays open.
    EXPECT_FALSE(typeCell(grid, "SUMM_PAY", QStringLiteral("сто")));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Сумма платежа"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(grid->isEditing());
    // and so is a date that does not exist
    grid->discardEditor();
    dialogs.clear();
    // 31.02.2026 is not a calendar date.
    EXPECT_FALSE(typeCell(grid, "DATA_PAY", QStringLiteral("31.02.2026")));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Дата оплаты"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(grid->isEditing());
    // Cancelling closes the editor and drops the new row, so only the payment saved earlier
    // remains.
    payments->cancelPayment();
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(rows->state(), Dataset::State::Browse);
    EXPECT_EQ(paymentsOf(caseId), 1);
}

// ---- documents examined at the hearing ----

TEST_F(PaymentsTest, ClosingTheDocumentsWindowWithARowOpenAsksWhetherToSaveIt)
{
    const QString photos = QStringLiteral("Фотоматериалы (фототаблица) к протоколу");
    // The kind exists before the window opens, so the drop-down lists it.
    const int photosId = insert(QStringLiteral("SP_DOC_RASS"), {{"NAIM_DOC_RASS", photos}});
    struct Case
    {
        const char *name;
        QMessageBox::StandardButton answer;
        int stored;
    };
    // In both cases the window closes and the dataset returns to Browse. Only the stored count
    // differs.
    const Case cases[] = {
        {"OK saves the row", QMessageBox::Ok, 1},
        {"Cancel drops it", QMessageBox::Cancel, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const int caseId = openCase();
        documents = std::make_unique<TfSpisok_Doc_Rass>(*dm);
        showWindow(documents.get());
        EXPECT_EQ(documents->windowTitle(), QStringLiteral("Документы, исследованные при рассмотрении дела"));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(documents->minimumSize(), documents->maximumSize());  // fixed size
        ui::DataGrid *grid = documents->grid();

        documents->insertDocument();
        ASSERT_EQ(documents->dataset()->state(), Dataset::State::Insert);
        ASSERT_TRUE(pickCell(grid, "Naim_Doc_rass", photos));
        // After the pick, the cell displays the kind's name.
        EXPECT_EQ(cell(grid, "Naim_Doc_rass").data().toString(), photos);

        // The answer is scripted before `reject`, because the question is asked during the close.
        dialogs.answer(c.answer);
        documents->reject();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Сохранить внесенные изенения?"));
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Подтверждение сохранения записи"));
        EXPECT_FALSE(documents->isVisible());
        EXPECT_EQ(documents->dataset()->state(), Dataset::State::Browse);
        ASSERT_EQ(documentsOf(caseId), c.stored);
        if (c.stored) {
            // The stored row refers to the picked kind by its ID.
            EXPECT_EQ(stored(QStringLiteral("select ID_SP_RASS from DOC_RASS where ID_REG_POST = :ID"), {{"ID", caseId}}).toInt(), photosId);
        }
        documents.reset();
    }

    // with no row open the window closes without a word
    dialogs.clear();
    // No row is inserted here, so `reject` has nothing to ask about.
    openCase();
    documents = std::make_unique<TfSpisok_Doc_Rass>(*dm);
    showWindow(documents.get());
    documents->reject();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(documents->isVisible());
}

TEST_F(PaymentsTest, ADocumentRowTheDatabaseRefusesKeepsTheWindowOpen)
{
    // Same sequence as the payments test: the picked kind is removed by the other connection
    // before closing.
    const int gone = insert(QStringLiteral("SP_DOC_RASS"), {{"NAIM_DOC_RASS", QStringLiteral("Рапорт сотрудника полиции")}});
    const int kept = insert(QStringLiteral("SP_DOC_RASS"), {{"NAIM_DOC_RASS", QStringLiteral("Объяснения свидетелей")}});
    const int caseId = openCase();
    documents = std::make_unique<TfSpisok_Doc_Rass>(*dm);
    showWindow(documents.get());
    ui::DataGrid *grid = documents->grid();
    documents->insertDocument();
    ASSERT_TRUE(pickCell(grid, "Naim_Doc_rass", QStringLiteral("Рапорт сотрудника полиции")));
    run(*other, QStringLiteral("delete from SP_DOC_RASS where ID = :ID"), {{"ID", gone}});

    dialogs.answer(QMessageBox::Ok);
    documents->reject();
    // Answering OK tries the save. Its refusal keeps the window open with the row still in Insert.
    ASSERT_EQ(dialogs.shown().size(), 2);  // the question, then the data module's report
    EXPECT_TRUE(documents->isVisible());
    EXPECT_EQ(documents->dataset()->state(), Dataset::State::Insert);
    EXPECT_EQ(documentsOf(caseId), 0);

    // mended, the next closing saves it and follows the case
    ASSERT_TRUE(pickCell(grid, "Naim_Doc_rass", QStringLiteral("Объяснения свидетелей")));
    dialogs.answer(QMessageBox::Ok);
    // After the re-pick, OK stores the row and the window closes. The row's ID_REG_POST equals the
    // card's case.
    documents->reject();
    EXPECT_FALSE(documents->isVisible());
    EXPECT_EQ(stored(QStringLiteral("select ID_SP_RASS from DOC_RASS where ID_REG_POST = :ID"), {{"ID", caseId}}).toInt(), kept);
    EXPECT_EQ(documents->dataset()->value(QStringLiteral("ID_REG_POST")).toInt(), caseId);
}

} // namespace
