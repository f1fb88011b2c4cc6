/*
 * Runs one headless office process per test program and lets tests query it over a pipe. All
 * static methods share one State made on first use: the program path and pipe name are cached once
 * found, and the process and profile folder live there between start and stop. start launches the
 * office binary with a fresh profile and polls it with short-lived Probe connections until one
 * succeeds, launching again when it exits with 81. documentCount, documentTexts and closeAll each
 * open a new Probe and send one JSON request named by its op field. stop asks the office to quit
 * and kills it if it lingers.
 */
#include "support/test_office.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

namespace zelvar::test {

namespace {

// Only connects, sends requests and quits; opening a document does nothing.
class Probe : public TOpenOffice
{
public:
    using TOpenOffice::TOpenOffice;
    void OpenDocument(const QString &, TOpenOM, TOpenMM) override {}
};

struct State
{
    std::unique_ptr<QProcess> process;
    QString pipe;
    QString profile;
    QString program;
    QString error;
};

State &state()
{
    static State s;
    return s;
}

// The office program itself: soffice.bin beside the starter script, so
// that the process we start is the office and can be made to die with us.
QString officeBinary(const QString &starter)
{
    const QFileInfo real(QFileInfo(starter).canonicalFilePath());
    const QString bin = real.dir().filePath(QStringLiteral("soffice.bin"));
    return QFileInfo(bin).isExecutable() ? bin : real.filePath();
}

} // namespace

QString TestOffice::program()
{
    State &s = state();
    if (s.program.isEmpty()) {
        // ZELVAR_SOFFICE wins over a PATH search; an empty result is not cached, so each call
        // searches again.
        const QString configured = qEnvironmentVariable("ZELVAR_SOFFICE");
        s.program = !configured.isEmpty() ? configured : QStandardPaths::findExecutable(QStringLiteral("soffice"));
    }
    return s.program;
}

QString TestOffice::pipe()
{
    State &s = state();
    // Process id in decimal plus a random 32-bit number as eight zero-padded hex digits, e.g.
    // zelvar_test_4242_0000beef, so runs side by side get different pipes and profiles.
    if (s.pipe.isEmpty())
        s.pipe = QStringLiteral("zelvar_test_%1_%2").arg(::getpid()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return s.pipe;
}

OfficeSettings TestOffice::settings()
{
    OfficeSettings o;
    o.program = program();
    o.pipe = pipe();
    o.start = false;
    o.headless = true;
    o.startSeconds = 120;
    return o;
}

QString TestOffice::error()
{
    return state().error;
}

bool TestOffice::start()
{
    State &s = state();
    if (s.process && s.process->state() == QProcess::Running)
        return true;
    s.error.clear();
    if (program().isEmpty()) {
        s.error = QStringLiteral("soffice is not installed");
        return false;
    }
    s.profile = QDir::temp().filePath(QStringLiteral("%1_profile").arg(pipe()));
    // Any leftover profile is removed, so each start begins from a new profile.
    QDir(s.profile).removeRecursively();
    const QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
                                QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
                                QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(s.profile).toString(),
                                QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipe())};
    const auto launch = [&] {
        s.process = std::make_unique<QProcess>();
        s.process->setProcessChannelMode(QProcess::MergedChannels);
        s.process->setStandardOutputFile(QProcess::nullDevice());
        // Runs in the child before exec: it drops inherited descriptors and has the kernel send
        // SIGKILL to the office when the test program dies.
        s.process->setChildProcessModifier([] {
            TOpenOffice::closeInheritedFiles();
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        });
        s.process->start(officeBinary(program()), arguments);
        return s.process->waitForStarted(30000);
    };
    if (!launch()) {
        s.error = QStringLiteral("soffice did not start: ") + s.process->errorString();
        s.process.reset();
        return false;
    }
    // The office ends with 81 once it has made a new profile, to be started
    // again (its own starter does that).
    OfficeSettings quick = settings();
    quick.startSeconds = 2;
    // Up to 60 probes, each with startSeconds lowered to 2.
    for (int attempt = 0; attempt < 60; ++attempt) {
        Probe probe(quick);
        probe.setConnect(true);
        if (probe.Connect())
            return true;
        s.error = QStringLiteral("soffice does not answer on its pipe: ") + probe.connectError();
        // (the state follows the process only when asked)
        if (s.process->waitForFinished(0) || s.process->state() == QProcess::NotRunning) {
            if (s.process->exitCode() != 81 || !launch()) {
                s.error = QStringLiteral("soffice ended with %1").arg(s.process->exitCode());
                break;
            }
        }
    }
    // Reached after 60 failed probes or an unexpected exit; error keeps the last reason, since
    // stop does not clear it.
    stop();
    return false;
}

int TestOffice::documentCount()
{
    Probe probe(settings());
    probe.setConnect(true);
    // -1 means no connection, which sets it apart from an office with no documents.
    return probe.Connect() ? probe.request({{QStringLiteral("op"), QStringLiteral("count")}}).value(QStringLiteral("count")).toInt() : -1;
}

QStringList TestOffice::documentTexts()
{
    Probe probe(settings());
    probe.setConnect(true);
    QStringList texts;
    if (probe.Connect())
        for (const QJsonValue &t : probe.request({{QStringLiteral("op"), QStringLiteral("texts")}}).value(QStringLiteral("texts")).toArray())
            texts << t.toString();
    return texts;
}

void TestOffice::closeAll()
{
    Probe probe(settings());
    probe.setConnect(true);
    if (probe.Connect())
        probe.request({{QStringLiteral("op"), QStringLiteral("closeAll")}});
}

void TestOffice::stop()
{
    State &s = state();
    if (!s.process)
        return;
    if (s.process->state() == QProcess::Running) {
        OfficeSettings quick = settings();
        // A quit request is tried first; after 20 s the process is killed, with another 10 s to
        // reap it.
        quick.startSeconds = 5;
        Probe probe(quick);
        probe.setConnect(true);
        if (probe.Connect())
            probe.Quit(true);
        if (!s.process->waitForFinished(20000)) {
            s.process->kill();
            s.process->waitForFinished(10000);
        }
    }
    s.process.reset();
    // Removed whether or not the process was still running.
    QDir(s.profile).removeRecursively();
}

} // namespace zelvar::test
