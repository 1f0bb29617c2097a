// Runs one random generator with a fixed seed and prints the network made:
// the number of vertices, then one line "tail head" per line.
//
//   generator_driver smallworld N K P SEED
//   generator_driver scalefree N D ADDING ALPHA SEED   (undirected, no line bound)
//   generator_driver bernoulli N D KIND F SEED
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "driver_server.h"
#include "platform/random.h"
#include "transform/bernoulli_poisson.h"
#include "transform/scale_free.h"
#include "transform/small_world.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int DriverMain(int argc, char** argv) {
    using namespace vanzo;
    const std::string kind = argc > 1 ? argv[1] : "";
    Session s;
    Random random;
    bool made = false;
    if (kind == "smallworld" && argc == 6) {
        random.FixClockSeeds(std::strtoull(argv[5], nullptr, 10));
        made = GenerateSmallWorld(s, random, std::atoi(argv[2]), std::atoll(argv[3]),
                                  std::atof(argv[4]));
    } else if (kind == "scalefree" && argc == 7) {
        random.Seed(std::strtoull(argv[6], nullptr, 10));
        ScaleFreeParameters p;
        p.kind = ScaleFreeKind::Undirected;
        p.nMax = std::atoll(argv[2]);
        p.mMax = Infinity;
        p.nInit = 5;
        p.d = std::atof(argv[3]);
        p.p0 = 0.5;
        const auto adding = ScaleFreeAddingNumbered(std::atoi(argv[4]));
        p.adding = adding.value_or(ScaleFreeAdding::Free);
        p.alpha = p.beta = std::atof(argv[5]);
        made = adding && GenerateScaleFreeRetrying(s, random, p);
    } else if (kind == "bernoulli" && argc == 7) {
        random.FixClockSeeds(std::strtoull(argv[6], nullptr, 10));
        const auto named = BernoulliPoissonKindNumbered(std::atoi(argv[4]));
        made = named && GenerateBernoulliPoisson(s, random, std::atoi(argv[2]), std::atof(argv[3]),
                                                 *named, std::atoll(argv[5]));
    } else {
        std::cerr << "usage: generator_driver smallworld N K P SEED | scalefree N D ADDING "
                     "ALPHA SEED | bernoulli N D KIND F SEED\n";
        return 2;
    }
    if (!made)
        return 1;
    const net1& net = *s.CurrentNetwork;
    std::printf("%lld\n", static_cast<long long>(net.dimen));
    if (net.l != nullptr) {
        const lines* l = net.l->nextl;
        do {
            vint a = 0, b = 0;
            LineEnds(net, l, a, b);
            std::printf("%lld %lld\n", static_cast<long long>(a), static_cast<long long>(b));
            l = l->nextl;
        } while (l != net.l->nextl);
    }
    return 0;
}
