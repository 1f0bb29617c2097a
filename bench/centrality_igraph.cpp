// Centralities and indices beside the same work in igraph's C library, on
// the same generated network: betweenness and closeness (sources side by
// side on threads; igraph_betweenness, igraph_closeness) on a simple
// directed network of VANZO_BENCH_VERTICES vertices (100,000) and
// VANZO_BENCH_LINES arcs (1,000,000) with uniformly random ends; the
// clustering coefficients CC1 (igraph_transitivity_local_undirected) on the
// same lines as edges; hubs and authorities to 6 decimals
// (igraph_hub_and_authority_scores); the triadic census
// (igraph_triad_census). Building the networks is not timed. Each work runs
// once; the results are compared (1e-9 relative; hubs and authorities
// 1e-5, the precision asked) and the wall-clock seconds printed with the
// ratio. VANZO_BENCH_SKIP_PATHS=1 leaves betweenness and closeness out.
// Betweenness and closeness also run in graph-tool (graph_tool_run.h) with
// as many threads as the process may use (wall-clock seconds, from the same
// sources as igraph, or a sample of its own: GraphToolSources), and that
// ratio is printed too.
#include "analysis/clustering_coefficients.h"
#include "analysis/degrees.h"
#include "analysis/distance_centrality.h"
#include "analysis/hubs_authorities.h"
#include "analysis/triadic_census.h"
#include "bench_env.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "graph_tool_run.h"
#include "platform/processors.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#ifdef VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace vanzo;

const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 100000);
const std::int64_t Lines = BenchSizeFromEnv("VANZO_BENCH_LINES", 1000000);
const bool SkipPaths = BenchSizeFromEnv("VANZO_BENCH_SKIP_PATHS", 0) != 0;
// With k > 0, igraph's betweenness and closeness run from the first k
// sources only and their time is scaled by n / k: at full size igraph needs
// most of an hour, while every source costs it about the same (one search
// over the whole network, as the network is one big strong component). The
// results are then not compared.
const std::int64_t IgraphSources = BenchSizeFromEnv("VANZO_BENCH_IGRAPH_SOURCES", 0);
bool Sampled(int w) {
    return IgraphSources > 0 && IgraphSources < Vertices && w <= 1;
}

// Distinct ordered pairs without loops; no pair is there both ways, so the
// same list as edges is a simple undirected network.
struct EdgeList {
    std::vector<vint> from, to;
};

const EdgeList& Edges() {
    static const EdgeList edges = [] {
        EdgeList e;
        std::unordered_set<std::uint64_t> seen;
        Random random(20261215);
        while (static_cast<std::int64_t>(e.from.size()) < Lines) {
            const vint a = static_cast<vint>(random.Below(Vertices)) + 1;
            const vint b = static_cast<vint>(random.Below(Vertices)) + 1;
            if (a == b)
                continue;
            const auto lo = static_cast<std::uint64_t>(std::min(a, b));
            const auto hi = static_cast<std::uint64_t>(std::max(a, b));
            if (!seen.insert(lo << 32 | hi).second)
                continue;
            e.from.push_back(a);
            e.to.push_back(b);
        }
        return e;
    }();
    return edges;
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

enum Work { Betweenness, Closeness, Clustering, Hubs, Triads, WorkCount };
const char* const WorkNames[] = {"betweenness", "closeness (output)", "clustering coefficients CC1",
                                 "hubs and authorities", "triadic census"};
double vanzoTime[WorkCount] = {};
double igraphTime[WorkCount] = {};
std::vector<double> vanzoResult[WorkCount], igraphResult[WorkCount];

std::unique_ptr<Session> MakeNetwork(bool edges) {
    auto s = std::make_unique<Session>();
    const EdgeList& e = Edges();
    NewCurrentNetwork(*s, static_cast<vint>(Vertices), 0);
    for (std::size_t k = 0; k < e.from.size(); ++k)
        AddLine(*s->CurrentNetwork, e.from[k], e.to[k], 1, 1, 1.0, edges);
    return s;
}

Session& Network(bool edges) {
    if (edges) {
        static std::unique_ptr<Session> undirected = MakeNetwork(true);
        return *undirected;
    }
    static std::unique_ptr<Session> arcs = MakeNetwork(false);
    return *arcs;
}

template <Work W> void VanzoWork(benchmark::State& state) {
    if (SkipPaths && (W == Betweenness || W == Closeness)) {
        state.SkipWithError("skipped");
        return;
    }
    Session& s = Network(W == Clustering);
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    for (auto _ : state) {
        std::vector<double>& r = vanzoResult[W];
        const double start = Seconds();
        if constexpr (W == Betweenness) {
            r = BetweennessValues(net, {});
        } else if constexpr (W == Closeness) {
            const ReachSums sums = ClosenessSums(net, OutputMode, {});
            vanzoTime[W] = Seconds() - start;
            r.assign(static_cast<std::size_t>(n) + 1, 0);
            for (vint v = 1; v <= n; ++v) {
                const double reached =
                    static_cast<double>(sums.reached[static_cast<std::size_t>(v)]);
                r[static_cast<std::size_t>(v)] =
                    reached > 0
                        ? reached / static_cast<double>(sums.sum[static_cast<std::size_t>(v)])
                        : NAN;
            }
        } else if constexpr (W == Clustering) {
            r = ComputeClusteringCoefficients(net, ClusteringOptions{}).cc;
        } else if constexpr (W == Hubs) {
            HubAuthorityWeights w = HubAndAuthorityWeights(net, 6, false);
            r = std::move(w.hub);
            r.insert(r.end(), w.authority.begin() + 1, w.authority.end());
        } else {
            const TriadCensus c = CountTriads(net);
            r.assign(c.begin(), c.end());
        }
        if (W != Closeness)
            vanzoTime[W] = Seconds() - start;
    }
}
BENCHMARK(VanzoWork<Betweenness>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VanzoWork<Closeness>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VanzoWork<Clustering>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VanzoWork<Hubs>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VanzoWork<Triads>)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef VANZO_HAVE_IGRAPH
void MakeGraph(igraph_t& graph, bool directed) {
    const EdgeList& e = Edges();
    igraph_vector_int_t edges;
    igraph_vector_int_init(&edges, 2 * Lines);
    for (std::int64_t k = 0; k < Lines; ++k) {
        VECTOR(edges)[2 * k] = e.from[static_cast<std::size_t>(k)] - 1;
        VECTOR(edges)[2 * k + 1] = e.to[static_cast<std::size_t>(k)] - 1;
    }
    igraph_create(&graph, &edges, Vertices, directed ? IGRAPH_DIRECTED : IGRAPH_UNDIRECTED);
    igraph_vector_int_destroy(&edges);
}

igraph_t& Graph(bool directed) {
    static igraph_t arcs, undirected;
    if (directed) {
        static const bool made = (MakeGraph(arcs, true), true);
        (void)made;
        return arcs;
    }
    static const bool made = (MakeGraph(undirected, false), true);
    (void)made;
    return undirected;
}

std::vector<double> Shifted(const igraph_vector_t& v) {
    std::vector<double> r(1, 0);
    for (igraph_integer_t k = 0; k < igraph_vector_size(&v); ++k)
        r.push_back(VECTOR(v)[k]);
    return r;
}

template <Work W> void IgraphWork(benchmark::State& state) {
    if (SkipPaths && (W == Betweenness || W == Closeness)) {
        state.SkipWithError("skipped");
        return;
    }
    igraph_t& graph = Graph(W != Clustering);
    igraph_vector_t res, other;
    igraph_vector_init(&res, 0);
    igraph_vector_init(&other, 0);
    for (auto _ : state) {
        const double start = Seconds();
        const igraph_vs_t sources =
            Sampled(W) ? igraph_vss_range(0, IgraphSources) : igraph_vss_all();
        if constexpr (W == Betweenness) {
            if (Sampled(W))
                igraph_betweenness_subset(&graph, &res, igraph_vss_all(), true, sources,
                                          igraph_vss_all(), nullptr);
            else
                igraph_betweenness(&graph, &res, sources, true, nullptr);
        } else if constexpr (W == Closeness) {
            igraph_closeness(&graph, &res, nullptr, nullptr, sources, IGRAPH_OUT, nullptr, true);
        } else if constexpr (W == Clustering) {
            igraph_transitivity_local_undirected(&graph, &res, igraph_vss_all(),
                                                 IGRAPH_TRANSITIVITY_NAN);
        } else if constexpr (W == Hubs) {
            igraph_real_t value = 0;
            igraph_hub_and_authority_scores(&graph, &res, &other, &value, false, nullptr, nullptr);
        } else {
            igraph_triad_census(&graph, &res);
        }
        igraphTime[W] = Seconds() - start;
        if (Sampled(W))
            igraphTime[W] *= static_cast<double>(Vertices) / static_cast<double>(IgraphSources);
        std::vector<double> r = Shifted(res);
        if constexpr (W == Hubs) {
            const std::vector<double> a = Shifted(other);
            r.insert(r.end(), a.begin() + 1, a.end());
        }
        if constexpr (W == Triads)
            r.erase(r.begin());
        igraphResult[W] = std::move(r);
    }
    igraph_vector_destroy(&other);
    igraph_vector_destroy(&res);
}
BENCHMARK(IgraphWork<Betweenness>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IgraphWork<Closeness>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IgraphWork<Clustering>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IgraphWork<Hubs>)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IgraphWork<Triads>)->Unit(benchmark::kMillisecond)->Iterations(1);

// The largest relative difference; missing values against NaN count as equal.
double Difference(Work w) {
    const std::vector<double>& a = vanzoResult[w];
    const std::vector<double>& b = igraphResult[w];
    if (a.size() != b.size())
        return INFINITY;
    double worst = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (std::isnan(b[k]) && (std::isnan(a[k]) || a[k] == static_cast<double>(MissingValue)))
            continue;
        worst = std::max(worst, std::abs(a[k] - b[k]) / std::max(1.0, std::abs(b[k])));
    }
    return worst;
}
#endif

// graph-tool runs from the first VANZO_BENCH_GRAPH_TOOL_SOURCES sources
// (unless told: igraph's sample, else every source up to 20,000 vertices and
// 1,000 above) and its time is scaled by n / k: from every source of the
// default 100,000 vertices its betweenness runs for hours on one core.
std::int64_t GraphToolSources() {
    const std::int64_t told = BenchSizeFromEnv("VANZO_BENCH_GRAPH_TOOL_SOURCES", -1);
    const std::int64_t k = told >= 0           ? told
                           : IgraphSources > 0 ? IgraphSources
                           : Vertices > 20000  ? 1000
                                               : 0;
    return k > 0 && k < Vertices ? k : 0;
}

// graph-tool's wall-clock seconds for betweenness and closeness, scaled when
// they run from the first sources only; 0 when not run.
double graphToolTime[WorkCount] = {};

void GraphToolWorks() {
    const EdgeList& e = Edges();
    for (const Work w : {Betweenness, Closeness}) {
        if (vanzoTime[w] <= 0)
            continue;
        const std::int64_t sources = GraphToolSources();
        const GraphToolTimes t =
            GraphToolRun(w == Betweenness ? "betweenness" : "closeness", e.from, e.to, Vertices,
                         true, UsableProcessors(), sources, 1);
        if (t.ran)
            graphToolTime[w] =
                sources > 0 ? t.wall * static_cast<double>(Vertices) / static_cast<double>(sources)
                            : t.wall;
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GraphToolWorks();
    for (const Work w : {Betweenness, Closeness})
        if (vanzoTime[w] > 0 && graphToolTime[w] > 0)
            std::printf(
                "%s: %s %.3f s, graph-tool %.3f s%s, ratio %.3f\n", EditionProgramName,
                WorkNames[w], vanzoTime[w], graphToolTime[w],
                GraphToolSources() > 0
                    ? (" (from " + std::to_string(GraphToolSources()) + " sources, scaled)").c_str()
                    : "",
                vanzoTime[w] / graphToolTime[w]);
#ifdef VANZO_HAVE_IGRAPH
    std::printf("%lld vertices, %lld lines\n", static_cast<long long>(Vertices),
                static_cast<long long>(Lines));
    for (int w = 0; w < WorkCount; ++w)
        if (vanzoTime[w] > 0 && igraphTime[w] > 0) {
            if (Sampled(w)) {
                std::printf(
                    "%s: %s %.3f s, igraph %.3f s (from %lld sources, scaled), ratio %.3f\n",
                    EditionProgramName, WorkNames[w], vanzoTime[w], igraphTime[w],
                    static_cast<long long>(IgraphSources), vanzoTime[w] / igraphTime[w]);
                continue;
            }
            std::printf("%s: %s %.3f s, igraph %.3f s, ratio %.3f, largest difference %.2e\n",
                        EditionProgramName, WorkNames[w], vanzoTime[w], igraphTime[w],
                        vanzoTime[w] / igraphTime[w], Difference(static_cast<Work>(w)));
        }
    if (Difference(Triads) > 0 && vanzoResult[Triads].size() == 16 &&
        igraphResult[Triads].size() == 16)
        for (std::size_t k = 0; k < 16; ++k)
            std::printf("triad type %zu: Vanzo %.0f, igraph %.0f\n", k + 1, vanzoResult[Triads][k],
                        igraphResult[Triads][k]);
#endif
    return 0;
}
