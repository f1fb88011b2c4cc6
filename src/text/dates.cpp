/*
 * Turns a date written as text into the genitive name of its month, for templates. It offers an
 * optional variant and a throwing variant, both over the shared parseDate. TextError keeps the
 * user-facing message both as a QString and as the runtime_error text.
 */
#include "text/dates.h"

namespace zelvar::text {

namespace {

const char16_t *const kMonthsGenitive[12] = {
    u" января", u" февраля", u" марта",    u" апреля",   u" мая",    u" июня",
    u" июля",   u" августа", u" сентября", u" октября", u" ноября", u" декабря",
};

} // namespace

TextError::TextError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

QString monthGenitive(int month)
{
    if (month < 1 || month > 12)
        return QString();
    // Month 5 reads index 4 and gives " мая"; the check above keeps the index inside 0..11.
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
    // The text is quoted exactly as it was given, with no trimming.
    return QLatin1Char('"') + text + QLatin1Char('"') + QStringLiteral(" - такой даты нет!");
}

} // namespace zelvar::text
