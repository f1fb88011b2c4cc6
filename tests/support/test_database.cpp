/*
 * Builds one database file for the whole test program and gives tests ways to reach and query it.
 * TestDatabase::instance creates it on first use in tempFolder(), the folder main also uses for
 * settings. It runs DatabaseCreator and throws fb::Error listing every failed statement if
 * creation does not succeed. databaseConfig and attach both read its path, so either one triggers
 * the creation. run and scalar execute one statement in their own transaction and commit it.
 */
#include "support/test_database.h"

#include "data/database_creator.h"
#include "data/fb/error.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvar::test {

QString tempFolder()
{
    // Static, so every call returns one folder; it is made on the first call and removed with its
    // contents when the program exits.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelvar-test-XXXXXX"));
    return dir.path();
}

TestDatabase &TestDatabase::instance()
{
    static TestDatabase db;
    return db;
}

TestDatabase::TestDatabase()
{
    m_folder = tempFolder();
    m_path = m_folder + QStringLiteral("/test.fdb");
    DatabaseCreator creator;
    QString failures;
    creator.setErrorHandler([&](const QString &statement, const QString &error) {
        failures += statement.left(200) + QStringLiteral("\n  -> ") + error + QLatin1Char('\n');
    });
    const auto result = creator.create(params(), false);
    // If the constructor throws, the static in instance() stays uninitialised and the next call
    // tries to create the database again.
    if (!result.ok())
        throw fb::Error(QStringLiteral("test database not created:\n") + failures);
}

LocalConfig databaseConfig(const QString &recordLimit)
{
    LocalConfig c;
    c.localDataPath = tempFolder();
    c.server.clear();
    c.dataBasePath = TestDatabase::instance().path();
    c.user = QStringLiteral("SYSDBA");
    c.password = QStringLiteral("x");
    c.recordLimit = recordLimit;
    return c;
}

fb::ConnectParams TestDatabase::params() const
{
    fb::ConnectParams p;
    p.database = m_path;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

std::unique_ptr<fb::Attachment> TestDatabase::attach() const
{
    return fb::Attachment::attach(params());
}

} // namespace zelvar::test

namespace zelvar::test {

std::vector<QVariantList> run(fb::Attachment &attachment, const QString &sql, const QVariantMap &params)
{
    fb::Transaction tr(attachment, fb::TransactionOptions::concurrencyWrite());
    std::vector<QVariantList> rows;
    {
        fb::Statement st(attachment, tr, sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            st.setParam(it.key(), it.value());
        st.execute(tr);
        while (st.fetch())
            rows.push_back(st.row());
    }
    tr.commit();
    return rows;
}

QVariant scalar(fb::Attachment &attachment, const QString &sql, const QVariantMap &params)
{
    const auto rows = run(attachment, sql, params);
    // Invalid both when no row came back and when the first row has no columns.
    return rows.empty() || rows.front().isEmpty() ? QVariant() : rows.front().front();
}

} // namespace zelvar::test
