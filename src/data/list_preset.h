#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zelvar {

// A condition a caller presets on a list's navigator: the list's column,
// the navigator's operation as it is named there ("равно", "из перечня",
// "в диапазоне", ...), and its values (two for a range, one or more
// otherwise).
struct PresetCondition
{
    QString column;
    QString operation;
    QVariantList values;
    bool operator==(const PresetCondition &) const = default;
};

// What a caller asks of a list it opens pre-filtered: the columns shown
// and the conditions, every other condition cleared.
struct ListPreset
{
    QStringList columns;
    QList<PresetCondition> conditions;
    QString descendingBy;  // a column the rows come in descending order of
};

} // namespace zelvar
