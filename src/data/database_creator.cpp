/*
 * Builds a new database from the numbered SQL scripts of a folder. The folder comes from the
 * environment, the installed copy or the source tree, and its scripts run in name order. create
 * reads every script as UTF-8 before it creates anything. It then runs each script through its own
 * ScriptExecutor on one new attachment and adds up the executed and failed counts. Any failed
 * statement drops the new database; otherwise the attachment is detached and the database is left
 * in place.
 */
#include "data/database_creator.h"

#include "data/fb/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringDecoder>

namespace zelvar {

QString DatabaseCreator::scriptsDirectory()
{
    const QString fromEnv = qEnvironmentVariable("ZELVAR_DB_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // applicationDirPath needs a QCoreApplication, so without one the installed copy is not looked
    // for and the source tree is used.
    if (QCoreApplication::instance()) {
        const QString installed =
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/zelvar/db"));
        if (QDir(installed).exists())
            return QDir::cleanPath(installed);
    }
    return QStringLiteral(ZELVAR_SOURCE_DB_DIR);
}

QStringList DatabaseCreator::schemaScripts(const QString &directory)
{
    const QDir dir(directory);
    // Only files named with two digits and an underscore match, such as 01_tables.sql. Name order
    // runs 01_ before 02_. demo.sql does not match, so it is added only on request.
    QStringList files = dir.entryList({QStringLiteral("[0-9][0-9]_*.sql")}, QDir::Files, QDir::Name);
    for (QString &f : files)
        f = dir.absoluteFilePath(f);
    return files;
}

namespace {

QString readScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fb::Error(QStringLiteral("Не удалось прочитать скрипт %1: %2").arg(path, file.errorString()));
    // A decoder with error tracking, so a script in another encoding is refused instead of being
    // run with garbled text.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError())
        throw fb::Error(QStringLiteral("Скрипт %1 не в кодировке UTF-8").arg(path));
    return text;
}

} // namespace

ScriptExecutor::Result DatabaseCreator::create(const fb::ConnectParams &params, bool demo, const QString &directory)
{
    QStringList scripts = schemaScripts(directory);
    if (scripts.isEmpty())
        throw fb::Error(QStringLiteral("В папке %1 нет скриптов базы данных").arg(directory));
    if (demo)
        scripts << QDir(directory).absoluteFilePath(QStringLiteral("demo.sql"));

    // Read every script first: a missing file must not leave half a database.
    QStringList texts;
    for (const QString &path : scripts)
        texts << readScript(path);

    // The attachment creates the database file, so any exception from here on happens after the
    // database exists.
    std::unique_ptr<fb::Attachment> attachment = fb::Attachment::create(params);
    ScriptExecutor::Result total;
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        ScriptExecutor executor;
        executor.useAttachment(attachment.get());
        const QString name = QFileInfo(scripts[i]).fileName();
        // The error text is prefixed with the script's file name, so the handler can tell which
        // script a failing statement came from.
        executor.setErrorHandler([&](const QString &statement, const QString &error) {
            if (m_onError)
                m_onError(statement, name + QStringLiteral(": ") + error);
        });
        // Each script is announced before it runs, and the same message handler is then passed on
        // to the executor for its own messages.
        if (m_onMessage) {
            m_onMessage(QStringLiteral("Выполняется %1").arg(name));
            executor.setMessageHandler(m_onMessage);
        }
        const ScriptExecutor::Result r = executor.run(texts[i]);
        total.executed += r.executed;
        total.failed += r.failed;
    }
    if (total.failed > 0) {
        // A database with failed statements is not one the program can
        // trust: remove it rather than leave half a schema behind.
        attachment->dropDatabase();
        return total;
    }
    // Reached only when every statement succeeded; the finished database is kept and the
    // connection used to build it is closed.
    attachment->detach();
    return total;
}

} // namespace zelvar
