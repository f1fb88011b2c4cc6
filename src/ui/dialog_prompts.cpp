/*
 * Forwards each of the data module's prompts to whatever Dialogs implementation dialogs() returns
 * at the moment of the call, with no parent window, so an installed scripted implementation
 * answers them as well; askWarning is true only when the answer is Yes.
 */
#include "ui/dialog_prompts.h"

#include "ui/dialogs.h"

namespace zelvar::ui {

void DialogPrompts::error(const QString &text, const QString &caption)
{
    dialogs().error(nullptr, text, caption);
}

void DialogPrompts::information(const QString &text, const QString &caption)
{
    dialogs().information(nullptr, text, caption);
}

void DialogPrompts::warning(const QString &text, const QString &caption)
{
    dialogs().warning(nullptr, text, caption);
}

bool DialogPrompts::askWarning(const QString &text)
{
    return dialogs().message(nullptr, Dialogs::Icon::Warning, QString(), text, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Yes)
           == QMessageBox::Yes;
}

DialogPrompts &dialogPrompts()
{
    static DialogPrompts prompts;
    return prompts;
}

} // namespace zelvar::ui
