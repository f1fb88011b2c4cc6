/*
 * Reports a dataset or column name that nothing declares: fatal in debug builds, logged in release
 * builds.
 */
#include "data/checked_names.h"

#include <QtGlobal>

namespace zelvar {

void unknownName(const char *kind, const QString &name)
{
#ifdef QT_DEBUG
    qFatal("Unknown %s name \"%s\"", kind, qPrintable(name));
#else
    qCritical("Unknown %s name \"%s\"", kind, qPrintable(name));
#endif
}

} // namespace zelvar
