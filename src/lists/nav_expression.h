#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace zelvar::lists {

class TPropQuery;

// The column expressions a navigator setting may carry: a column of the
// list's view, or what the navigator's own rows are made of (formulas and
// "case" rows over those columns, with the operators, literals and the
// two aggregate functions it writes), of bounded length and nesting. A
// setting file is text anyone can write; anything else in it would become
// SQL of its own, so it is refused before any of it runs.
class NavExpressionCheck
{
public:
    static constexpr int kMaxLength = 2000;
    static constexpr int kMaxDepth = 16;

    NavExpressionCheck() = default;
    explicit NavExpressionCheck(const QStringList &columns);

    // The plain column names among the records (the default setting).
    static QStringList columnsOf(const TPropQuery &prop);

    bool accepts(const QString &expression) const;
    // The Naim of the first record refused; empty when all are accepted.
    QString firstRefused(const TPropQuery &prop) const;

private:
    QSet<QString> m_columns;  // upper case
};

// The message shown when a setting carries an expression that is refused.
QString refusedSettingMessage(const QString &settingName, const QString &expression);

} // namespace zelvar::lists
