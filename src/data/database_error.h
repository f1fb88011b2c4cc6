#pragma once

// The failure that the data layer throws, for the code above it that
// connects, creates or restores a database and must tell the user why.
#include "data/fb/error.h"

namespace zelvar {

using DatabaseError = fb::Error;

} // namespace zelvar
