// A headless tool over the real neighbourhood, diameter, geodesics, ring
// and assortativity computations, for the cross-checks with networkx and
// igraph:
//   distances_driver IN kneighbours START MODE MAX   distances (-1 unreached)
//   distances_driver IN diameter                     {"best", "from", "to"}
//   distances_driver IN geodesics                    {"length", "count"} rows
//   distances_driver IN rings3 [KIND]                3-rings per line (undirected)
//   distances_driver IN rings4 [KIND]                4-rings found and per line
//   distances_driver IN assortativity SOURCE TARGET  the coefficient or null
// Prints JSON; exit status 1 when IN cannot be read, 2 on misuse.
#include "analysis/adjacency.h"
#include "analysis/assortativity.h"
#include "analysis/diameter.h"
#include "analysis/geodesics.h"
#include "analysis/neighbourhoods.h"
#include "analysis/ring_counts.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "transform/network_command.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace vanzo;

int DriverMain(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: distances_driver IN OP [ARGS]\n";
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
    std::cout.precision(17);
    if (op == "kneighbours" && argc > 5) {
        const Adjacency adj = RingOrderAdjacency(net, DirectionFromNumber(std::atoi(argv[4])));
        IntArray dist;
        KNeighbourDistances(adj, n, std::atoi(argv[3]), std::atoi(argv[5]), dist);
        std::cout << "[";
        for (vint v = 1; v <= n; ++v)
            std::cout << (v > 1 ? ", " : "")
                      << (dist[static_cast<std::size_t>(v)] == MissingValue
                              ? -1
                              : dist[static_cast<std::size_t>(v)]);
        std::cout << "]\n";
    } else if (op == "diameter") {
        const Diameter d = ComputeDiameter(net, {});
        std::cout << "{\"best\": " << d.best << ", \"from\": " << d.from << ", \"to\": " << d.to
                  << "}\n";
    } else if (op == "geodesics") {
        const Geodesics g = ComputeGeodesics(net, {});
        std::string length = "[";
        std::string count = "[";
        for (vint i = 1; i <= n; ++i) {
            length += i > 1 ? ", [" : "[";
            count += i > 1 ? ", [" : "[";
            for (vint k = 1; k <= n; ++k) {
                length += (k > 1 ? ", " : "") + std::to_string(g.Length(i, k));
                count +=
                    (k > 1 ? ", " : "") + std::to_string(static_cast<long long>(g.Count(i, k)));
            }
            length += "]";
            count += "]";
        }
        std::cout << "{\"length\": " << length << "], \"count\": " << count << "]}\n";
    } else if (op == "rings3" || op == "rings4") {
        std::int64_t found = 0;
        if (op == "rings3")
            CountThreeRingsInto(net, argc > 3 ? std::atoi(argv[3]) : ThreeUndirected, {});
        else
            found = CountFourRingsInto(net, argc > 3 ? std::atoi(argv[3]) : FourUndirected, {});
        std::cout << "{\"found\": " << found << ", \"lines\": [";
        bool first = true;
        ForEachLine(net, [&](const lines& line) {
            vint from = 0;
            vint to = 0;
            LineEnds(net, &line, from, to);
            std::cout << (first ? "" : ", ") << "[" << from << ", " << to << ", " << line.val
                      << "]";
            first = false;
        });
        std::cout << "]}\n";
    } else if (op == "assortativity" && argc > 4) {
        const std::optional<double> r = DegreeAssortativity(
            net, DirectionFromNumber(std::atoi(argv[3])), DirectionFromNumber(std::atoi(argv[4])));
        if (r)
            std::cout << *r << "\n";
        else
            std::cout << "null\n";
    } else {
        std::cerr << "unknown operation " << op << "\n";
        return 2;
    }
    return 0;
}
