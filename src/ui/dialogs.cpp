/*
 * Holds the program-wide choice of Dialogs implementation and the interactive one built on Qt.
 * dialogs() returns whatever setDialogs last installed, else a function-local InteractiveDialogs.
 * The base class's shortcuts and its openFileNames route through the virtual message and
 * openFileName, so an implementation that overrides only those changes them too. Interactive
 * message boxes take the application title when no caption is given and get Russian button texts.
 * startWatchedProgram starts the program detached and hands back a DetachedProgram that emits
 * finished once the process has ended.
 */
#include "ui/dialogs.h"

#include "data/application_title.h"
#include "ui/russian_translations.h"
#include "ui/title_width.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace zelvar::ui {

namespace {

// Set by setDialogs, which stores the pointer only; null means the function-local interactive
// implementation is used.
Dialogs *g_installed = nullptr;

// Maps the program's icon kinds onto Qt's; None, and any value the switch does not name, gives
// NoIcon.
QMessageBox::Icon toQt(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Watches a detached process by its id: through a pidfd, which tells the
// end of a process that is not our child, or by asking every second where
// the kernel has none. Never kills it.
class DetachedProgram : public WatchedProgram
{
public:
    explicit DetachedProgram(qint64 pid) : m_pid(pid)
    {
#ifdef SYS_pidfd_open
        // pidfd_open is called through syscall because it is compiled in only where the headers
        // define its number; a failed call returns -1, as does leaving m_fd at its default, and
        // either way the timer below is used.
        m_fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#endif
        if (m_fd >= 0) {
            // A pidfd turns readable when the process ends and stays readable, so the notifier is
            // switched off after its first signal to emit finished only once.
            auto *notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
                notifier->setEnabled(false);
                emit finished();
            });
        } else {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this, timer] {
                // Signal 0 sends nothing and only checks the process; only ESRCH counts as gone,
                // so success or any other error, such as EPERM, keeps it as still running.
                if (::kill(pid_t(m_pid), 0) == 0 || errno != ESRCH)
                    return;
                timer->stop();
                emit finished();
            });
            timer->start(1000);
        }
    }
    ~DetachedProgram() override
    {
        // Closing the descriptor only ends the watching; the process is left running.
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    qint64 m_pid;
    int m_fd = -1;
};

} // namespace

Dialogs &dialogs()
{
    // Built on first use and kept until the program ends.
    static InteractiveDialogs interactive;
    return g_installed ? *g_installed : interactive;
}

Dialogs *setDialogs(Dialogs *d)
{
    // Returned so a caller can put the earlier implementation back when it is done.
    Dialogs *previous = g_installed;
    g_installed = d;
    return previous;
}

void Dialogs::information(QWidget *parent, const QString &text, const QString &caption)
{
    message(parent, Icon::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Dialogs::warning(QWidget *parent, const QString &text, const QString &caption)
{
    message(parent, Icon::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Dialogs::error(QWidget *parent, const QString &text, const QString &caption)
{
    message(parent, Icon::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool Dialogs::askYesNo(QWidget *parent, const QString &text, Icon icon, const QString &caption)
{
    return message(parent, icon, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

QMessageBox::StandardButton InteractiveDialogs::message(QWidget *parent, Icon icon, const QString &caption,
                                                        const QString &text, QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    // An empty caption falls back to applicationTitle().
    QMessageBox box(toQt(icon), caption.isEmpty() ? applicationTitle() : caption, text,
                    buttons, parent);
    box.setDefaultButton(defaultButton);
    // Russian whatever the locale and whether Qt's translations are installed.
    for (QAbstractButton *button : box.buttons()) {
        // An empty text from buttonText leaves Qt's own label on that button.
        const QString russian = buttonText(box.standardButton(button));
        if (!russian.isEmpty())
            button->setText(russian);
    }
    widenForTitle(&box);
    // The exec result is the standard button the user pressed, cast back to its enum.
    return QMessageBox::StandardButton(box.exec());
}

std::optional<QString> InteractiveDialogs::input(QWidget *parent, const QString &caption, const QString &label,
                                                 const QString &value)
{
    QInputDialog box(parent);
    box.setWindowTitle(caption);
    // An input box without a prompt of its own asks with its caption.
    box.setLabelText(label.isEmpty() ? caption + QLatin1Char(':') : label);
    box.setTextValue(value);
    box.setOkButtonText(buttonText(QMessageBox::Ok));
    box.setCancelButtonText(buttonText(QMessageBox::Cancel));
    // The prompt and the caption read in full.
    box.setMinimumWidth(std::max({box.fontMetrics().horizontalAdvance(caption) + 120,
                                  box.fontMetrics().horizontalAdvance(label) + 40, 320}));
    // Cancel gives nullopt, so an empty text typed and accepted stays distinct from cancelling.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

QString InteractiveDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// The fallback for implementations without multi-select: at most one file, and an empty list when
// the single dialog is cancelled.
QStringList Dialogs::openFileNames(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    const QString one = openFileName(parent, caption, folder, filter);
    return one.isEmpty() ? QStringList() : QStringList{one};
}

QStringList InteractiveDialogs::openFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                              const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString InteractiveDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                         const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString InteractiveDialogs::folder(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

int InteractiveDialogs::exec(QDialog *dialog)
{
    widenForTitle(dialog);
    return dialog->exec();
}

bool InteractiveDialogs::choosePrinter(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool InteractiveDialogs::startProgram(const QString &program, const QStringList &arguments)
{
    // Started and forgotten: nothing watches its end.
    return QProcess::startDetached(program, arguments);
}

std::unique_ptr<WatchedProgram> InteractiveDialogs::startWatchedProgram(const QString &program, const QStringList &arguments)
{
    // Detached, so that the program outlives both the watching and ours.
    qint64 pid = 0;
    // startDetached fills pid only on success; on failure no watcher is made and null is returned.
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return nullptr;
    return std::make_unique<DetachedProgram>(pid);
}

bool InteractiveDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void InteractiveDialogs::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

} // namespace zelvar::ui
