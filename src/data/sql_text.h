#pragma once

#include <QString>

namespace zelvar::sqltext {

// Adds a condition to a select statement's top-level WHERE (with AND), or
// places a new WHERE before GROUP BY / HAVING / ORDER BY / ROWS / PLAN, so
// the condition never lands inside a subquery, a literal or a comment.
QString addCondition(const QString &select, const QString &condition);

} // namespace zelvar::sqltext
