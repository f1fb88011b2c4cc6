#pragma once

#include <QString>
#include <QStringList>

namespace fb {

// A statement whose named parameters have been replaced by '?'.
struct ParsedSql
{
    QString sql;        // the statement with a '?' for every parameter
    QStringList names;  // one per '?', upper case; empty for a plain '?'
};

// Finds parameters written ":NAME" or "?NAME" (and plain "?"), leaving
// string literals, quoted identifiers and comments alone.
ParsedSql parseNamedParameters(const QString &sql);

} // namespace fb
