// Named parameters, prepared statements, transactions and the error kinds
// that the data module tells apart.
#include "data/fb/error.h"
#include "data/fb/sql_params.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "support/test_database.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTime>

#include <gtest/gtest.h>

using namespace zelvar::test;

namespace {

// Each case runs the scanner on one SQL text and checks both the rewritten SQL and the names it
// collected, in order of appearance. The cases show these rules. Both ":name" and "?name" become a
// bare "?", and names come out upper-cased. A repeated name is listed once per occurrence. Text
// inside string literals, quoted identifiers, line comments, block comments and q'{...}' literals
// stays untouched. An anonymous "?" yields an empty name.
TEST(NamedParameters, ScannerCases)
{
    struct Case
    {
        const char *sql;
        const char *expectedSql;
        QStringList names;
    };
    // The last case shows that a parameter may stand where a count is expected, as after FIRST,
    // and that digits and underscores belong to the name.
    const Case cases[] = {
        {"select * from T where A = :a and B = ?B", "select * from T where A = ? and B = ?", {"A", "B"}},
        {"select :X, :x, ?X from RDB$DATABASE", "select ?, ?, ? from RDB$DATABASE", {"X", "X", "X"}},
        {"select ':NOT_A, ?NOR' from T where A = :A", "select ':NOT_A, ?NOR' from T where A = ?", {"A"}},
        {"select 'it''s :no' , \"col:x\" from T", "select 'it''s :no' , \"col:x\" from T", {}},
        {"select 1 -- :COMMENT\n from T where A=:A", "select 1 -- :COMMENT\n from T where A=?", {"A"}},
        {"select /* :C ? */ 1 from T where A = ?", "select /* :C ? */ 1 from T where A = ?", {""}},
        {"select q'{:QUOTED}' from T where B = :B_1", "select q'{:QUOTED}' from T where B = ?", {"B_1"}},
        {"select first :cnt_grid * from V", "select first ? * from V", {"CNT_GRID"}},
    };
    for (const Case &c : cases) {
        const fb::ParsedSql parsed = fb::parseNamedParameters(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.sql.toStdString(), c.expectedSql);
        // The SQL text is streamed as the failure note, so a mismatch names the case that failed.
        EXPECT_EQ(parsed.names, c.names) << c.sql;
    }
}

// The suite creates the table and a database exception once. Each test then gets its own
// attachment with the table emptied, so rows inserted by one test never reach the next.
class StatementTest : public ::testing::Test
{
protected:
    // Runs once per suite on a separate attachment. The primary key, the self-referencing foreign
    // key on PARENT and the check on QTY are what the error-kind test provokes one by one.
    static void SetUpTestSuite()
    {
        auto a = TestDatabase::instance().attach();
        run(*a, QStringLiteral("create table T_ST (ID integer not null primary key, NAME varchar(30), "
                               "PARENT integer references T_ST(ID), QTY integer check (QTY >= 0))"));
        run(*a, QStringLiteral("create exception E_ZELVAR_TEST 'Проверочное исключение'"));
    }
    void SetUp() override
    {
        // A new attachment for every test, cleared of rows, so each test starts from an empty
        // T_ST.
        att = TestDatabase::instance().attach();
        run(*att, QStringLiteral("delete from T_ST"));
    }
    // Transactions and statements in the tests are locals that take this attachment by reference,
    // so they are destroyed before it is.
    std::unique_ptr<fb::Attachment> att;
};

// ":id" and "?ID" name the same parameter, so one setParam call fills both places. Lookup ignores
// case, as "Id", "name" and "NAME" show. The quoted ':id' is a literal, not a parameter.
TEST_F(StatementTest, RepeatedAndMixedNamesBindOnce)
{
    run(*att, QStringLiteral("insert into T_ST (ID, NAME) values (1, 'Иванов')"));
    run(*att, QStringLiteral("insert into T_ST (ID, NAME) values (2, 'Петров')"));
    fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
    fb::Statement st(*att, tr,
                     QStringLiteral("select ID from T_ST where (ID = :id or ID = ?ID + 1) and NAME <> :Name "
                                    "and ':id' = ':id' order by ID"));
    // Distinct names are listed once each, upper-cased, in first-appearance order, even though ID
    // occurs twice in the SQL.
    EXPECT_EQ(st.distinctParamNames(), QStringList({"ID", "NAME"}));
    // With ID = 1 the condition matches row 1 directly and row 2 through ?ID + 1.
    st.setParam(QStringLiteral("Id"), 1);
    // No row has this name, so the NAME filter removes nothing in the first rounds.
    st.setParam(QStringLiteral("name"), QStringLiteral("никто"));

    // Prepared once, executed with new values each time.
    for (int round = 0; round < 3; ++round) {
        // Each round must yield both rows again, so every execute restarts the result set of the
        // once-prepared statement.
        st.execute(tr);
        QList<int> ids;
        while (st.fetch())
            ids << st.value(0).toInt();
        EXPECT_EQ(ids, QList<int>({1, 2})) << "round " << round;
    }
    // Excluding "Петров" drops row 2, leaving only row 1. ID still holds 1 from before, so
    // parameter values persist between executions.
    st.setParam(QStringLiteral("NAME"), QStringLiteral("Петров"));
    st.execute(tr);
    ASSERT_TRUE(st.fetch());
    // Columns can also be read by name, and that lookup ignores case.
    EXPECT_EQ(st.value(QStringLiteral("id")).toInt(), 1);
    EXPECT_FALSE(st.fetch());
    // A name the SQL does not contain throws instead of being ignored.
    EXPECT_THROW(st.setParam(QStringLiteral("MISSING"), 1), fb::Error);
}

// Column descriptions are available right after preparing; no execute is needed first.
TEST_F(StatementTest, ColumnMetadata)
{
    fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
    fb::Statement st(*att, tr, QStringLiteral("select ID, NAME as FIO, cast(1.5 as numeric(15,2)) as M from T_ST"));
    ASSERT_EQ(st.columns().size(), 3u);
    EXPECT_EQ(st.columns()[0].name, QStringLiteral("ID"));
    EXPECT_EQ(st.columns()[0].relation, QStringLiteral("T_ST"));
    // ID is declared NOT NULL, so the column reports it cannot be null.
    EXPECT_FALSE(st.columns()[0].nullable);
    EXPECT_EQ(st.columns()[0].type, fb::ColumnType::Integer);
    EXPECT_EQ(st.columns()[1].alias, QStringLiteral("FIO"));
    EXPECT_EQ(st.columns()[1].type, fb::ColumnType::VarChar);
    // length is the declared character count of VARCHAR(30).
    EXPECT_EQ(st.columns()[1].length, 30u);
    EXPECT_EQ(st.columns()[2].type, fb::ColumnType::Decimal);
    // NUMERIC(15,2) reports Decimal with scale -2, meaning two digits after the point.
    EXPECT_EQ(st.columns()[2].scale, -2);
    // columnIndex matches the alias FIO rather than NAME, and ignores case.
    EXPECT_EQ(st.columnIndex(QStringLiteral("fio")), 1);
}

TEST_F(StatementTest, ErrorKindsCarryTheirCodes)
{
    // Row 1 exists beforehand so the first case collides with the primary key. Each case must
    // throw fb::Error whose kind and SQL code match the table, with a non-zero GDS code and a
    // non-empty message.
    run(*att, QStringLiteral("insert into T_ST (ID, NAME) values (1, 'A')"));
    struct Case
    {
        const char *sql;
        fb::ErrorKind kind;
        int sqlCode;
    };
    const Case cases[] = {
        {"insert into T_ST (ID) values (1)", fb::ErrorKind::UniqueKey, -803},
        {"insert into T_ST (ID, PARENT) values (2, 999)", fb::ErrorKind::ForeignKey, -530},
        {"insert into T_ST (ID, QTY) values (3, -1)", fb::ErrorKind::CheckConstraint, -297},
        {"execute block as begin exception E_ZELVAR_TEST; end", fb::ErrorKind::RaisedException, -836},
        {"select * from NO_SUCH_TABLE", fb::ErrorKind::Other, -204},
    };
    for (const Case &c : cases) {
        try {
            // If run returns normally, the case is marked failed but the loop goes on with the
            // others.
            run(*att, QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const fb::Error &e) {
            EXPECT_EQ(e.kind(), c.kind) << c.sql << ": " << e.what();
            EXPECT_EQ(e.sqlCode(), c.sqlCode) << c.sql;
            EXPECT_NE(e.gdsCode(), 0) << c.sql;
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // The text of a raised exception arrives readable.
    try {
        // The exception text is Cyrillic, so finding it intact shows the server message is decoded
        // back to the same characters.
        run(*att, QStringLiteral("execute block as begin exception E_ZELVAR_TEST; end"));
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Проверочное исключение"))) << e.what();
    }
}

// Two attachments update the same row in concurrency transactions. The second must fail with
// LockConflict instead of waiting for the first, and the timer bounds that at two seconds.
TEST_F(StatementTest, NowaitWriteConflictFailsAtOnce)
{
    run(*att, QStringLiteral("insert into T_ST (ID, NAME) values (1, 'A')"));
    auto other = TestDatabase::instance().attach();

    fb::Transaction first(*att, fb::TransactionOptions::concurrencyWrite());
    fb::Statement update1(*att, first, QStringLiteral("update T_ST set NAME = :N where ID = 1"));
    update1.setParam(QStringLiteral("N"), QStringLiteral("первый"));
    // The update runs inside the uncommitted transaction, so the row stays locked for other
    // transactions.
    update1.execute(first);  // holds the row, not committed

    fb::Transaction second(*other, fb::TransactionOptions::concurrencyWrite());
    fb::Statement update2(*other, second, QStringLiteral("update T_ST set NAME = :N where ID = 1"));
    update2.setParam(QStringLiteral("N"), QStringLiteral("второй"));
    QElapsedTimer timer;
    timer.start();
    try {
        update2.execute(second);
        FAIL() << "the second write should conflict";
    } catch (const fb::Error &e) {
        EXPECT_EQ(e.kind(), fb::ErrorKind::LockConflict) << e.what();
        // A lock conflict is an ordinary error, not a lost connection.
        EXPECT_FALSE(e.isLostConnection());
    }
    EXPECT_LT(timer.elapsed(), 2000);
    // The conflicting transaction is rolled back before the first commits, so the first change is
    // the only one stored.
    second.rollback();
    first.commit();

    // A read-committed reader sees the committed change at once.
    fb::Transaction reader(*other, fb::TransactionOptions::readCommittedReadOnly());
    // The reader starts after the commit and on the other attachment, so it must see the first
    // transaction's value.
    fb::Statement select(*other, reader, QStringLiteral("select NAME from T_ST where ID = 1"));
    select.execute(reader);
    ASSERT_TRUE(select.fetch());
    EXPECT_EQ(select.value(0).toString(), QStringLiteral("первый"));
}

TEST_F(StatementTest, ReadOnlyTransactionRefusesWrites)
{
    fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
    fb::Statement st(*att, tr, QStringLiteral("insert into T_ST (ID) values (5)"));
    EXPECT_THROW(st.execute(tr), fb::Error);
    tr.rollback();
    // A count of zero after the rollback proves the refused insert left nothing behind.
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from T_ST")).toInt(), 0);
}

// commitRetaining stores ID 1 and keeps the same transaction usable. rollbackRetaining discards
// only ID 2, and the final commit ends the transaction. list(ID) yielding "1" shows exactly which
// insert survived.
TEST_F(StatementTest, RetainingKeepsTheTransactionOpen)
{
    fb::Transaction tr(*att, fb::TransactionOptions::concurrencyWrite());
    fb::Statement st(*att, tr, QStringLiteral("insert into T_ST (ID) values (:ID)"));
    st.setParam(QStringLiteral("ID"), 1);
    st.execute(tr);
    tr.commitRetaining();
    EXPECT_TRUE(tr.isActive());
    st.setParam(QStringLiteral("ID"), 2);
    st.execute(tr);
    tr.rollbackRetaining();
    EXPECT_TRUE(tr.isActive());
    tr.commit();
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(scalar(*att, QStringLiteral("select list(ID) from T_ST")).toString(), QStringLiteral("1"));
}

// Attaching to a file that does not exist must fail with a server error code, and that failure
// must not count as a lost connection.
TEST(Attachment, UnknownDatabaseFailsWithServerError)
{
    fb::ConnectParams p;
    p.database = tempFolder() + QStringLiteral("/no-such.fdb");
    try {
        fb::Attachment::attach(p);
        FAIL();
    } catch (const fb::Error &e) {
        EXPECT_NE(e.gdsCode(), 0);
        EXPECT_FALSE(e.isLostConnection());
    }
}

// Lost connection is decided by the GDS code list given as the last argument. Every code in the
// loop counts as lost. The final code carries the same SQL code -902 and does not, so the SQL code
// alone does not decide.
TEST(ErrorKinds, LostConnectionCodes)
{
    for (long code : {335544528L, 335544721L, 335544723L, 335544727L, 335544741L, 335544856L})
        EXPECT_TRUE(fb::Error(QString(), -902, code, {code}).isLostConnection()) << code;
    EXPECT_FALSE(fb::Error(QString(), -902, 335544344L, {335544344L}).isLostConnection());
}

// None of these values has a form in the database: null dates and times, a year past 9999 or
// before 1, a date-time with a null date, and an invalid hour. Each must be refused with a message
// naming parameter D.
TEST_F(StatementTest, DatesWithoutAFormInTheDatabaseAreRefusedWithAClearError)
{
    const QVariant cases[] = {
        QVariant(QDate()),
        QVariant(QDate(10000, 1, 1)),
        QVariant(QDate(-5, 3, 1)),
        QVariant(QDateTime()),
        QVariant(QDateTime(QDate(), QTime(10, 0))),
        QVariant(QTime(25, 0)),
    };
    for (const QVariant &value : cases) {
        // The type name is added because several null values print as the same empty string.
        SCOPED_TRACE(value.toString().toStdString() + " " + value.metaType().name());
        // A fresh transaction per case, rolled back afterwards, so one refused value leaves
        // nothing for the next.
        fb::Transaction tr(*att, fb::TransactionOptions::concurrencyWrite());
        fb::Statement st(*att, tr, QStringLiteral("select cast(:D as timestamp) from RDB$DATABASE"));
        // setParam accepts the value; the refusal is expected from execute.
        st.setParam(QStringLiteral("D"), value);
        try {
            st.execute(tr);
            ADD_FAILURE() << "accepted";
        } catch (const fb::Error &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Недопустимая дата или время в параметре D"))) << e.message().toStdString();
        }
        tr.rollback();
    }
    // the ends of the database's range pass
    fb::Transaction tr(*att, fb::TransactionOptions::concurrencyWrite());
    fb::Statement st(*att, tr, QStringLiteral("select cast(:A as date), cast(:B as date) from RDB$DATABASE"));
    // 1 January of year 1 and 31 December 9999 are the range ends this test expects, and both must
    // come back unchanged.
    st.setParam(QStringLiteral("A"), QDate(1, 1, 1));
    st.setParam(QStringLiteral("B"), QDate(9999, 12, 31));
    st.execute(tr);
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toDate(), QDate(1, 1, 1));
    EXPECT_EQ(st.value(1).toDate(), QDate(9999, 12, 31));
    st.close();
    tr.rollback();
}

} // namespace
