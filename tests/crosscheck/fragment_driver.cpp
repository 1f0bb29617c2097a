// A headless tool over the fragment search, for the cross-check with
// networkx's isomorphism matcher:
//   fragment_driver induced|sub once|all edges|arcs
// reads the fragment and then the searched network from standard input,
// each as n, m and m lines "u v", and prints the number of copies found.
#include "core/frame/session.h"
#include "driver_server.h"
#include "partitionops/fragment_search.h"

#include <iostream>
#include <string>

using namespace vanzo;

namespace {

net1* ReadNetwork(Session& s, bool edges) {
    vint n = 0;
    long m = 0;
    std::cin >> n >> m;
    if (!std::cin || n < 1)
        return nullptr;
    NewCurrentNetwork(s, n, 0);
    net1* net = s.CurrentNetwork;
    for (long k = 0; k < m; ++k) {
        vint u = 0, v = 0;
        std::cin >> u >> v;
        if (!std::cin || u < 1 || v < 1 || u > n || v > n)
            return nullptr;
        AddLine(s, *net, u, v, 1, 1, 1, edges);
    }
    return net;
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: fragment_driver induced|sub once|all edges|arcs\n";
        return 2;
    }
    const bool edges = std::string(argv[3]) == "edges";
    Session s;
    net1* fragment = ReadNetwork(s, edges);
    net1* network = ReadNetwork(s, edges);
    if (fragment == nullptr || network == nullptr)
        return 2;
    FragmentOptions o;
    o.notInduced = std::string(argv[1]) == "sub";
    o.sameOnce = std::string(argv[2]) == "once";
    o.hierarchy = o.sameOnce;
    o.extract = false;
    s.CurrentNetwork = fragment;
    if (!FindFragmentCopies(s, *fragment, *network, nullptr, nullptr, o))
        return 1;
    std::cout << static_cast<long long>(s.ReportedConstants[0]) << "\n";
    return 0;
}
