/*
 * Cuts a script into statements in one pass, character by character. Comments and quoted text are
 * skipped whole, so a terminator inside them does not end a statement, and newlines are counted to
 * record each statement's first line. A statement that turns out to be SET TERM changes the
 * terminator for the rest of the scan instead of being returned.
 */
#include "data/script_splitter.h"

#include <QRegularExpression>

namespace zelvar {

ScriptSplitter::ScriptSplitter(const QString &script)
    : m_script(script)
{
}

bool ScriptSplitter::handleSetTerm(const QString &statement)
{
    // The statement arrives without its terminator: "SET TERM ^ ;" comes as "SET TERM ^" and makes
    // ^ the terminator, and "SET TERM ; ^" later restores ;.
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = setTerm.match(statement);
    if (!m.hasMatch())
        return false;
    m_terminator = m.captured(1);
    return true;
}

std::vector<ScriptStatement> ScriptSplitter::statements()
{
    std::vector<ScriptStatement> out;
    const QString &s = m_script;
    const qsizetype n = s.size();
    qsizetype i = 0;
    int line = 1;
    qsizetype start = 0;
    int startLine = 1;
    bool started = false;  // has the current statement any text besides blanks and comments

    // Every step forward goes through advance, so newlines inside comments and literals still
    // count for the line numbers.
    auto advance = [&](qsizetype to) {
        for (; i < to && i < n; ++i)
            if (s[i] == QLatin1Char('\n'))
                ++line;
    };
    auto finish = [&](qsizetype end) {
        // Leading comments are kept: they do no harm and show the context in errors.
        const QString text = s.mid(start, end - start).trimmed();
        if (started && !text.isEmpty() && !handleSetTerm(text))
            out.push_back({text, startLine});
        started = false;
    };

    while (i < n) {
        const QChar c = s[i];
        // A statement starts at its first character that is neither blank nor the opening of a
        // comment, so comments before it stay out of its text.
        if (!started && !c.isSpace()
            && !(c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-'))
            && !(c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*'))) {
            started = true;
            start = i;
            startLine = line;
        }
        if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
            advance(end < 0 ? n : end);
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            advance(end < 0 ? n : end + 2);
            continue;
        }
        // A doubled quote belongs to the literal, so 'it''s' is one literal; an unclosed literal
        // runs to the end of the script.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype end = i + 1;
            while (end < n) {
                if (s[end] == c) {
                    if (end + 1 < n && s[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            advance(end < n ? end + 1 : n);
            continue;
        }
        // Matched ignoring case, at any position outside comments and literals.
        if (QStringView(s).mid(i).startsWith(m_terminator, Qt::CaseInsensitive)) {
            // Example: at "SET TERM ^ ;" the ; is found and finish makes ^ the terminator, yet the
            // one character of ; must still be skipped.
            const qsizetype length = m_terminator.size();  // finish() may change it
            finish(i);
            advance(i + length);
            continue;
        }
        advance(i + 1);
    }
    if (started)
        finish(n);  // a last statement without its terminator still runs
    return out;
}

} // namespace zelvar
