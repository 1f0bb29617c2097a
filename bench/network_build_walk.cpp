// Building a network of 1,000,000 vertices and 10,000,000 lines with AddLine
// and walking every vertex ring once, beside the same work in igraph
// (igraph_create and igraph_incident over all vertices) on the same edge
// list. Prints the time ratio and the memory per line and per vertex taken
// from the process's peak resident set.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/memstatus.h"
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

constexpr vint Vertices = 1000000;
constexpr std::int64_t Lines = 10000000;

// Two parallel arrays: line k goes from from[k] to to[k], both numbered from 1 to Vertices.
struct EdgeList {
    std::vector<vint> from, to;
};

// The list is made at the first call and shared by all later ones. PrintMemoryFigures makes that
// first call, so drawing the numbers falls into no timed loop, and both libraries get the same
// lines.
const EdgeList& Edges() {
    static const EdgeList edges = [] {
        EdgeList e;
        e.from.resize(Lines);
        e.to.resize(Lines);
        Random random(20261215);
        for (std::int64_t k = 0; k < Lines; ++k) {
            // The two ends are drawn independently, so loops and multiple lines can occur. Adding
            // 1 turns a draw of 0 into vertex 1.
            e.from[k] = static_cast<vint>(random.Below(Vertices)) + 1;
            e.to[k] = static_cast<vint>(random.Below(Vertices)) + 1;
        }
        return e;
    }();
    return edges;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Both start at a value no run reaches; main takes it as a sign that the benchmark was left out.
double bestVanzo = 1e300;
double bestIgraph = 1e300;

void BuildAndWalkVanzo(benchmark::State& state) {
    const EdgeList& e = Edges();
    for (auto _ : state) {
        // The clock starts before the session is made, so setting it up counts as part of the
        // work.
        const auto start = std::chrono::steady_clock::now();
        auto session = std::make_unique<Session>();
        Session& s = *session;
        net1* net = nullptr;
        NewNetwork(s, net, Vertices, 0);
        for (std::int64_t k = 0; k < Lines; ++k)
            AddLine(*net, e.from[k], e.to[k], 1, 1, 1.0, false);
        std::int64_t sum = 0;
        // Adding up the vertex at the other end forces every visited line record to be read, and
        // DoNotOptimize keeps the compiler from dropping the sum and the walk with it.
        WalkAllRings(*net, 2, [&](vint v, const lines* l) { sum += OtherEnd(l, v); });
        benchmark::DoNotOptimize(sum);
        bestVanzo = std::min(bestVanzo, Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming(); // freeing the network is not part of the work
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildAndWalkVanzo)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with one ring at a time through FirstIncidentLine and
// NextIncidentLine: every step waits for the memory of the line before.
void BuildAndWalkVanzoOneRingAtATime(benchmark::State& state) {
    const EdgeList& e = Edges();
    for (auto _ : state) {
        auto session = std::make_unique<Session>();
        net1* net = nullptr;
        NewNetwork(*session, net, Vertices, 0);
        for (std::int64_t k = 0; k < Lines; ++k)
            AddLine(*net, e.from[k], e.to[k], 1, 1, 1.0, false);
        std::int64_t sum = 0;
        for (vint v = 1; v <= Vertices; ++v) {
            // entry stays at the start of the ring while l moves on; NextIncidentLine is given
            // both, and a null result ends the ring.
            linesp entry = net->vl[v];
            for (linesp l = FirstIncidentLine(entry, v, AnyDirection); l != nullptr;
                 l = NextIncidentLine(entry, l, v, AnyDirection))
                sum += OtherEnd(l, v);
        }
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
// A single iteration without a best time: this variant shows up in the benchmark's own table but
// not in the ratio main prints.
BENCHMARK(BuildAndWalkVanzoOneRingAtATime)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef VANZO_HAVE_IGRAPH
void BuildAndWalkIgraph(benchmark::State& state) {
    const EdgeList& e = Edges();
    igraph_vector_int_t edges;
    igraph_vector_int_init(&edges, 2 * Lines);
    for (std::int64_t k = 0; k < Lines; ++k) {
        VECTOR(edges)[2 * k] = e.from[k] - 1;
        VECTOR(edges)[2 * k + 1] = e.to[k] - 1;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        igraph_t graph;
        igraph_create(&graph, &edges, Vertices, IGRAPH_DIRECTED);
        igraph_vector_int_t eids;
        // One vector serves all vertices: igraph_incident replaces its contents with the edge ids
        // of the next vertex.
        igraph_vector_int_init(&eids, 0);
        std::int64_t sum = 0;
        for (igraph_integer_t v = 0; v < Vertices; ++v) {
            // The graph is directed, so IGRAPH_ALL is needed to get incoming as well as outgoing
            // edges.
            igraph_incident(&graph, &eids, v, IGRAPH_ALL);
            const igraph_integer_t d = igraph_vector_int_size(&eids);
            for (igraph_integer_t k = 0; k < d; ++k)
                sum += IGRAPH_OTHER(&graph, VECTOR(eids)[k], v);
        }
        benchmark::DoNotOptimize(sum);
        // Freed before the clock is read and so part of igraph's time, while destroying the graph
        // is not.
        igraph_vector_int_destroy(&eids);
        bestIgraph = std::min(bestIgraph, Seconds(std::chrono::steady_clock::now() - start));
        state.PauseTiming();
        igraph_destroy(&graph);
        state.ResumeTiming();
    }
    igraph_vector_int_destroy(&edges);
}
BENCHMARK(BuildAndWalkIgraph)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

// Peak-memory figures, measured before any benchmark runs so that nothing
// else has raised the peak: the edge list first, then the vertices, then the lines.
void PrintMemoryFigures() {
    // Called only to have the list in memory before the first reading; otherwise its size would be
    // counted with the vertices.
    Edges();
    Session s;
    // The peak never falls, so each difference between two readings is the growth caused by the
    // step between them: 400,000,000 bytes more after 10,000,000 lines would print as 40.000 bytes
    // per line.
    const std::int64_t before = PeakResidentBytes();
    net1* net = nullptr;
    NewNetwork(s, net, Vertices, 0);
    // Memory that is reserved but not yet written need not be resident, so without this write part
    // of the vertex arrays could be counted with the lines. No line exists yet, so setting the
    // entries to null loses nothing.
    std::fill(net->vl.begin(), net->vl.end(), nullptr); // touch the vertex arrays
    SetDefaultVertexData(*net, std::string());
    const std::int64_t withVertices = PeakResidentBytes();
    const EdgeList& e = Edges();
    for (std::int64_t k = 0; k < Lines; ++k)
        AddLine(*net, e.from[k], e.to[k], 1, 1, 1.0, false);
    const std::int64_t withLines = PeakResidentBytes();
    std::printf("%s: line record %zu bytes; arena %.2f bytes per line\n", EditionProgramName,
                LineRecordSize(),
                static_cast<double>(net->arena.BytesReserved()) / static_cast<double>(Lines));
    std::printf("%s: peak memory %.3f bytes per line, %.2f bytes per vertex%s\n",
                EditionProgramName,
                static_cast<double>(withLines - withVertices) / static_cast<double>(Lines),
                static_cast<double>(withVertices - before) / static_cast<double>(Vertices),
                FullVertexData ? " (with default vertex records)" : "");
}

} // namespace

int main(int argc, char** argv) {
    // Has to stay ahead of the benchmarks: their networks would raise the peak, and the growth
    // measured here would then come out too small or 0.
    PrintMemoryFigures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef VANZO_HAVE_IGRAPH
    // Both times are the best of their iterations, and a ratio below 1 means that Vanzo was
    // faster.
    if (bestVanzo < 1e300 && bestIgraph < 1e300)
        std::printf("%s: build and walk %.3f s, igraph %.3f s, ratio %.3f\n", EditionProgramName,
                    bestVanzo, bestIgraph, bestVanzo / bestIgraph);
#endif
    return 0;
}
