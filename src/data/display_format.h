#pragma once

#include <QString>
#include <QVariant>

namespace zelvar::display {

// How values are shown in grids and boxes: dates and times in the formats
// of base/date_format.h, money with two places and a decimal comma.
QString text(const QVariant &value);
QString money(const QVariant &value);

} // namespace zelvar::display
