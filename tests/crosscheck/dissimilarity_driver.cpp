// A headless tool over the real dissimilarity measures, for the cross-check
// with scipy:
//   dissimilarity_driver IN MEASURE DIRECTION INCLUDE P NORMALIZE
//       the n x n matrix d(u, v) of measure 1..6 on the network IN
//   dissimilarity_driver - MEASURE
//       measure 7..10 of the vector pairs read from standard input: k, then
//       per pair 2k numbers (x then y)
// Prints JSON; exit status 1 when IN cannot be read, 2 on misuse.
#include "analysis/dissimilarities.h"
#include "core/frame/session.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace vanzo;

int DriverMain(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: dissimilarity_driver IN MEASURE [DIRECTION INCLUDE P NORMALIZE]\n";
        return 2;
    }
    std::cout.precision(17);
    const int measure = std::atoi(argv[2]);
    if (std::string(argv[1]) == "-") {
        std::size_t k = 0;
        std::cin >> k;
        std::vector<double> x(k), y(k);
        std::cout << "[";
        bool first = true;
        while (true) {
            for (double& a : x)
                std::cin >> a;
            for (double& b : y)
                std::cin >> b;
            if (!std::cin)
                break;
            std::cout << (first ? "" : ", ") << VectorDissimilarity(measure, x, y);
            first = false;
        }
        std::cout << "]\n";
        return 0;
    }
    if (argc < 7)
        return 2;
    Session s;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[1], kind, n1, NetworkFileSettings{}))
        return 1;
    DissimilarityParameters par;
    par.measure = measure;
    par.direction = std::atoi(argv[3]);
    par.includeVertex = std::atoi(argv[4]) != 0;
    par.p = std::atoi(argv[5]);
    par.normalize = std::atoi(argv[6]) != 0;
    const net1& net = *s.CurrentNetwork;
    NeighbourhoodDissimilarity d(net, par);
    std::cout << "[";
    for (vint u = 1; u <= net.dimen; ++u) {
        d.SetRow(u);
        std::cout << (u > 1 ? ", " : "") << "[";
        for (vint v = 1; v <= net.dimen; ++v)
            std::cout << (v > 1 ? ", " : "") << d.To(v);
        std::cout << "]";
    }
    std::cout << "]\n";
    return 0;
}
