#pragma once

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
// The session ends by "Сохранить в БД" (the file as the word processor
// last saved it goes into the case document's FILE), by "Выход", or when
// the word processor is done with the file; the exchange file goes with it.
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
    // Ends the session without a word: the word processor's window stays
    // the user's, the exchange file is deleted.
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

    // How long a LibreOffice that was handed the file is given to open it
    // (its lock file to appear) before the session takes it as not shown.
    void setHandOverWait(std::chrono::milliseconds wait) { m_handOverWait = wait; }

    // The panel's commands, and the word processor being done.
    void cbeWordClick();
    void cbeWord_ExitClick();
    void waeWordQuit();
    void printDocument();

private:
    bool isLibreOffice() const;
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
    QElapsedTimer m_sinceEnd;
    std::chrono::milliseconds m_handOverWait{20000};
    bool m_lockSeen = false;
    QTimer m_lockWatch;
    std::unique_ptr<Zelvar_Panel_User> m_panel;
    PrinterList m_printers;
    // While the session keeps the main window hidden: whether the program
    // quit when its last window closed before.
    std::optional<bool> m_quitOnLastWindowClosed;
};

} // namespace zelvar::documents
