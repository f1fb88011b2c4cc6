/*
 * Answers the dialog seam with no one at the screen. Each message box becomes one tagged line on
 * standard error and returns its default button. Text input and printer choice decline. A modal
 * window prints its title and is rejected.
 */
#include "ui/stderr_dialogs.h"

#include <QDialog>

#include <cstdio>

namespace zelvar::ui {

QMessageBox::StandardButton StderrDialogs::message(QWidget *, Icon icon, const QString &caption, const QString &text,
                                                   QMessageBox::StandardButtons, QMessageBox::StandardButton def)
{
    // The icon's integer value, 0 to 4, picks the tag. For example, value 4 with caption "Save"
    // and text "Done?" prints "[question] Save: Done?". With an empty caption the ": " is left
    // out.
    static const char *names[] = {"", "information", "warning", "error", "question"};
    std::fprintf(stderr, "[%s] %s%s%s\n", names[int(icon)], qPrintable(caption), caption.isEmpty() ? "" : ": ",
                 qPrintable(text));
    std::fflush(stderr);
    return def;
}

std::optional<QString> StderrDialogs::input(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

int StderrDialogs::exec(QDialog *dialog)
{
    std::fprintf(stderr, "[window] %s\n", qPrintable(dialog->windowTitle()));
    std::fflush(stderr);
    return QDialog::Rejected;
}

bool StderrDialogs::choosePrinter(QWidget *, QPrinter *)
{
    std::fprintf(stderr, "[print] no printer without a display\n");
    std::fflush(stderr);
    return false;
}

} // namespace zelvar::ui
