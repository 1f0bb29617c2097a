#include "transform/reduction_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"

namespace vanzo {

bool RunSubdivisions(CommandRun& r, std::span<const double>) {
    ReduceSubdivisions(r.s);
    return true;
}

bool RunMcCabe(CommandRun& r, std::span<const double>) {
    if (!LargeEdition)
        ReduceMcCabe(r.s);
    return true;
}

} // namespace vanzo
