#pragma once

#include <QFlags>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <stdexcept>

class QProcess;

namespace zelvar {

struct LocalConfig;

// A failure of the office suite while it is driven; the message is the
// office's own (or says that the office went away).
class OfficeError : public std::runtime_error
{
public:
    explicit OfficeError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Where the office suite is and how it is reached.
struct OfficeSettings
{
    QString program = QStringLiteral("soffice");  // a name in PATH or a full path
    QString pipe;             // the pipe it listens on; empty: the user's own
    bool headless = false;    // the office has no screen: an office started here shows no window, none is shown
    QString profile;          // "-env:UserInstallation" of an office started here; empty: the user's profile
    bool start = true;        // false: an office not listening yet is waited for, never started
    int startSeconds = 90;    // how long a starting office is waited for
    int requestSeconds = 300; // how long one request may take

    static OfficeSettings fromConfig(const LocalConfig &config);
    // Those of the data module of the run, else of the local settings.
    static OfficeSettings current();
    // "zelvar_office_<user>".
    static QString defaultPipe();
};

enum TOpenOMFlag { oomHidden = 1, oomAsTemplate = 2 };
Q_DECLARE_FLAGS(TOpenOM, TOpenOMFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenOM)

enum TOpenMM { ommNever, ommList, ommAlways, ommConfig, ommAlwaysNoWarn, ommConfigReject, ommConfigApprove };

enum TOpenRPFlag { orpWholeWords = 1, orpCaseSensitive = 2 };
Q_DECLARE_FLAGS(TOpenRP, TOpenRPFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenRP)

// The office suite (LibreOffice) driven through its UNO interface. The
// UNO side is a small helper program (office/zelvar_uno.py in the shared
// data folder, run by the Python that has the "uno" module) that this
// object starts on connecting and speaks to, one JSON request and answer a
// line. The helper connects to the office listening on the settings' pipe
// or starts one there. The document last opened is the one the
// operations act on; disconnecting leaves it open in the office for the
// user.
class TOpenOffice
{
public:
    explicit TOpenOffice(OfficeSettings settings = OfficeSettings::current());
    virtual ~TOpenOffice();
    TOpenOffice(const TOpenOffice &) = delete;
    TOpenOffice &operator=(const TOpenOffice &) = delete;

    // True while connected to an office.
    bool Connect() const;
    // true: connects, starting the office when none listens; a failure
    // leaves it unconnected, with the reason in connectError() and nothing
    // shown. false: disconnects; the office and its documents stay.
    void setConnect(bool value);
    QString connectError() const { return m_connectError; }
    // Whether the connection started the office, and its process.
    bool startedOffice() const { return m_started; }
    qint64 officeProcess() const { return m_officePid; }

    // "file://localhost" and the path: every "\" a "/", blanks "%20";
    // "%" and "#", which would end the path in a URL, "%25" and "%23";
    // other characters (Cyrillic letters too) as they are.
    static QString ConvertToURL(const QString &fileName);

    // Loads the file (a new empty document of the kind when empty) in a
    // window of its own and makes it the document. Throws OfficeError.
    virtual void OpenDocument(const QString &fileName, TOpenOM openMode = {}, TOpenMM macro = ommNever) = 0;
    // Shows or hides the document's window. Throws OfficeError.
    void setVisible(bool value);
    // Stores a copy of the document in a file, in the format its
    // extension names unless format does: odt, docx, doc, pdf, txt for
    // text; ods, xlsx, csv, pdf for sheets. Throws OfficeError.
    void SaveDocument(const QString &path, const QString &format = QString());
    // Closes the document without saving.
    void CloseDocument();
    // Ends the office if this connection started it (or in any case when
    // force); disconnects. True when an office was ended.
    bool Quit(bool force = false);

    // One request to the helper; its answer. Throws OfficeError.
    QJsonObject request(const QJsonObject &req);
    // The same, waiting at most seconds for the answer.
    QJsonObject request(const QJsonObject &req, int seconds);

    // The helper and the Python to run it with, as found; empty when not.
    static QString helperScript();
    static QString python();
    // Whether the program names a program that is there.
    static bool programFound(const QString &program);
    // Whether the office the program starts can show a document in a
    // window: there is a screen, and the office has a window system beside
    // it (LibreOffice built without one, "-nogui", has none).
    static bool canShowWindows(const QString &program);
    // What the user is told when it cannot.
    static QString noWindowsText();
    // For a child process (QProcess::setChildProcessModifier): every file
    // the program has open beyond the standard three is closed at exec, so
    // that an office living on after us holds none (the database's files).
    static void closeInheritedFiles();

protected:
    void load(const QString &url, TOpenOM openMode, TOpenMM macro);

private:
    void stopHelper();
    QJsonObject readAnswer(int seconds);

    OfficeSettings m_settings;
    std::unique_ptr<QProcess> m_helper;
    bool m_connected = false;
    bool m_started = false;
    qint64 m_officePid = 0;
    QString m_connectError;
};

} // namespace zelvar
