// A headless tool over the real network-and-vector procedures, for the
// cross-checks with numpy and networkx:
//   network_vector_driver IN.net VEC sum|min|max MODE INCLUDE
//   network_vector_driver IN.net VEC linesum|linemin|linemax MODE
//   network_vector_driver IN.net VEC harmonic MODE FIXED   (FIXED: vertices of cluster 1)
//   network_vector_driver IN.net VEC diffusion SEEDS
//   network_vector_driver IN.net - bowtie
// VEC is a file of one value per line (the vertices in order); lists of
// vertices are comma-separated. Prints a JSON list; exit status 1 when a file
// cannot be read, 2 on misuse.
#include "core/frame/session.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "partitionops/network_partitions.h"
#include "partitionops/network_vectors.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace vanzo;

namespace {

template <class T> void Print(const std::vector<T>& a, vint n) {
    std::ostringstream out;
    out.precision(17);
    out << "[";
    for (vint v = 1; v <= n; ++v)
        out << (v > 1 ? ", " : "") << a[static_cast<std::size_t>(v)];
    out << "]\n";
    std::cout << out.str();
}

std::vector<vint> Vertices(const std::string& list) {
    std::vector<vint> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(static_cast<vint>(std::atol(item.c_str())));
    return out;
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: network_vector_driver IN VEC OP [ARGS]\n";
        return 2;
    }
    Session s;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[1], kind, n1, NetworkFileSettings{}))
        return 1;
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    if (std::string(argv[2]) != "-") {
        std::ifstream in(argv[2]);
        if (!in)
            return 1;
        for (vint v = 1; v <= n && in >> x[static_cast<std::size_t>(v)]; ++v) {
        }
    }
    const std::string op = argv[3];
    const DirectionModes mode = DirectionFromNumber(argc > 4 ? std::atoi(argv[4]) : AllMode);
    if ((op == "sum" || op == "min" || op == "max") && argc > 5) {
        const bool include = std::string(argv[5]) == "1";
        Print(op == "sum" ? ComputeNeighboursSum(net, x, mode, include, true)
                          : ComputeNeighboursMinMax(net, x, mode, include, op == "max", true),
              n);
    } else if (op == "linesum") {
        Print(ComputeNeighboursSum(net, x, mode, false, false), n);
    } else if (op == "linemin" || op == "linemax") {
        Print(ComputeNeighboursMinMax(net, x, mode, false, op == "linemax", false), n);
    } else if (op == "harmonic" && argc > 5) {
        std::vector<vint> order(static_cast<std::size_t>(n) + 1, 0);
        std::vector<vint> fixed(static_cast<std::size_t>(n) + 1, 0);
        for (vint v = 1; v <= n; ++v)
            order[static_cast<std::size_t>(v)] = v;
        for (vint v : Vertices(argv[5]))
            fixed[static_cast<std::size_t>(v)] = 1;
        HarmonicOptions options;
        options.direction = mode;
        Print(ComputeHarmonicFunction(net, x, order, fixed, options).values, n);
    } else if (op == "diffusion" && argc > 4) {
        Print(ComputeDiffusion(net, x, Vertices(argv[4])), n);
    } else if (op == "bowtie") {
        Print(ComputeBowTie(net), n);
    } else {
        std::cerr << "unknown operation " << op << "\n";
        return 2;
    }
    return 0;
}
