// The diameter of a network of 20,000 vertices and 200,000 arcs (uniformly
// random ends) beside igraph_diameter on the same edge list: a search from
// every vertex along the arcs, the longest finite distance. Vanzo runs its
// searches side by side on threads, igraph on one. Both must find the same
// diameter. Building the networks is not timed. Prints the best wall time
// of each and the ratio.
#include "analysis/diameter.h"
#include "bench_env.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#ifdef VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace vanzo;

// The work grows with vertices times arcs: at the defaults, 20,000 searches that may each read up
// to 200,000 arcs, so at most 4 billion arc visits a run. components_igraph.cpp reads the same two
// variables with larger defaults, so a value exported for one benchmark also resizes the other.
const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 20000);
const std::int64_t Arcs = BenchSizeFromEnv("VANZO_BENCH_ARCS", 200000);

struct EdgeList {
    std::vector<vint> from, to;
};

// Made once, on the first call, from a fixed seed, so both programs get the same arcs and repeated
// runs can be compared. Loops and repeated arcs are not filtered out.
const EdgeList& Edges() {
    static const EdgeList edges = [] {
        EdgeList e;
        e.from.resize(static_cast<std::size_t>(Arcs));
        e.to.resize(static_cast<std::size_t>(Arcs));
        Random random(20261215);
        for (std::size_t k = 0; k < e.from.size(); ++k) {
            // Vertex numbers start at 1 here; Graph() subtracts 1 again for igraph, which counts
            // from 0. The two ends are drawn in turn from one generator, so changing the order of
            // the draws changes the network.
            e.from[k] = static_cast<vint>(random.Below(static_cast<std::uint64_t>(Vertices))) + 1;
            e.to[k] = static_cast<vint>(random.Below(static_cast<std::uint64_t>(Vertices))) + 1;
        }
        return e;
    }();
    return edges;
}

// Only differences between two calls mean anything, as the clock's epoch is arbitrary. Processor
// time would add up the threads' work and hide the gain from running searches side by side.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// 1e300 marks a benchmark that has not run, for instance one left out by a filter; main tests for
// it before it prints a ratio.
double bestVanzo = 1e300;
double bestIgraph = 1e300;
std::int64_t vanzoDiameter = -1;
double igraphDiameter = -1;

// Built on the first call, which VanzoDiameter makes ahead of its timing loop, and kept for the
// rest of the process.
Session& Network() {
    static std::unique_ptr<Session> session = [] {
        auto s = std::make_unique<Session>();
        const EdgeList& e = Edges();
        NewCurrentNetwork(*s, static_cast<vint>(Vertices), 0);
        for (std::size_t k = 0; k < e.from.size(); ++k)
            AddLine(*s->CurrentNetwork, e.from[k], e.to[k], 1, 1, 1.0, false);
        return s;
    }();
    return *session;
}

void VanzoDiameter(benchmark::State& state) {
    const net1& net = *Network().CurrentNetwork;
    for (auto _ : state) {
        const double start = WallSeconds();
        const Diameter d = ComputeDiameter(net, {});
        bestVanzo = std::min(bestVanzo, WallSeconds() - start);
        vanzoDiameter = d.best;
        benchmark::DoNotOptimize(d.to);
    }
}
// Without UseRealTime the library would report the main thread's processor time, which leaves out
// work done on other threads.
BENCHMARK(VanzoDiameter)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

#ifdef VANZO_HAVE_IGRAPH
igraph_t& Graph() {
    static igraph_t graph;
    // The initializer of this static runs once, so it serves as the guard that fills graph on the
    // first call only.
    static const bool made = [] {
        const EdgeList& e = Edges();
        igraph_vector_int_t edges;
        igraph_vector_int_init(&edges, 2 * Arcs);
        for (std::int64_t k = 0; k < Arcs; ++k) {
            // Arc k takes places 2k and 2k+1: arc 3 from vertex 5 to 9 gives edges[6] = 4 and
            // edges[7] = 8.
            VECTOR(edges)[2 * k] = e.from[static_cast<std::size_t>(k)] - 1;
            VECTOR(edges)[2 * k + 1] = e.to[static_cast<std::size_t>(k)] - 1;
        }
        igraph_create(&graph, &edges, Vertices, IGRAPH_DIRECTED);
        igraph_vector_int_destroy(&edges);
        return true;
    }();
    (void)made;
    return graph;
}

void IgraphDiameter(benchmark::State& state) {
    igraph_t& graph = Graph();
    for (auto _ : state) {
        igraph_real_t result = 0;
        igraph_integer_t from = 0;
        igraph_integer_t to = 0;
        const double start = WallSeconds();
        // The last two arguments ask for paths along the arcs and, when some vertices cannot be
        // reached, the longest finite distance instead of infinity.
        igraph_diameter(&graph, &result, &from, &to, nullptr, nullptr, true, true);
        bestIgraph = std::min(bestIgraph, WallSeconds() - start);
        igraphDiameter = result;
        benchmark::DoNotOptimize(to);
    }
}
BENCHMARK(IgraphDiameter)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANZO_HAVE_IGRAPH
    if (bestVanzo < 1e300 && bestIgraph < 1e300)
        std::printf("%s: diameter of %lld vertices, %lld arcs: %lld (igraph %.0f), %.3f s, igraph "
                    "%.3f s, ratio %.3f\n",
                    EditionProgramName, static_cast<long long>(Vertices),
                    static_cast<long long>(Arcs), static_cast<long long>(vanzoDiameter),
                    igraphDiameter, bestVanzo, bestIgraph, bestVanzo / bestIgraph);
    // igraph returns a real number, but without weights a distance is a whole count of arcs, so
    // the cast loses nothing. The exit code lets a calling script notice a mismatch.
    if (vanzoDiameter != static_cast<std::int64_t>(igraphDiameter)) {
        std::printf("the diameters differ\n");
        return 1;
    }
#endif
    return 0;
}
