// The script executor: statement splitting, SET TERM bodies, transaction
// commands, and how failures are reported and counted.
#include "data/fb/attachment.h"
#include "data/fb/error.h"
#include "data/script_executor.h"
#include "data/script_splitter.h"
#include "support/test_database.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Each case compares only the statement texts. Quoted semicolons, comments, SET TERM bodies and
// doubled apostrophes must not split a statement. SET TERM lines and empty statements yield
// nothing, and a script holding only a comment yields an empty list.
TEST(ScriptSplitter, Cases)
{
    struct Case
    {
        // Raw UTF-8 bytes, turned into a QString in the loop; each expected text is given without
        // its terminator and without surrounding whitespace.
        const char *script;
        QStringList statements;
    };
    const Case cases[] = {
        {"select 1 from a; select 2 from b;", {"select 1 from a", "select 2 from b"}},
        {"insert into t values ('a;b'); /* ; */ -- ;\n select \"x;\" from t", {"insert into t values ('a;b')", "select \"x;\" from t"}},
        {"set term ^ ;\ncreate procedure p as begin x = 1; y = 2; end^\nset term ; ^\ncommit;",
         {"create procedure p as begin x = 1; y = 2; end", "commit"}},
        {"SET TERM !! ;\nexecute block as begin end!!\nSET TERM ; !!", {"execute block as begin end"}},
        {"  ;;\n ; select 'it''s; fine' from t", {"select 'it''s; fine' from t"}},
        {"-- only a comment\n", {}},
    };
    for (const Case &c : cases) {
        QStringList got;
        for (const ScriptStatement &s : ScriptSplitter(QString::fromUtf8(c.script)).statements())
            got << s.text;
        // Streaming the script after the check names the failing case in the failure message.
        EXPECT_EQ(got, c.statements) << c.script;
    }
    const auto located = ScriptSplitter(QStringLiteral("select 1 from a;\n\n  select 2\n from b;")).statements();
    ASSERT_EQ(located.size(), 2u);
    EXPECT_EQ(located[1].line, 3);
}

struct Report
{
    QStringList failedStatements;
    QStringList errors;
    QStringList messages;
};

// The handlers capture the report by reference and stay set on the executor after run returns, so
// the report must outlive any later use of that executor.
ScriptExecutor::Result runScript(ScriptExecutor &executor, const QString &script, Report &report)
{
    executor.setErrorHandler([&](const QString &statement, const QString &error) {
        report.failedStatements << statement;
        report.errors << error;
    });
    executor.setMessageHandler([&](const QString &m) { report.messages << m; });
    return executor.run(script);
}

// The script goes on past each failure. The three failures are the duplicate key, the missing
// table and the broken procedure body, and they are reported in script order. The procedure
// created between the SET TERM lines is used afterwards by the last insert.
TEST(ScriptExecutor, MixedScriptReportsEachFailureAndGoesOn)
{
    auto att = TestDatabase::instance().attach();
    const QString script = QStringLiteral(R"(
SET SQL DIALECT 3;
SET NAMES WIN1251;
SET AUTODDL ON;
create table T_SCRIPT (ID integer not null primary key, NAME varchar(20));
insert into T_SCRIPT values (1, 'Первый');
insert into T_SCRIPT values (1, 'дубль');
insert into NO_SUCH_TABLE values (1);
SET TERM ^ ;
create procedure P_SCRIPT (A integer) returns (B integer) as
begin
  B = :A * 2; -- a colon and a semicolon inside the body
  suspend;
end^
create procedure P_BROKEN as begin select from; end^
SET TERM ; ^
insert into T_SCRIPT select B, 'из процедуры' from P_SCRIPT(21);
commit;
)");
    ScriptExecutor executor;
    executor.useAttachment(att.get());
    Report report;
    const ScriptExecutor::Result result = runScript(executor, script, report);

    EXPECT_EQ(result.failed, 3);
    EXPECT_EQ(result.executed, 8);
    EXPECT_FALSE(result.ok());
    ASSERT_EQ(report.failedStatements.size(), 3);
    EXPECT_TRUE(report.failedStatements[0].contains(QStringLiteral("'дубль'")));
    EXPECT_TRUE(report.failedStatements[1].contains(QStringLiteral("NO_SUCH_TABLE")));
    EXPECT_TRUE(report.failedStatements[2].contains(QStringLiteral("P_BROKEN")));
    // Either wording is accepted for the duplicate-key error; the message is printed if neither is
    // found.
    EXPECT_TRUE(report.errors[0].contains(QStringLiteral("PRIMARY")) || report.errors[0].contains(QStringLiteral("unique")))
        << report.errors[0].toStdString();
    EXPECT_FALSE(report.messages.isEmpty());

    // Two rows remain. ID 1 comes from the first insert, since the duplicate was refused. ID 42 is
    // 21 * 2 returned by P_SCRIPT, which shows the procedure body was sent whole, colon and inner
    // semicolons included.
    const auto rows = run(*att, QStringLiteral("select ID, NAME from T_SCRIPT order by ID"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("Первый"));
    EXPECT_EQ(rows[1][0].toInt(), 42);
}

// The expected list is "2": the insert of 1 is undone by the bare rollback, 2 is kept by commit
// work, and 3 is undone by rollback work. The table itself still answers the final select.
TEST(ScriptExecutor, RollbackUndoesAndCommitKeeps)
{
    auto att = TestDatabase::instance().attach();
    ScriptExecutor executor;
    executor.useAttachment(att.get());
    Report report;
    const auto result = runScript(executor, QStringLiteral(
        "create table T_TX (ID integer);\n"
        "insert into T_TX values (1);\n"
        "rollback;\n"
        "insert into T_TX values (2);\n"
        "commit work;\n"
        "insert into T_TX values (3);\n"
        "rollback work;"), report);
    EXPECT_TRUE(result.ok()) << report.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scalar(*att, QStringLiteral("select list(ID) from T_TX")).toString(), QStringLiteral("2"));
}

// The executor starts with no attachment. CREATE DATABASE gives it one, and CONNECT gives it a new
// one to the same file; the row inserted after CONNECT has no commit in the script, yet it is
// expected below.
TEST(ScriptExecutor, CreateDatabaseAndConnect)
{
    const QString path = tempFolder() + QStringLiteral("/script-created.fdb");
    // Removed first so CREATE DATABASE does not meet a file left by an earlier run.
    QFile::remove(path);
    const QString script = QStringLiteral(
        "SET SQL DIALECT 3;\n"
        "CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1251;\n"
        "create table T_NEW (NAME varchar(10));\n"
        "insert into T_NEW values ('Новая');\n"
        "commit;\n"
        "CONNECT '%1' USER 'SYSDBA' PASSWORD 'x';\n"
        "insert into T_NEW values ('Вторая');\n").arg(path);
    {
        // The executor lives only in this block, so it is destroyed before the file is attached
        // again below.
        ScriptExecutor executor;
        Report report;
        const auto result = runScript(executor, script, report);
        EXPECT_TRUE(result.ok()) << report.errors.join(QLatin1Char('\n')).toStdString();
    }
    fb::ConnectParams p;
    p.database = path;
    auto att = fb::Attachment::attach(p);
    // The sorted list holds both rows, the one from before the commit and the one from after
    // CONNECT: "Вторая,Новая".
    EXPECT_EQ(scalar(*att, QStringLiteral("select list(NAME, ',') from (select NAME from T_NEW order by NAME)")).toString(),
              QStringLiteral("Вторая,Новая"));
    // The DEFAULT CHARACTER SET clause of CREATE DATABASE must reach the created database.
    EXPECT_EQ(scalar(*att, QStringLiteral("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE")).toString(),
              QStringLiteral("WIN1251"));
    // Removes the database file this test created.
    att->dropDatabase();
}

// There is no useAttachment call, so each statement, SHOW TABLES included, counts as failed and
// none as executed.
TEST(ScriptExecutor, WithoutConnectionEveryStatementFails)
{
    ScriptExecutor executor;
    Report report;
    const auto result = runScript(executor, QStringLiteral("select 1 from rdb$database; SHOW TABLES;"), report);
    EXPECT_EQ(result.failed, 2);
    EXPECT_EQ(result.executed, 0);
}

} // namespace
