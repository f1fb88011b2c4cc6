/*
 * Drives the office suite through a Python UNO helper process that speaks one compact JSON object
 * per line on its standard input and output. setConnect finds the office program, the helper
 * script and the interpreter, starts the helper, waits for its ready line and sends a connect
 * request. Every later operation goes through request, which writes one line and blocks in
 * readAnswer for one answer. A lost or late answer stops the helper and leaves the object
 * disconnected until setConnect succeeds again.
 */
#include "app/open_office.h"

#include "data/data_module.h"
#include "data/local_config.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zelvar {

namespace {

const QString kHelper = QStringLiteral("office/zelvar_uno.py");

QString helperError(const QJsonObject &answer)
{
    return answer.value(QStringLiteral("error")).toString();
}

} // namespace

OfficeError::OfficeError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

OfficeSettings OfficeSettings::fromConfig(const LocalConfig &config)
{
    OfficeSettings s;
    // A blank suite setting falls back to soffice; profile, start and the timeouts keep their
    // defaults.
    s.program = config.officeSuite.trimmed().isEmpty() ? QStringLiteral("soffice") : config.officeSuite.trimmed();
    s.pipe = config.officePipe.trimmed();
    s.headless = config.officeHeadless;
    return s;
}

OfficeSettings OfficeSettings::current()
{
    // The running data module's settings are used before the local file is read again.
    if (TDM *dm = TDM::instance())
        return fromConfig(dm->config());
    return fromConfig(LocalConfig::load());
}

QString OfficeSettings::defaultPipe()
{
    QString user = qEnvironmentVariable("USER");
    // Only letters, digits and underscores of USER stay, so USER "a.b-c" gives
    // "zelvar_office_abc"; if nothing is left, the result is "zelvar_office_user".
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return QStringLiteral("zelvar_office_") + (user.isEmpty() ? QStringLiteral("user") : user);
}

TOpenOffice::TOpenOffice(OfficeSettings settings) : m_settings(std::move(settings)) {}

TOpenOffice::~TOpenOffice()
{
    // Destruction only disconnects; the office and its documents stay open.
    setConnect(false);
}

bool TOpenOffice::Connect() const
{
    return m_connected;
}

bool TOpenOffice::programFound(const QString &program)
{
    const QString p = program.trimmed();
    if (p.isEmpty())
        return false;
    // A name with a slash is a path and must be an executable file; a bare name is looked up in
    // PATH.
    if (p.contains(QLatin1Char('/'))) {
        const QFileInfo info(p);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(p).isEmpty();
}

bool TOpenOffice::canShowWindows(const QString &program)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    QString path = program.trimmed();
    if (!path.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(path);
    if (path.isEmpty())
        return false;
    // The starter is a link to (or a script beside) the office's program folder.
    const QDir folder = QFileInfo(QFileInfo(path).canonicalFilePath()).dir();
    // The canonical path follows links to the real program folder; any one of these window-system
    // plugins there is enough.
    return !folder.entryList({QStringLiteral("libvclplug_gen*.so"), QStringLiteral("libvclplug_gtk*.so"),
                              QStringLiteral("libvclplug_kf*.so"), QStringLiteral("libvclplug_qt*.so")},
                             QDir::Files)
                .isEmpty();
}

QString TOpenOffice::noWindowsText()
{
    return QStringLiteral("LibreOffice Writer не установлен: установленный офисный пакет не может показать документ "
                          "в окне (или нет графического дисплея).\n"
                          "Установите пакеты libreoffice-writer и libreoffice-calc.");
}

void TOpenOffice::closeInheritedFiles()
{
    // Only what is safe between fork and exec: no allocation.
    if (::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Where close_range fails, each descriptor from 3 up to the soft limit (65536 when unlimited
    // or unknown) is marked close-on-exec one by one.
    rlimit limit{};
    const int last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY ? int(limit.rlim_cur) : 65536;
    for (int fd = 3; fd < last; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0)
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

QString TOpenOffice::helperScript()
{
    QStringList folders;
    if (TDM *dm = TDM::instance(); dm && !dm->config().dataPath.isEmpty())
        folders << dm->config().dataPath;
    folders << LocalConfig::installedDataPath();
    // The data module's data path is tried before the installed one; the first existing helper
    // wins.
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(kHelper);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString TOpenOffice::python()
{
    // Debian's "uno" module is the system Python's, whatever else is first in PATH.
    if (const QFileInfo system(QStringLiteral("/usr/bin/python3")); system.isExecutable())
        return system.filePath();
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString TOpenOffice::ConvertToURL(const QString &fileName)
{
    QString path = fileName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path.replace(QLatin1Char('%'), QStringLiteral("%25"));
    path.replace(QLatin1Char('#'), QStringLiteral("%23"));
    path.replace(QLatin1Char(' '), QStringLiteral("%20"));
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return QStringLiteral("file://localhost/") + path;
}

void TOpenOffice::setConnect(bool value)
{
    if (!value) {
        stopHelper();
        return;
    }
    if (m_connected)
        return;
    m_connectError.clear();
    // Each attempt starts with no error, no started office and no process.
    m_started = false;
    m_officePid = 0;
    // Every failure records why and tears down any helper already started, leaving the object
    // unconnected.
    const auto fail = [this](const QString &why) {
        m_connectError = why;
        stopHelper();
    };
    if (!programFound(m_settings.program))
        return fail(QStringLiteral("no office program: ") + m_settings.program);
    const QString script = helperScript();
    const QString interpreter = python();
    if (script.isEmpty() || interpreter.isEmpty())
        return fail(QStringLiteral("no UNO helper"));

    m_helper = std::make_unique<QProcess>();
    m_helper->setProcessChannelMode(QProcess::SeparateChannels);
    m_helper->setStandardErrorFile(QProcess::nullDevice());
    // The helper, and an office it may start, inherit none of this program's open files beyond the
    // standard three.
    m_helper->setChildProcessModifier(&TOpenOffice::closeInheritedFiles);
    m_helper->start(interpreter, {script});
    if (!m_helper->waitForStarted(30000))
        return fail(QStringLiteral("the UNO helper did not start"));
    try {
        // The helper first prints one ready line within 30 seconds; a false ok ends the attempt
        // with the helper's error.
        const QJsonObject ready = readAnswer(30);
        if (!ready.value(QStringLiteral("ok")).toBool())
            return fail(helperError(ready));
        // With start on, the helper gets the program and a wait of 0; with start off, it gets no
        // program and startSeconds to wait. An empty pipe setting sends the per-user default.
        QJsonObject req{{QStringLiteral("op"), QStringLiteral("connect")},
                        {QStringLiteral("pipe"), m_settings.pipe.isEmpty() ? OfficeSettings::defaultPipe() : m_settings.pipe},
                        {QStringLiteral("soffice"), m_settings.start ? m_settings.program : QString()},
                        {QStringLiteral("wait"), m_settings.start ? 0 : m_settings.startSeconds},
                        {QStringLiteral("headless"), m_settings.headless},
                        {QStringLiteral("timeout"), m_settings.startSeconds}};
        if (!m_settings.profile.isEmpty())
            req.insert(QStringLiteral("profile"), m_settings.profile);
        m_connected = true;  // for request()
        const QJsonObject answer = request(req);
        m_started = answer.value(QStringLiteral("started")).toBool();
        m_officePid = qint64(answer.value(QStringLiteral("pid")).toDouble());
    } catch (const OfficeError &e) {
        // request may throw after m_connected was set, so it is cleared before fail runs.
        m_connected = false;
        return fail(e.message());
    }
}

void TOpenOffice::stopHelper()
{
    m_connected = false;
    if (!m_helper)
        return;
    if (m_helper->state() != QProcess::NotRunning) {
        // The end of its input ends the helper; the office stays.
        m_helper->closeWriteChannel();
        // If the helper has not exited after 10 seconds, it is killed and given another 5 seconds.
        if (!m_helper->waitForFinished(10000)) {
            m_helper->kill();
            m_helper->waitForFinished(5000);
        }
    }
    // The process object is dropped in every case, so the next setConnect starts a fresh helper.
    m_helper.reset();
}

QJsonObject TOpenOffice::readAnswer(int seconds)
{
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    // Waits in slices of 1 ms to 1 s, so a helper that dies is noticed within a second rather than
    // only at the deadline.
    while (!m_helper->canReadLine()) {
        if (m_helper->state() == QProcess::NotRunning)
            throw OfficeError(QStringLiteral("Связь с офисным пакетом потеряна."));
        if (deadline.hasExpired())
            throw OfficeError(QStringLiteral("Офисный пакет не отвечает."));
        m_helper->waitForReadyRead(int(std::clamp<qint64>(deadline.remainingTime(), 1, 1000)));
    }
    const QByteArray line = m_helper->readLine();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    // Anything but one JSON object on the line is an error quoting at most its first 200 bytes.
    if (!doc.isObject())
        throw OfficeError(QStringLiteral("Офисный пакет ответил непонятно: ") + QString::fromUtf8(line.trimmed().left(200)));
    return doc.object();
}

QJsonObject TOpenOffice::request(const QJsonObject &req)
{
    return request(req, m_settings.requestSeconds);
}

QJsonObject TOpenOffice::request(const QJsonObject &req, int seconds)
{
    if (!m_connected || !m_helper)
        throw OfficeError(QStringLiteral("Нет связи с офисным пакетом."));
    // Compact JSON holds no newline, so the appended one marks the end of the request for the
    // line-based helper.
    QByteArray line = QJsonDocument(req).toJson(QJsonDocument::Compact);
    line.append('\n');
    m_helper->write(line);
    // A write still unfinished after 30 seconds counts as a lost connection.
    if (!m_helper->waitForBytesWritten(30000) && m_helper->bytesToWrite() > 0)
        throw OfficeError(QStringLiteral("Связь с офисным пакетом потеряна."));
    QJsonObject answer;
    try {
        answer = readAnswer(seconds);
    } catch (const OfficeError &) {
        // An answer still to come would be taken for the next request's.
        stopHelper();
        throw;
    }
    // An answer with a false ok throws its error but keeps the helper, since the exchange itself
    // stayed in step.
    if (!answer.value(QStringLiteral("ok")).toBool())
        throw OfficeError(helperError(answer));
    return answer;
}

void TOpenOffice::load(const QString &url, TOpenOM openMode, TOpenMM macro)
{
    // The macro mode travels as the enum's integer value.
    request({{QStringLiteral("op"), QStringLiteral("open")},
             {QStringLiteral("url"), url},
             {QStringLiteral("hidden"), openMode.testFlag(oomHidden)},
             {QStringLiteral("asTemplate"), openMode.testFlag(oomAsTemplate)},
             {QStringLiteral("macro"), int(macro)}});
}

void TOpenOffice::setVisible(bool value)
{
    // An office without a screen has no window to show or hide (and some
    // of its documents do not survive being asked to).
    if (m_settings.headless)
        return;
    request({{QStringLiteral("op"), QStringLiteral("visible")}, {QStringLiteral("value"), value}});
}

void TOpenOffice::SaveDocument(const QString &path, const QString &format)
{
    // The path is made absolute before it is passed to the helper process.
    QJsonObject req{{QStringLiteral("op"), QStringLiteral("save")}, {QStringLiteral("path"), QFileInfo(path).absoluteFilePath()}};
    if (!format.isEmpty())
        req.insert(QStringLiteral("format"), format);
    request(req);
}

void TOpenOffice::CloseDocument()
{
    request({{QStringLiteral("op"), QStringLiteral("close")}});
}

bool TOpenOffice::Quit(bool force)
{
    // When not connected there is nothing to end, so the result is false.
    if (!m_connected)
        return false;
    bool ended = false;
    try {
        ended = request({{QStringLiteral("op"), QStringLiteral("quit")}, {QStringLiteral("force"), force}})
                    .value(QStringLiteral("ended"))
                    .toBool();
    } catch (const OfficeError &) {
        // an office that goes while ending is ended
        ended = true;
    }
    stopHelper();
    return ended;
}

} // namespace zelvar
