/*
 * Installs Qt's Russian qtbase translations into the application once, and gives fixed Russian
 * captions for message box buttons whatever the locale.
 */
#include "ui/russian_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelvar::ui {

bool installRussianTranslations()
{
    // After one success later calls return true without loading again. A failed load leaves the
    // pointer null, so the next call tries again.
    static QTranslator *installed = nullptr;
    if (installed)
        return true;
    // Parented to the application instance, so it is deleted with it.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // qtbase alone: the meta file qt_ru also names modules this program does not use.
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

QString buttonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Cancel: return QStringLiteral("Отмена");
    case QMessageBox::Yes: return QStringLiteral("Да");
    case QMessageBox::No: return QStringLiteral("Нет");
    case QMessageBox::YesToAll: return QStringLiteral("Да для всех");
    case QMessageBox::NoToAll: return QStringLiteral("Нет для всех");
    case QMessageBox::Abort: return QStringLiteral("Прервать");
    case QMessageBox::Retry: return QStringLiteral("Повторить");
    case QMessageBox::Ignore: return QStringLiteral("Пропустить");
    case QMessageBox::Close: return QStringLiteral("Закрыть");
    case QMessageBox::Save: return QStringLiteral("Сохранить");
    case QMessageBox::Discard: return QStringLiteral("Не сохранять");
    case QMessageBox::Apply: return QStringLiteral("Применить");
    case QMessageBox::Help: return QStringLiteral("Справка");
    // Any other button, NoButton included, gives an empty string.
    default: return QString();
    }
}

} // namespace zelvar::ui
