/*
 * Builds the local configuration in two stages: three directories come from QSettings (user scope
 * for local data, system scope for shared data and the run path), each falling back to a default
 * when empty. Connection and office settings are then read from setup.ini in the local data
 * directory, so localDataPath must be resolved before setupIniPath() is used. The remaining
 * methods derive the database string, the Firebird connect parameters and whether the word
 * processor looks like LibreOffice.
 */
#include "data/local_config.h"

#include "base/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zelvar {

namespace {

QString settingsValue(QSettings::Scope scope, const QString &key)
{
    // Organization and application are both "Zelvar"; a missing key yields an invalid QVariant,
    // whose toString() is empty and triggers the fallbacks in load().
    QSettings settings(QSettings::NativeFormat, scope, QStringLiteral("Zelvar"), QStringLiteral("Zelvar"));
    return settings.value(key).toString();
}

QString defaultSharedDataPath()
{
    // Installed: <prefix>/share/zelvar; in the build tree: build/share,
    // whose "Шаблоны" is the source's templates/.
    const QDir appDir(QCoreApplication::applicationDirPath());
    // The path is relative to the executable's directory: /usr/bin/zelvar gives /usr/share/zelvar
    // once cleanPath() removes the "..".
    const QString installed = appDir.absoluteFilePath(QStringLiteral("../share/zelvar"));
    if (QDir(installed).exists())
        return QDir::cleanPath(installed);
    // The build-tree path is returned without checking that it exists.
    return QStringLiteral(ZELVAR_BUILD_DATA_DIR);
}

} // namespace

LocalConfig LocalConfig::load()
{
    LocalConfig c;
    c.localDataPath = settingsValue(QSettings::UserScope, QStringLiteral("LocalDataPath"));
    c.dataPath = settingsValue(QSettings::SystemScope, QStringLiteral("DataPath"));
    c.runPath = settingsValue(QSettings::SystemScope, QStringLiteral("RunPath"));
    if (c.localDataPath.isEmpty())
        c.localDataPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (c.dataPath.isEmpty())
        c.dataPath = defaultSharedDataPath();
    if (c.runPath.isEmpty())
        c.runPath = QDir::currentPath();

    const IniFile ini(c.setupIniPath());
    const QString section = QStringLiteral("BaseSetting");
    c.server = ini.value(section, QStringLiteral("Server"), QStringLiteral("localhost"));
    c.dataBasePath = ini.value(section, QStringLiteral("DataBasePath"), QStringLiteral("\\."));
    c.user = ini.value(section, QStringLiteral("User"), QLatin1String(kDefaultUser));
    c.password = ini.value(section, QStringLiteral("Password"), QLatin1String(kDefaultPassword));
    c.recordLimit = ini.value(section, QStringLiteral("RecordLimit"), QStringLiteral("500"));
    // The fallback is the field's initial value; the result is trimmed, so a blank or
    // whitespace-only entry also ends up as "soffice".
    c.wordProcessor = ini.value(section, QStringLiteral("WordProcessor"), c.wordProcessor).trimmed();
    if (c.wordProcessor.isEmpty())
        c.wordProcessor = QStringLiteral("soffice");
    c.officeSuite = ini.value(section, QStringLiteral("OfficeSuite"), c.officeSuite).trimmed();
    if (c.officeSuite.isEmpty())
        c.officeSuite = QStringLiteral("soffice");
    c.officePipe = ini.value(section, QStringLiteral("OfficePipe"), QString()).trimmed();
    // Only the exact text "1" after trimming enables headless mode; "true" or "yes" leave it off.
    c.officeHeadless = ini.value(section, QStringLiteral("OfficeHeadless"), QStringLiteral("0")).trimmed() == QLatin1String("1");
    return c;
}

QString LocalConfig::installedDataPath()
{
    return defaultSharedDataPath();
}

bool LocalConfig::wordProcessorIsLibreOffice() const
{
    // Only the file name is compared, lowercased and by prefix:
    // "/opt/libreoffice/program/soffice.bin" gives "soffice.bin", which matches "soffice".
    const QString name = QFileInfo(wordProcessor).fileName().toLower();
    for (const char *known : {"soffice", "libreoffice", "lowriter", "ooffice", "oowriter"})
        if (name.startsWith(QLatin1String(known)))
            return true;
    return false;
}

QString LocalConfig::setupIniPath() const
{
    return localDataPath + QStringLiteral("/setup.ini");
}

QString LocalConfig::databaseName() const
{
    // With no server the bare path is used; otherwise server and path are joined by a colon, as in
    // "localhost:/db/z.fdb".
    if (server.isEmpty())
        return dataBasePath;
    return server + QLatin1Char(':') + dataBasePath;
}

fb::ConnectParams LocalConfig::connectParams() const
{
    // Only database, user and password are filled in; every other field keeps its default.
    fb::ConnectParams p;
    p.database = databaseName();
    p.user = user;
    p.password = password;
    return p;
}

} // namespace zelvar
