#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>
#include <stdexcept>

namespace zelvar::text {

// How dates and times are typed and shown everywhere in the program.
inline constexpr const char *kDateFormat = "dd.MM.yyyy";
inline constexpr const char *kTimeFormat = "HH:mm";
inline constexpr const char *kDateTimeFormat = "dd.MM.yyyy HH:mm";

QString formatDate(const QDate &date);
QString formatTime(const QTime &time);
QString formatDateTime(const QDateTime &dateTime);

// Reads a date typed as "dd.MM.yyyy"; one-digit days and months ("5.5.2012")
// are accepted as well. Surrounding blanks are ignored.
std::optional<QDate> parseDate(const QString &text);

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
