#pragma once

#include <QMessageBox>
#include <QString>

namespace zelvar::ui {

// Loads Qt's own Russian translations (Debian's qt6-translations-l10n), so
// Qt's dialogs speak Russian whatever the user's locale. False when the
// translation files are not installed; Qt's dialogs then stay English.
bool installRussianTranslations();

// The Russian text of a message box button, whatever the locale.
QString buttonText(QMessageBox::StandardButton button);

} // namespace zelvar::ui
