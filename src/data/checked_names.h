#pragma once

#include <QString>

namespace zelvar {

// An unknown dataset or column name is a mistake in the program, never a
// state of the data: it stops debug builds and the tests at once, and is
// logged in a release build (where the caller then gets its empty value).
void unknownName(const char *kind, const QString &name);

} // namespace zelvar
