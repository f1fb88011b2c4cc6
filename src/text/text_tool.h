#pragma once

#include <QStringList>
#include <QTextStream>

namespace zelvar::text {

// The command `zelvar-text`, for whoever keeps the exceptions file: reads
// lines from `in` and writes one result a line to `out` (an empty line for a
// line that failed, so the output stays in step with the input); problems go
// to `err` with the line number. Returns the exit code: 0 when every line
// went through, 1 when some did not, 2 for wrong arguments.
//
//   zelvar-text [--data FOLDER] fio CASE             full names, gender found
//   zelvar-text [--data FOLDER] fio-gender CASE male|female
//   zelvar-text [--data FOLDER] office CASE          posts, bodies, laws
//   zelvar-text [--data FOLDER] gender               "м" or "ж" for full names
//   zelvar-text sum                                  amounts in words
//   zelvar-text month                                dates to month names
//   zelvar-text --data FOLDER check                  checks the exceptions file
//
// CASE is 1..5 or "all" (the five forms joined by "|", the format of the
// exceptions file).
int runTextTool(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err);

QString textToolUsage();

} // namespace zelvar::text
