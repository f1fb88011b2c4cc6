/*
 * Builds short forms of names: a one-letter initial from a trimmed name, and a join that drops
 * blank parts and trims the rest.
 */
#include "text/name_parts.h"

namespace zelvar::text {

QString initial(const QString &name)
{
    const QString t = name.trimmed();
    return t.isEmpty() ? QString() : t.left(1) + QLatin1Char('.');
}

QString joinNonEmpty(const QStringList &parts, const QString &separator)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

} // namespace zelvar::text
