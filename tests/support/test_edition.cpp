// The edition a test program of Vanzo and VanzoMox runs as: Vanzo, or
// VanzoMox when VANZO_TEST_EDITION is 2. Picked before every other static
// initialiser, so constants derived from the edition see the right one.
#include "core/base/edition.h"

#include <cstdlib>
#include <string_view>

namespace vanzo::edition_detail {

constinit EditionTraits current = NarrowEditionTraits(1);

namespace {

struct PickTestEdition {
    PickTestEdition() {
        const char* chosen = std::getenv("VANZO_TEST_EDITION");
        if (chosen != nullptr && std::string_view(chosen) == "2")
            current = NarrowEditionTraits(2);
    }
};

__attribute__((init_priority(101))) PickTestEdition pickTestEdition;

} // namespace

} // namespace vanzo::edition_detail
