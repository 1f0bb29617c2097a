// A headless tool over the real bicomponents, maximum flows and distance
// distributions, for the cross-checks with networkx and igraph:
//   flow_distance_driver IN bic MIN              relation number of every line, articulation counts
//   flow_distance_driver IN flow S T values|lines  the maximum flow from S to T
//   flow_distance_driver IN pairs V1,V2,... values|lines  [from, to, flow] of each pair of members
//   flow_distance_driver IN distances [V1,V2,...] counts by distance from all (or the listed)
//   vertices
// Prints JSON; exit status 1 when IN cannot be read, 2 on misuse.
#include "analysis/bicomponents.h"
#include "analysis/distance_distribution.h"
#include "analysis/max_flow.h"
#include "core/frame/session.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "transform/network_command.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

using namespace vanzo;

namespace {

template <class T> std::string List(const std::vector<T>& a, std::size_t from) {
    std::string out = "[";
    for (std::size_t k = from; k < a.size(); ++k)
        out += (k > from ? ", " : "") + std::to_string(a[k]);
    return out + "]";
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: flow_distance_driver IN OP [ARG...]\n";
        return 2;
    }
    Session s;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[1], kind, n1, NetworkFileSettings{}))
        return 1;
    net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const std::string op = argv[2];
    std::string out;
    if (op == "bic" && argc > 3) {
        const Bicomponents b = NumberBicomponents(net, std::atoi(argv[3]));
        std::vector<std::int64_t> relations;
        ForEachLine(net, [&](const lines& l) { relations.push_back(l.nnum); });
        std::vector<std::int64_t> in(static_cast<std::size_t>(n) + 1, 0);
        for (const vint v : b.members)
            ++in[static_cast<std::size_t>(v)];
        out = "{\"count\": " + std::to_string(b.count) + ", \"relations\": " + List(relations, 0) +
              ", \"in\": " + List(in, 1) + "}";
    } else if (op == "flow" && argc > 5) {
        const MaximumFlow f = ComputeMaximumFlowBetween(net, std::atoi(argv[3]), std::atoi(argv[4]),
                                                        std::string(argv[5]) == "lines");
        char text[64];
        std::snprintf(text, sizeof text, "%.6f", f.value);
        out = text;
    } else if (op == "pairs" && argc > 4) {
        std::vector<vint> members;
        std::stringstream list(argv[3]);
        for (std::string item; std::getline(list, item, ',');)
            members.push_back(static_cast<vint>(std::stol(item)));
        std::vector<PairFlow> flows;
        ComputePairFlows(net, members, std::string(argv[4]) == "lines", flows);
        out = "[";
        for (const PairFlow& f : flows) {
            char text[96];
            std::snprintf(text, sizeof text, "%s[%zu, %zu, %.6f]", out.size() > 1 ? ", " : "",
                          f.from, f.to, f.flow);
            out += text;
        }
        out += "]";
    } else if (op == "distances") {
        std::vector<vint> sources;
        if (argc > 3) {
            std::stringstream list(argv[3]);
            for (std::string item; std::getline(list, item, ',');)
                sources.push_back(static_cast<vint>(std::stol(item)));
        } else {
            for (vint v = 1; v <= n; ++v)
                sources.push_back(v);
        }
        const DistanceDistribution d = ComputeDistanceDistribution(net, sources);
        out = "{\"counts\": " + List(d.counts, 1) +
              ", \"unreachable\": " + std::to_string(d.pairsConsidered - d.pairs) + "}";
    } else {
        std::cerr << "unknown operation " << op << "\n";
        return 2;
    }
    std::cout << out << "\n";
    return 0;
}
