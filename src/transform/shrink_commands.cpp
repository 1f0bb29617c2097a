// The shrink commands of the menus: the simplification offer, the questions
// of the minimum number of lines, the kept cluster and the density, and the
// call of the shrink.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "transform/multiple_lines.h"
#include "transform/shrink.h"

namespace vanzo {

namespace {

// Under a connection type the rules count lines, so multiple lines are
// merged first when the user agrees (and loops removed for Complete).
void OfferSimplification(Session& s, net1*& net) {
    const int type = s.Options.ConnectionType;
    if (type == 0)
        return;
    if (!AskYesNo(s, "Shrinking works OK if graph is simple. Do you want to make it simple?"))
        return;
    net1* before = net;
    if (!RemoveLoopsOrMultipleLines(s, net, false, false, 1, true))
        net = before;
    if (type == 2) {
        before = net;
        if (!RemoveLoopsOrMultipleLines(s, net, false, true, 1, true))
            net = before;
    }
    s.CurrentNetwork = net;
}

std::string MinimumRefusal() {
    return "Input Minimum Number of Lines between Clusters [1.." +
           IntToString(LargestLineMark - 1) + "].";
}

bool ValidKept(const std::string& text, std::int64_t& kept) {
    const std::optional<std::int64_t> k = ParseWholeNumber<std::int64_t>(text);
    if (!k || *k < 0 || *k >= MissingValue)
        return false;
    kept = *k;
    return true;
}

bool AskDensity(Session& s, const std::string& caption, double& density) {
    density = 0.5;
    for (;;) {
        if (!InputReal(s, caption, "Minimun Density of Lines [0..1]", density, 6))
            return false;
        if (density >= 0 && density <= 1)
            return true;
    }
}

} // namespace

bool ShrinkByMinLinesCommand(Session& s, net1*& net, bool makePartition, std::int64_t& minimum,
                             std::int64_t& kept) {
    std::vector<std::string> values = {IntToString(minimum), IntToString(kept)};
    std::int64_t m = 0, k = 0;
    for (;;) {
        if (!InputQueryDialog(
                s, "Shrinking according to Partition",
                {"Minimum Number of Lines between Clusters", "Cluster that will not be Shrunk"},
                values))
            return false;
        const std::optional<std::int64_t> typed = ParseWholeNumber<std::int64_t>(values[0]);
        if (!typed || *typed < 1 || *typed > LargestLineMark - 1) {
            ShowWarning(s, MinimumRefusal());
            continue;
        }
        m = *typed;
        if (!ValidKept(values[1], k)) {
            ShowWarning(s, "Select Cluster that will not be Shrunk.");
            continue;
        }
        break;
    }
    minimum = m;
    kept = k;
    return ShrinkByPartition(s, net, static_cast<int>(m), 0.5, static_cast<vint>(k), makePartition,
                             true, true);
}

bool ShrinkByConnectionTypeCommand(Session& s, net1*& net, bool makePartition, std::int64_t& kept) {
    OfferSimplification(s, net);
    const int type = s.Options.ConnectionType;
    std::vector<std::string> prompts = {"Cluster that will not be Shrunk"};
    std::vector<std::string> values = {IntToString(kept)};
    if (type == 10) {
        prompts.push_back("Minimun Density of Lines");
        values.push_back(RealToString(0.5, 0, 6));
    }
    std::int64_t k = 0;
    double density = 0.5;
    for (;;) {
        if (!InputQueryDialog(s, "Shrinking according to Partition", prompts, values))
            return false;
        if (!ValidKept(values[0], k)) {
            ShowWarning(s, "Select Cluster that will not be Shrunk.");
            continue;
        }
        if (type == 10) {
            const std::optional<double> d = ParseRealNumber(values[1]);
            if (!d || *d < 0 || *d > 1) {
                ShowWarning(s, "Input Minimun Density of Lines [0..1].");
                continue;
            }
            density = *d;
        }
        break;
    }
    kept = k;
    return ShrinkByPartition(s, net, -type, density, static_cast<vint>(k), makePartition, true,
                             true);
}

bool ShrinkByVertexIdCommand(Session& s, net1*& net, bool makePartition) {
    OfferSimplification(s, net);
    const int type = s.Options.ConnectionType;
    double density = 0.5;
    if (type == 10 && !AskDensity(s, "Shrinking according to VertexID", density))
        return false;
    return ShrinkByPartition(s, net, type == 0 ? 1 : -type, density, 0, makePartition, true, true,
                             true);
}

bool ShrinkByHierarchyCommand(Session& s, net1*& net, std::int64_t& minimum) {
    OfferSimplification(s, net);
    const int type = s.Options.ConnectionType;
    int rule = -type;
    double density = 0.5;
    if (type == 0) {
        std::int64_t m = minimum;
        for (;;) {
            if (!InputWholeNumber(s, "Shrinking according to Hierarchy",
                                  "Minimum Number of Lines between Clusters (<" +
                                      IntToString(LargestLineMark) + ")",
                                  m, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::int64_t>::max()))
                return false;
            if (m >= 1 && m <= LargestLineMark - 1)
                break;
        }
        minimum = m;
        rule = static_cast<int>(m);
    } else if (type == 10 && !AskDensity(s, "Shrinking according to Hierarchy", density)) {
        return false;
    }
    return ShrinkByHierarchy(s, net, rule, density);
}

} // namespace vanzo
