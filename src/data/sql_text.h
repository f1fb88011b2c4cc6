#pragma once

#include <QString>

namespace zelvar::sqltext {

// Adds a condition to a select statement's top-level WHERE (with AND), or
// places a new WHERE before GROUP BY / HAVING / ORDER BY / ROWS / PLAN, so
// the condition never lands inside a subquery, a literal or a comment.
QString addCondition(const QString &select, const QString &condition);

// The pattern of a LIKE ... ESCAPE '\' that finds text anywhere in a
// value: "%" and "_" typed by the user are searched for as they are.
QString containsPattern(const QString &text);

} // namespace zelvar::sqltext
