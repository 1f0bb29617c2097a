// A headless tool over the real traversal weights, generalized cores and
// islands, for the cross-checks with numpy and igraph:
//   citation_driver IN weights METHOD   counts, flow and raw arc weights
//   citation_driver IN pcore KIND       generalized core numbers
//   citation_driver IN islands LO HI    line islands
// Prints JSON; exit status 1 when IN cannot be read or is not acyclic, 2 on misuse.
#include "analysis/generalized_cores.h"
#include "analysis/islands.h"
#include "analysis/traversal_weights.h"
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

template <class A> std::string List(const A& a, vint n) {
    std::ostringstream out;
    out.precision(17);
    out << "[";
    for (vint v = 1; v <= n; ++v)
        out << (v > 1 ? ", " : "") << a[static_cast<std::size_t>(v)];
    out << "]";
    return out.str();
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: citation_driver IN OP ARG...\n";
        return 2;
    }
    Session s;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[1], kind, n1, NetworkFileSettings{}))
        return 1;
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const std::string op = argv[2];
    std::ostringstream out;
    out.precision(17);
    if (op == "weights") {
        const int method = std::atoi(argv[3]);
        const SearchPathCounts c = ComputeSearchPathCounts(net, method);
        if (!c.acyclic)
            return 1;
        out << "{\"flow\": " << c.flow << ", \"in\": " << List(c.in, n)
            << ", \"out\": " << List(c.out, n) << ", \"arcs\": [";
        bool comma = false;
        ForEachLine(net, [&](const lines& line) {
            vint u = 0;
            vint w = 0;
            LineEnds(net, &line, u, w);
            out << (comma ? ", " : "") << "[" << u << ", " << w << ", "
                << RawCitationWeight(c, WithoutNormalization, u, w) << "]";
            comma = true;
        });
        out << "]}";
    } else if (op == "pcore") {
        RealArray core;
        ComputeGeneralizedCoreNumbers(net, GeneralizedCoreKindNumbered(std::atoi(argv[3])).value(),
                                      core);
        out << List(core, n);
    } else if (op == "islands" && argc > 4) {
        IslandOptions o;
        o.minSize = std::atoi(argv[3]);
        o.maxSize = std::atoi(argv[4]);
        out << List(ComputeLineIslands(net, o).island, n);
    } else {
        std::cerr << "unknown operation " << op << "\n";
        return 2;
    }
    std::cout << out.str() << "\n";
    return 0;
}
