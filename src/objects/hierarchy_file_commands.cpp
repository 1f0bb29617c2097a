/*
 * Runs reading, saving and disposal on the session's hierarchy list and current hierarchy. Saving
 * and the disposal question need a current hierarchy to exist.
 */
#include "objects/hierarchy_file_commands.h"

#include "core/frame/session.h"
#include "objects/hierarchy_edits.h"
#include "objects/hierarchy_file.h"
#include "objects/hierarchy_object.h"

namespace vanzo {

bool RunReadHierarchyFile(CommandRun& r, std::span<const double>) {
    Session& s = r.s;
    return ReadHierarchyFile(s, s.HierarchyList, r.files[0], s.CurrentHierarchy);
}

// A file that cannot be written has its warning; the command still counts
// as done.
bool RunWriteHierarchyFile(CommandRun& r, std::span<const double>) {
    WriteHierarchyFile(r.s, *r.s.CurrentHierarchy, r.files[0]);
    return true;
}

// Lower also takes the hierarchy counter back by one and logs the DH1 code instead of DH.
template <bool Lower> bool RunDisposeHierarchy(CommandRun& r, std::span<const double>) {
    DisposeHierarchy(r.s, r.s.HierarchyList, r.s.CurrentHierarchy, true, Lower);
    return true;
}
// The body is visible only here, so both instances the header points to must be made here to link.
template bool RunDisposeHierarchy<false>(CommandRun&, std::span<const double>);
template bool RunDisposeHierarchy<true>(CommandRun&, std::span<const double>);

bool ConfirmHierarchyDisposal(Session& s) {
    return AskHierarchyDisposal(s, *s.CurrentHierarchy);
}

} // namespace vanzo
