/*
 * Decimal values are kept as a 64-bit count of units with a decimal scale, so 1.25 is 125 units at
 * scale 2. parse builds one from text. Arithmetic and comparisons first bring both sides to the
 * larger scale through rescaled, where checkedMul and checkedAdd throw ValueError on overflow
 * instead of wrapping.
 */
#include "base/decimal.h"

#include "base/value_error.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace zelvar {

namespace {

constexpr int kMaxScale = 18;

std::int64_t pow10(int n)
{
    std::int64_t r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw ValueError(QStringLiteral("Переполнение при вычислении с десятичным числом"));
    return r;
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw ValueError(QStringLiteral("Переполнение при вычислении с десятичным числом"));
    return r;
}

} // namespace

std::optional<Decimal> Decimal::parse(const QString &text)
{
    QString s = text.trimmed();
    // Spaces and no-break spaces are removed everywhere, so digit groups such as "1 234,5" are
    // read as 1234.5.
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0));
    if (s.isEmpty())
        return std::nullopt;
    bool negative = false;
    qsizetype i = 0;
    if (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) {
        negative = s[0] == QLatin1Char('-');
        i = 1;
    }
    std::int64_t units = 0;
    int scale = 0;
    bool point = false;
    int digits = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        // Only ASCII digits pass; other Unicode digits are rejected.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        // Stops before units*10+9 could exceed the int64 range, and before a 19th digit after the
        // point.
        if (units > (std::numeric_limits<std::int64_t>::max() - 9) / 10 || scale >= kMaxScale)
            return std::nullopt;
        units = units * 10 + (c.unicode() - '0');
        ++digits;
        if (point)
            ++scale;
    }
    // A sign or a point alone, such as "-" or ",", has no digits and is rejected.
    if (digits == 0)
        return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::rescaled(int scale) const
{
    if (scale == m_scale)
        return *this;
    if (scale > m_scale)
        return Decimal(checkedMul(m_units, pow10(scale - m_scale)), scale);
    const std::int64_t div = pow10(m_scale - scale);
    std::int64_t q = m_units / div;
    const std::int64_t r = m_units % div;
    // Rounds half away from zero. 125 at scale 2 taken to scale 1 gives q 12 and r 5, and 2*5 >=
    // 10 makes it 13 (1.3); -125 gives -13.
    if (2 * (r < 0 ? -r : r) >= div)
        q += m_units < 0 ? -1 : 1;
    return Decimal(q, scale);
}

QString Decimal::toString() const
{
    const bool negative = m_units < 0;
    // Work on the magnitude as unsigned so that INT64_MIN is safe.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(m_units) : std::uint64_t(m_units);
    QString digits = QString::number(magnitude);
    if (m_scale > 0) {
        // Pads so at least one digit precedes the point: 5 at scale 3 becomes "0005", then
        // "0.005".
        if (digits.size() <= m_scale)
            digits = QString(m_scale + 1 - digits.size(), QLatin1Char('0')) + digits;
        digits.insert(digits.size() - m_scale, QLatin1Char('.'));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

Decimal Decimal::operator+(const Decimal &other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    return Decimal(checkedAdd(rescaled(scale).m_units, other.rescaled(scale).m_units), scale);
}

Decimal Decimal::operator-(const Decimal &other) const
{
    return *this + (-other);
}

bool Decimal::operator==(const Decimal &other) const
{
    return (*this <=> other) == std::strong_ordering::equal;
}

std::strong_ordering Decimal::operator<=>(const Decimal &other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    // Both sides are brought to the larger scale, so 1.5 and 1.50 compare equal; rescaling can
    // throw on overflow.
    return rescaled(scale).m_units <=> other.rescaled(scale).m_units;
}

double Decimal::toDouble() const
{
    return double(m_units) / std::pow(10.0, m_scale);
}

} // namespace zelvar
