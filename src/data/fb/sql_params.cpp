/*
 * Rewrites a statement's named parameters as plain '?' markers in one left-to-right scan.
 * Comments, q'...' literals, quoted strings and quoted identifiers are copied whole, and each
 * ":NAME" or "?NAME" becomes '?' with NAME recorded in upper case. A bare '?' records an empty
 * name. For example, "where a = :id and b = ? and c = :Id" gives "where a = ? and b = ? and c = ?"
 * with names [ID, "", ID].
 */
#include "data/fb/sql_params.h"

namespace fb {

namespace {

// Only ASCII letters and '_' can start a name; digits and '$' may follow. So ":1" and "::" are
// copied as they are.
bool isIdentStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || c == QLatin1Char('_');
}

bool isIdentChar(QChar c)
{
    return isIdentStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('$');
}

QChar closingOf(QChar open)
{
    switch (open.unicode()) {
    case '(': return QLatin1Char(')');
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    default: return open;
    }
}

} // namespace

ParsedSql parseNamedParameters(const QString &sql)
{
    ParsedSql out;
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Appends the source from i up to end unchanged and moves i to end.
    auto copyUntil = [&](qsizetype end) {
        out.sql += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        // -- comment to the end of the line
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            // The comment stops before the newline, which the plain-character branch copies next.
            // Without a newline, the rest of the text is copied.
            copyUntil(end < 0 ? n : end);
            continue;
        }
        // /* block comment */
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unterminated block comment copies the rest of the text.
            copyUntil(end < 0 ? n : end + 2);
            continue;
        }
        // q'{...}' alternative string literal
        if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n && sql[i + 1] == QLatin1Char('\'')
            && (i == 0 || !isIdentChar(sql[i - 1]))) {
            // Bracket openers close with their partner, and any other delimiter closes with
            // itself, so q'{a'b}' ends only at "}'".
            const QChar close = closingOf(sql[i + 2]);
            qsizetype end = i + 3;
            while (end + 1 < n && !(sql[end] == close && sql[end + 1] == QLatin1Char('\'')))
                ++end;
            copyUntil(end + 1 < n ? end + 2 : n);
            continue;
        }
        // 'literal' and "identifier", with doubled quotes inside
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype end = i + 1;
            while (end < n) {
                if (sql[end] == c) {
                    // A doubled quote, as in 'it''s', stays inside the literal.
                    if (end + 1 < n && sql[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // An unterminated literal or identifier copies the rest of the text.
            copyUntil(end < n ? end + 1 : n);
            continue;
        }
        if ((c == QLatin1Char(':') || c == QLatin1Char('?')) && i + 1 < n && isIdentStart(sql[i + 1])) {
            qsizetype end = i + 1;
            while (end < n && isIdentChar(sql[end]))
                ++end;
            out.names << sql.mid(i + 1, end - i - 1).toUpper();
            out.sql += QLatin1Char('?');
            i = end;
            continue;
        }
        if (c == QLatin1Char('?')) {
            out.names << QString();
            out.sql += c;
            ++i;
            continue;
        }
        out.sql += c;
        ++i;
    }
    return out;
}

} // namespace fb
