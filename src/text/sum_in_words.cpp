/*
 * Writes a rouble amount in words. Whole roubles are split into groups of three digits (millions,
 * thousands, the rest), and each group is spelled from the hundreds, teens, tens and units tables
 * and followed by its unit word. Thousands take the feminine units ("одна", "две"), millions and
 * roubles the masculine. Kopecks stay as two digits with their own noun form. Every table word
 * ends in a space, so pieces are simply concatenated, and the last piece, the kopeck noun, adds
 * none.
 */
#include "text/sum_in_words.h"

#include "base/value_error.h"

namespace zelvar::text {

namespace {

const char16_t *const kHundreds[10] = {
    u"",          u"сто ",      u"двести ",   u"триста ",     u"четыреста ",
    u"пятьсот ",  u"шестьсот ", u"семьсот ",  u"восемьсот ",  u"девятьсот ",
};

const char16_t *const kTeens[10] = {
    u"десять ",     u"одиннадцать ", u"двенадцать ",  u"тринадцать ",   u"четырнадцать ",
    u"пятнадцать ", u"шестнадцать ", u"семнадцать ",  u"восемнадцать ", u"девятнадцать ",
};

const char16_t *const kTens[10] = {
    u"",           u"",            u"двадцать ",    u"тридцать ",  u"сорок ",
    u"пятьдесят ", u"шестьдесят ", u"семьдесят ",   u"восемьдесят ", u"девяносто ",
};

const char16_t *const kUnitsMasculine[10] = {
    u"", u"один ", u"два ", u"три ", u"четыре ", u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять ",
};

const char16_t *const kUnitsFeminine[10] = {
    u"", u"одна ", u"две ", u"три ", u"четыре ", u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять ",
};

// The unit word after a group: for units 1, for units 2..4, otherwise.
struct UnitWords
{
    const char16_t *one;
    const char16_t *few;
    const char16_t *many;
};

constexpr UnitWords kMillions{u"миллион ", u"миллиона ", u"миллионов "};
constexpr UnitWords kThousands{u"тысяча ", u"тысячи ", u"тысяч "};
constexpr UnitWords kRoubles{u"рубль ", u"рубля ", u"рублей "};

// The teen check comes first so 10..19 take the many form: with kThousands, 12 gives "тысяч", 21
// gives "тысяча", 23 gives "тысячи".
const char16_t *unitWord(int group, const UnitWords &words)
{
    const int tens = group / 10 % 10;
    const int units = group % 10;
    if (tens == 1)
        return words.many;
    if (units == 1)
        return words.one;
    if (units >= 2 && units <= 4)
        return words.few;
    return words.many;
}

// group is 0..999. A teen replaces both tens and units, so 415 gives "четыреста пятнадцать ", and
// zero tens or units add nothing.
void appendGroup(QString &out, int group, bool feminine)
{
    out += QString::fromUtf16(kHundreds[group / 100]);
    const int tens = group / 10 % 10;
    const int units = group % 10;
    if (tens == 1) {
        out += QString::fromUtf16(kTeens[units]);
        return;
    }
    out += QString::fromUtf16(kTens[tens]);
    out += QString::fromUtf16(feminine ? kUnitsFeminine[units] : kUnitsMasculine[units]);
}

QString kopecksText(int kopecks)
{
    if (kopecks == 0)
        return QStringLiteral("00 копеек");
    // kopecks is 0..99 here and is padded to two digits, so 5 gives "05 копеек" and 11 gives "11
    // копеек".
    QString text = QString::number(kopecks).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
    const int last = kopecks % 10;
    const bool teen = kopecks % 100 >= 11 && kopecks % 100 <= 14;
    if (last == 1 && !teen)
        text += QStringLiteral("копейка");
    else if (last >= 2 && last <= 4 && !teen)
        text += QStringLiteral("копейки");
    else
        text += QStringLiteral("копеек");
    return text;
}

} // namespace

std::optional<QString> sumInWords(const zelvar::Decimal &amount)
{
    zelvar::Decimal kopecksTotal;
    try {
        // After rescaling, units() counts whole kopecks; for example, 1521.30 gives 152130, that
        // is 1521 roubles and 30 kopecks.
        kopecksTotal = amount.rescaled(2);
    } catch (const zelvar::ValueError &) {
        return std::nullopt; // far beyond the range anyway
    }
    if (kopecksTotal.units() < 0)
        return std::nullopt;
    const std::int64_t roubles = kopecksTotal.units() / 100;
    const int kopecks = int(kopecksTotal.units() % 100);
    if (roubles > kMaxRoublesInWords)
        return std::nullopt;

    // For 1521 roubles: millions 0, thousands 1, rest 521; groups that are zero write nothing.
    const int millions = int(roubles / 1'000'000);
    const int thousands = int(roubles / 1000 % 1000);
    const int rest = int(roubles % 1000);

    QString out;
    if (millions != 0) {
        appendGroup(out, millions, false);
        out += QString::fromUtf16(unitWord(millions, kMillions));
    }
    if (thousands != 0) {
        appendGroup(out, thousands, true);
        out += QString::fromUtf16(unitWord(thousands, kThousands));
    }
    if (rest != 0)
        appendGroup(out, rest, false);
    // The rouble word follows rest alone and is written even when rest is zero: 2000.05 gives "две
    // тысячи рублей 05 копеек", and 0.50 gives "рублей 50 копеек".
    out += QString::fromUtf16(unitWord(rest, kRoubles));
    out += kopecksText(kopecks);
    return out;
}

std::optional<QString> sumInWords(const QString &amount)
{
    // Decimal::parse decides which texts count as numbers; a text it rejects gives nullopt.
    const std::optional<zelvar::Decimal> value = zelvar::Decimal::parse(amount);
    if (!value)
        return std::nullopt;
    return sumInWords(*value);
}

} // namespace zelvar::text
