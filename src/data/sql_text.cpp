/*
 * Edits the text of select statements. A scanner lists the keywords standing outside parentheses,
 * literals, quoted names and comments, and addCondition uses their positions to splice a condition
 * into the right place. containsPattern escapes text for a LIKE pattern.
 */
#include "data/sql_text.h"

#include <QRegularExpression>

namespace zelvar::sqltext {

namespace {

struct Keyword
{
    qsizetype position;
    QString word;
};

// Finds the top-level keywords of a select: outside parentheses, literals,
// quoted names and comments.
QList<Keyword> topLevelKeywords(const QString &sql)
{
    // The words where a WHERE clause ends, or before which a new one must go.
    static const QStringList interesting = {QStringLiteral("WHERE"), QStringLiteral("GROUP"),
                                            QStringLiteral("HAVING"), QStringLiteral("ORDER"),
                                            QStringLiteral("ROWS"), QStringLiteral("PLAN"),
                                            QStringLiteral("UNION"), QStringLiteral("FOR")};
    QList<Keyword> found;
    int depth = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype e = sql.indexOf(QLatin1Char('\n'), i);
            i = e < 0 ? n : e;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype e = i + 1;
            // Stops at a quote that is not doubled and steps over a doubled one whole: in 'a''b'
            // the two quotes after a are passed and the last one ends the literal. An unclosed
            // literal ends the scan.
            while (e < n && !(sql[e] == c && !(e + 1 < n && sql[e + 1] == c)))
                e += sql[e] == c ? 2 : 1;
            i = e + 1;
            continue;
        }
        if (c == QLatin1Char('(')) {
            ++depth;
            ++i;
            continue;
        }
        if (c == QLatin1Char(')')) {
            --depth;
            ++i;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype e = i;
            // A word runs on over digits, _ and $, so ORDER_ID or RDB$FIELDS are taken whole and
            // never read as ORDER.
            while (e < n && (sql[e].isLetterOrNumber() || sql[e] == QLatin1Char('_') || sql[e] == QLatin1Char('$')))
                ++e;
            // Words inside a subquery or a function call have depth above zero and are passed
            // over.
            if (depth == 0) {
                const QString word = sql.mid(i, e - i).toUpper();
                if (interesting.contains(word))
                    found.push_back({i, word});
            }
            i = e;
            continue;
        }
        ++i;
    }
    return found;
}

} // namespace

QString addCondition(const QString &select, const QString &condition)
{
    if (condition.trimmed().isEmpty())
        return select;
    const QList<Keyword> keywords = topLevelKeywords(select);
    for (const Keyword &k : keywords) {
        if (k.word == QLatin1String("WHERE")) {
            // Wrap the existing condition so that an OR in it keeps its meaning.
            qsizetype end = select.size();
            for (const Keyword &after : keywords)
                if (after.position > k.position && after.word != QLatin1String("WHERE")) {
                    end = after.position;
                    break;
                }
            // 5 is the length of WHERE. Example: "select * from T where A=1 or B=2 order by A"
            // with C=3 gives "select * from T where (A=1 or B=2) and (C=3) order by A".
            const qsizetype start = k.position + 5;
            return select.left(start) + QStringLiteral(" (") + select.mid(start, end - start).trimmed()
                   + QStringLiteral(") and (") + condition + QStringLiteral(") ") + select.mid(end);
        }
    }
    for (const Keyword &k : keywords) {
        if (k.word != QLatin1String("WHERE")) {
            // The new WHERE goes before the first top-level keyword: "select * from T order by A"
            // with C=3 becomes "select * from T where C=3 order by A".
            return select.left(k.position) + QStringLiteral("where ") + condition + QLatin1Char(' ')
                   + select.mid(k.position);
        }
    }
    return select + QStringLiteral(" where ") + condition;
}

QString containsPattern(const QString &text)
{
    // Example: 50%_x gives %50\%\_x%. A backslash is doubled as well, since it is the escape
    // character.
    QString out = QStringLiteral("%");
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('%');
}

} // namespace zelvar::sqltext
