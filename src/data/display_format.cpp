#include "data/display_format.h"

#include "data/fb/decimal.h"
#include "text/dates.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace zelvar::display {

QString money(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    fb::Decimal d;
    if (value.canConvert<fb::Decimal>() && value.metaType() == QMetaType::fromType<fb::Decimal>())
        d = value.value<fb::Decimal>();
    else if (auto parsed = fb::Decimal::parse(value.toString()))
        d = *parsed;
    else
        return value.toString();
    return d.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString text(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType() == QMetaType::fromType<fb::Decimal>())
        return money(value);
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return text::formatDate(value.toDate());
    case QMetaType::QTime:
        return text::formatTime(value.toTime());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A timestamp at midnight is a date typed without a time.
        if (dt.time() == QTime(0, 0))
            return text::formatDate(dt.date());
        return text::formatDateTime(dt);
    }
    default:
        return value.toString();
    }
}

} // namespace zelvar::display
