// A headless tool over the shrinking, the mode conversions and the
// operations on two networks, for the cross-checks with networkx:
//   transforms2_driver shrink NET CLU MIN      shrinks NET by the partition in
//                                              CLU (one value a line) with the
//                                              minimum number of lines MIN
//   transforms2_driver incidence NET           the incidence network
//   transforms2_driver roundtrip NET           1-Mode to 2-Mode, then Rows=Cols
//   transforms2_driver two NET1 NET2 OP [RULE] OP: fuse, addnet, intersect,
//                                              crossintersect, difference,
//                                              crossdifference
// Each prints the result as JSON: n, n1 and the lines [tail, head, value,
// edge, relation] in the order of the ring of all lines.
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/objects.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "objects/partition_object.h"
#include "transform/mode_conversions.h"
#include "transform/shrink.h"
#include "transform/two_networks.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace vanzo;

namespace {

std::string Num(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

void Dump(const net1& net) {
    std::string out = "{\"n\": " + std::to_string(net.dimen) +
                      ", \"n1\": " + std::to_string(net.dimen2) + ", \"lines\": [";
    if (net.l != nullptr) {
        const lines* first = net.l->nextl;
        const lines* line = first;
        bool comma = false;
        do {
            vint a = line->i, b = line->j;
            if (!line->edge)
                LineEnds(net, line, a, b);
            out += std::string(comma ? ", " : "") + "[" + std::to_string(a) + ", " +
                   std::to_string(b) + ", " + Num(line->val) + ", " +
                   (line->edge ? "true" : "false") + ", " + std::to_string(line->nnum) + "]";
            comma = true;
            line = line->nextl;
        } while (line != first);
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

bool Read(Session& s, const char* path) {
    NetworkFileSettings settings;
    std::uint8_t kind = 0;
    vint n1 = 0;
    return ReadNetworkFile(s, path, kind, n1, settings);
}

int Usage() {
    std::cerr << "usage: transforms2_driver shrink NET CLU MIN | incidence NET | roundtrip NET | "
                 "two NET1 NET2 OP [RULE]\n";
    return 2;
}

} // namespace

int DriverMain(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    Session s;
    s.Hooks.ShowWarning = [](const std::string& text) { std::cerr << text << "\n"; };
    if (mode == "shrink" && argc == 5) {
        if (!Read(s, argv[2]))
            return 1;
        std::ifstream in(argv[3]);
        std::vector<vint> values;
        for (long long v; in >> v;)
            values.push_back(static_cast<vint>(v));
        if (static_cast<vint>(values.size()) != s.CurrentNetwork->dimen)
            return 1;
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, s.CurrentNetwork->dimen, true);
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentPartition->p[i + 1] = values[i];
        net1* net = s.CurrentNetwork;
        if (!ShrinkByPartition(s, net, std::stoi(argv[4]), 0.5, 0, false, false, false))
            return 1;
        Dump(*net);
        return 0;
    }
    if ((mode == "incidence" || mode == "roundtrip") && argc == 3) {
        if (!Read(s, argv[2]))
            return 1;
        if (mode == "incidence") {
            MakeIncidenceNetwork(s);
        } else {
            OneModeToTwoMode(s);
            TwoModeToOneModeRowsEqualCols(s);
        }
        Dump(*s.CurrentNetwork);
        return 0;
    }
    if (mode == "two" && (argc == 5 || argc == 6)) {
        if (!Read(s, argv[2]))
            return 1;
        net1* first = s.CurrentNetwork;
        if (!Read(s, argv[3]))
            return 1;
        net1* second = s.CurrentNetwork;
        s.CurrentNetwork = first;
        const std::string op = argv[4];
        const int rule = argc == 6 ? std::stoi(argv[5]) : 0;
        const int operation = op == "fuse"              ? UnionOfLines
                              : op == "addnet"          ? UnionOfTheVertices
                              : op == "intersect"       ? RelationIntersection
                              : op == "crossintersect"  ? CrossIntersection
                              : op == "difference"      ? RelationDifference
                              : op == "crossdifference" ? CrossDifference
                                                        : 0;
        if (operation == 0 || !TwoNetworksCommand(s, operation, second, rule, nullptr))
            return 2;
        Dump(*s.CurrentNetwork);
        return 0;
    }
    return Usage();
}
