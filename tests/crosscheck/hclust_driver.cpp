// A headless tool over the real hierarchical clustering, for the
// cross-check with scipy:
//   hclust_driver METHOD [A1 A2 B G]
//   hclust_driver --eps FILE METHOD (the whole command: the picture FILE)
// reads n and then the n(n-1)/2 dissimilarities of the pairs i < j (row by
// row) from standard input, makes them the edges of a network and prints
// the merges as JSON [height, left, right] (a vertex is its number, the
// cluster of merge t is -t). Exit status 2 on misuse.
#include "analysis/hierarchical_clustering.h"
#include "core/frame/session.h"
#include "driver_server.h"

#include <cstdlib>
#include <iostream>
#include <string>

using namespace vanzo;

int DriverMain(int argc, char** argv) {
    std::string eps;
    if (argc == 4 && std::string(argv[1]) == "--eps") {
        eps = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc != 2 && argc != 6) {
        std::cerr << "usage: hclust_driver METHOD [A1 A2 B G]\n";
        return 2;
    }
    const int method = std::atoi(argv[1]);
    LanceWilliams c;
    if (argc == 6)
        c = {std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5])};
    vint n = 0;
    std::cin >> n;
    if (!std::cin || n < 1)
        return 2;
    Session s;
    NewCurrentNetwork(s, n, 0);
    net1& net = *s.CurrentNetwork;
    for (vint i = 1; i <= n; ++i)
        for (vint j = i + 1; j <= n; ++j) {
            double d = 0;
            std::cin >> d;
            AddLine(s, net, i, j, 1, 1, d, true);
        }
    for (vint v = 1; v <= n; ++v)
        net.vd[static_cast<std::size_t>(v)]->id = "v(" + std::to_string(v) + ")";
    if (!eps.empty())
        return HierarchicalClustering(s, method, eps, 1, c) ? 0 : 1;
    DissimilarityTriangle d;
    if (!d.Allocate(s, n))
        return 1;
    d.Fill(net);
    if (method == MethodWard2)
        for (vint i = 1; i <= n; ++i)
            for (vint j = i; j <= n; ++j)
                d.At(i, j) *= d.At(i, j);
    const std::vector<MergeStep> merges =
        ClusterByLanceWilliams(d, method, StartCoefficients(method, c));
    std::cout.precision(17);
    std::cout << "[";
    for (std::size_t k = 0; k < merges.size(); ++k)
        std::cout << (k ? ", " : "") << "[" << merges[k].height << ", " << merges[k].left << ", "
                  << merges[k].right << "]";
    std::cout << "]\n";
    return 0;
}
