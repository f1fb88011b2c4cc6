/*
 * Turns cell values into the text shown in grids and boxes. text() picks a format by the value's
 * type and sends a Decimal to money(). formatted() applies a numeric pattern to values that
 * numberOf() can read as a Decimal, and hands everything else back to text().
 */
#include "data/display_format.h"

#include "base/decimal.h"
#include "base/date_format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

namespace zelvar::display {

QString money(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    zelvar::Decimal d;
    // Only a value that holds a Decimal is taken as one. Any other value is parsed from its text,
    // and text that does not parse is shown unchanged; for example "1234.5" gives "1234,50".
    if (value.canConvert<zelvar::Decimal>() && value.metaType() == QMetaType::fromType<zelvar::Decimal>())
        d = value.value<zelvar::Decimal>();
    else if (auto parsed = zelvar::Decimal::parse(value.toString()))
        d = *parsed;
    else
        return value.toString();
    return d.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

std::optional<zelvar::Decimal> numberOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<zelvar::Decimal>())
        return value.value<zelvar::Decimal>();
    // Only Int, LongLong and Short integers and strings are read as numbers. Any other type makes
    // formatted() fall back to text().
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return zelvar::Decimal::fromInt(value.toLongLong());
    case QMetaType::QString:
        return zelvar::Decimal::parse(value.toString());
    default:
        return std::nullopt;  // a double is never money
    }
}

} // namespace

QString formatted(const QVariant &value, const QString &pattern)
{
    if (pattern.isEmpty() || !value.isValid() || value.isNull())
        return text(value);
    const std::optional<zelvar::Decimal> number = numberOf(value);
    if (!number)
        return text(value);
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    int places = 0;
    // Places count the '0' and '#' characters right after the point, so "#,##0.00" gives 2 and a
    // pattern with no point gives 0.
    if (point >= 0)
        for (qsizetype i = point + 1; i < pattern.size() && (pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#')); ++i)
            ++places;
    const bool grouped = pattern.left(point >= 0 ? point : pattern.size()).contains(QLatin1Char(','));

    QString digits = number->toString(places);
    QString sign;
    // The sign is taken off before grouping, so "-123456" becomes "-123 456" and not "- 123 456".
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    QString whole = dot >= 0 ? digits.left(dot) : digits;
    const QString fraction = dot >= 0 ? digits.mid(dot + 1) : QString();
    if (grouped)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, QChar(0x00A0));
    return sign + whole + (fraction.isEmpty() ? QString() : QStringLiteral(",") + fraction);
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
    case QMetaType::QByteArray:
        // The bytes of a stored file are not text: a grid draws them its
        // own way, and a copied column gets nothing for them.
        return QString();
    default:
        return value.toString();
    }
}

} // namespace zelvar::display
