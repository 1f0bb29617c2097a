/*
 * Turns the ten option values of a fragment command into FragmentOptions, makes the fragment and
 * its labels the session's current objects and passes control to SearchFragments.
 */
#include "partitionops/fragment_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "platform/dialogs.h"

namespace vanzo {

template <bool Induced, bool Labeled>
bool RunFragmentSearch(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    FragmentOptions o;
    o.notInduced = !Induced;
    o.labeled = Labeled;
    o.values = values[0] != 0;
    o.onlyCluster = values[1] != 0;
    o.extract = values[2] != 0;
    o.sameOnce = values[3] != 0;
    o.retainAll = values[4] != 0;
    o.repeating = values[5] != 0;
    o.mode = static_cast<std::int64_t>(values[6]);
    o.relations = values[7] != 0;
    o.hierarchy = values[8] != 0;
    o.negative = values[9] != 0;
    // The fragment is current for the search (and after a refusal), the
    // first partition labels it.
    if (r.networks[0] != nullptr)
        s.CurrentNetwork = r.networks[0];
    // Comes before the test for a missing fragment, so a missing cluster is the refusal reported
    // when both are absent.
    if (o.onlyCluster && (s.CurrentCluster == nullptr || s.CurrentCluster->k == nullptr)) {
        DialogsOf(s).ShowMessage("Select Cluster first.");
        return false;
    }
    if (r.networks[0] == nullptr)
        return false;
    // The object list is empty for unlabelled commands, so it may be indexed only when Labeled is
    // true.
    if (Labeled)
        s.CurrentPartition = r.objects[0];
    return SearchFragments(s, o, r.networks[1], Labeled ? r.objects[1] : nullptr);
}

// The header takes the address of these four instances while the template body is here, so
// dropping one breaks the link.
template bool RunFragmentSearch<false, true>(CommandRun&, std::span<const double>);
template bool RunFragmentSearch<true, true>(CommandRun&, std::span<const double>);
template bool RunFragmentSearch<false, false>(CommandRun&, std::span<const double>);
template bool RunFragmentSearch<true, false>(CommandRun&, std::span<const double>);

} // namespace vanzo
