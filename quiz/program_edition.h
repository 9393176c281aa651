// The edition of the program being built. Each program's build names its
// edition's key in NAZWIJ_EDITION_KEY; a key that is not in the editions
// table stops the build.
#pragma once

#include "editions.h"

#ifndef NAZWIJ_EDITION_KEY
#error "NAZWIJ_EDITION_KEY names the edition this program is built with"
#endif

namespace nazwij {

static_assert(IsEditionKey(NAZWIJ_EDITION_KEY), "NAZWIJ_EDITION_KEY is not the key of an edition");
inline constexpr const TEdition& ProgramEdition = *EditionForKey(NAZWIJ_EDITION_KEY);

} // namespace nazwij
