#pragma once

#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace zelvar {

// An exact fixed-point number: value = units / 10^scale. Money is a
// Decimal with scale 2; it never passes through double.
class Decimal
{
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int scale) : m_units(units), m_scale(scale) {}
    static constexpr Decimal fromInt(std::int64_t value) { return Decimal(value, 0); }

    // Accepts "1521.30", "-0,5", "1 234.56" (blanks and a comma as the
    // point allowed); nullopt for anything else or too many digits.
    static std::optional<Decimal> parse(const QString &text);

    std::int64_t units() const { return m_units; }
    int scale() const { return m_scale; }

    // The same value with another number of places; rounds half away
    // from zero when places are dropped.
    Decimal rescaled(int scale) const;

    // Whole part and fraction as digits: "1521.30" for (152130, 2).
    QString toString() const;
    QString toString(int places) const { return rescaled(places).toString(); }

    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal operator-() const { return Decimal(-m_units, m_scale); }
    bool operator==(const Decimal &other) const;
    std::strong_ordering operator<=>(const Decimal &other) const;

    bool isZero() const { return m_units == 0; }
    double toDouble() const;

private:
    std::int64_t m_units = 0;
    int m_scale = 0;
};

} // namespace zelvar

Q_DECLARE_METATYPE(zelvar::Decimal)
