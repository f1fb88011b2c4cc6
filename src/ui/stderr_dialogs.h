#pragma once

#include "ui/dialogs.h"

namespace zelvar::ui {

// For a run without anyone at the screen (ZELVAR_HEADLESS_DIALOGS=1):
// every box is written to standard error and answered with its default,
// every modal window is rejected, nothing outside is started.
class StderrDialogs : public Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget *parent, Icon icon, const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    std::optional<QString> input(QWidget *, const QString &, const QString &, const QString &) override;
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString folder(QWidget *, const QString &, const QString &) override { return {}; }
    int exec(QDialog *dialog) override;
    bool choosePrinter(QWidget *parent, QPrinter *printer) override;
    bool startProgram(const QString &, const QStringList &) override { return false; }
    std::unique_ptr<WatchedProgram> startWatchedProgram(const QString &, const QStringList &) override { return nullptr; }
    bool openUrl(const QUrl &) override { return false; }
    void setClipboardText(const QString &) override {}
};

} // namespace zelvar::ui
