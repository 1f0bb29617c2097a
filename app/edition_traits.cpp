// The traits of the program's edition, fixed when the program is linked
// (VANZO_PROGRAM_EDITION is 1 or 2): constant-initialised, so even the
// program's static initialisers read the right edition.
#include "core/base/edition.h"

namespace vanzo::edition_detail {

constinit EditionTraits current = NarrowEditionTraits(VANZO_PROGRAM_EDITION);

} // namespace vanzo::edition_detail
