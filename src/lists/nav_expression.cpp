/*
 * Decides whether a field expression stored in a navigator setting is made only of the setting's
 * plain columns, the words the navigator itself writes, numbers, quoted texts and operators. The
 * constructor takes the allowed column names, which columnsOf picks from the identifier-only Naims
 * of a TPropQuery. accepts scans one expression token by token, firstRefused runs it over every
 * record, and refusedSettingMessage words a refusal for the user.
 */
#include "lists/nav_expression.h"

#include "lists/prop_query.h"

namespace zelvar::lists {

namespace {

bool isIdentifierStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
}

bool isIdentifierPart(QChar c)
{
    return isIdentifierStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('$');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Only a single identifier starting with a Latin letter or underscore qualifies; "a.qty" or
// "sum(x)" do not, so they never become allowed columns.
bool isPlainColumn(const QString &naim)
{
    if (naim.isEmpty() || !isIdentifierStart(naim.front()))
        return false;
    return std::all_of(naim.begin(), naim.end(), isIdentifierPart);
}

// Words of the expressions the navigator writes; SUM and COUNT only as
// calls.
const QSet<QString> &keywords()
{
    static const QSet<QString> words{QStringLiteral("CASE"), QStringLiteral("WHEN"), QStringLiteral("THEN"),
                                     QStringLiteral("ELSE"), QStringLiteral("END"),  QStringLiteral("IS"),
                                     QStringLiteral("NULL"), QStringLiteral("NOT"),  QStringLiteral("AND"),
                                     QStringLiteral("OR")};
    return words;
}

const QSet<QString> &aggregates()
{
    static const QSet<QString> words{QStringLiteral("SUM"), QStringLiteral("COUNT")};
    return words;
}

} // namespace

// Names are stored upper-case, and accepts upper-cases each word before looking it up, so matching
// ignores case.
NavExpressionCheck::NavExpressionCheck(const QStringList &columns)
{
    for (const QString &c : columns)
        m_columns.insert(c.toUpper());
}

QStringList NavExpressionCheck::columnsOf(const TPropQuery &prop)
{
    QStringList columns;
    for (const TRecQuery &r : prop.RecQuery)
        if (isPlainColumn(r.Naim))
            columns << r.Naim;
    return columns;
}

// Length is checked first, then each token; any other character, such as ";" or a double quote,
// refuses. Parentheses must balance and nest no deeper than kMaxDepth.
bool NavExpressionCheck::accepts(const QString &expression) const
{
    if (expression.size() > kMaxLength)
        return false;
    int depth = 0;
    const qsizetype n = expression.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = expression[i];
        if (c.isSpace()) {
            ++i;
        } else if (isIdentifierStart(c)) {
            qsizetype end = i;
            while (end < n && isIdentifierPart(expression[end]))
                ++end;
            const QString word = expression.mid(i, end - i).toUpper();
            i = end;
            // SUM and COUNT pass only when "(" follows after any spaces, so a column with either
            // name is refused when not used as a call.
            if (aggregates().contains(word)) {
                while (i < n && expression[i].isSpace())
                    ++i;
                if (i >= n || expression[i] != QLatin1Char('('))
                    return false;
            } else if (!keywords().contains(word) && !m_columns.contains(word)) {
                return false;
            }
        } else if (isDigit(c)) {
            // Digits and dots are taken as one number, e.g. "1.5".
            while (i < n && (isDigit(expression[i]) || expression[i] == QLatin1Char('.')))
                ++i;
        } else if (c == QLatin1Char('\'')) {
            // A text literal, quotes doubled inside.
            for (++i;; ++i) {
                if (i >= n)
                    return false;
                if (expression[i] == QLatin1Char('\'')) {
                    // A doubled quote stays inside the literal; a quote never closed refuses the
                    // expression.
                    if (i + 1 < n && expression[i + 1] == QLatin1Char('\'')) {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
            }
        } else if (c == QLatin1Char('(')) {
            if (++depth > kMaxDepth)
                return false;
            ++i;
        } else if (c == QLatin1Char(')')) {
            if (--depth < 0)
                return false;
            ++i;
        } else if (c == QLatin1Char('-') || c == QLatin1Char('/')) {
            // Operators, never the start of a comment.
            if (i + 1 < n && (expression[i + 1] == QLatin1Char('-') || expression[i + 1] == QLatin1Char('*')))
                return false;
            ++i;
        } else if (QStringLiteral("+*,=<>|").contains(c)) {
            ++i;
        } else {
            return false;
        }
    }
    return depth == 0;
}

// Empty Naims are passed over; gives the first refused Naim in record order, or an empty string
// when all pass.
QString NavExpressionCheck::firstRefused(const TPropQuery &prop) const
{
    for (const TRecQuery &r : prop.RecQuery)
        if (!r.Naim.isEmpty() && !accepts(r.Naim))
            return r.Naim;
    return QString();
}

// An expression longer than 80 characters is cut to 80 and followed by an ellipsis.
QString refusedSettingMessage(const QString &settingName, const QString &expression)
{
    const QString shown = expression.size() > 80 ? expression.left(80) + QStringLiteral("…") : expression;
    return QStringLiteral("Настройка навигатора «%1» не принята: выражение поля «%2» не является полем списка "
                          "или формулой из его полей.")
        .arg(settingName, shown);
}

} // namespace zelvar::lists
