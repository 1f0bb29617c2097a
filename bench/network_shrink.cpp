// Shrinking a network of 1,000,000 vertices and 10,000,000 arcs by a
// partition into 10,000 clusters (minimum one line: every pair of clusters
// joined by lines gets one line carrying the sum of their values), beside
// igraph_contract_vertices followed by igraph_simplify (multiple edges
// merged, loops kept, no attributes) on the same edge list in one run.
// Only the shrinking is timed. Prints the best time of each and the ratio.
// VANZO_BENCH_VERTICES, VANZO_BENCH_ARCS and VANZO_BENCH_CLUSTERS change the sizes.
#include "bench_env.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "objects/partition_object.h"
#include "platform/random.h"
#include "transform/shrink.h"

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

const vint Vertices = static_cast<vint>(BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000));
const std::int64_t Lines = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);
const vint Clusters = static_cast<vint>(BenchSizeFromEnv("VANZO_BENCH_CLUSTERS", 10000));

// Arc k runs from from[k] to to[k], with k counted from 0 and vertices from 1. cluster is indexed
// by the vertex number itself.
struct Input {
    std::vector<vint> from, to, cluster;
};

// Random arcs; every vertex in a random cluster.
const Input& Generated() {
    // Built once, on the first call, so both benchmarks work on the same arcs and clusters. Each
    // calls it before its loop, which keeps the generation out of the times.
    static const Input input = [] {
        Input in;
        Random random(20261215);
        in.from.resize(static_cast<std::size_t>(Lines));
        in.to.resize(static_cast<std::size_t>(Lines));
        for (std::int64_t k = 0; k < Lines; ++k) {
            in.from[static_cast<std::size_t>(k)] = 1 + static_cast<vint>(random.Below(Vertices));
            in.to[static_cast<std::size_t>(k)] = 1 + static_cast<vint>(random.Below(Vertices));
        }
        // One more than the vertices, as slot 0 is left unused.
        in.cluster.resize(static_cast<std::size_t>(Vertices) + 1);
        for (vint v = 1; v <= Vertices; ++v)
            in.cluster[static_cast<std::size_t>(v)] = 1 + static_cast<vint>(random.Below(Clusters));
        return in;
    }();
    return input;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// 1e300 means that no run has finished: main prints the ratio only when both times have fallen
// below it.
[[maybe_unused]] double bestVanzo = 1e300, bestIgraph = 1e300;
[[maybe_unused]] std::int64_t vanzoLines = 0, igraphLines = 0;

void VanzoShrink(benchmark::State& state) {
    const Input& in = Generated();
    for (auto _ : state) {
        // The shrinking changes the network, so each iteration builds a full one again, with its
        // partition, while the timer is paused.
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        Session& s = *session;
        NewCurrentNetwork(s, Vertices, 0);
        for (std::int64_t k = 0; k < Lines; ++k)
            AddLine(*s.CurrentNetwork, in.from[static_cast<std::size_t>(k)],
                    in.to[static_cast<std::size_t>(k)], 1, 1, 1.0, false);
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, Vertices, true);
        for (vint v = 1; v <= Vertices; ++v)
            s.CurrentPartition->p[v] = in.cluster[static_cast<std::size_t>(v)];
        state.ResumeTiming();
        // A clock of its own beside the library's timer, because the least of the three times is
        // kept for the ratio.
        const auto start = std::chrono::steady_clock::now();
        net1* net = s.CurrentNetwork;
        ShrinkByPartition(s, net, 1, 0.5, 0, false, false, false);
        bestVanzo = std::min(bestVanzo, Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        // Set to zero in each iteration, so the figure is the line count of one shrunken network
        // and not the sum over three.
        vanzoLines = 0;
        const LineFilter leaving = RingFilter(*net, 1);
        for (vint v = 1; v <= net->dimen; ++v)
            for (const lines* line = FirstIncidentLine(net->vl[v], v, leaving); line != nullptr;
                 line = NextIncidentLine(net->vl[v], const_cast<lines*>(line), v, leaving))
                ++vanzoLines;
        // The network goes with its session, so the lines have to be counted before this. Freeing
        // it is not timed.
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(VanzoShrink)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef VANZO_HAVE_IGRAPH
void IgraphShrink(benchmark::State& state) {
    const Input& in = Generated();
    igraph_vector_int_t edges;
    // A flat list of ends: arc k takes places 2k and 2k + 1. igraph numbers vertices from 0, so a
    // first arc from 5 to 9 is stored as 4, 8.
    igraph_vector_int_init(&edges, 2 * Lines);
    for (std::int64_t k = 0; k < Lines; ++k) {
        VECTOR(edges)[2 * k] = in.from[static_cast<std::size_t>(k)] - 1;
        VECTOR(edges)[2 * k + 1] = in.to[static_cast<std::size_t>(k)] - 1;
    }
    // Vertex v has its cluster at v - 1, also counted from 0: vertex 7 in cluster 3 gives
    // mapping[6] = 2.
    igraph_vector_int_t mapping;
    igraph_vector_int_init(&mapping, Vertices);
    for (vint v = 1; v <= Vertices; ++v)
        VECTOR(mapping)[v - 1] = in.cluster[static_cast<std::size_t>(v)] - 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Made anew in each iteration, since both calls below change the graph in place.
        igraph_t graph;
        igraph_create(&graph, &edges, Vertices, IGRAPH_DIRECTED);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // Contracting only gives the edges new ends and keeps their number. The parallel edges
        // this makes between clusters are merged by the simplifying, so the two steps together
        // match the one Vanzo call.
        igraph_contract_vertices(&graph, &mapping, nullptr);
        igraph_simplify(&graph, true, false, nullptr);
        bestIgraph = std::min(bestIgraph, Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        // Read after the clock has stopped and before the graph is destroyed.
        igraphLines = igraph_ecount(&graph);
        igraph_destroy(&graph);
        state.ResumeTiming();
    }
    igraph_vector_int_destroy(&mapping);
    igraph_vector_int_destroy(&edges);
}
BENCHMARK(IgraphShrink)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANZO_HAVE_IGRAPH
    // Either benchmark can be left out by a filter on the command line, and then no ratio is
    // printed. A ratio below 1 means that Vanzo was faster: 2 s against 4 s gives 0.500.
    if (bestVanzo < 1e300 && bestIgraph < 1e300)
        std::printf("%s: shrinking %lld lines to %lld (igraph %lld), %.3f s, igraph %.3f s, "
                    "ratio %.3f\n",
                    EditionProgramName, static_cast<long long>(Lines),
                    static_cast<long long>(vanzoLines), static_cast<long long>(igraphLines),
                    bestVanzo, bestIgraph, bestVanzo / bestIgraph);
#endif
    return 0;
}
