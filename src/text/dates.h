#pragma once

#include "base/date_format.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <stdexcept>

namespace zelvar::text {

// The formats live with the base values; the text functions name them too.
using zelvar::kDateFormat;
using zelvar::kTimeFormat;
using zelvar::kDateTimeFormat;
using zelvar::formatDate;
using zelvar::formatTime;
using zelvar::formatDateTime;
using zelvar::parseDate;

// A failure of one of the text functions; the message is meant for the user.
class TextError : public std::runtime_error
{
public:
    explicit TextError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The genitive name of month 1..12 with its leading space (" января"), so
// that "@dp@mes @year" in a template reads "5 мая 2012". Empty for any other
// number.
QString monthGenitive(int month);
inline QString monthGenitive(const QDate &date) { return monthGenitive(date.month()); }

// The month of a date given as text; nullopt when the text is not a date.
std::optional<QString> monthGenitiveOfText(const QString &text);

// The same, throwing TextError with notADateMessage(text) for a text that is
// not a date.
QString monthGenitiveOfTextOrThrow(const QString &text);

// "\"31.02.2012\" - такой даты нет!"
QString notADateMessage(const QString &text);

} // namespace zelvar::text
