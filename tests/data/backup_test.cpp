// Backup through the services API, then restore into a new file: the
// restored database holds the same rows.
#include "data/fb/attachment.h"
#include "data/fb/error.h"
#include "data/fb/service.h"
#include "support/test_database.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zelvar::test;

namespace {

// Checks that a backup made through the service manager restores to an equal database, and that a
// restore from a missing backup fails. The snapshot helper reads PARAMS, STATUS_DELO and TEMPLET
// in one union. Each row is prefixed with a letter for its table and ordered by that key, so two
// snapshots compare equal only if every row matches in the same order. The main test adds a bank
// row and snapshots the test database. It backs up and restores into a fresh file, then compares
// the snapshot, the bank name and the page size read from the restored copy.
std::vector<QVariantList> snapshot(fb::Attachment &att)
{
    return run(att, QStringLiteral(
        "select 'P' || P.ID, P.NAME, P.VALUE_PARAM from PARAMS P "
        "union all select 'S' || S.ID, S.NAIM, S.DESCRIPTION from STATUS_DELO S "
        "union all select 'T' || T.ID, T.NAME, T.FILE_NAME from TEMPLET T order by 1"));
}

TEST(Backup, BackupThenRestoreGivesTheSameRows)
{
    auto att = TestDatabase::instance().attach();
    // The bank name holds Cyrillic text and guillemets, so the comparison after restore also shows
    // that such text comes back byte for byte.
    run(*att, QStringLiteral("insert into SP_BANK (ID, NAIM, BIK, KS) values (gen_id(GEN_SP_BANK_ID, 1), :N, '040349602', '30101810100000000602')"),
        {{"N", QStringLiteral("Южный банк ПАО «Сбербанк России»")}});
    const auto before = snapshot(*att);
    const QVariant bank = scalar(*att, QStringLiteral("select max(NAIM) from SP_BANK"));
    ASSERT_FALSE(before.empty());

    const QString backupFile = tempFolder() + QStringLiteral("/Ostrel12122026");
    const QString restored = tempFolder() + QStringLiteral("/restored.fdb");
    // Files left from an earlier run are removed first, so the existence check below proves that
    // this run's backup wrote the file.
    QFile::remove(backupFile);
    QFile::remove(restored);

    fb::ServiceParams service;  // this machine's service manager
    QStringList lines;
    EXPECT_TRUE(fb::Service::backup(service, TestDatabase::instance().path(), backupFile,
                                    [&](const QString &line) { lines << line; }));
    EXPECT_TRUE(QFile::exists(backupFile));
    EXPECT_GT(lines.size(), 10);  // verbose output arrives line by line
    // Joining the callback lines and finding the table name shows the progress text really covers
    // the data and is not just a header.
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("SP_BANK")));

    lines.clear();
    EXPECT_TRUE(fb::Service::restore(service, backupFile, restored, [&](const QString &line) { lines << line; }));
    EXPECT_GT(lines.size(), 10);

    fb::ConnectParams p;
    p.database = restored;
    auto copy = fb::Attachment::attach(p);
    EXPECT_EQ(snapshot(*copy), before);
    EXPECT_EQ(scalar(*copy, QStringLiteral("select max(NAIM) from SP_BANK")), bank);
    // The restored copy is expected to report a page size of 4096 from the monitoring table.
    EXPECT_EQ(scalar(*copy, QStringLiteral("select MON$PAGE_SIZE from MON$DATABASE")).toInt(), 4096);
}

TEST(Backup, MissingBackupFileFailsTheRestore)
{
    fb::ServiceParams service;
    const QString target = tempFolder() + QStringLiteral("/never.fdb");
    bool ok = true;
    // Failure may come back either as a false result or as a thrown fb::Error; both are turned
    // into ok == false, so the test accepts either.
    try {
        ok = fb::Service::restore(service, tempFolder() + QStringLiteral("/no-such.fbk"), target, {});
    } catch (const fb::Error &) {
        ok = false;
    }
    EXPECT_FALSE(ok);
    // A failed restore must not leave a partly created target file behind.
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
