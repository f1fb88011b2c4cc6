/*
 * Runs an SQL script the way the isql tool would. ScriptSplitter cuts the script into statements,
 * and runOne recognises each one by its text with leading comments stripped. It then routes the
 * statement to SET handling, COMMIT or ROLLBACK, connect, or execute on the server. Statements on
 * one attachment share one write transaction; COMMIT, ROLLBACK, a new CONNECT, the end of run and
 * the destructor finish it, and DDL is committed at once while AUTODDL is on. The connection the
 * script opened itself (m_own) wins over one lent by the caller. Every failure goes to the error
 * handler and the run continues.
 */
#include "data/script_executor.h"

#include "data/fb/attachment.h"
#include "data/fb/error.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/script_splitter.h"

#include <QRegularExpression>

namespace zelvar {

namespace {

// Every keyword match below ignores case, so "commit work" and "Set Names" are recognised as well.
const QRegularExpression::PatternOption kCi = QRegularExpression::CaseInsensitiveOption;

// The statement without leading comments, for recognising its kind.
QString stripLeadingComments(const QString &text)
{
    QString s = text;
    for (;;) {
        s = s.trimmed();
        if (s.startsWith(QLatin1String("--"))) {
            const qsizetype end = s.indexOf(QLatin1Char('\n'));
            s = end < 0 ? QString() : s.mid(end + 1);
        } else if (s.startsWith(QLatin1String("/*"))) {
            const qsizetype end = s.indexOf(QLatin1String("*/"));
            s = end < 0 ? QString() : s.mid(end + 2);
        } else {
            return s;
        }
    }
}

QString unquote(const QString &s)
{
    // Strips one pair of matching single or double quotes and halves the doubled quotes inside, so
    // 'it''s' gives it's. Text shorter than two characters, or not wrapped in a matching pair,
    // comes back unchanged.
    if (s.size() >= 2 && (s.front() == QLatin1Char('\'') || s.front() == QLatin1Char('"')) && s.back() == s.front())
        return s.mid(1, s.size() - 2).replace(QString(2, s.front()), QString(s.front()));
    return s;
}

// isql's own settings that change nothing for us.
bool isIgnoredSetting(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("ECHO"), QStringLiteral("LIST"), QStringLiteral("BAIL"), QStringLiteral("COUNT"),
        QStringLiteral("PLAN"), QStringLiteral("PLANONLY"), QStringLiteral("STATS"), QStringLiteral("TIME"),
        QStringLiteral("WARNINGS"), QStringLiteral("WNG"), QStringLiteral("HEADING"), QStringLiteral("BLOB"),
        QStringLiteral("BLOBDISPLAY"), QStringLiteral("ROWCOUNT"), QStringLiteral("SQLDA_DISPLAY"),
        QStringLiteral("CLIENTLIB"), QStringLiteral("EXEC_PATH_DISPLAY")};
    // Compared in upper case, so "set echo on" is swallowed too; the value after the name is never
    // looked at.
    return names.contains(name.toUpper());
}

} // namespace

ScriptExecutor::ScriptExecutor()
{
    // The defaults start without a password, so a CONNECT naming none uses an empty one unless
    // setDefaultLogin gave one.
    m_defaults.password.clear();
}

ScriptExecutor::~ScriptExecutor()
{
    // A script that ends without COMMIT keeps what it did, as isql does.
    try {
        // Commit errors must not leave a destructor; endTransaction has already rolled back by the
        // time it throws.
        endTransaction(true);
    } catch (const fb::Error &) {
    }
    // The transaction is released before the owned attachment it was started on.
    m_transaction.reset();
    m_own.reset();
}

void ScriptExecutor::useAttachment(fb::Attachment *attachment)
{
    // A transaction and an owned attachment left from an earlier script are released without
    // endTransaction. The lent attachment is never detached by this class; disconnect only forgets
    // it.
    m_transaction.reset();
    m_own.reset();
    m_external = attachment;
}

void ScriptExecutor::setDefaultLogin(const QString &user, const QString &password)
{
    m_defaults.user = user;
    m_defaults.password = password;
}

void ScriptExecutor::message(const QString &text)
{
    if (m_onMessage)
        m_onMessage(text);
}

fb::Attachment &ScriptExecutor::attachment()
{
    // After a CONNECT, disconnect has already cleared the lent pointer, so only the script's own
    // attachment remains.
    fb::Attachment *a = m_own ? m_own.get() : m_external;
    // Thrown as fb::Error so that runOne reports it against the statement like a server error.
    if (!a)
        throw fb::Error(QStringLiteral("Нет соединения с базой данных: скрипт должен начинаться с CONNECT или CREATE DATABASE"));
    return *a;
}

ScriptExecutor::Result ScriptExecutor::run(const QString &script)
{
    Result result;
    ScriptSplitter splitter(script);
    // Each statement counts exactly once, as executed or failed, and a failure does not stop the
    // ones after it.
    for (const ScriptStatement &statement : splitter.statements()) {
        if (runOne(statement))
            ++result.executed;
        else
            ++result.failed;
    }
    try {
        // A refused final commit counts as one more failure. Example: three statements with one
        // failing, plus a refused commit, give executed 2, failed 2.
        endTransaction(true);
    } catch (const fb::Error &e) {
        ++result.failed;
        if (m_onError)
            m_onError(QStringLiteral("COMMIT"), e.message());
    }
    message(QStringLiteral("Выполнено операторов: %1, с ошибками: %2").arg(result.executed).arg(result.failed));
    return result;
}

bool ScriptExecutor::runOne(const ScriptStatement &statement)
{
    const QString text = stripLeadingComments(statement.text);
    try {
        bool handled = false;
        // SET is tried first. A SET this class does not handle (SET GENERATOR, SET SQL with other
        // words) matches none of the patterns below and reaches the server.
        if (runSet(text, &handled); handled)
            return true;
        // The patterns are anchored at both ends, so COMMIT RETAIN or ROLLBACK TO SAVEPOINT go to
        // the server as ordinary statements.
        static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"), kCi);
        static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(\\s+WORK)?$"), kCi);
        static const QRegularExpression connectRe(QStringLiteral("^CONNECT\\s"), kCi);
        static const QRegularExpression createDb(QStringLiteral("^CREATE\\s+(DATABASE|SCHEMA)\\s"), kCi);
        static const QRegularExpression isqlOnly(QStringLiteral("^(SHOW|INPUT|OUTPUT|EDIT|SHELL|HELP|QUIT|EXIT)\\b"), kCi);
        if (commit.match(text).hasMatch()) {
            endTransaction(true);
        } else if (rollback.match(text).hasMatch()) {
            endTransaction(false);
        } else if (connectRe.match(text).hasMatch()) {
            connect(text, false);
        } else if (createDb.match(text).hasMatch()) {
            connect(text, true);
        } else if (isqlOnly.match(text).hasMatch()) {
            throw fb::Error(QStringLiteral("Команда не поддерживается при выполнении скрипта"));
        } else {
            // The server gets the statement as written, comments included; only recognition uses
            // the stripped text.
            execute(statement.text);
        }
        return true;
    } catch (const fb::Error &e) {
        if (m_onError)
            m_onError(statement.text, QStringLiteral("(строка %1) %2").arg(statement.line).arg(e.message()));
        return false;
    }
}

bool ScriptExecutor::runSet(const QString &text, bool *handled)
{
    // DotMatchesEverything lets the value after the setting's name span several lines.
    static const QRegularExpression setRe(QStringLiteral("^SET\\s+(\\w+)(?:\\s+(.*))?$"),
                                          kCi | QRegularExpression::DotMatchesEverythingOption);
    *handled = false;
    const QRegularExpressionMatch m = setRe.match(text);
    if (!m.hasMatch())
        return false;
    const QString name = m.captured(1).toUpper();
    const QString rest = m.captured(2).trimmed();
    // Only SET SQL DIALECT is answered here: dialect 3 passes silently and any other number fails
    // the statement.
    if (name == QLatin1String("SQL")) {
        static const QRegularExpression dialect(QStringLiteral("^DIALECT\\s+(\\d+)$"), kCi);
        const QRegularExpressionMatch d = dialect.match(rest);
        if (!d.hasMatch())
            return false;
        *handled = true;
        if (d.captured(1) != QLatin1String("3"))
            throw fb::Error(QStringLiteral("Поддерживается только диалект SQL 3"));
        return true;
    }
    if (name == QLatin1String("NAMES")) {
        *handled = true;
        // Only attachments opened by a later CONNECT or CREATE DATABASE use it; SET NAMES 'utf8'
        // gives UTF8.
        m_charset = unquote(rest).toUpper();
        return true;
    }
    if (name == QLatin1String("AUTODDL") || name == QLatin1String("AUTO")) {
        *handled = true;
        // Only OFF turns it off: ON, an empty value or anything else keeps DDL committing at once.
        m_autoDdl = rest.compare(QLatin1String("OFF"), Qt::CaseInsensitive) != 0;
        return true;
    }
    if (isIgnoredSetting(name)) {
        *handled = true;
        return true;
    }
    return false;  // SET GENERATOR, SET STATISTICS and the like go to the server
}

void ScriptExecutor::connect(const QString &text, bool create)
{
    // CONNECT 'db' [USER 'u'] [PASSWORD 'p'] [ROLE r]
    // CREATE DATABASE 'db' [USER 'u'] [PASSWORD 'p'] [PAGE_SIZE [=] n] [DEFAULT CHARACTER SET cs] ...
    static const QRegularExpression dbName(QStringLiteral("^(?:CONNECT|CREATE\\s+(?:DATABASE|SCHEMA))\\s+('(?:[^']|'')*'|\"(?:[^\"]|\"\")*\"|\\S+)"), kCi);
    static const QRegularExpression user(QStringLiteral("\\bUSER\\s+('(?:[^']|'')*'|\"(?:[^\"]|\"\")*\"|\\S+)"), kCi);
    static const QRegularExpression password(QStringLiteral("\\bPASSWORD\\s+('(?:[^']|'')*'|\"(?:[^\"]|\"\")*\"|\\S+)"), kCi);
    static const QRegularExpression pageSize(QStringLiteral("\\bPAGE_SIZE\\s*=?\\s*(\\d+)"), kCi);
    static const QRegularExpression charset(QStringLiteral("\\bDEFAULT\\s+CHARACTER\\s+SET\\s+(\\w+)"), kCi);

    // The name is the first token after the keyword: a quoted string, possibly with doubled quotes
    // inside, or a run of non-blanks.
    const QRegularExpressionMatch nameMatch = dbName.match(text);
    if (!nameMatch.hasMatch())
        throw fb::Error(QStringLiteral("Не указано имя базы данных"));
    // The name comes after the keyword; the rest is searched after it so
    // that a path holding "USER" is not mistaken for the option.
    const QString tail = text.mid(nameMatch.capturedEnd(1));
    // The character set is the one SET NAMES last chose, WIN1251 until then.
    fb::ConnectParams params = m_defaults;
    params.database = unquote(nameMatch.captured(1));
    params.charset = m_charset;
    if (const auto u = user.match(tail); u.hasMatch())
        params.user = unquote(u.captured(1));
    if (const auto p = password.match(tail); p.hasMatch())
        params.password = unquote(p.captured(1));

    // If committing the previous connection's work fails, the exception leaves before anything is
    // released, so the old connection stays open and this statement counts as failed.
    disconnect();
    if (create) {
        const auto ps = pageSize.match(tail);
        const auto cs = charset.match(tail);
        fb::ConnectParams createParams = params;
        // Only the creation uses the database's own character set. CREATE DATABASE 'x' DEFAULT
        // CHARACTER SET UTF8 with no SET NAMES creates a UTF8 database and then attaches with
        // WIN1251.
        if (cs.hasMatch())
            createParams.charset = cs.captured(1).toUpper();
        // PAGE_SIZE 16384 and PAGE_SIZE = 16384 both give 16384; without the option, 8192 is used.
        m_own = fb::Attachment::create(createParams, ps.hasMatch() ? ps.captured(1).toInt() : 8192);
        // Reattach so that text travels in the script's character set.
        m_own.reset();
        m_own = fb::Attachment::attach(params);
        message(QStringLiteral("Создана база данных %1").arg(params.database));
    } else {
        m_own = fb::Attachment::attach(params);
        message(QStringLiteral("Соединение с базой данных %1").arg(params.database));
    }
}

void ScriptExecutor::disconnect()
{
    endTransaction(true);
    m_transaction.reset();
    if (m_own) {
        m_own->detach();
        m_own.reset();
    }
    m_external = nullptr;
}

void ScriptExecutor::endTransaction(bool commit)
{
    // With no transaction, or one already finished, there is nothing to end, so repeated COMMITs
    // do nothing.
    if (!m_transaction || !m_transaction->isActive())
        return;
    if (commit) {
        try {
            // A refused commit is rolled back so that no half-applied work stays open, and then
            // the error is passed on.
            m_transaction->commit();
        } catch (const fb::Error &) {
            m_transaction->rollback();
            throw;
        }
    } else {
        m_transaction->rollback();
    }
}

void ScriptExecutor::execute(const QString &text)
{
    fb::Attachment &a = attachment();
    // A transaction is created on the first statement and again whenever the attachment changes,
    // as after a CONNECT.
    if (!m_transaction || &m_transaction->attachment() != &a)
        m_transaction = std::make_unique<fb::Transaction>(a, fb::TransactionOptions::concurrencyWrite());
    // No values are bound, so a ? placeholder makes paramCount non-zero and the statement is
    // rejected.
    fb::Statement statement(a, *m_transaction, text, fb::Statement::Parameters::None);
    if (statement.paramCount() > 0)
        throw fb::Error(QStringLiteral("Оператор скрипта не может содержать параметры"));
    statement.execute(*m_transaction);
    // The rows of a SELECT or a selectable procedure are read and discarded so that the statement
    // completes before close.
    while (statement.fetch()) {
    }
    statement.close();
    // With AUTODDL off, DDL waits for COMMIT like any other statement.
    if (statement.type() == fb::Statement::Type::Ddl && m_autoDdl) {
        // A DDL statement is committed at once, as isql does with AUTODDL on.
        try {
            m_transaction->commit();
        } catch (const fb::Error &) {
            m_transaction->rollback();
            throw;
        }
    }
}

} // namespace zelvar
