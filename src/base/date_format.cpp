/*
 * Formats dates and times with the program's fixed formats, giving an empty string for an invalid
 * value. It parses typed text after trimming and gives nullopt when nothing valid comes out.
 */
#include "base/date_format.h"

namespace zelvar {

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QLatin1String(kDateFormat)) : QString();
}

QString formatTime(const QTime &time)
{
    return time.isValid() ? time.toString(QLatin1String(kTimeFormat)) : QString();
}

QString formatDateTime(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(QLatin1String(kDateTimeFormat)) : QString();
}

std::optional<QDate> parseDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    // "d.M.yyyy" takes one or two digits for the day and the month.
    const QDate date = QDate::fromString(trimmed, QStringLiteral("d.M.yyyy"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> parseTime(const QString &text)
{
    const QString t = text.trimmed();
    // The formats are tried in order and the first valid result wins; "09:05:30" fails both short
    // forms and is read by the third.
    for (const char *format : {"HH:mm", "H:mm", "HH:mm:ss"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

} // namespace zelvar
