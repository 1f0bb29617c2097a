// Generating random networks of 1,000,000 vertices and about 10,000,000
// lines, beside igraph's generators of the same sizes: Bernoulli/Poisson
// (general undirected, average degree 20) against igraph_erdos_renyi_game_gnm
// (10,000,000 edges), scale free (undirected, 1,000,000 vertices, average
// degree 20) against igraph_barabasi_game (10 edges a vertex, linear
// preference), small world (10 neighbours on each side, p = 0.1) against
// igraph_watts_strogatz_game (the same lattice and rewiring probability,
// without loops and multiple edges). The whole generation is timed, the
// network's disposal is not. Prints the best time of each and the ratio.
// VANZO_BENCH_VERTICES and VANZO_BENCH_ARCS make the sizes smaller for a
// quick run.
#include "bench_env.h"
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/random.h"
#include "transform/bernoulli_poisson.h"
#include "transform/scale_free.h"
#include "transform/small_world.h"

#include <benchmark/benchmark.h>

#ifdef VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace vanzo;

// Vertices, Lines and PerVertex are set in this order before main runs, since PerVertex is worked
// out from the two above it.
const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000);
// The networks are sized by PerVertex rather than by Lines itself, and the division drops the
// remainder: 2,500,000 lines on 1,000,000 vertices give 2 per vertex, so igraph is asked for
// 2,000,000 edges. With fewer lines than vertices the quotient is 0 and the max raises it to 1.
const std::int64_t Lines = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);
// Lines per vertex: 10 for the default sizes.
const std::int64_t PerVertex = std::max<std::int64_t>(1, Lines / Vertices);

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The values are template arguments and also indexes into WorkNames and the four arrays below, so
// a new kind goes before WorkCount and needs an entry at the same place in each of them.
enum Work { Bernoulli, ScaleFree, SmallWorld, WorkCount };
const char* const WorkNames[] = {"Bernoulli/Poisson (gnm)", "scale free (barabasi)",
                                 "small world (watts_strogatz)"};
// 1e300 marks a work that has not run; main leaves out a pair while either side still holds it.
double bestVanzo[WorkCount] = {1e300, 1e300, 1e300};
double bestIgraph[WorkCount] = {1e300, 1e300, 1e300};
// Overwritten on each iteration, so main prints the count of the last network made, which need not
// be the one with the best time.
std::int64_t madeVanzo[WorkCount] = {0, 0, 0};
std::int64_t madeIgraph[WorkCount] = {0, 0, 0};

// The lines form a closed ring through nextl, so the end is reached on coming back to net.l. The
// test comes after the step because the walk also starts there: a single line that points to
// itself counts as 1.
std::int64_t CountLines(const net1& net) {
    std::int64_t count = 0;
    if (net.l != nullptr) {
        const lines* l = net.l;
        do {
            ++count;
            l = l->nextl;
        } while (l != net.l);
    }
    return count;
}

template <Work W> void VanzoWork(benchmark::State& state) {
    for (auto _ : state) {
        auto session = std::make_unique<Session>();
        Session& s = *session;
        // Seeded anew in each iteration, so that all three repeat the same random sequence.
        Random random(20261215);
        const auto start = std::chrono::steady_clock::now();
        if constexpr (W == Bernoulli) {
            // An undirected line adds to the degree of two vertices, hence the factor 2: 10 lines
            // per vertex mean an average degree of 20.
            GenerateBernoulliPoisson(s, random, static_cast<vint>(Vertices),
                                     2.0 * static_cast<double>(PerVertex),
                                     BernoulliPoissonKind::Undirected, 0);
        } else if constexpr (W == ScaleFree) {
            ScaleFreeParameters p;
            p.kind = ScaleFreeKind::Undirected;
            p.nMax = Vertices;
            p.mMax = Infinity;
            p.nInit = 10;
            p.d = 2.0 * static_cast<double>(PerVertex);
            p.p0 = 0.2;
            p.alpha = p.beta = 0.5;
            GenerateScaleFreeRetrying(s, random, p);
        } else {
            // PerVertex goes in undoubled here, as it counts neighbours on one side: 10 on each
            // side of 1,000,000 vertices make 10,000,000 lines.
            GenerateSmallWorld(s, random, static_cast<vint>(Vertices), PerVertex, 0.1);
        }
        bestVanzo[W] = std::min(bestVanzo[W], Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        // Counting reads the session's network, so it has to come before the reset.
        madeVanzo[W] = s.CurrentNetwork != nullptr ? CountLines(*s.CurrentNetwork) : 0;
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(VanzoWork<Bernoulli>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<ScaleFree>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<SmallWorld>)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef VANZO_HAVE_IGRAPH
template <Work W> void IgraphWork(benchmark::State& state) {
    // Seeded once, outside the loop, so each iteration goes on in the random stream and makes a
    // different graph, unlike VanzoWork.
    igraph_rng_seed(igraph_rng_default(), 20261215);
    for (auto _ : state) {
        igraph_t graph;
        const auto start = std::chrono::steady_clock::now();
        if constexpr (W == Bernoulli)
            igraph_erdos_renyi_game_gnm(&graph, Vertices, PerVertex * Vertices, false, false);
        else if constexpr (W == ScaleFree)
            igraph_barabasi_game(&graph, Vertices, 1.0, PerVertex, nullptr, true, 1.0, false,
                                 IGRAPH_BARABASI_PSUMTREE, nullptr);
        else
            igraph_watts_strogatz_game(&graph, 1, Vertices, PerVertex, 0.1, false, false);
        bestIgraph[W] = std::min(bestIgraph[W], Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        // The edge count has to be taken before the graph is destroyed.
        madeIgraph[W] = igraph_ecount(&graph);
        igraph_destroy(&graph);
        state.ResumeTiming();
    }
}
BENCHMARK(IgraphWork<Bernoulli>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<ScaleFree>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<SmallWorld>)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANZO_HAVE_IGRAPH
    // A benchmark filter on the command line can leave one side out, and then there is no ratio to
    // print. A ratio below 1 means that igraph took longer.
    for (int w = 0; w < WorkCount; ++w)
        if (bestVanzo[w] < 1e300 && bestIgraph[w] < 1e300)
            std::printf("%s: %s %.3f s (%lld lines), igraph %.3f s (%lld edges), ratio %.3f\n",
                        EditionProgramName, WorkNames[w], bestVanzo[w],
                        static_cast<long long>(madeVanzo[w]), bestIgraph[w],
                        static_cast<long long>(madeIgraph[w]), bestVanzo[w] / bestIgraph[w]);
#endif
    return 0;
}
