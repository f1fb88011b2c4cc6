#include "documents/office_convert.h"

#include "documents/word_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace zelvar::documents {

namespace {

// Long enough for a first start of the office, which builds its profile.
constexpr int kTimeoutMs = 180000;

} // namespace

QString OfficeConvert::program()
{
    const QString configured = qEnvironmentVariable("ZELVAR_SOFFICE");
    if (!configured.isEmpty())
        return IsWordInstalled(configured) ? configured : QString();
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString OfficeConvert::notInstalledMessage()
{
    return QStringLiteral("Офисный пакет LibreOffice (soffice) не найден в системе.");
}

QStringList OfficeConvert::convert(const QStringList &files, const QString &format, const QString &folder, QString *error)
{
    const QString office = program();
    if (office.isEmpty()) {
        if (error)
            *error = notInstalledMessage();
        return {};
    }
    if (files.isEmpty())
        return {};
    QDir().mkpath(folder);
    // A profile of its own: an office the user has open keeps its lock on
    // the usual one, and a headless start would hand the work to it.
    QTemporaryDir profile;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
                          QStringLiteral("--outdir"), folder};
    // Absolute paths: a name beginning with "-" is no option then.
    for (const QString &file : files)
        arguments << QFileInfo(file).absoluteFilePath();
    process.start(office, arguments);
    const bool finished = process.waitForStarted(30000) && process.waitForFinished(kTimeoutMs);
    if (!finished)
        process.kill();
    const bool ran = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();

    QStringList written, failed;
    for (const QString &file : files) {
        const QString target = QDir(folder).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.')
                                                     + format.section(QLatin1Char(':'), 0, 0));
        // What a run that did not end well left behind may be cut short.
        if (ran && QFileInfo(target).isFile() && QFileInfo(target).size() > 0) {
            written << target;
        } else {
            if (!ran)
                QFile::remove(target);
            failed << QFileInfo(file).fileName();
        }
    }
    if (!failed.isEmpty() && error) {
        *error = QStringLiteral("Офисный пакет не смог преобразовать файлы: ") + failed.join(QStringLiteral(", "));
        if (!finished)
            *error += QStringLiteral(" (время ожидания истекло)");
        else if (!output.isEmpty())
            *error += QStringLiteral("\n") + output;
    }
    return written;
}

} // namespace zelvar::documents
