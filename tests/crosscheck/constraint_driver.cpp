// A headless tool over the clustering with relational constraint, for the
// cross-check with a minimum spanning tree:
//   constraint_driver LINKAGE STRATEGY [directed]
// reads n, m and then m lines "u v value" from standard input (edges, or
// arcs with "directed"), and prints the made clusters as JSON
// [cluster, height, first child, second child].
#include "core/frame/session.h"
#include "driver_server.h"
#include "partitionops/relational_constraint.h"

#include <cstdlib>
#include <iostream>
#include <string>

using namespace vanzo;

int DriverMain(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: constraint_driver LINKAGE STRATEGY [directed]\n";
        return 2;
    }
    const bool directed = argc == 4 && std::string(argv[3]) == "directed";
    vint n = 0;
    long m = 0;
    std::cin >> n >> m;
    if (!std::cin || n < 1)
        return 2;
    Session s;
    NewCurrentNetwork(s, n, 0);
    net1& net = *s.CurrentNetwork;
    for (long k = 0; k < m; ++k) {
        vint u = 0, v = 0;
        double value = 0;
        std::cin >> u >> v >> value;
        if (!std::cin || u < 1 || v < 1 || u > n || v > n)
            return 2;
        AddLine(s, net, u, v, 1, 1, value, !directed);
    }
    const ConstraintTree t =
        ClusterWithRelationalConstraint(net, !directed, std::atoi(argv[1]), std::atoi(argv[2]), {});
    std::cout.precision(17);
    std::cout << "[";
    for (vint c = n + 1; c <= t.last; ++c) {
        const auto k = static_cast<std::size_t>(c);
        std::cout << (c > n + 1 ? ", " : "") << "[" << c << ", " << t.height[k] << ", "
                  << t.first[k] << ", " << t.second[k] << "]";
    }
    std::cout << "]\n";
    return 0;
}
