#pragma once

#include "base/decimal.h"

#include <QString>

#include <optional>

namespace zelvar::text {

// The largest amount that can be written in words: three groups of digits.
inline constexpr std::int64_t kMaxRoublesInWords = 999'999'999;

// An amount of money in words as printed on decisions ("@Summ_prop"):
// 1521.30 -> "одна тысяча пятьсот двадцать один рубль 30 копеек",
// 2000.05 -> "две тысячи рублей 05 копеек".
// The amount is rounded to whole kopecks first (half away from zero).
// nullopt for a negative amount or one above 999 999 999.99.
std::optional<QString> sumInWords(const zelvar::Decimal &amount);

// The same for an amount typed as text ("1521.30", "1 521,30");
// nullopt when the text is not a number or the amount is out of range.
std::optional<QString> sumInWords(const QString &amount);

} // namespace zelvar::text
