#pragma once

#include "data/fb/attachment.h"
#include "data/local_config.h"

#include <QString>

#include <memory>

namespace zelvar::test {

// A fresh database made from db/ in a temporary folder, created once per
// test program and removed when it ends. Tests attach to it as they need.
class TestDatabase
{
public:
    static TestDatabase &instance();

    QString path() const { return m_path; }
    QString folder() const { return m_folder; }
    fb::ConnectParams params() const;
    std::unique_ptr<fb::Attachment> attach() const;

private:
    TestDatabase();
    QString m_folder;
    QString m_path;
};

// A temporary folder of this test program (settings, scratch files).
QString tempFolder();

// Local settings that open the test database embedded, with the record limit given.
LocalConfig databaseConfig(const QString &recordLimit = QStringLiteral("500"));

} // namespace zelvar::test

#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QVariantList>
#include <QVariantMap>
#include <vector>

namespace zelvar::test {

// Runs a statement in a fresh write transaction and commits it; returns the
// rows it gave. Parameters are bound by name.
std::vector<QVariantList> run(fb::Attachment &attachment, const QString &sql, const QVariantMap &params = {});
// The first column of the first row, or an invalid QVariant.
QVariant scalar(fb::Attachment &attachment, const QString &sql, const QVariantMap &params = {});

} // namespace zelvar::test
