// A headless tool over the real betweenness and closeness searches, for the
// cross-checks with networkx:
//   centrality_driver IN betweenness      betweenness of every vertex, not normalised
//   centrality_driver IN reach MODE       vertices reached and distance sums, mode 0, 1, 2
// Prints JSON; exit status 1 when IN cannot be read, 2 on misuse.
#include "analysis/distance_centrality.h"
#include "core/frame/session.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

using namespace vanzo;

namespace {

template <class T> std::string List(const std::vector<T>& a, vint n) {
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
    if (argc < 3) {
        std::cerr << "usage: centrality_driver IN OP [MODE]\n";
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
    if (op == "betweenness") {
        std::cout << List(BetweennessValues(net, {}), n) << "\n";
    } else if (op == "reach" && argc > 3) {
        const ReachSums r = ClosenessSums(net, DirectionFromNumber(std::atoi(argv[3])), {});
        std::cout << "{\"reached\": " << List(r.reached, n) << ", \"sum\": " << List(r.sum, n)
                  << "}\n";
    } else {
        std::cerr << "unknown operation " << op << "\n";
        return 2;
    }
    return 0;
}
