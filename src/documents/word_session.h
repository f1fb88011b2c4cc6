#pragma once

#include "app/open_office.h"
#include "documents/win_word.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace zelvar {
class TDM;
}
namespace zelvar::ui {
class WatchedProgram;
}

namespace zelvar::documents {

class TOOWriter;
class Zelvar_Panel_User;

// Whether the program that shows documents is there: a name found in PATH,
// or a full path to an executable file.
bool IsWordInstalled(const QString &program);
// What the user is told when it is not.
QString wordNotInstalledText(const QString &program);

// The one word-processor session of the program. A document is made from a
// template and filled in memory (word()), then presented: saved to the
// exchange file in the local data folder and opened in the user's word
// processor, with the command panel on top and the main window hidden.
//
// LibreOffice (the default) is driven through UNO: the document is opened
// in a Writer window of its own, "Сохранить в БД" stores it as it is on
// screen (a copy stored from the open document, saved by the user or not)
// into the case document's FILE and closes it, "Печать" opens Writer's
// print dialog for it, "Выход" closes it without saving, asking first when
// it was changed; the user closing its window ends the session too. An
// office that cannot show a window is refused before anything is hidden.
//
// Another program named by WordProcessor= is given the file: what it
// saved into the file is what "Сохранить в БД" stores; a program that
// returns at once (a launcher) leaves the session to the panel.
//
// Every end of the session deletes the exchange file and shows the main
// window again.
class WordSession : public QObject
{
    Q_OBJECT
public:
    explicit WordSession(TDM &dm, QObject *parent = nullptr);
    ~WordSession() override;

    // The session of the program, over the data module of the run.
    static WordSession &instance();

    // The configured program (setup.ini, [BaseSetting] WordProcessor).
    QString program() const;
    // Whether the program is LibreOffice, driven through UNO.
    bool drivesOffice() const;
    // The office the session drives, and whether it can show a window
    // (an office started with these settings must; tests give their own).
    void setOffice(const OfficeSettings &settings, bool canShow);
    // True when the program is there and, for LibreOffice, can show a window.
    bool IsWordInstalled() const;
    // False, with the plain message shown, when the program is missing.
    bool checkWordInstalled(QWidget *parent) const;

    // The kind of case document (SP_VID_DOC_DELO.ID) the open document is;
    // "Сохранить в БД" stores it into the case's document of this kind.
    int TIP_DOC() const { return m_tipDoc; }
    void setTIP_DOC(int kind) { m_tipDoc = kind; }

    // Ends any session and starts one with no document; the exchange file
    // is named after the current row of dDoc_Delo ("<ID_REG>_<ID>").
    void RunWord();
    // Ends the session without a word: LibreOffice's document is closed
    // without saving (another program's window stays the user's), the
    // exchange file is deleted.
    void QuitWord();
    bool isRunning() const { return bool(m_word); }
    // The document being filled; throws WordError when no session runs.
    TWinWord &word() const;

    // Saves the document to the exchange file, opens it in the word
    // processor, shows the panel and hides the main window. Throws
    // WordError.
    void present();
    // Opens a saved copy of a case document (its bytes as stored) the same
    // way: written to the exchange file under the extension its content
    // tells (savedCopySuffix), no document of ours being filled. Throws
    // WordError.
    void presentFile(const QByteArray &bytes);
    // ".odt" for an OpenDocument package, ".docx" for another zip package,
    // ".fodt" for flat OpenDocument XML, ".doc" for anything else.
    static QString savedCopySuffix(const QByteArray &bytes);
    // Empty until presented.
    QString exchangeFile() const { return m_exchangeFile; }
    Zelvar_Panel_User *panel() const { return m_panel.get(); }

    // The printers the panel's "Печать" can print on; the system's unless
    // set otherwise (tests).
    using PrinterList = std::function<QStringList()>;
    void setPrinters(PrinterList printers) { m_printers = std::move(printers); }
    static QString noPrinterText();

    // A program (not LibreOffice) that ends sooner than this after it was
    // started handed the file over to another (a launcher): its end leaves
    // the session to the panel. Zero: every end is the user leaving it.
    void setHandOverWait(std::chrono::milliseconds wait) { m_handOverWait = wait; }

    // The panel's commands, and the word processor being done.
    void cbeWordClick();
    void cbeWord_ExitClick();
    void waeWordQuit();
    void printDocument();

    // Whether the document shown was changed since it was presented and
    // not stored: in LibreOffice changed on screen or saved there, in
    // another program saved into the exchange file.
    bool changedSincePresented();
    // How often the open document is looked at (its window closed).
    void setOfficeWatchInterval(std::chrono::milliseconds interval);
    // The question "Выход" asks about a changed document.
    static QString unstoredChangesText();
    // The panel's line for another program.
    static QString saveFirstText(const QString &program);

private:
    bool isLibreOffice() const;
    // Ends the session: the document in the office closed (or left to the
    // user when not closeDocument), the exchange file deleted.
    void endSession(bool closeDocument);
    void openInOffice(const QString &path);
    void watchOffice();
    QString fileStamp() const;
    // A name for the exchange file with this extension that no word
    // processor holds open.
    QString freeExchangePath(const QString &extension) const;
    // Opens the exchange file written at path in the word processor.
    void openInWordProcessor(const QString &path);
    void editorEnded();
    void hideMainWindow();
    void showMainWindow();
    void releaseQuitHold();

    TDM &m_dm;
    int m_tipDoc = 0;
    std::unique_ptr<TWinWord> m_word;
    QString m_exchangeBase;  // path without the extension
    QString m_exchangeFile;
    std::unique_ptr<ui::WatchedProgram> m_editor;
    quint64 m_generation = 0;  // tells a late end of an earlier editor from the current one
    QElapsedTimer m_editorStart;
    std::chrono::milliseconds m_handOverWait{10000};
    std::unique_ptr<TOOWriter> m_writer;  // the office with the document, while presented there
    std::optional<OfficeSettings> m_office;
    bool m_officeCanShow = false;
    QTimer m_officeWatch;
    bool m_busy = false;  // a panel command runs: the watch waits
    QString m_presentedStamp;  // the exchange file as written
    std::unique_ptr<Zelvar_Panel_User> m_panel;
    PrinterList m_printers;
    // While the session keeps the main window hidden: whether the program
    // quit when its last window closed before.
    std::optional<bool> m_quitOnLastWindowClosed;
};

} // namespace zelvar::documents
