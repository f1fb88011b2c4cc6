#pragma once

#include <QString>
#include <QStringList>

namespace zelvar::text {

// The first letter of a name with a full stop ("Иван" -> "И."); empty for
// an empty name.
QString initial(const QString &name);

// The parts that are not blank, trimmed, joined by separator.
QString joinNonEmpty(const QStringList &parts, const QString &separator);

} // namespace zelvar::text
