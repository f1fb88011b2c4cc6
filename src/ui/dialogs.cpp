#include "ui/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QProcess>

namespace zelvar::ui {

namespace {

Dialogs *g_installed = nullptr;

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

} // namespace

Dialogs &dialogs()
{
    static InteractiveDialogs interactive;
    return g_installed ? *g_installed : interactive;
}

Dialogs *setDialogs(Dialogs *d)
{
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
    QMessageBox box(toQt(icon), caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text,
                    buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

std::optional<QString> InteractiveDialogs::input(QWidget *parent, const QString &caption, const QString &label,
                                                 const QString &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, label, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString InteractiveDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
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
    return dialog->exec();
}

bool InteractiveDialogs::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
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
