/*
 * Deletes from a network the lines that match a predicate, leaving the sweep itself to
 * RemoveLinesWhere. The commands that log share one path: BeginNetworkCommand first, then the
 * removal on the network pointer as it stands afterwards, then EndNetworkCommand with the number
 * Begin returned, the title and the log values. RemoveAllEdgesOrArcs can also run without that
 * frame, and then sets the title itself.
 */
#include "transform/remove_lines.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "transform/network_command.h"

namespace vanzo {

void RemoveAllEdgesOrArcs(Session& s, net1*& net, bool asNewNetwork, bool edges, bool log) {
    const char* what = edges ? "edges" : "arcs";
    // Read before the branches below, where net may come to stand for a new network, so that the
    // title can name the source.
    std::int32_t old = net->oznaka_tabele;
    if (log) {
        old = BeginNetworkCommand(s, net, asNewNetwork, edges ? "Removing Edges" : "Removing Arcs");
    } else if (asNewNetwork) {
        EnlargeNetwork(s, net, 0, true);
        s.CurrentNetwork = net;
    }
    RemoveLinesWhere(*net, [edges](const lines& line) { return line.edge == edges; });
    const std::string description = std::string("Removed ") + what + " of ";
    if (log) {
        EndNetworkCommand(s, *net, edges ? RemoveEdgesCode : RemoveArcsCode, old, description);
        return;
    }
    // Network 5 made from network 3 is titled "5. Removed edges of N3" plus the size text; changed
    // in place, network 3 gets "3. Removed edges of N3".
    net->vsebina = IntToString(net->oznaka_tabele) + ". " + description + "N" + IntToString(old) +
                   SizeText(net->dimen);
}

void RemoveLinesWithinInterval(Session& s, bool asNewNetwork, double low, double high) {
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Removing lines within interval");
    // Both ends belong to the interval: with 1 and 3 the values 1 and 3 go and 3.5 stays. With low
    // above high nothing matches.
    RemoveLinesWhere(*s.CurrentNetwork, [low, high](const lines& line) {
        return low <= line.val && line.val <= high;
    });
    EndNetworkCommand(s, *s.CurrentNetwork, RemoveWithinIntervalCode, old,
                      "Removed lines with values within interval [" + TitleValue(s, low) + ", " +
                          TitleValue(s, high) + "] in ",
                      "", " " + LogValue(s, low) + " " + LogValue(s, high));
}

void RemoveLinesLowerThan(Session& s, bool asNewNetwork, double x) {
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Removing lines with low values");
    // Strict, so a line whose value equals x stays: x = 2 removes 1.9 and keeps 2.
    RemoveLinesWhere(*s.CurrentNetwork, [x](const lines& line) { return line.val < x; });
    EndNetworkCommand(s, *s.CurrentNetwork, RemoveLowerThanCode, old,
                      "Removed lines with values lower than " + TitleValue(s, x) + " in ", "",
                      " " + LogValue(s, x));
}

void RemoveLinesHigherThan(Session& s, bool asNewNetwork, double x) {
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNewNetwork, "Removing lines with high values");
    RemoveLinesWhere(*s.CurrentNetwork, [x](const lines& line) { return line.val > x; });
    EndNetworkCommand(s, *s.CurrentNetwork, RemoveHigherThanCode, old,
                      "Removed lines with values higher than " + TitleValue(s, x) + " in ", "",
                      " " + LogValue(s, x));
}

void RemoveTriangle(Session& s, net1*& net, bool asNewNetwork, bool upper) {
    const std::int32_t old = BeginNetworkCommand(s, net, asNewNetwork, "Removing Triangle");
    // The lambda copies the pointer as BeginNetworkCommand left it. Comparing the direction test
    // with upper lets one predicate serve both triangles.
    RemoveLinesWhere(*net, [upper, net](const lines& line) {
        return !line.edge && line.i != line.j && RunsFromI(*net, &line) == upper;
    });
    EndNetworkCommand(s, *net, upper ? RemoveUpperCode : RemoveLowerCode, old,
                      upper ? "Removed upper triangle of " : "Removed lower triangle of ");
}

} // namespace vanzo
