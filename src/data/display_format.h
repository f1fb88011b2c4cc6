#pragma once

#include <QString>
#include <QVariant>

namespace zelvar::display {

// How values are shown everywhere: dates "dd.MM.yyyy", times "HH:mm",
// money with two places and a decimal comma.
inline constexpr const char *kDateFormat = "dd.MM.yyyy";
inline constexpr const char *kTimeFormat = "HH:mm";
inline constexpr const char *kDateTimeFormat = "dd.MM.yyyy HH:mm";

QString text(const QVariant &value);
QString money(const QVariant &value);

} // namespace zelvar::display
