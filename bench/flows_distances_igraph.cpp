// Bicomponents, maximum flow and the distribution of distances, beside the
// same work in igraph on the same generated edge lists, in one run:
//   - bicomponents of 500,000 vertices and 2,000,000 random edges, with the
//     lines of each and the articulation points (igraph_biconnected_components);
//   - the maximum flow between two vertices of 100,000 vertices and
//     1,000,000 random arcs valued 1..10 (igraph_maxflow, with the flow of
//     every arc);
//   - the distribution of distances over all ordered pairs of 20,000
//     vertices and 200,000 random arcs (igraph_path_length_hist), the
//     sources run side by side on threads.
// Building the networks is not timed. Prints the best time of each, the
// ratio, and whether both programs gave the same result.
#include "analysis/bicomponents.h"
#include "analysis/distance_distribution.h"
#include "analysis/max_flow.h"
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
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace vanzo;

struct EdgeList {
    std::int64_t n = 0;
    std::vector<vint> from, to;
    std::vector<double> value;
};

EdgeList Generate(std::int64_t n, std::int64_t m, std::uint64_t seed) {
    EdgeList e;
    e.n = n;
    Random random(seed);
    for (std::int64_t k = 0; k < m; ++k) {
        const auto a = static_cast<vint>(random.Below(n)) + 1;
        const auto b = static_cast<vint>(random.Below(n)) + 1;
        e.from.push_back(a);
        e.to.push_back(b);
        e.value.push_back(static_cast<double>(1 + random.Below(10)));
    }
    return e;
}

enum Work { Bicomponent, Flow, Distances, WorkCount };
const char* const WorkNames[] = {"bicomponents", "maximum flow", "distribution of distances"};

const EdgeList& Edges(Work w) {
    static const EdgeList lists[] = {
        Generate(BenchSizeFromEnv("VANZO_BENCH_BIC_VERTICES", 500000),
                 BenchSizeFromEnv("VANZO_BENCH_BIC_LINES", 2000000), 1),
        Generate(BenchSizeFromEnv("VANZO_BENCH_FLOW_VERTICES", 100000),
                 BenchSizeFromEnv("VANZO_BENCH_FLOW_LINES", 1000000), 2),
        Generate(BenchSizeFromEnv("VANZO_BENCH_DIST_VERTICES", 20000),
                 BenchSizeFromEnv("VANZO_BENCH_DIST_LINES", 200000), 3),
    };
    return lists[w];
}

double best[2][WorkCount] = {{1e300, 1e300, 1e300}, {1e300, 1e300, 1e300}};
// What each program found, to compare: the number of bicomponents, the
// flow, and the histogram with the unreachable pairs last.
std::vector<double> found[2][WorkCount];

// Bicomponents and flows run on one thread in both programs: their
// processor time varies far less than wall time on a shared machine. The
// distances run on threads, so they are timed by the wall clock.
double Seconds(Work w) {
    if (w != Distances) {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

net1& Network(Work w) {
    static std::unique_ptr<Session> sessions[WorkCount];
    if (!sessions[w]) {
        sessions[w] = std::make_unique<Session>();
        const EdgeList& e = Edges(w);
        NewCurrentNetwork(*sessions[w], static_cast<vint>(e.n), 0);
        for (std::size_t k = 0; k < e.from.size(); ++k)
            AddLine(*sessions[w]->CurrentNetwork, e.from[k], e.to[k], 1, 1, e.value[k],
                    w == Bicomponent);
    }
    return *sessions[w]->CurrentNetwork;
}

template <Work W> void VanzoWork(benchmark::State& state) {
    net1& net = Network(W);
    std::vector<vint> sources;
    for (vint v = 1; v <= net.dimen; ++v)
        sources.push_back(v);
    for (auto _ : state) {
        const double start = Seconds(W);
        if constexpr (W == Bicomponent) {
            const Bicomponents b = NumberBicomponents(net, 2);
            best[0][W] = std::min(best[0][W], Seconds(W) - start);
            found[0][W] = {static_cast<double>(b.count)};
        } else if constexpr (W == Flow) {
            const MaximumFlow f = ComputeMaximumFlowBetween(net, 1, 2, false);
            best[0][W] = std::min(best[0][W], Seconds(W) - start);
            found[0][W] = {f.value};
        } else {
            const DistanceDistribution d = ComputeDistanceDistribution(net, sources);
            best[0][W] = std::min(best[0][W], Seconds(W) - start);
            found[0][W].assign(d.counts.begin() + 1, d.counts.end());
            found[0][W].push_back(static_cast<double>(d.pairsConsidered - d.pairs));
        }
    }
}
BENCHMARK(VanzoWork<Bicomponent>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Flow>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Distances>)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef VANZO_HAVE_IGRAPH
igraph_t& Graph(Work w) {
    static igraph_t graphs[WorkCount];
    static bool made[WorkCount] = {};
    if (!made[w]) {
        const EdgeList& e = Edges(w);
        igraph_vector_int_t edges;
        igraph_vector_int_init(&edges, static_cast<igraph_integer_t>(2 * e.from.size()));
        for (std::size_t k = 0; k < e.from.size(); ++k) {
            VECTOR(edges)[2 * k] = e.from[k] - 1;
            VECTOR(edges)[2 * k + 1] = e.to[k] - 1;
        }
        igraph_create(&graphs[w], &edges, e.n,
                      w == Bicomponent ? IGRAPH_UNDIRECTED : IGRAPH_DIRECTED);
        igraph_vector_int_destroy(&edges);
        made[w] = true;
    }
    return graphs[w];
}

template <Work W> void IgraphWork(benchmark::State& state) {
    igraph_t& graph = Graph(W);
    const EdgeList& e = Edges(W);
    igraph_vector_t capacity;
    igraph_vector_init(&capacity, static_cast<igraph_integer_t>(e.value.size()));
    for (std::size_t k = 0; k < e.value.size(); ++k)
        VECTOR(capacity)[k] = e.value[k];
    for (auto _ : state) {
        const double start = Seconds(W);
        if constexpr (W == Bicomponent) {
            igraph_integer_t count = 0;
            igraph_vector_int_list_t edges, members;
            igraph_vector_int_t articulation;
            igraph_vector_int_list_init(&edges, 0);
            igraph_vector_int_list_init(&members, 0);
            igraph_vector_int_init(&articulation, 0);
            igraph_biconnected_components(&graph, &count, nullptr, &edges, &members, &articulation);
            best[1][W] = std::min(best[1][W], Seconds(W) - start);
            found[1][W] = {static_cast<double>(count)};
            igraph_vector_int_list_destroy(&edges);
            igraph_vector_int_list_destroy(&members);
            igraph_vector_int_destroy(&articulation);
        } else if constexpr (W == Flow) {
            igraph_real_t value = 0;
            igraph_vector_t flow;
            igraph_vector_init(&flow, 0);
            igraph_maxflow(&graph, &value, &flow, nullptr, nullptr, nullptr, 0, 1, &capacity,
                           nullptr);
            best[1][W] = std::min(best[1][W], Seconds(W) - start);
            found[1][W] = {value};
            igraph_vector_destroy(&flow);
        } else {
            igraph_vector_t hist;
            igraph_vector_init(&hist, 0);
            igraph_real_t unconnected = 0;
            igraph_path_length_hist(&graph, &hist, &unconnected, true);
            best[1][W] = std::min(best[1][W], Seconds(W) - start);
            found[1][W].clear();
            for (igraph_integer_t k = 0; k < igraph_vector_size(&hist); ++k)
                found[1][W].push_back(VECTOR(hist)[k]);
            found[1][W].push_back(unconnected);
            igraph_vector_destroy(&hist);
        }
    }
    igraph_vector_destroy(&capacity);
}
BENCHMARK(IgraphWork<Bicomponent>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<Flow>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<Distances>)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANZO_HAVE_IGRAPH
    for (int w = 0; w < WorkCount; ++w)
        if (best[0][w] < 1e300 && best[1][w] < 1e300) {
            bool same = found[0][w].size() == found[1][w].size();
            for (std::size_t k = 0; same && k < found[0][w].size(); ++k)
                same = std::abs(found[0][w][k] - found[1][w][k]) < 1e-6;
            std::printf("%s: %s %.3f s, igraph %.3f s, ratio %.3f, %s results\n",
                        EditionProgramName, WorkNames[w], best[0][w], best[1][w],
                        best[0][w] / best[1][w], same ? "same" : "DIFFERENT");
        }
#endif
    return 0;
}
