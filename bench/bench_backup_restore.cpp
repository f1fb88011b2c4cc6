// Backup and restore of an existing database through our operations (the
// services API with verbose output read line by line, the restore into a
// new file and its check) and through the gbak tool on the same file;
// prints both times and their ratio.
//
//   bench_backup_restore --db PATH [--runs R] [--gbak PROGRAM]
//
// Build the database first, e.g. bench_case_list --cases 100000 --db PATH.
#include "data/backup_restore.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs the job the given number of times and returns the fastest wall-clock time in seconds. A
// single failure ends the whole process with status 1, so a failed run never shows up as a time.
// With runs of 0 it would return 1e100, which main prevents by clamping runs to at least 1.
double bestOf(int runs, const std::function<bool()> &job)
{
    double best = 1e100;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!job()) {
            std::fprintf(stderr, "the job failed\n");
            std::exit(1);
        }
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

bool gbak(const QString &program, const QStringList &args)
{
    QProcess p;
    // Standard input is the null device, so a prompt from the tool reads end of file instead of
    // waiting at the terminal.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    // -1 waits with no timeout. A crash is still counted as a failure by the exit status check
    // below, even if its exit code reads zero.
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addOption({QStringLiteral("db"), QStringLiteral("database"), QStringLiteral("PATH")});
    args.addOption({QStringLiteral("runs"), QStringLiteral("runs"), QStringLiteral("R"), QStringLiteral("3")});
    args.addOption({QStringLiteral("gbak"), QStringLiteral("gbak program"), QStringLiteral("PROGRAM"),
                    QStringLiteral("gbak")});
    args.process(app);
    const QString db = args.value(QStringLiteral("db"));
    if (db.isEmpty() || !QFile::exists(db)) {
        std::fprintf(stderr, "usage: bench_backup_restore --db PATH [--runs R]\n");
        return 2;
    }
    // A missing or non-numeric value converts to 0 and is raised to one run.
    const int runs = std::max(1, args.value(QStringLiteral("runs")).toInt());
    const QString program = args.value(QStringLiteral("gbak"));
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.fbk"));
    const QString theirs = dir.filePath(QStringLiteral("gbak.fbk"));
    const QString restored = dir.filePath(QStringLiteral("restored.fdb"));
    zelvar::ServiceLogin local;
    long lines = 0;
    // Each verbose line only bumps a counter, so the timing covers reading the output line by line
    // and little else.
    const auto count = [&](const QString &) { ++lines; };

    const double backupOurs = bestOf(runs, [&] {
        QFile::remove(ours);
        return zelvar::BackupRestore::backup(local, db, ours, count).ok;
    });
    const double backupGbak = bestOf(runs, [&] {
        QFile::remove(theirs);
        return gbak(program, {QStringLiteral("-b"), QStringLiteral("-v"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), db, theirs});
    });
    // The restores read the files written by the last backup runs, so both backups must be timed
    // before either restore.
    const double restoreOurs = bestOf(runs, [&] {
        QFile::remove(restored);
        const auto out = zelvar::BackupRestore::restore(local, ours, restored, db, count);
        if (!out.ok)
            std::fprintf(stderr, "%s\n", out.error.toLocal8Bit().constData());
        return out.ok;
    });
    const double restoreGbak = bestOf(runs, [&] {
        QFile::remove(restored);
        // -c creates a new database from the backup, with pages of 4096 bytes.
        return gbak(program, {QStringLiteral("-c"), QStringLiteral("-v"), QStringLiteral("-p"), QStringLiteral("4096"),
                              QStringLiteral("-user"), QStringLiteral("SYSDBA"), theirs, restored});
    });
    std::printf("database %s (%.1f MB), best of %d\n", qPrintable(db), QFile(db).size() / 1048576.0, runs);
    // A ratio above 1 means ours took longer than gbak.
    std::printf("backup:  ours %.2f s, gbak %.2f s, ratio %.2f\n", backupOurs, backupGbak, backupOurs / backupGbak);
    std::printf("restore: ours %.2f s, gbak %.2f s, ratio %.2f (ours includes the check of the new file)\n",
                restoreOurs, restoreGbak, restoreOurs / restoreGbak);
    return 0;
}
