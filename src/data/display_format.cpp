#include "data/display_format.h"

#include "base/decimal.h"
#include "base/date_format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace zelvar::display {

QString money(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    zelvar::Decimal d;
    if (value.canConvert<zelvar::Decimal>() && value.metaType() == QMetaType::fromType<zelvar::Decimal>())
        d = value.value<zelvar::Decimal>();
    else if (auto parsed = zelvar::Decimal::parse(value.toString()))
        d = *parsed;
    else
        return value.toString();
    return d.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString text(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType() == QMetaType::fromType<zelvar::Decimal>())
        return money(value);
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return zelvar::formatDate(value.toDate());
    case QMetaType::QTime:
        return zelvar::formatTime(value.toTime());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A timestamp at midnight is a date typed without a time.
        if (dt.time() == QTime(0, 0))
            return zelvar::formatDate(dt.date());
        return zelvar::formatDateTime(dt);
    }
    default:
        return value.toString();
    }
}

} // namespace zelvar::display
