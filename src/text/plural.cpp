/*
 * Chooses a noun form from the last digits of the number's absolute value; countOf puts the
 * number, sign included, in front.
 */
#include "text/plural.h"

namespace zelvar::text {

QString pluralForm(qint64 n, const NounForms &forms)
{
    const qint64 a = n < 0 ? -n : n;
    const qint64 lastTwo = a % 100;
    const qint64 last = a % 10;
    const char *form = forms.many;
    // Endings 11..14 keep the many form: 112 gives many, 122 gives few.
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            form = forms.one;
        else if (last >= 2 && last <= 4)
            form = forms.few;
    }
    return QString::fromUtf8(form);
}

QString countOf(qint64 n, const NounForms &forms)
{
    return QString::number(n) + QLatin1Char(' ') + pluralForm(n, forms);
}

} // namespace zelvar::text
