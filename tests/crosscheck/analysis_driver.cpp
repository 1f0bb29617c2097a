// A headless tool over the real components, acyclic order, degrees, cores
// and extraction, for the cross-checks with networkx and igraph:
//   analysis_driver IN weak|strong        component number of every vertex
//   analysis_driver IN topo               acyclic flag, order and levels
//   analysis_driver IN degrees MODE       degrees in mode 0, 1 or 2
//   analysis_driver IN cores MODE         core numbers in mode 0, 1 or 2
//   analysis_driver IN extract V1,V2,...  the subnetwork of the listed vertices
// Prints JSON; exit status 1 when IN cannot be read, 2 on misuse.
#include "analysis/acyclic.h"
#include "analysis/components.h"
#include "analysis/cores.h"
#include "analysis/degrees.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "transform/subnetworks.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

using namespace vanzo;

namespace {

std::string List(const IntArray& a, vint n) {
    std::string out = "[";
    for (vint v = 1; v <= n; ++v)
        out += (v > 1 ? ", " : "") + std::to_string(a[static_cast<std::size_t>(v)]);
    return out + "]";
}

std::string Lines(const net1& net) {
    std::ostringstream out;
    out << "[";
    bool comma = false;
    if (net.l != nullptr) {
        const lines* line = net.l->nextl;
        for (;;) {
            vint a = line->i;
            vint b = line->j;
            if (!line->edge)
                LineEnds(net, line, a, b);
            out << (comma ? ", " : "") << "[" << a << ", " << b << ", " << line->val << ", "
                << (line->edge ? "true" : "false") << "]";
            comma = true;
            if (line == net.l)
                break;
            line = line->nextl;
        }
    }
    out << "]";
    return out.str();
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: analysis_driver IN OP [ARG]\n";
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
    const DirectionModes mode = DirectionFromNumber(argc > 3 ? std::atoi(argv[3]) : AllMode);
    std::string out;
    if (op == "weak" || op == "strong") {
        IntArray comp;
        ComputeComponents(net, comp, op == "weak" ? WeakComponents : StrongComponents, 1);
        out = List(comp, n);
    } else if (op == "topo") {
        IntArray order(static_cast<std::size_t>(n) + 1, 0);
        const bool acyclic = ComputeTopologicalOrder(net, order);
        IntArray level(static_cast<std::size_t>(n) + 1, 0);
        if (acyclic)
            ComputeDepthLevels(net, order, level);
        out = std::string("{\"acyclic\": ") + (acyclic ? "true" : "false") +
              ", \"order\": " + List(order, n) + ", \"levels\": " + List(level, n) + "}";
    } else if (op == "degrees") {
        IntArray d;
        DegreesByDirection(net, d, mode);
        out = List(d, n);
    } else if (op == "cores") {
        IntArray core;
        ComputeCoreNumbers(net, core, mode);
        out = List(core, n);
    } else if (op == "extract" && argc > 3) {
        IntArray keep(static_cast<std::size_t>(n) + 1, 0);
        std::stringstream list(argv[3]);
        for (std::string item; std::getline(list, item, ',');)
            keep[static_cast<std::size_t>(std::stol(item))] = 1;
        net1* made = nullptr;
        ExtractBySelectedClusters(s, net, made, keep, "[1]", true);
        out = "{\"n\": " + std::to_string(made->dimen) + ", \"lines\": " + Lines(*made) + "}";
    } else {
        std::cerr << "unknown operation " << op << "\n";
        return 2;
    }
    std::cout << out << "\n";
    return 0;
}
