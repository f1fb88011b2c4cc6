#include "text/dates.h"

namespace zelvar::text {

namespace {

const char16_t *const kMonthsGenitive[12] = {
    u" января", u" февраля", u" марта",    u" апреля",   u" мая",    u" июня",
    u" июля",   u" августа", u" сентября", u" октября", u" ноября", u" декабря",
};

} // namespace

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

TextError::TextError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString monthGenitive(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf16(kMonthsGenitive[month - 1]);
}

std::optional<QString> monthGenitiveOfText(const QString &text)
{
    const std::optional<QDate> date = parseDate(text);
    if (!date)
        return std::nullopt;
    return monthGenitive(date->month());
}

QString monthGenitiveOfTextOrThrow(const QString &text)
{
    std::optional<QString> month = monthGenitiveOfText(text);
    if (!month)
        throw TextError(notADateMessage(text));
    return *month;
}

QString notADateMessage(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"') + QStringLiteral(" - такой даты нет!");
}

} // namespace zelvar::text
