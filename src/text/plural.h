#pragma once

#include <QString>

namespace zelvar::text {

// A noun agreed with a number, as Russian counts it: 1, 21, 101 take the
// first form ("запись"), 2-4, 22-24 the second ("записи"), the rest, 11-14
// included, the third ("записей").
struct NounForms
{
    const char *one;   // UTF-8
    const char *few;
    const char *many;
};

QString pluralForm(qint64 n, const NounForms &forms);
// "n noun": "1 запись", "3 записи", "11 записей".
QString countOf(qint64 n, const NounForms &forms);

// The nouns the program counts.
namespace nouns {
inline constexpr NounForms records{"запись", "записи", "записей"};
inline constexpr NounForms characters{"знак", "знака", "знаков"};
inline constexpr NounForms bytes{"байт", "байта", "байт"};
inline constexpr NounForms rows{"строка", "строки", "строк"};
inline constexpr NounForms pages{"страница", "страницы", "страниц"};
} // namespace nouns

} // namespace zelvar::text
