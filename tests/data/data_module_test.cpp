// The data module over a real database: posting and committing at once,
// key timing, masters and details, changed-column updates, the error hook
// and the record limit.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/unit_of_work.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/display_format.h"
#include "base/decimal.h"
#include "data/fb/error.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Exercises the data module's datasets against a live database, with the fixture's second
// attachment, other, acting as another workstation that writes outside the module and reads back
// what was committed. The tests cover how each post or delete commits at once, when keys are
// assigned, how master, card and delayed detail datasets follow list moves, and how
// changed-columns and all-columns updates meet concurrent edits. They also cover how errors reach
// the scripted dialogs, record limits and running numbers, lookups, local sort and filter, units
// of work, and single-row refresh. Most tests leave rows behind, so they check by key and relative
// counts rather than absolute totals.
class DataModuleTest : public DataModuleFixture
{
protected:
    // Returns the module's dataset of that name as a reference, so the tests can call it directly
    // without pointer syntax.
    Dataset &ds(const char *name) { return *dm->dataset(QString::fromLatin1(name)); }
};

TEST_F(DataModuleTest, PostedRowIsCommittedAtOnce)
{
    Dataset &bank = ds("dSp_Bank");
    ASSERT_TRUE(bank.open());
    ASSERT_TRUE(bank.append());
    EXPECT_TRUE(bank.value(QStringLiteral("ID")).isNull());  // a reference row takes its key at the post
    bank.setValue(QStringLiteral("NAIM"), QStringLiteral("Банк «Кубань Кредит»"));
    bank.setValue(QStringLiteral("BIK"), QStringLiteral(""));  // empty text is stored as NULL
    ASSERT_TRUE(bank.post());
    const QVariant id = bank.value(QStringLiteral("ID"));
    ASSERT_FALSE(id.isNull());
    // The write transaction is already closed once post returns, so the row must have been
    // committed by the post itself.
    EXPECT_FALSE(dm->writeTransaction().isActive());
    // Reading through the other attachment proves the row is visible outside the module's own
    // transaction, which is what committed at once means.
    const auto rows = run(*other, QStringLiteral("select NAIM, BIK from SP_BANK where ID = :ID"), {{"ID", id}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("Банк «Кубань Кредит»"));
    EXPECT_TRUE(rows[0][1].isNull());

    // delete also commits at once
    ASSERT_TRUE(bank.locate({QStringLiteral("ID")}, {id}));
    ASSERT_TRUE(bank.remove());
    EXPECT_EQ(scalar(*other, QStringLiteral("select count(*) from SP_BANK where ID = :ID"), {{"ID", id}}).toInt(), 0);
    // No dialog appeared, so neither the post nor the delete asked the user anything or reported
    // an error.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DataModuleTest, CaseDocumentHasItsKeyBeforeThePost)
{
    // The case is inserted and committed from the other side, so the list must read it from the
    // database rather than from its cache.
    const int caseId = scalar(*other, QStringLiteral("insert into REG_POST (ID, STATUS_DELO) values (gen_id(GEN_REG_POST_ID, 1), 0) returning ID")).toInt();
    Dataset &list = ds("dSpisok_Reg_Post");
    list.setParam(QStringLiteral("CNT_GRID"), 500);
    ASSERT_TRUE(list.open());
    ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {caseId}));
    Dataset &card = ds("dReg_post");
    // The card opens on the list's current row: it holds exactly one row, whose ID is the located
    // case.
    ASSERT_TRUE(card.open());
    ASSERT_EQ(card.rowCount(), 1);
    EXPECT_EQ(card.value(QStringLiteral("ID")).toInt(), caseId);
    Dataset &docs = ds("dDoc_Delo");
    ASSERT_TRUE(docs.open());
    EXPECT_EQ(docs.rowCount(), 0);

    ASSERT_TRUE(docs.append());
    const QVariant docId = docs.value(QStringLiteral("ID"));
    ASSERT_FALSE(docId.isNull());  // known before the post
    EXPECT_EQ(docs.value(QStringLiteral("ID_REG")).toInt(), caseId);  // linked to the master row
    docs.setValue(QStringLiteral("TIP_DOC"), 27);
    docs.setValue(QStringLiteral("DATA_DOC"), QDate(2026, 12, 1));
    ASSERT_TRUE(docs.post());
    // Unlike the reference row in the first test, this key is the same before and after the post.
    EXPECT_EQ(docs.value(QStringLiteral("ID")), docId);
    EXPECT_EQ(scalar(*other, QStringLiteral("select ID_REG from DOC_DELO where ID = :ID"), {{"ID", docId}}).toInt(), caseId);
}

TEST_F(DataModuleTest, DetailsFollowTheirMasterAndTheSlowOnesWaitForRest)
{
    // two cases of one article with different descriptions
    const int article = scalar(*other, QStringLiteral("insert into SP_STAT (ID, NAIM_ST_SOCR) values (gen_id(GEN_SP_STAT_ID, 1), 'ст. 9.9') returning ID")).toInt();
    const int articleB = scalar(*other, QStringLiteral("insert into SP_STAT (ID, NAIM_ST_SOCR) values (gen_id(GEN_SP_STAT_ID, 1), 'ст. 9.10') returning ID")).toInt();
    const QString add = QStringLiteral("insert into REG_POST (ID, STATUS_DELO, ID_SP_ST, SOSTNARUSHEN) values (gen_id(GEN_REG_POST_ID, 1), 0, :A, :S) returning ID");
    const int c1 = scalar(*other, add, {{"A", article}, {"S", QStringLiteral("Шум после 23 часов")}}).toInt();
    const int c2 = scalar(*other, add, {{"A", articleB}, {"S", QStringLiteral("Торговля в неустановленном месте")}}).toInt();
    // Only c1 gets a payment, so the payments detail shows 1 row for c1 and 0 for c2, which shows
    // whether it requeried.
    run(*other, QStringLiteral("insert into PAYMENTS (ID, ID_REG, SUMM_PAY) values (gen_id(GEN_PAYMENTS_ID, 1), :R, 500)"), {{"R", c1}});

    Dataset &list = ds("dSpisok_Reg_Post");
    list.setParam(QStringLiteral("CNT_GRID"), 500);
    ASSERT_TRUE(list.open());
    Dataset &card = ds("dReg_post");
    Dataset &texts = ds("dSostNarushen");
    Dataset &payments = ds("dPayments");
    ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {c1}));
    ASSERT_TRUE(card.open());
    // The descriptions dataset is bound to c1's article through its own parameter, not to the
    // list, so list moves must not touch it.
    texts.setParam(QStringLiteral("ID_SP_ST"), article);
    ASSERT_TRUE(texts.open());
    ASSERT_TRUE(payments.open());
    EXPECT_EQ(payments.rowCount(), 1);

    int requeries = 0, textRequeries = 0;
    QObject::connect(&texts, &Dataset::reset, [&] { ++textRequeries; });
    QObject::connect(&payments, &Dataset::reset, [&] { ++requeries; });

    // the card follows at once; the delayed details stay while the list moves fast
    for (int i = 0; i < 6; ++i) {
        // Six moves alternate c2, c1, c2, c1, c2, c1, each followed by a 150 ms pause, which is
        // too short for the delayed payments detail to requery.
        ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {i % 2 ? c1 : c2}));
        EXPECT_EQ(card.value(QStringLiteral("ID")).toInt(), i % 2 ? c1 : c2);
        QTest::qWait(150);
    }
    EXPECT_EQ(requeries, 0);
    // After the loop the list stands on c1; moving to c2 and then waiting 1300 ms lets the delayed
    // detail fire exactly once for the final row.
    list.locate({QStringLiteral("ID")}, {c2});
    QTest::qWait(1300);
    EXPECT_EQ(requeries, 1);  // once, after the master rested
    EXPECT_EQ(payments.rowCount(), 0);
    // the earlier descriptions are read for the article they are opened with, never by the list's moves
    EXPECT_EQ(textRequeries, 0);
    // The one description row is still c1's text, because the dataset was opened for article and
    // ignores that the list now stands on c2.
    ASSERT_EQ(texts.rowCount(), 1);
    EXPECT_EQ(texts.value(0, QStringLiteral("SOSTNARUSHEN")).toString(), QStringLiteral("Шум после 23 часов"));
}

TEST_F(DataModuleTest, ChangedColumnsOnlyKeepsAnotherWorkstationsChange)
{
    const int id = scalar(*other, QStringLiteral("insert into SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR) values (gen_id(GEN_SP_STAT_ID, 1), 'Старое', 'ст. 1') returning ID")).toInt();
    Dataset &articles = ds("dSp_Stat");  // writes changed columns only
    ASSERT_TRUE(articles.open());
    ASSERT_TRUE(articles.locate({QStringLiteral("ID")}, {id}));
    // The other side changes the short name after the dataset loaded it, so the cache still holds
    // 'ст. 1'.
    run(*other, QStringLiteral("update SP_STAT set NAIM_ST_SOCR = 'ст. 2' where ID = :ID"), {{"ID", id}});
    articles.setValue(QStringLiteral("NAIM_ST"), QStringLiteral("Новое"));
    ASSERT_TRUE(articles.post());
    const auto rows = run(*other, QStringLiteral("select NAIM_ST, NAIM_ST_SOCR from SP_STAT where ID = :ID"), {{"ID", id}});
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("Новое"));
    // Only NAIM_ST was written, so the concurrent 'ст. 2' survives next to the new full name.
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("ст. 2"));

    // a dataset that writes every column overwrites it, as declared
    const int bankId = scalar(*other, QStringLiteral("insert into SP_BANK (ID, NAIM, BIK) values (gen_id(GEN_SP_BANK_ID, 1), 'Банк', '1') returning ID")).toInt();
    Dataset &banks = ds("dSp_Bank");
    ASSERT_TRUE(banks.open());
    ASSERT_TRUE(banks.locate({QStringLiteral("ID")}, {bankId}));
    // The bank dataset writes every column, so its cached BIK '1' overwrites the '2' committed in
    // between.
    run(*other, QStringLiteral("update SP_BANK set BIK = '2' where ID = :ID"), {{"ID", bankId}});
    banks.setValue(QStringLiteral("NAIM"), QStringLiteral("Банк Б"));
    ASSERT_TRUE(banks.post());
    EXPECT_EQ(scalar(*other, QStringLiteral("select BIK from SP_BANK where ID = :ID"), {{"ID", bankId}}).toString(), QStringLiteral("1"));
}

TEST_F(DataModuleTest, WritesToARowAnotherWorkstationDeletedAreNotReportedAsSaved)
{
    const QString add = QStringLiteral("insert into SP_BANK (ID, NAIM) values (gen_id(GEN_SP_BANK_ID, 1), :N) returning ID");
    const int edited = scalar(*other, add, {{"N", QStringLiteral("Банк для правки")}}).toInt();
    const int removed = scalar(*other, add, {{"N", QStringLiteral("Банк для удаления")}}).toInt();
    Dataset &banks = ds("dSp_Bank");
    ASSERT_TRUE(banks.open());
    // Both rows are deleted after the dataset loaded them, so the cache still shows them as
    // present.
    run(*other, QStringLiteral("delete from SP_BANK where ID in (:A, :B)"), {{"A", edited}, {"B", removed}});

    ASSERT_TRUE(banks.locate({QStringLiteral("ID")}, {edited}));
    banks.setValue(QStringLiteral("NAIM"), QStringLiteral("Новое имя"));
    // The update touches no row, and post reports that as a failure with one dialog rather than as
    // a save.
    EXPECT_FALSE(banks.post());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("удалена на другой рабочей станции"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(banks.state(), Dataset::State::Edit);  // the user's values stay
    EXPECT_EQ(banks.value(QStringLiteral("NAIM")).toString(), QStringLiteral("Новое имя"));
    // The failed post leaves no write transaction open.
    EXPECT_FALSE(dm->writeTransaction().isActive());
    // The edit is cancelled so the locate for the second row starts from browse state.
    banks.cancel();

    // Dialogs are cleared so the count below covers only the removal.
    dialogs.clear();
    ASSERT_TRUE(banks.locate({QStringLiteral("ID")}, {removed}));
    // Removing a row that is already gone still returns true, yet the user is told, and the stale
    // row leaves the cache.
    EXPECT_TRUE(banks.remove());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("уже удалена"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_LT(banks.findRow(QStringLiteral("ID"), removed), 0);
}

TEST_F(DataModuleTest, ColumnChangedOnBothWorkstationsIsOverwrittenOrReloadedAsTheUserChooses)
{
    // Each case names the dataset, the scripted answer to the conflict dialog, the result expected
    // from post, and the text expected afterwards in both cache and database.
    struct Case
    {
        const char *dataset;
        QMessageBox::StandardButton answer;
        bool posted;
        const char *stored;
    };
    // dSp_Street writes changed columns only, dSp_Bank every column.
    const Case cases[] = {
        {"dSp_Street", QMessageBox::Yes, true, "моё"},
        {"dSp_Street", QMessageBox::No, false, "чужое"},
        {"dSp_Bank", QMessageBox::Yes, true, "моё"},
        {"dSp_Bank", QMessageBox::No, false, "чужое"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dataset) + (c.answer == QMessageBox::Yes ? " overwrite" : " reload"));
        const bool street = QLatin1String(c.dataset) == QLatin1String("dSp_Street");
        const QString table = street ? QStringLiteral("SP_STREET") : QStringLiteral("SP_BANK");
        const QString column = street ? QStringLiteral("NAIM_STREET") : QStringLiteral("NAIM");
        // The table name fills %1 twice, so the generator becomes GEN_SP_STREET_ID or
        // GEN_SP_BANK_ID; each round uses a fresh row.
        const int id = scalar(*other, QStringLiteral("insert into %1 (ID, %2) values (gen_id(GEN_%1_ID, 1), 'прочитано') returning ID").arg(table, column)).toInt();
        Dataset &d = ds(c.dataset);
        // Closing and reopening loads the fresh row, so its cached value is 'прочитано' before the
        // other side changes it.
        d.close();
        ASSERT_TRUE(d.open());
        ASSERT_TRUE(d.locate({QStringLiteral("ID")}, {id}));
        // The other side now changes the same column that the user edits next, which is the
        // conflict the dialog must report.
        run(*other, QStringLiteral("update %1 set %2 = 'чужое' where ID = :ID").arg(table, column), {{"ID", id}});

        dialogs.clear();
        // Yes is scripted to overwrite the other side's value with 'моё'; No reloads the row, so
        // 'чужое' stays and post returns false.
        dialogs.answer(c.answer);
        d.setValue(column, QStringLiteral("моё"));
        EXPECT_EQ(d.post(), c.posted);
        ASSERT_EQ(dialogs.shown().size(), 1);
        // The dialog text names the conflicting column.
        EXPECT_TRUE(dialogs.shown()[0].text.contains(column)) << dialogs.shown()[0].text.toStdString();
        // Whichever answer is given, the dataset ends in browse state and the cache agrees with
        // the database.
        EXPECT_EQ(d.state(), Dataset::State::Browse);
        EXPECT_EQ(d.value(column).toString(), QString::fromUtf8(c.stored));
        EXPECT_EQ(scalar(*other, QStringLiteral("select %1 from %2 where ID = :ID").arg(column, table), {{"ID", id}}).toString(),
                  QString::fromUtf8(c.stored));
        EXPECT_FALSE(dm->writeTransaction().isActive());
    }

    // the same change made on both sides, or a change of another column
    // that a changed-columns update does not write, asks nothing
    const int id = scalar(*other, QStringLiteral("insert into SP_STREET (ID, NAIM_STREET) values (gen_id(GEN_SP_STREET_ID, 1), 'ул. Старая') returning ID")).toInt();
    Dataset &streets = ds("dSp_Street");
    streets.close();
    ASSERT_TRUE(streets.open());
    ASSERT_TRUE(streets.locate({QStringLiteral("ID")}, {id}));
    // Both sides set the same text 'ул. Новая', so there is no real conflict and no dialog is
    // expected.
    run(*other, QStringLiteral("update SP_STREET set NAIM_STREET = 'ул. Новая' where ID = :ID"), {{"ID", id}});
    dialogs.clear();
    streets.setValue(QStringLiteral("NAIM_STREET"), QStringLiteral("ул. Новая"));
    EXPECT_TRUE(streets.post());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DataModuleTest, UniqueViolationShowsThreeLinesAndKeepsTheEdit)
{
    Dataset &params = ds("dParams");
    ASSERT_TRUE(params.open());
    ASSERT_TRUE(params.append());
    params.setValue(QStringLiteral("NAME"), QStringLiteral("Ver_DB"));  // already there
    params.setValue(QStringLiteral("VALUE_PARAM"), QStringLiteral("9.9.9"));
    params.setValue(QStringLiteral("SHOWING"), 1);
    // NAME must be unique and Ver_DB exists, so the insert fails with SQL code -803.
    EXPECT_FALSE(params.post());
    ASSERT_EQ(dialogs.shown().size(), 1);
    const QString text = dialogs.shown().front().text;
    EXPECT_EQ(dialogs.shown().front().icon, ui::Dialogs::Icon::Critical);
    // The message starts with the dataset name and a newline, followed by three lines joined with
    // CRLF.
    EXPECT_TRUE(text.startsWith(QStringLiteral("dParams:\n"))) << text.toStdString();
    // Splitting only on CRLF leaves 'dParams:\n' inside the first part, which is why the first
    // line is checked with endsWith rather than startsWith.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("SQL код ошибки - -803"))) << text.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Server error code - 3355446"))) << text.toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Содержание ошибки - "))) << text.toStdString();
    EXPECT_FALSE(dm->writeTransaction().isActive());
    // the user's values stay, still being inserted
    EXPECT_EQ(params.state(), Dataset::State::Insert);
    EXPECT_EQ(params.value(QStringLiteral("VALUE_PARAM")).toString(), QStringLiteral("9.9.9"));
    // A unique name lets the very same pending insert go through without retyping the values.
    params.setValue(QStringLiteral("NAME"), QStringLiteral("Test_Param"));
    EXPECT_TRUE(params.post());
    // The module's param lookup sees the new row at once, because the post committed it.
    EXPECT_EQ(dm->param(QStringLiteral("Test_Param")), QStringLiteral("9.9.9"));
    // The row is deleted from the other side so later tests find PARAMS as before.
    run(*other, QStringLiteral("delete from PARAMS where NAME = 'Test_Param'"));
}

TEST_F(DataModuleTest, LockConflictBetweenWorkstationsFailsAtOnce)
{
    const int id = scalar(*other, QStringLiteral("insert into SP_KBK (ID, KBK, NAIM) values (gen_id(GEN_SP_KBK_ID, 1), '1', 'код') returning ID")).toInt();
    Dataset &kbk = ds("dSp_KBK");
    ASSERT_TRUE(kbk.open());
    ASSERT_TRUE(kbk.locate({QStringLiteral("ID")}, {id}));

    // The holder transaction updates the row and stays open, so the row remains locked from
    // outside the module.
    fb::Transaction holder(*other, fb::TransactionOptions::concurrencyWrite());
    fb::Statement hold(*other, holder, QStringLiteral("update SP_KBK set NAIM = 'занято' where ID = :ID"));
    hold.setParam(QStringLiteral("ID"), id);
    hold.execute(holder);

    kbk.setValue(QStringLiteral("NAIM"), QStringLiteral("моё"));
    QElapsedTimer t;
    t.start();
    // The post must give up within 2 seconds instead of waiting for the lock; either lock-related
    // code, -901 or -913, is accepted.
    EXPECT_FALSE(kbk.post());
    EXPECT_LT(t.elapsed(), 2000);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().front().text.contains(QStringLiteral("SQL код ошибки - -901"))
                || dialogs.shown().front().text.contains(QStringLiteral("SQL код ошибки - -913")))
        << dialogs.shown().front().text.toStdString();
    EXPECT_FALSE(dm->writeTransaction().isActive());
    holder.rollback();
    EXPECT_TRUE(kbk.post());  // the edit was kept: it goes through once the lock is gone
}

TEST_F(DataModuleTest, OpenDsHonoursTheRecordLimit)
{
    // At least one case exists, so a row count of 0 below comes from the limit and not from an
    // empty table.
    run(*other, QStringLiteral("insert into REG_POST (ID, STATUS_DELO) values (gen_id(GEN_REG_POST_ID, 1), 0)"));
    {
        // A separate module with record limit "0" is built and destroyed inside this block, apart
        // from the fixture's module.
        TDM zero(databaseConfig(QStringLiteral("0")), zelvar::ui::dialogPrompts());
        zero.connectDatabase();
        QString error;
        ASSERT_TRUE(zero.OpenDs(&error)) << error.toStdString();
        EXPECT_EQ(zero.RecordLimit(), 0);
        // Each of these four lists opens under the limit yet reads no rows.
        for (const char *name : {"dSpisok_Reg_Post", "dSpisok_All_Prot", "dSpisok_All_Doc_Delo", "dJournal_Post"}) {
            EXPECT_TRUE(zero.dataset(QString::fromLatin1(name))->isOpen()) << name;
            EXPECT_EQ(zero.dataset(QString::fromLatin1(name))->rowCount(), 0) << name;
        }
        // OpenDs opens the help dataset but leaves the card closed; help text for key 1 exists and
        // for 999 does not.
        EXPECT_TRUE(zero.dataset(QStringLiteral("dHelp"))->isOpen());
        EXPECT_FALSE(zero.dataset(QStringLiteral("dReg_post"))->isOpen());
        EXPECT_TRUE(zero.helpText(1).has_value());
        EXPECT_FALSE(zero.helpText(999).has_value());
    }
    {
        // A non-numeric limit makes OpenDs fail, the error names the bad value, and no dataset is
        // left open.
        TDM bad(databaseConfig(QStringLiteral("пятьсот")), zelvar::ui::dialogPrompts());
        bad.connectDatabase();
        QString error;
        EXPECT_FALSE(bad.OpenDs(&error));
        EXPECT_TRUE(error.contains(QStringLiteral("пятьсот")));
        for (Dataset *d : bad.datasets())
            EXPECT_FALSE(d->isOpen()) << d->name().toStdString();
    }
    // Neither OpenDs call showed a dialog; failures reach the caller only through the error
    // string.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DataModuleTest, RunningNumbersAndParameters)
{
    // Setting the counter to 100 and asking for the next returns 101 and stores it, so the current
    // value becomes 101; the other two counters go 7 to 8 and 3 to 4 the same way.
    ASSERT_TRUE(dm->setCurentNdoc(100));
    EXPECT_EQ(dm->Curent_Ndoc(), 100);
    EXPECT_EQ(dm->nextNdoc(), 101);
    EXPECT_EQ(dm->Curent_Ndoc(), 101);
    ASSERT_TRUE(dm->setCurentNdocIzv(7));
    EXPECT_EQ(dm->nextNdocIzv(), 8);
    EXPECT_EQ(dm->Curent_Ndoc_Izv(), 8);
    ASSERT_TRUE(dm->setCurentNKomiss(3));
    EXPECT_EQ(dm->nextNKomiss(), 4);
    EXPECT_EQ(dm->Curent_N_Komiss(), 4);
    EXPECT_EQ(dm->param(QStringLiteral("Ver_DB")), QStringLiteral("2.3.0"));
    // An unknown parameter name yields an empty string.
    EXPECT_EQ(dm->param(QStringLiteral("No_Such_Param")), QString());
}

TEST_F(DataModuleTest, LookupsCalculatedColumnsAndTheModel)
{
    Dataset &params = ds("dParams");
    ASSERT_TRUE(params.open());
    const int row = params.findRow(QStringLiteral("NAME"), QStringLiteral("Ver_DB"));
    ASSERT_GE(row, 0);
    // Status_Edit is a calculated column; for Ver_DB it reads 'не изменяемый'.
    EXPECT_EQ(params.value(row, QStringLiteral("Status_Edit")).toString(), QStringLiteral("не изменяемый"));
    // a calculated column sorts like any other
    params.setSort({{QStringLiteral("Status_Edit"), false}});
    EXPECT_EQ(params.value(0, QStringLiteral("Status_Edit")).toString(), QStringLiteral("не изменяемый"));
    EXPECT_EQ(params.value(params.rowCount() - 1, QStringLiteral("Status_Edit")).toString(), QStringLiteral("редактируемый"));
    params.setSort({});

    // The lookup source is opened first, so the lookup column can find the text for a key.
    ASSERT_TRUE(ds("dSp_Dolgnost_AdmK_SYS").open());
    Dataset &admk = ds("dSp_AdmK");
    ASSERT_TRUE(admk.open());
    ASSERT_TRUE(admk.append());
    admk.setValue(QStringLiteral("FAM_AK"), QStringLiteral("Секретарёва"));
    admk.setValue(QStringLiteral("DOLGN"), 3);
    // DOLGN 3 is resolved through the lookup dataset to its NAIM_SVAZ text.
    EXPECT_EQ(admk.value(QStringLiteral("Naim_Svaz")).toString(), QStringLiteral("@Sekretar_AdmK"));

    DatasetModel *model = dm->model(QStringLiteral("dsSp_AdmK"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), admk.rowCount());
    // The model's row count matches the dataset, and its last column is headed NAIM_SVAZ.
    EXPECT_EQ(model->headerData(model->columnCount() - 1, Qt::Horizontal).toString(), QStringLiteral("NAIM_SVAZ"));
    // a lookup column shows the text and is edited through its key
    const QModelIndex post = model->index(admk.currentRow(), admk.fieldIndex(QStringLiteral("Naim_Svaz")));
    // The edit role yields the key 3 rather than the shown text, and the cell stays editable.
    EXPECT_EQ(post.data(Qt::EditRole).toInt(), 3);
    EXPECT_TRUE(model->flags(post) & Qt::ItemIsEditable);
    const int other = ds("dSp_Dolgnost_AdmK_SYS").findRow(QStringLiteral("NAIM_SVAZ"), QStringLiteral("@Pred_AdmK"));
    ASSERT_GE(other, 0);
    const QVariant otherKey = ds("dSp_Dolgnost_AdmK_SYS").value(other, QStringLiteral("ID"));
    // Writing another key through the model sets DOLGN and changes the shown text to that key's
    // name.
    ASSERT_TRUE(model->setData(post, otherKey));
    EXPECT_EQ(admk.value(QStringLiteral("DOLGN")), otherKey);
    EXPECT_EQ(post.data().toString(), QStringLiteral("@Pred_AdmK"));
    // The appended row is discarded so the reference table stays unchanged.
    admk.cancel();
}

TEST(DisplayFormat, NumbersByAPatternKeepTheirPlacesAndSetThousandsApart)
{
    struct Case
    {
        QVariant value;
        const char *pattern;
        QString shown;
    };
    // Decimal(150000, 2) is 1500.00 and is shown as '1 500,00', with a non-breaking space between
    // thousands and a comma before the fraction. Decimal(5, 1) pads 0.5 to '0,50', 999.99 needs no
    // separator, '0.00' never groups, a null value gives an empty string and text passes through
    // unchanged.
    const Case cases[] = {
        {QVariant::fromValue(Decimal(150000, 2)), "#,##0.00", QStringLiteral("1\u00A0500,00")},
        {QVariant::fromValue(Decimal(-123456789, 2)), "#,##0.00", QStringLiteral("-1\u00A0234\u00A0567,89")},
        {QVariant::fromValue(Decimal(5, 1)), "#,##0.00", QStringLiteral("0,50")},
        {QVariant::fromValue(Decimal(99999, 2)), "#,##0.00", QStringLiteral("999,99")},
        {QVariant::fromValue(Decimal(150000, 2)), "0.00", QStringLiteral("1500,00")},
        {QVariant(1234567), "#,##0", QStringLiteral("1\u00A0234\u00A0567")},
        {QVariant(), "#,##0.00", QString()},
        {QVariant(QStringLiteral("нет")), "#,##0.00", QStringLiteral("нет")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(display::formatted(c.value, QString::fromLatin1(c.pattern)), c.shown);
    }
}

TEST_F(DataModuleTest, LocalSortFilterAndMainCondition)
{
    Dataset &statuses = ds("dStatus_Delo");
    ASSERT_TRUE(statuses.open());
    const int all = statuses.rowCount();
    ASSERT_GT(all, 5);
    // With true the sort is descending, so the first ID is larger than the second.
    statuses.setSort({{QStringLiteral("ID"), true}});
    EXPECT_GT(statuses.value(0, QStringLiteral("ID")).toInt(), statuses.value(1, QStringLiteral("ID")).toInt());
    // Filtering on ID <= 1 leaves two statuses; the contains filter matches upper-case text.
    statuses.setFilter({{QStringLiteral("ID"), Predicate::Op::LessOrEqual, 1}});
    EXPECT_EQ(statuses.rowCount(), 2);
    statuses.setFilter({{QStringLiteral("NAIM"), Predicate::Op::Contains, QStringLiteral("ЗАРЕГИСТР")}});
    EXPECT_GE(statuses.rowCount(), 1);
    // Clearing the filter and the sort brings back every row counted before.
    statuses.clearFilter();
    statuses.setSort({});
    EXPECT_EQ(statuses.rowCount(), all);

    // The main condition takes effect only when the dataset is opened, so it is set between close
    // and open; between 2 and 4 is inclusive, giving 3 rows.
    statuses.close();
    statuses.setMainCondition(QStringLiteral("ID between 2 and 4"));
    ASSERT_TRUE(statuses.open());
    EXPECT_EQ(statuses.rowCount(), 3);
    statuses.close();
    // The condition is cleared so later tests open the full list.
    statuses.setMainCondition(QString());
}

} // namespace

namespace {

// How a unit of work ends: committed, refused by a failing statement, or
// left by an early return without a commit.
enum class UnitEnd { Commit, FailingStatement, NoCommit };

} // namespace

TEST_F(DataModuleTest, UnitOfWorkWritesAllOrNothingAndPutsTheCachedRowsBack)
{
    // A bank row is created once and is edited inside every round.
    const int existing = insert(QStringLiteral("SP_BANK"), {{QStringLiteral("NAIM"), QStringLiteral("Банк до правки")}});
    for (const UnitEnd end : {UnitEnd::Commit, UnitEnd::FailingStatement, UnitEnd::NoCommit}) {
        SCOPED_TRACE(int(end));
        dialogs.clear();
        Dataset &bank = ds("dSp_Bank");
        // The bank dataset is reopened each round so the row count taken before the unit matches
        // the table.
        bank.close();
        ASSERT_TRUE(bank.open());
        const int rowsBefore = bank.rowCount();
        const int banksBefore = stored(QStringLiteral("select count(*) from SP_BANK")).toInt();
        bool committed = false;
        QVariant procedureRow;
        {
            // The unit lives only inside this block; leaving it without a successful commit must
            // undo both the database writes and the cached rows.
            UnitOfWork unit(*dm, QStringLiteral("spTest"));
            // a new row, an edited row and a statement with its returned row
            ASSERT_TRUE(bank.append());
            bank.setValue(QStringLiteral("NAIM"), QStringLiteral("Банк в единице работы"));
            ASSERT_TRUE(bank.post());
            ASSERT_TRUE(bank.locate({QStringLiteral("ID")}, {existing}));
            bank.setValue(QStringLiteral("NAIM"), QStringLiteral("Банк после правки"));
            ASSERT_TRUE(bank.post());
            const QString third = QStringLiteral("Третий %1").arg(int(end));
            // exec runs inside the unit and returns the statement's returned row, here the new ID.
            const auto row = unit.exec(QStringLiteral("insert into SP_BANK (ID, NAIM) values (gen_id(GEN_SP_BANK_ID, 1), :N) returning ID"),
                                       {{"N", third}});
            ASSERT_TRUE(row && row->size() == 1);
            procedureRow = row->front();
            // From outside the unit the new row is not visible yet.
            EXPECT_FALSE(stored(QStringLiteral("select count(*) from SP_BANK where NAIM = :N"), {{"N", third}}).toInt())
                << "nothing of the unit is seen before its commit";
            if (end == UnitEnd::FailingStatement) {
                // Inserting the existing key fails, marks the unit failed, and every later exec is
                // refused.
                EXPECT_FALSE(unit.exec(QStringLiteral("insert into SP_BANK (ID, NAIM) values (:ID, 'Дубль')"), {{"ID", existing}}));
                EXPECT_TRUE(unit.failed());
                EXPECT_FALSE(unit.exec(QStringLiteral("insert into SP_BANK (ID, NAIM) values (gen_id(GEN_SP_BANK_ID, 1), 'После')")))
                    << "a failed unit writes nothing more";
            }
            // For NoCommit the block ends without commit, so only the unit's destructor decides
            // the outcome.
            if (end != UnitEnd::NoCommit)
                committed = unit.commit();
        }
        // The returned ID is positive in all three rounds, even when the row is later undone.
        EXPECT_TRUE(procedureRow.toInt() > 0);
        EXPECT_FALSE(dm->writeTransaction().isActive());
        const int banksAfter = stored(QStringLiteral("select count(*) from SP_BANK")).toInt();
        const QString existingName = stored(QStringLiteral("select NAIM from SP_BANK where ID = :ID"), {{"ID", existing}}).toString();
        if (end == UnitEnd::Commit) {
            EXPECT_TRUE(committed);
            // Two new table rows come from the appended row and the exec insert, but the cache
            // grows by one only: the exec row never entered the dataset.
            EXPECT_EQ(banksAfter, banksBefore + 2);
            EXPECT_EQ(existingName, QStringLiteral("Банк после правки"));
            EXPECT_EQ(bank.rowCount(), rowsBefore + 1);
            EXPECT_TRUE(dialogs.shown().isEmpty());
            // back to the old name for the next round
            ASSERT_TRUE(dm->execWrite(QStringLiteral("t"), QStringLiteral("update SP_BANK set NAIM = 'Банк до правки' where ID = :ID"),
                                      {{"ID", existing}}));
        } else {
            EXPECT_FALSE(committed);
            EXPECT_EQ(banksAfter, banksBefore);
            EXPECT_EQ(existingName, QStringLiteral("Банк до правки"));
            // the cache is as it was before the unit: no new row, the old name
            EXPECT_EQ(bank.rowCount(), rowsBefore);
            EXPECT_EQ(bank.state(), Dataset::State::Browse);
            ASSERT_TRUE(bank.locate({QStringLiteral("ID")}, {existing}));
            EXPECT_EQ(bank.value(QStringLiteral("NAIM")).toString(), QStringLiteral("Банк до правки"));
            // A failing statement shows one dialog; an exit without commit shows none.
            EXPECT_EQ(dialogs.shown().size(), end == UnitEnd::FailingStatement ? 1 : 0) << dialogs.texts().join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(DataModuleTest, OneRowReadAgainInPlaceLeavesTheCurrentRowAndTheDetailsEdit)
{
    const QString add = QStringLiteral("insert into REG_POST (ID, STATUS_DELO, N_PROTOKOL) values (gen_id(GEN_REG_POST_ID, 1), 0, :N) returning ID");
    const int c1 = scalar(*other, add, {{"N", QStringLiteral("РС-1")}}).toInt();
    const int c2 = scalar(*other, add, {{"N", QStringLiteral("РС-2")}}).toInt();
    const int c3 = scalar(*other, add, {{"N", QStringLiteral("РС-3")}}).toInt();

    Dataset &list = ds("dSpisok_Reg_Post");
    list.setParam(QStringLiteral("CNT_GRID"), 500);
    ASSERT_TRUE(list.open());
    ASSERT_TRUE(list.locate({QStringLiteral("ID")}, {c2}));
    Dataset &card = ds("dReg_post");
    ASSERT_TRUE(card.open());
    ASSERT_TRUE(card.edit());
    ASSERT_TRUE(card.setValue(QStringLiteral("SOSTNARUSHEN"), QStringLiteral("набрано, не сохранено")));

    // The counters record which rows report a change, whole resets, current-row moves and resets
    // of the card.
    QList<int> changed;
    int resets = 0, cardResets = 0, moves = 0;
    QObject::connect(&list, &Dataset::rowChanged, [&](int row) { changed << row; });
    QObject::connect(&list, &Dataset::reset, [&] { ++resets; });
    QObject::connect(&list, &Dataset::currentRowChanged, [&] { ++moves; });
    QObject::connect(&card, &Dataset::reset, [&] { ++cardResets; });
    const auto listStandsOn = [&](int caseId) { EXPECT_EQ(list.value(QStringLiteral("ID")).toInt(), caseId); };
    const auto cardKeepsItsEdit = [&] {
        EXPECT_EQ(card.state(), Dataset::State::Edit);
        EXPECT_EQ(card.value(QStringLiteral("ID")).toInt(), c2);
        EXPECT_EQ(card.value(QStringLiteral("SOSTNARUSHEN")).toString(), QStringLiteral("набрано, не сохранено"));
        EXPECT_EQ(cardResets, 0);
    };

    // another workstation pays the case c3 and corrects its number: its row alone is read
    run(*other, QStringLiteral("insert into PAYMENTS (ID, ID_REG, SUMM_PAY) values (gen_id(GEN_PAYMENTS_ID, 1), :R, 700)"), {{"R", c3}});
    run(*other, QStringLiteral("update REG_POST set N_PROTOKOL = 'РС-3а' where ID = :R"), {{"R", c3}});
    const int rowsBefore = list.rowCount();
    const int pos3 = list.findRow(QStringLiteral("ID"), c3);
    ASSERT_GE(pos3, 0);
    EXPECT_TRUE(list.value(pos3, QStringLiteral("SUMM_PAYMENTS")).isNull());
    // Refreshing c3 emits rowChanged for its position only, with no reset, no move and no change
    // in row count.
    ASSERT_TRUE(list.refreshRow(c3));
    EXPECT_EQ(changed, QList<int>{pos3});
    EXPECT_EQ(list.findRow(QStringLiteral("ID"), c3), pos3);
    EXPECT_EQ(list.value(pos3, QStringLiteral("SUMM_PAYMENTS")).value<Decimal>().toString(2), QStringLiteral("700.00"));
    EXPECT_EQ(list.value(pos3, QStringLiteral("N_PROTOKOL")).toString(), QStringLiteral("РС-3а"));
    EXPECT_EQ(list.rowCount(), rowsBefore);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(moves, 0);
    listStandsOn(c2);
    cardKeepsItsEdit();

    // the current row read again: the card's record, in edit, is not read again
    run(*other, QStringLiteral("insert into PAYMENTS (ID, ID_REG, SUMM_PAY) values (gen_id(GEN_PAYMENTS_ID, 1), :R, 300)"), {{"R", c2}});
    changed.clear();
    ASSERT_TRUE(list.refreshRow(c2));
    EXPECT_EQ(changed, QList<int>{list.currentRow()});
    EXPECT_EQ(list.value(QStringLiteral("SUMM_PAYMENTS")).value<Decimal>().toString(2), QStringLiteral("300.00"));
    listStandsOn(c2);
    cardKeepsItsEdit();

    // a case deleted elsewhere leaves the list; the current case stays current
    run(*other, QStringLiteral("delete from REG_POST where ID = :R"), {{"R", c3}});
    ASSERT_TRUE(list.refreshRow(c3));
    EXPECT_EQ(list.findRow(QStringLiteral("ID"), c3), -1);
    EXPECT_EQ(list.rowCount(), rowsBefore - 1);
    listStandsOn(c2);
    cardKeepsItsEdit();

    // a new case comes where the list's order puts it, first for the newest
    const int c4 = scalar(*other, add, {{"N", QStringLiteral("РС-4")}}).toInt();
    // The new case takes position 0, and the count returns to its earlier value: one removed, one
    // added.
    ASSERT_TRUE(list.refreshRow(c4));
    EXPECT_EQ(list.findRow(QStringLiteral("ID"), c4), 0);
    EXPECT_EQ(list.rowCount(), rowsBefore);
    listStandsOn(c2);
    cardKeepsItsEdit();

    // a key no case has changes nothing
    resets = 0;
    changed.clear();
    // Refreshing a key that no case has still returns true and emits neither a reset nor a row
    // change.
    ASSERT_TRUE(list.refreshRow(c4 + 1000));
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_GE(list.findRow(QStringLiteral("ID"), c1), 0);
    cardKeepsItsEdit();
    // The card's edit is cancelled so the unsaved text is never written.
    card.cancel();
}
