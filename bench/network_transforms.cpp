// Transforming a network of 1,000,000 vertices and 10,000,000 arcs in place,
// beside the same work in igraph on the same edge list: transposing
// (igraph_reverse_edges), arcs to edges (igraph_to_undirected, each arc its
// own edge) and removing multiple lines (igraph_simplify, multiple lines
// only, Vanzo summing their values). For the same work igraph sums them too:
// the line values are its edge attribute "weight", combined by the sum
// (igraph's attribute handler is on for that run only); the figure of
// igraph_simplify without attributes is printed beside it. Only the
// transformation is timed; building the network and setting the weights
// are not. Sorting lines:
// the ring of all lines by value, and in igraph the edge ids sorted by their
// values (igraph_vector_qsort_ind) and the graph made again in that order. Prints the best
// time of each and the ratio.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/random.h"
#include "transform/edges_and_arcs.h"
#include "transform/line_order.h"
#include "transform/multiple_lines.h"
#include "transform/transpose.h"

#include <benchmark/benchmark.h>

#ifdef VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vanzo;

constexpr vint Vertices = 1000000;
constexpr std::int64_t Lines = 10000000;

struct EdgeList {
    std::vector<vint> from, to;
};

// Each vertex sends its arcs to 8 vertices near it, so about half of the
// arcs have parallel arcs to merge.
const EdgeList& Edges() {
    static const EdgeList edges = [] {
        EdgeList e;
        e.from.resize(Lines);
        e.to.resize(Lines);
        Random random(20261215);
        for (std::int64_t k = 0; k < Lines; ++k) {
            const vint v = static_cast<vint>(random.Below(Vertices));
            e.from[k] = v + 1;
            e.to[k] = (v + static_cast<vint>(random.Below(8)) * 997) % Vertices + 1;
        }
        return e;
    }();
    return edges;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// SimplifyPlain is igraph's side only: its Vanzo figure is Simplify's.
// Transpose times the transformation that igraph_reverse_edges does (both
// take constant time); TransposeCommand is the whole Network > Transpose
// command beside the same igraph figure, with its title and log line.
enum Work { Transpose, ArcsToEdges, Simplify, Sort, SimplifyPlain, TransposeCommand, WorkCount };
const char* const WorkNames[] = {"transpose",
                                 "arcs to edges",
                                 "removing multiple lines (values summed on both sides)",
                                 "sorting lines",
                                 "removing multiple lines (igraph without values)",
                                 "transpose (the whole command)"};
double bestVanzo[WorkCount] = {1e300, 1e300, 1e300, 1e300, 1e300, 1e300};
double bestIgraph[WorkCount] = {1e300, 1e300, 1e300, 1e300, 1e300, 1e300};

// The line values: the same for both programs.
double ValueOf(std::int64_t k) {
    return static_cast<double>((k * 7919) % 1000);
}

template <Work W> void VanzoWork(benchmark::State& state) {
    const EdgeList& e = Edges();
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        Session& s = *session;
        NewCurrentNetwork(s, Vertices, 0);
        for (std::int64_t k = 0; k < Lines; ++k)
            AddLine(*s.CurrentNetwork, e.from[k], e.to[k], 1, 1, ValueOf(k), false);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if constexpr (W == Transpose)
            TransposeArcs(*s.CurrentNetwork);
        else if constexpr (W == TransposeCommand)
            TransposeNetwork(s, s.CurrentNetwork, false);
        else if constexpr (W == ArcsToEdges)
            TransformArcsToEdges(s, s.CurrentNetwork, false);
        else if constexpr (W == Simplify)
            SimplifyLines(s, *s.CurrentNetwork, false, SumValues);
        else
            SortLinesByValue(s, false, 1);
        bestVanzo[W] = std::min(bestVanzo[W], Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(VanzoWork<Transpose>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<TransposeCommand>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<ArcsToEdges>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Simplify>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Sort>)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef VANZO_HAVE_IGRAPH
// The graph made again with its edges in the order of their values.
void SortEdgesByValue(igraph_t& graph, const igraph_vector_t& values) {
    igraph_vector_int_t order;
    igraph_vector_int_init(&order, 0);
    igraph_vector_qsort_ind(&values, &order, IGRAPH_ASCENDING);
    igraph_vector_int_t edges;
    igraph_vector_int_init(&edges, 0);
    igraph_get_edgelist(&graph, &edges, false);
    igraph_vector_int_t sorted;
    const igraph_integer_t m = igraph_vector_int_size(&order);
    igraph_vector_int_init(&sorted, 2 * m);
    for (igraph_integer_t k = 0; k < m; ++k) {
        VECTOR(sorted)[2 * k] = VECTOR(edges)[2 * VECTOR(order)[k]];
        VECTOR(sorted)[2 * k + 1] = VECTOR(edges)[2 * VECTOR(order)[k] + 1];
    }
    const igraph_integer_t n = igraph_vcount(&graph);
    igraph_destroy(&graph);
    igraph_create(&graph, &sorted, n, IGRAPH_DIRECTED);
    igraph_vector_int_destroy(&sorted);
    igraph_vector_int_destroy(&edges);
    igraph_vector_int_destroy(&order);
}

template <Work W> void IgraphWork(benchmark::State& state) {
    const EdgeList& e = Edges();
    igraph_vector_int_t edges;
    igraph_vector_int_init(&edges, 2 * Lines);
    for (std::int64_t k = 0; k < Lines; ++k) {
        VECTOR(edges)[2 * k] = e.from[k] - 1;
        VECTOR(edges)[2 * k + 1] = e.to[k] - 1;
    }
    igraph_vector_t values;
    igraph_vector_init(&values, Lines);
    for (std::int64_t k = 0; k < Lines; ++k)
        VECTOR(values)[k] = ValueOf(k);
    // The weights are summed by igraph's attribute handler.
    igraph_attribute_combination_t sum;
    igraph_attribute_combination(&sum, "weight", IGRAPH_ATTRIBUTE_COMBINE_SUM,
                                 IGRAPH_NO_MORE_ATTRIBUTES);
    if constexpr (W == Simplify)
        igraph_set_attribute_table(&igraph_cattribute_table);
    for (auto _ : state) {
        state.PauseTiming();
        igraph_t graph;
        igraph_create(&graph, &edges, Vertices, IGRAPH_DIRECTED);
        if constexpr (W == Simplify)
            igraph_cattribute_EAN_setv(&graph, "weight", &values);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if constexpr (W == Transpose)
            igraph_reverse_edges(&graph, igraph_ess_all(IGRAPH_EDGEORDER_ID));
        else if constexpr (W == ArcsToEdges)
            igraph_to_undirected(&graph, IGRAPH_TO_UNDIRECTED_EACH, nullptr);
        else if constexpr (W == Simplify)
            igraph_simplify(&graph, true, false, &sum);
        else if constexpr (W == SimplifyPlain)
            igraph_simplify(&graph, true, false, nullptr);
        else
            SortEdgesByValue(graph, values);
        bestIgraph[W] = std::min(bestIgraph[W], Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        igraph_destroy(&graph);
        state.ResumeTiming();
    }
    if constexpr (W == Simplify)
        igraph_set_attribute_table(nullptr);
    igraph_attribute_combination_destroy(&sum);
    igraph_vector_destroy(&values);
    igraph_vector_int_destroy(&edges);
}
BENCHMARK(IgraphWork<Transpose>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<ArcsToEdges>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<Simplify>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<Sort>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IgraphWork<SimplifyPlain>)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANZO_HAVE_IGRAPH
    bestVanzo[SimplifyPlain] = bestVanzo[Simplify];
    bestIgraph[TransposeCommand] = bestIgraph[Transpose];
    for (int w = 0; w < WorkCount; ++w)
        if (bestVanzo[w] < 1e300 && bestIgraph[w] < 1e300) {
            // Microseconds show only with more places.
            const int places = bestIgraph[w] < 0.01 ? 6 : 3;
            std::printf("%s: %s %.*f s, igraph %.*f s, ratio %.3f\n", EditionProgramName,
                        WorkNames[w], places, bestVanzo[w], places, bestIgraph[w],
                        bestVanzo[w] / bestIgraph[w]);
        }
#endif
    return 0;
}
