#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace zelvar {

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
// Reads a time typed as "HH:mm" ("9:05" and "09:05:30" are accepted as
// well). Surrounding blanks are ignored.
std::optional<QTime> parseTime(const QString &text);

} // namespace zelvar
