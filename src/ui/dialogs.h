#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace zelvar::ui {

// A program started for the user and watched until it ends. Destroying the
// object only stops the watching: the program is the user's and goes on.
class WatchedProgram : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void finished();
};

// Every modal interaction of the program goes through here: message boxes,
// questions, input boxes, file and folder dialogs, modal windows, and the
// outside world (starting programs, opening files, the clipboard). The
// program installs the interactive implementation; tests install a scripted
// one that records what would be shown and gives the answers.
class Dialogs
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~Dialogs() = default;

    virtual QMessageBox::StandardButton message(QWidget *parent, Icon icon, const QString &caption,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;
    // nullopt when cancelled
    virtual std::optional<QString> input(QWidget *parent, const QString &caption, const QString &label,
                                         const QString &value) = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    // Several files chosen at once, in the dialog's order; empty when cancelled.
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                      const QString &filter);
    virtual QString folder(QWidget *parent, const QString &caption, const QString &folder) = 0;
    // Shows a modal window; returns its result code.
    virtual int exec(QDialog *dialog) = 0;
    // The print dialog: the user chooses the printer and its settings for
    // printer; false when the print is cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter *printer) = 0;

    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Starts a program as startProgram does and tells when it ends; null
    // when it cannot be started.
    virtual std::unique_ptr<WatchedProgram> startWatchedProgram(const QString &program, const QStringList &arguments) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
    virtual void setClipboardText(const QString &text) = 0;

    // Shortcuts for the common boxes.
    void information(QWidget *parent, const QString &text, const QString &caption = QString());
    void warning(QWidget *parent, const QString &text, const QString &caption = QString());
    void error(QWidget *parent, const QString &text, const QString &caption = QString());
    bool askYesNo(QWidget *parent, const QString &text, Icon icon = Icon::Question,
                  const QString &caption = QString());
};

// The installed implementation. Never null: until the program or a test
// installs one, the interactive implementation is used.
Dialogs &dialogs();
// Installs d (not owned) and returns the previous one; nullptr restores the
// interactive implementation.
Dialogs *setDialogs(Dialogs *d);

// The real thing: Qt's dialogs and services.
class InteractiveDialogs : public Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget *parent, Icon icon, const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    std::optional<QString> input(QWidget *parent, const QString &caption, const QString &label,
                                 const QString &value) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override;
    QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                              const QString &filter) override;
    QString folder(QWidget *parent, const QString &caption, const QString &folder) override;
    int exec(QDialog *dialog) override;
    bool choosePrinter(QWidget *parent, QPrinter *printer) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    std::unique_ptr<WatchedProgram> startWatchedProgram(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override;
    void setClipboardText(const QString &text) override;
};

} // namespace zelvar::ui
