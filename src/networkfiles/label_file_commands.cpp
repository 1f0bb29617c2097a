/*
 * Turns the values and file names of a label command into a call of the matching reader, with a
 * template flag choosing whether descriptions are read too.
 */
#include "networkfiles/label_file_commands.h"

#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "networkfiles/labels_from_net_files.h"

namespace vanzo {

// The first value after the (absent) parameters is the new-network choice.
template <bool WithDescriptions>
bool RunAddLabelsFromFiles(CommandRun& r, std::span<const double> values) {
    // An empty name means that no second file was given.
    const std::string second = r.files.size() > 1 ? r.files[1] : std::string();
    const bool asNew = values[0] != 0;
    return WithDescriptions
               ? AddLabelsAndDescriptionsFromNetFiles(r.s, r.files[0], second, asNew,
                                                      NetworkFileSettingsOf(r.s))
               : AddLabelsFromNetFiles(r.s, r.files[0], second, asNew, NetworkFileSettingsOf(r.s));
}

// The body is visible only here, while the header takes the address of both variants, so both must
// be instantiated.
template bool RunAddLabelsFromFiles<true>(CommandRun&, std::span<const double>);
template bool RunAddLabelsFromFiles<false>(CommandRun&, std::span<const double>);

namespace label_file_params {

bool AsksSecondModeFile(Session& s) {
    // For a one-mode network the first test fails and no question appears.
    return s.CurrentNetwork->dimen2 > 0 &&
           AskYesNo(s, "Use Another File for Labels in the Second Mode?");
}

} // namespace label_file_params

} // namespace vanzo
