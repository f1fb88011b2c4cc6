/*
 * Keeps the program title in a function-local static, set to its default on first use and replaced
 * by setApplicationTitle.
 */
#include "data/application_title.h"

namespace zelvar {

namespace {
QString &stored()
{
    static QString title = QStringLiteral("Административная комиссия");
    return title;
}
} // namespace

QString applicationTitle()
{
    return stored();
}

void setApplicationTitle(const QString &title)
{
    stored() = title;
}

} // namespace zelvar
