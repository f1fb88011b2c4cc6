#pragma once

#include <QString>
#include <QVariant>

namespace zelvar::display {

// How values are shown in grids and boxes: dates and times in the formats
// of base/date_format.h, money with two places and a decimal comma.
QString text(const QVariant &value);
QString money(const QVariant &value);
// A number by a pattern of the kind "#,##0.00": as many places as digits
// after the point, and thousands set apart by a no-break space when the
// pattern has a ",". Values that are not numbers, and an empty pattern,
// as text().
QString formatted(const QVariant &value, const QString &pattern);

} // namespace zelvar::display
