/*
 * Holds the list's hooks in one function-local static; each call forwards to a hook, falling back
 * to nullopt or false while none is set.
 */
#include "app/general_list.h"

namespace zelvar {

namespace {
GeneralList::Hooks &hooks()
{
    static GeneralList::Hooks h;
    return h;
}
} // namespace

void GeneralList::set(Hooks h) { hooks() = std::move(h); }

bool GeneralList::available() { return bool(hooks().choose); }

std::optional<QVariant> GeneralList::choose(QWidget *parent, const ListPreset &preset)
{
    return hooks().choose ? hooks().choose(parent, preset) : std::nullopt;
}

bool GeneralList::openForAnalysis() { return hooks().openForAnalysis && hooks().openForAnalysis(); }

} // namespace zelvar
