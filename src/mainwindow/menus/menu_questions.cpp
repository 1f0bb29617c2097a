/*
 * Puts the yes-or-no questions of menu items to the user and turns the answers into something the
 * run can use. Two functions return whether a costly command may go on, four return the command
 * definition to run, and IslandsNetworkModeAsked rewrites one parameter in place. The session
 * supplies the current network and its large-network limit.
 */
#include "mainwindow/menus/menu_questions.h"

#include "analysis/island_commands.h"
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "objects/vector_pair_commands.h"
#include "partitionops/seriation_commands.h"
#include "temporal/relation_commands.h"

namespace vanzo {

bool AllDistancesAccepted(Session& s) {
    const vint n = s.CurrentNetwork->dimen;
    // A network exactly at the limit is not asked about: with a limit of 5000, 5000 vertices pass
    // and 5001 ask.
    if (n <= s.Options.LargeNetworkLimit)
        return true;
    return AskYesNo(s, "The network has " + IntToString(n) +
                           " vertices: computing all distances may take long. Continue?");
}

bool BrokerageAccepted(Session& s) {
    return s.CurrentNetwork->dimen <= s.Options.LargeNetworkLimit ||
           AskYesNo(s, "Counting brokerage roles on large networks can be slow. Do you want to "
                       "continue?");
}

const CommandDefinition* ValuesToRelationsPicked(Session& s) {
    // LargeEdition is tested first, so && skips the question there.
    if (!LargeEdition && AskYesNo(s, "Use Labels of Lines as Relation Labels?"))
        return &ValuesToRelationsLabelsCommand;
    return &ValuesToRelationsCommand;
}

const CommandDefinition* CartesianToPolarPicked(Session& s) {
    return AskYesNo(s, "Denormalize from Vanzo Draw window size?")
               ? &CartesianToPolarNormalizedCommand
               : &CartesianToPolarCommand;
}

const CommandDefinition* PolarToCartesianPicked(Session& s) {
    return AskYesNo(s, "Normalize for Vanzo Draw window size?") ? &PolarToCartesianNormalizedCommand
                                                                : &PolarToCartesianCommand;
}

const CommandDefinition* REnumerationPicked(Session& s) {
    return AskYesNo(s, "Use weighted average?") ? &REnumerationWeightedCommand
                                                : &REnumerationCommand;
}

bool IslandsNetworkModeAsked(Session& s, std::span<double> values) {
    // values[3] changes meaning here: it comes in as a check mark and leaves as a mode, where 0
    // means the network is changed in place. Run twice, that 0 would be read as an unchecked mark
    // and become NoNetwork.
    if (values[3] == 0)
        values[3] = island_params::NoNetwork;
    else
        values[3] =
            NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false) ? 1
                                                                                               : 0;
    // A No to the new network still goes on, because it chooses the change in place.
    return true;
}

} // namespace vanzo
