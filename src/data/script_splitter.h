#pragma once

#include <QString>

#include <vector>

namespace zelvar {

struct ScriptStatement
{
    QString text;   // without its terminator, trimmed
    int line = 1;   // line of the script on which it starts
};

// Cuts a script into statements. Knows comments, string literals, quoted
// identifiers and SET TERM, which changes the terminator from the next
// statement on; SET TERM statements themselves are consumed here.
class ScriptSplitter
{
public:
    explicit ScriptSplitter(const QString &script);
    std::vector<ScriptStatement> statements();

private:
    bool handleSetTerm(const QString &statement);

    const QString m_script;
    QString m_terminator = QStringLiteral(";");
};

} // namespace zelvar
