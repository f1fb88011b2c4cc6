/*
 * Builds the Russian messages shown for a typed value that is too long, is not a date or a number,
 * or is a date after today. Each one quotes the field's name and, where given, the typed text with
 * its outer blanks trimmed.
 */
#include "ui/input_checks.h"

#include "text/plural.h"

#include <QDate>

namespace zelvar::ui {

QString tooLongText(const QString &fieldName, qsizetype length, int maxLength)
{
    return QStringLiteral("Слишком длинный текст в поле «%1»: %2, допускается не более %3.")
        .arg(fieldName, text::countOf(length, text::nouns::characters))
        .arg(maxLength);
}

QString notADate(const QString &fieldName, const QString &text)
{
    // Today's date serves as the sample of the expected dd.MM.yyyy form.
    return QStringLiteral("Поле «%1»: «%2» — не дата. Введите дату в виде ДД.ММ.ГГГГ, например %3.")
        .arg(fieldName, text.trimmed(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

QString notANumber(const QString &fieldName, const QString &text)
{
    return QStringLiteral("Поле «%1»: «%2» — не число.").arg(fieldName, text.trimmed());
}

QString notYetCome(const QString &fieldName, const QDate &date)
{
    return QStringLiteral("Поле «%1»: %2 — дата еще не наступила. Сегодня %3.")
        .arg(fieldName, date.toString(QStringLiteral("dd.MM.yyyy")), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace zelvar::ui
