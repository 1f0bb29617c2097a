// Components, cores and extraction on a network of 1,000,000 vertices and
// 10,000,000 arcs (uniformly random ends), beside the same work in igraph
// on the same edge list: weak and strong components as partitions, and
// strong components in the search's closing order
// (igraph_connected_components), core numbers over all lines
// (igraph_coreness) and the subnetwork induced by every second vertex
// (igraph_induced_subgraph). Building the networks is not timed. Prints the
// best processor time of each and the ratio. Weak and strong components and
// the core numbers also run in graph-tool (graph_tool_run.h) with as many
// threads as the process may use, and their ratio is printed beside igraph's.
// Vanzo's works also run on a network of a tenth the vertices and arcs, and
// the cost a line on the full network over the cost a line on that one is
// printed: how the work grows once its tables outgrow the caches.
#include "analysis/components.h"
#include "analysis/cores.h"
#include "analysis/degrees.h"
#include "bench_env.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "graph_tool_run.h"
#include "platform/processors.h"
#include "platform/random.h"
#include "transform/network_lifecycle.h"
#include "transform/subnetworks.h"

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

const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000);
const std::int64_t Arcs = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);

struct EdgeList {
    std::vector<vint> from, to;
};

// The full network, or the one a tenth its size.
std::int64_t VerticesOf(bool tenth) {
    return tenth ? std::max<std::int64_t>(1, Vertices / 10) : Vertices;
}
std::int64_t ArcsOf(bool tenth) {
    return tenth ? Arcs / 10 : Arcs;
}

EdgeList MakeEdges(bool tenth) {
    EdgeList e;
    const std::int64_t n = VerticesOf(tenth);
    e.from.resize(static_cast<std::size_t>(ArcsOf(tenth)));
    e.to.resize(e.from.size());
    Random random(20261215);
    for (std::size_t k = 0; k < e.from.size(); ++k) {
        e.from[k] = static_cast<vint>(random.Below(static_cast<std::uint64_t>(n))) + 1;
        e.to[k] = static_cast<vint>(random.Below(static_cast<std::uint64_t>(n))) + 1;
    }
    return e;
}

const EdgeList& Edges() {
    static const EdgeList edges = MakeEdges(false);
    return edges;
}

// The processor time of all the process's threads: on a shared machine it
// varies far less than wall time, and work that Vanzo shares out to threads
// (linking the rings of an extracted network) is counted in full, so the
// figures compare the whole work of both programs.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Weak and Strong: the partitions the commands make (numbered by smallest
// vertex); StrongClosing: the building block's numbering in closing order,
// which reads the lines in the order of the vertex rings.
enum Work { Weak, Strong, StrongClosing, Cores, Extract, WorkCount };
const char* const WorkNames[] = {"weak components", "strong components",
                                 "strong components in closing order", "k-cores",
                                 "extracting half the vertices"};
double bestVanzo[WorkCount] = {1e300, 1e300, 1e300, 1e300, 1e300};
double bestVanzoTenth[WorkCount] = {1e300, 1e300, 1e300, 1e300, 1e300};
double bestIgraph[WorkCount] = {1e300, 1e300, 1e300, 1e300, 1e300};

std::unique_ptr<Session> MakeNetwork(bool tenth) {
    auto s = std::make_unique<Session>();
    const EdgeList tenthEdges = tenth ? MakeEdges(true) : EdgeList{};
    const EdgeList& e = tenth ? tenthEdges : Edges();
    NewCurrentNetwork(*s, static_cast<vint>(VerticesOf(tenth)), 0);
    for (std::size_t k = 0; k < e.from.size(); ++k)
        AddLine(*s->CurrentNetwork, e.from[k], e.to[k], 1, 1, 1.0, false);
    return s;
}

// The networks all Vanzo runs read: the full one, and the tenth.
Session& Network(bool tenth) {
    static std::unique_ptr<Session> full, small;
    std::unique_ptr<Session>& session = tenth ? small : full;
    if (!session)
        session = MakeNetwork(tenth);
    return *session;
}

template <Work W, bool Tenth = false> void VanzoWork(benchmark::State& state) {
    Session& s = Network(Tenth);
    const net1& net = *s.CurrentNetwork;
    IntArray out;
    const VertexMap half = MapVerticesWhere(net, [](vint v) { return v % 2 == 1; });
    for (auto _ : state) {
        const double start = CpuSeconds();
        net1* made = nullptr;
        if constexpr (W == Weak)
            benchmark::DoNotOptimize(ComputeComponentsPartition(net, out, WeakComponents, 1).count);
        else if constexpr (W == Strong)
            benchmark::DoNotOptimize(
                ComputeComponentsPartition(net, out, StrongComponents, 1).count);
        else if constexpr (W == StrongClosing)
            benchmark::DoNotOptimize(ComputeComponents(net, out, StrongComponents, 1).count);
        else if constexpr (W == Cores)
            benchmark::DoNotOptimize(ComputeCoreNumbers(net, out, AllMode));
        else
            ExtractByVertexMap(s, net, made, half, true);
        double& best = Tenth ? bestVanzoTenth[W] : bestVanzo[W];
        best = std::min(best, CpuSeconds() - start);
        if (made != nullptr) {
            state.PauseTiming();
            DisposeNetwork(s, made, false, true);
            s.CurrentNetwork = s.NetworkList;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(VanzoWork<Weak>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Strong>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<StrongClosing>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Cores>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Extract>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Weak, true>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Strong, true>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<StrongClosing, true>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Cores, true>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Extract, true>)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef VANZO_HAVE_IGRAPH
igraph_t& Graph() {
    static igraph_t graph;
    static const bool made = [] {
        const EdgeList& e = Edges();
        igraph_vector_int_t edges;
        igraph_vector_int_init(&edges, 2 * Arcs);
        for (std::int64_t k = 0; k < Arcs; ++k) {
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

template <Work W> void IgraphWork(benchmark::State& state) {
    igraph_t& graph = Graph();
    igraph_vector_int_t membership;
    igraph_vector_int_init(&membership, 0);
    igraph_vector_int_t sizes;
    igraph_vector_int_init(&sizes, 0);
    igraph_vector_int_t half;
    igraph_vector_int_init(&half, 0);
    for (igraph_integer_t v = 0; v < Vertices; v += 2)
        igraph_vector_int_push_back(&half, v);
    for (auto _ : state) {
        igraph_integer_t count = 0;
        igraph_t sub;
        const double start = CpuSeconds();
        if constexpr (W == Weak)
            igraph_connected_components(&graph, &membership, &sizes, &count, IGRAPH_WEAK);
        else if constexpr (W == Strong || W == StrongClosing)
            igraph_connected_components(&graph, &membership, &sizes, &count, IGRAPH_STRONG);
        else if constexpr (W == Cores)
            igraph_coreness(&graph, &membership, IGRAPH_ALL);
        else
            igraph_induced_subgraph(&graph, &sub, igraph_vss_vector(&half), IGRAPH_SUBGRAPH_AUTO);
        bestIgraph[W] = std::min(bestIgraph[W], CpuSeconds() - start);
        benchmark::DoNotOptimize(count);
        if constexpr (W == Extract) {
            state.PauseTiming();
            igraph_destroy(&sub);
            state.ResumeTiming();
        }
    }
    igraph_vector_int_destroy(&half);
    igraph_vector_int_destroy(&sizes);
    igraph_vector_int_destroy(&membership);
}
BENCHMARK(IgraphWork<Weak>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<Strong>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<StrongClosing>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<Cores>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<Extract>)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

// graph-tool's processor time for the works it has (3 runs, the least).
double bestGraphTool[WorkCount] = {1e300, 1e300, 1e300, 1e300, 1e300};

void GraphToolWorks() {
    const char* const names[WorkCount] = {"weak", "strong", nullptr, "cores", nullptr};
    const EdgeList& e = Edges();
    for (int w = 0; w < WorkCount; ++w) {
        if (names[w] == nullptr || bestVanzo[w] >= 1e300)
            continue;
        const GraphToolTimes t =
            GraphToolRun(names[w], e.from, e.to, Vertices, true, UsableProcessors(), 0, 3);
        if (t.ran)
            bestGraphTool[w] = t.processor;
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GraphToolWorks();
    for (int w = 0; w < WorkCount; ++w) {
        if (bestVanzo[w] >= 1e300)
            continue;
        std::printf("%s: %s %.3f s", EditionProgramName, WorkNames[w], bestVanzo[w]);
        if (bestIgraph[w] < 1e300)
            std::printf(", igraph %.3f s, ratio %.3f", bestIgraph[w], bestVanzo[w] / bestIgraph[w]);
        if (bestGraphTool[w] < 1e300)
            std::printf(", graph-tool %.3f s, ratio %.3f", bestGraphTool[w],
                        bestVanzo[w] / bestGraphTool[w]);
        std::printf("\n");
    }
    for (int w = 0; w < WorkCount; ++w) {
        if (bestVanzo[w] >= 1e300 || bestVanzoTenth[w] >= 1e300 || ArcsOf(true) < 1)
            continue;
        const double perLine = bestVanzo[w] / static_cast<double>(Arcs);
        const double perLineTenth = bestVanzoTenth[w] / static_cast<double>(ArcsOf(true));
        std::printf("%s: %s, cost a line on %lld lines %.3f x that on %lld lines\n",
                    EditionProgramName, WorkNames[w], static_cast<long long>(Arcs),
                    perLine / perLineTenth, static_cast<long long>(ArcsOf(true)));
    }
    return 0;
}
