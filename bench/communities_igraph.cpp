// Louvain multi-level clustering and label propagation on a network of
// 1,000,000 vertices and 10,000,000 edges, beside igraph's
// igraph_community_multilevel and igraph_community_label_propagation on the
// same edge list. The network has communities: 1000 groups of 1000
// vertices, seven edges in ten inside a group, the others with uniformly
// random ends. Building the networks is not timed. Prints the best
// processor time of each, the ratio, and the modularity each reached.
// VANZO_BENCH_LOUVAIN_RUNS=k (VANZO_BENCH_LOUVAIN_RESTARTS=r) runs both
// Louvain forms k times with r restarts and igraph k times, seeds 1..k for
// each, instead, and prints every run's modularity and processor time, the
// least, median and largest of each, and whether every Vanzo run reaches
// igraph's best modularity - 0.005.
#include "bench_env.h"
#include "communities/label_propagation.h"
#include "communities/louvain.h"
#include "communities/quality.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#ifdef VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace vanzo;

// One generated edge list feeds both libraries: Network() adds it to a shared session and Graph()
// turns it into an igraph graph, each once on first use. In the usual mode VanzoWork and
// IgraphWork record the smallest processor time and a modularity, and main pairs them work by
// work. When a number of runs is asked for, main calls LouvainRuns instead, which does without the
// benchmark library and reseeds both sides before each run. A Vanzo run can replace the session's
// current network, so the loops save the pointer and put it back.
const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000);
const std::int64_t Edges = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);
constexpr std::int64_t GroupSize = 1000;

struct EdgeList {
    std::vector<vint> from, to;
};

const EdgeList& Lines() {
    static const EdgeList edges = [] {
        EdgeList e;
        e.from.resize(static_cast<std::size_t>(Edges));
        e.to.resize(static_cast<std::size_t>(Edges));
        Random random(20261226);
        for (std::size_t k = 0; k < e.from.size(); ++k) {
            const std::int64_t u = random.Below(Vertices);
            std::int64_t v = random.Below(Vertices);
            // Integer division finds the first vertex of u's group: u = 123456 gives 123000, so v
            // falls in 123000 to 123999. The uniform v is drawn beforehand either way. Loops and
            // repeated edges are kept, and both libraries get the same ones.
            if (random.NextDouble() < 0.7)
                v = u / GroupSize * GroupSize + random.Below(GroupSize);
            // Matters when Vertices is no multiple of GroupSize: with 2500 vertices, u = 2400 and
            // a draw of 700 give 2700, which becomes 2499.
            v = std::min(v, Vertices - 1);
            e.from[k] = static_cast<vint>(u) + 1;
            e.to[k] = static_cast<vint>(v) + 1;
        }
        return e;
    }();
    return edges;
}

// Threads are added together, so a run gains nothing here by finishing sooner on several
// processors.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// igraph is timed for Louvain and LabelPropagation, and main lends those figures to the other two.
// The values index the name, time and quality tables, which must keep this order.
enum Work { Louvain, LouvainSingle, LabelPropagation, FastLabelPropagation, WorkCount };
const char* const WorkNames[] = {"Louvain multi-level", "Louvain single refinement",
                                 "label propagation", "fast label propagation"};
// 1e300 stands for not run, and main prints no line for such a work.
double bestVanzo[WorkCount] = {1e300, 1e300, 1e300, 1e300};
double bestIgraph[WorkCount] = {1e300, 1e300, 1e300, 1e300};
// Overwritten by each iteration, so a printed Q belongs to the last one and need not come from the
// run with the best time.
double qualityVanzo[WorkCount] = {0, 0, 0, 0};
double qualityIgraph[WorkCount] = {0, 0, 0, 0};

Session& Network() {
    static std::unique_ptr<Session> session = [] {
        auto s = std::make_unique<Session>();
        const EdgeList& e = Lines();
        NewCurrentNetwork(*s, static_cast<vint>(Vertices), 0);
        for (std::size_t k = 0; k < e.from.size(); ++k)
            AddLine(*s->CurrentNetwork, e.from[k], e.to[k], 1, 1, 1.0, true);
        return s;
    }();
    return *session;
}

template <Work W> void VanzoWork(benchmark::State& state) {
    Session& s = Network();
    // One generator serves both iterations, so the second goes on with the sequence and may end in
    // another clustering.
    Random random(1);
    for (auto _ : state) {
        net1* net = s.CurrentNetwork;
        const double start = CpuSeconds();
        if constexpr (W == Louvain || W == LouvainSingle) {
            CommunityParams p;
            qualityVanzo[W] =
                RunCommunityDetection(s, random,
                                      W == Louvain ? CommunityMethod::LouvainMultiLevel
                                                   : CommunityMethod::LouvainSingle,
                                      p)
                    .quality;
        } else if constexpr (W == LabelPropagation) {
            RunLabelPropagation(s, random, true, 100, 999, TieRandom, false);
        } else {
            RunFastLabelPropagation(s, random, true, 100, false);
        }
        bestVanzo[W] = std::min(bestVanzo[W], CpuSeconds() - start);
        // The label propagation calls leave their quality among the session's reported constants,
        // so it is fetched here, after the clock has been read and before the next run can replace
        // it.
        if constexpr (W == LabelPropagation || W == FastLabelPropagation)
            qualityVanzo[W] = s.ReportedConstants[2];
        s.CurrentNetwork = net;
    }
}
BENCHMARK(VanzoWork<Louvain>)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(VanzoWork<LouvainSingle>)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(VanzoWork<LabelPropagation>)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(VanzoWork<FastLabelPropagation>)->Unit(benchmark::kMillisecond)->Iterations(2);

#ifdef VANZO_HAVE_IGRAPH
igraph_t& Graph() {
    static igraph_t graph;
    static const bool made = [] {
        const EdgeList& e = Lines();
        igraph_vector_int_t edges;
        igraph_vector_int_init(&edges, 2 * Edges);
        for (std::int64_t k = 0; k < Edges; ++k) {
            // The session numbers vertices from 1 and igraph from 0; edge k fills places 2k and 2k
            // + 1.
            VECTOR(edges)[2 * k] = e.from[static_cast<std::size_t>(k)] - 1;
            VECTOR(edges)[2 * k + 1] = e.to[static_cast<std::size_t>(k)] - 1;
        }
        igraph_create(&graph, &edges, Vertices, IGRAPH_UNDIRECTED);
        igraph_vector_int_destroy(&edges);
        return true;
    }();
    (void)made;
    return graph;
}

template <Work W> void IgraphWork(benchmark::State& state) {
    igraph_t& graph = Graph();
    // Seeded once before the loop, as on the Vanzo side, so the second iteration continues the
    // random sequence.
    igraph_rng_seed(igraph_rng_default(), 1);
    igraph_vector_int_t membership;
    igraph_vector_int_init(&membership, 0);
    igraph_vector_t modularity;
    igraph_vector_init(&modularity, 0);
    for (auto _ : state) {
        const double start = CpuSeconds();
        if constexpr (W == Louvain)
            igraph_community_multilevel(&graph, nullptr, 1, &membership, nullptr, &modularity);
        else
            igraph_community_label_propagation(&graph, &membership, IGRAPH_ALL, nullptr, nullptr,
                                               nullptr);
        bestIgraph[W] = std::min(bestIgraph[W], CpuSeconds() - start);
        igraph_real_t q = 0;
        // Worked out from the membership after the clock has been read, by the same call for both
        // methods, so its cost is not in the time.
        igraph_modularity(&graph, &membership, nullptr, 1, IGRAPH_UNDIRECTED, &q);
        qualityIgraph[W] = q;
    }
    igraph_vector_destroy(&modularity);
    igraph_vector_int_destroy(&membership);
}
BENCHMARK(IgraphWork<Louvain>)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(IgraphWork<LabelPropagation>)->Unit(benchmark::kMillisecond)->Iterations(2);
#endif

struct Spread {
    double least, median, largest;
};

// Takes a copy, so sorting leaves the caller's run order alone. v must not be empty. With an even
// count the median is the upper of the middle two: for 1, 2, 3, 4 it is v[2] = 3.
Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

void PrintSpread(const char* what, const std::vector<double>& q, const std::vector<double>& t) {
    // Modularities and times are sorted apart, so the least Q and the least time may belong to
    // different runs.
    const Spread sq = SpreadOf(q), st = SpreadOf(t);
    std::printf("%s: Q %.4f / %.4f / %.4f, time %.3f / %.3f / %.3f s (least / median / largest)\n",
                what, sq.least, sq.median, sq.largest, st.least, st.median, st.largest);
}

void PrintRuns(const char* what, const std::vector<double>& q, const std::vector<double>& t) {
    // t must be at least as long as q. Entry k comes from seed k + 1, so the printed run number is
    // also the seed.
    for (std::size_t k = 0; k < q.size(); ++k)
        std::printf("%s run %2zu: Q %.6f, time %.3f s\n", what, k + 1, q[k], t[k]);
}

// Many runs of each, seeds 1..runs, for the spread of the modularity they
// reach; every run's figures, then the spreads and each Vanzo form's lowest
// modularity and longest time beside igraph's best modularity and its times.
void LouvainRuns(int runs, int restarts) {
    Session& s = Network();
    std::vector<double> vanzoQ[2], vanzoT[2];
    const CommunityMethod methods[2] = {CommunityMethod::LouvainSingle,
                                        CommunityMethod::LouvainMultiLevel};
    const char* const names[2] = {"Vanzo single refinement", "Vanzo multi-level"};
    for (int m = 0; m < 2; ++m) {
        std::vector<double>& q = vanzoQ[m];
        std::vector<double>& t = vanzoT[m];
        for (int run = 0; run < runs; ++run) {
            // Starts each run's random sequence from its own seed, whatever the earlier runs drew.
            Random random(static_cast<std::uint64_t>(run + 1));
            net1* net = s.CurrentNetwork;
            CommunityParams p;
            p.restarts = restarts;
            const double start = CpuSeconds();
            q.push_back(RunCommunityDetection(s, random, methods[m], p).quality);
            t.push_back(CpuSeconds() - start);
            s.CurrentNetwork = net;
        }
        PrintRuns(names[m], q, t);
        PrintSpread(names[m], q, t);
    }
#ifdef VANZO_HAVE_IGRAPH
    igraph_t& graph = Graph();
    igraph_vector_int_t membership;
    igraph_vector_int_init(&membership, 0);
    std::vector<double> q, t;
    for (int run = 0; run < runs; ++run) {
        igraph_rng_seed(igraph_rng_default(), static_cast<igraph_uint_t>(run + 1));
        const double start = CpuSeconds();
        igraph_community_multilevel(&graph, nullptr, 1, &membership, nullptr, nullptr);
        t.push_back(CpuSeconds() - start);
        igraph_real_t quality = 0;
        igraph_modularity(&graph, &membership, nullptr, 1, IGRAPH_UNDIRECTED, &quality);
        q.push_back(quality);
    }
    igraph_vector_int_destroy(&membership);
    PrintRuns("igraph multilevel", q, t);
    PrintSpread("igraph multilevel", q, t);
    const Spread iq = SpreadOf(q), it = SpreadOf(t);
    for (int m = 0; m < 2; ++m) {
        // The lowest Vanzo run decides for all of them. If igraph's best is 0.7000 the mark is
        // 0.6950: a lowest Q of 0.6960 prints that every run reaches it, and 0.6940 prints
        // "short".
        const Spread vq = SpreadOf(vanzoQ[m]), vt = SpreadOf(vanzoT[m]);
        std::printf("%s: lowest Q %.6f against igraph's best - 0.005 = %.6f (%s); longest time "
                    "%.3f s against igraph's %.3f / %.3f / %.3f s\n",
                    names[m], vq.least, iq.largest - 0.005,
                    vq.least >= iq.largest - 0.005 ? "every run reaches it" : "short", vt.largest,
                    it.least, it.median, it.largest);
    }
#endif
}

} // namespace

int main(int argc, char** argv) {
    // This mode returns before the benchmark library starts, so that library's command-line flags
    // have no effect here. The test for more than 0 also keeps SpreadOf from getting an empty
    // list.
    if (const std::int64_t runs = BenchSizeFromEnv("VANZO_BENCH_LOUVAIN_RUNS", 0); runs > 0) {
        LouvainRuns(static_cast<int>(runs),
                    static_cast<int>(BenchSizeFromEnv("VANZO_BENCH_LOUVAIN_RESTARTS", 1)));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANZO_HAVE_IGRAPH
    // Both Vanzo forms of a method are set against the same igraph figures. The copying must
    // follow the benchmarks and come before the printing loop; where igraph did not run, 1e300 is
    // copied too and still suppresses the line.
    bestIgraph[LouvainSingle] = bestIgraph[Louvain];
    qualityIgraph[LouvainSingle] = qualityIgraph[Louvain];
    bestIgraph[FastLabelPropagation] = bestIgraph[LabelPropagation];
    qualityIgraph[FastLabelPropagation] = qualityIgraph[LabelPropagation];
    // A ratio below 1 means Vanzo took less processor time: 2 s against 4 s gives 0.500.
    for (int w = 0; w < WorkCount; ++w)
        if (bestVanzo[w] < 1e300 && bestIgraph[w] < 1e300)
            std::printf("%s: %s %.3f s (Q=%.4f), igraph %.3f s (Q=%.4f), ratio %.3f\n",
                        EditionProgramName, WorkNames[w], bestVanzo[w], qualityVanzo[w],
                        bestIgraph[w], qualityIgraph[w], bestVanzo[w] / bestIgraph[w]);
#endif
    return 0;
}
