// Citation networks and cohesion on a citation-like acyclic network of
// 1,000,000 vertices and 10,000,000 arcs (each arc from an older vertex to a
// newer one, mostly to recent ones): reading the network file, the SPC,
// SPLC and SPNP traversal weights and the forward local main path, each
// against the time of reading; line islands (on the SPC weights) and the
// generalized cores of the degree and sum kinds against igraph_coreness on
// the same arcs. Prints the best processor time of each and the ratios.
#include "analysis/generalized_cores.h"
#include "analysis/islands.h"
#include "analysis/main_paths.h"
#include "analysis/traversal_weights.h"
#include "bench_env.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "networkfiles/network_file_reader.h"
#include "platform/tempfile.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"

#include <benchmark/benchmark.h>

#ifdef VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vanzo;

// The generated arcs reach the timed calls by two routes: TheFile() writes them to a temporary
// network file, which Network() reads back into a shared session, and IgraphCoreness copies them
// straight into an igraph graph. Each instance of VanzoWork times one work and keeps its smallest
// processor time in best; IgraphCoreness does the same in bestCoreness, and main prints ratios
// from these once the benchmarks have run. A work that changes the session's current network must
// put it back, because later works start from it.
const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000);
const std::int64_t Arcs = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);

// The clock adds up the time of the process's threads, so four threads busy for one second count
// as about four seconds.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct EdgeList {
    std::vector<vint> from, to;
};

// Arc k ends at a uniformly chosen vertex w > 1 and starts at an older
// vertex, within 1,000 of w nine times in ten and anywhere before it else.
const EdgeList& Edges() {
    static const EdgeList edges = [] {
        EdgeList e;
        std::uint64_t x = 20261215;
        auto next = [&x] {
            // Unsigned overflow serves as the generator's modulus, 2^64. The low bits of such a
            // generator repeat after short periods, so the shift drops 33 of them and leaves 31.
            x = x * 6364136223846793005ULL + 1442695040888963407ULL;
            return x >> 33;
        };
        for (std::int64_t k = 0; k < Arcs; ++k) {
            // w runs from 2 to Vertices, so it has at least one older vertex. Vertices must be at
            // least 2, or the remainder divides by zero.
            const auto w = static_cast<vint>(2 + next() % static_cast<std::uint64_t>(Vertices - 1));
            const auto span = static_cast<std::uint64_t>(w - 1);
            const std::uint64_t back =
                next() % 10 == 0 ? span : std::min<std::uint64_t>(span, 1000);
            // With w = 5000 the start is 4000 to 4999 when back is 1000, and 1 to 4999 when back
            // is the whole span. The start is below w in both cases, so the arcs form no cycle.
            // Repeated arcs are kept.
            e.from.push_back(w - 1 - static_cast<vint>(next() % back));
            e.to.push_back(w);
        }
        return e;
    }();
    return edges;
}

// Owns its temporary folder from construction to destruction. TheFile() holds the instance as a
// static, so the folder lasts through the benchmarks and goes at normal program exit.
struct File {
    std::string folder, path;
    File() {
        folder = CreateTempFolder(TempFolder(), "citbench");
        path = folder + "/citations.net";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fprintf(f, "*Vertices %lld\r\n*Arcs\r\n", static_cast<long long>(Vertices));
        const EdgeList& e = Edges();
        for (std::size_t k = 0; k < e.from.size(); ++k)
            std::fprintf(f, "%lld %lld 1\r\n", static_cast<long long>(e.from[k]),
                         static_cast<long long>(e.to[k]));
        std::fclose(f);
    }
    ~File() { std::filesystem::remove_all(folder); }
};

const File& TheFile() {
    static File file;
    return file;
}

// The order carries meaning: main sets Spc to LocalMainPath against reading and Islands onward
// against igraph_coreness, and the values index WorkNames and best.
enum Work { Read, Spc, Splc, Spnp, LocalMainPath, Islands, DegreeCores, SumCores, WorkCount };
const char* const WorkNames[] = {"reading the network",
                                 "SPC weights",
                                 "SPLC weights",
                                 "SPNP weights",
                                 "forward local main path",
                                 "line islands",
                                 "generalized cores (all degree)",
                                 "generalized cores (all sum)"};
// 1e300 marks a work that has not run, for instance one left out by a benchmark filter. A new work
// needs its own entry here: a missing one would start at 0, and no time could be smaller.
double best[WorkCount] = {1e300, 1e300, 1e300, 1e300, 1e300, 1e300, 1e300, 1e300};
double bestCoreness = 1e300;

Session& Network() {
    static std::unique_ptr<Session> session = [] {
        auto s = std::make_unique<Session>();
        std::uint8_t kind = 0;
        vint n1 = 0;
        ReadNetworkFile(*s, TheFile().path, kind, n1, NetworkFileSettings{});
        // The line values become SPC weights: the main path and islands work on them.
        const SearchPathCounts c = ComputeSearchPathCounts(*s->CurrentNetwork, SearchPathCount);
        ForEachLine(*s->CurrentNetwork, [&](lines& line) {
            vint u = 0;
            vint w = 0;
            LineEnds(*s->CurrentNetwork, &line, u, w);
            line.val = RawCitationWeight(c, NormalizeByFlow, u, w);
        });
        return s;
    }();
    return *session;
}

// The weights as the command makes them: counts, then each arc's weight
// written into its line value.
void Weights(net1& net, int method) {
    const SearchPathCounts c = ComputeSearchPathCounts(net, method);
    RealArray vertex(c.in.size());
    for (vint v = 1; v <= net.dimen; ++v)
        vertex[static_cast<std::size_t>(v)] = RawCitationWeight(c, NormalizeByFlow, v, v);
    double largest = 0;
    // Each arc's weight goes into one running maximum; this loop changes no line value.
    ForEachLine(net, [&](lines& line) {
        vint u = 0;
        vint w = 0;
        LineEnds(net, &line, u, w);
        largest = std::max(largest, RawCitationWeight(c, NormalizeByFlow, u, w));
    });
    // Makes the result count as used, so the optimizer can't drop the pass that computes it.
    benchmark::DoNotOptimize(largest);
}

template <Work W> void VanzoWork(benchmark::State& state) {
    if constexpr (W == Read) {
        for (auto _ : state) {
            Session s;
            std::uint8_t kind = 0;
            vint n1 = 0;
            const double start = CpuSeconds();
            // The first call of TheFile() generates and writes the file inside the timed stretch.
            // Keeping the smaller of the two iterations' times leaves that out, so this benchmark
            // needs at least two.
            ReadNetworkFile(s, TheFile().path, kind, n1, NetworkFileSettings{});
            best[W] = std::min(best[W], CpuSeconds() - start);
        }
        return;
    }
    Session& s = Network();
    net1* input = s.CurrentNetwork;
    // A copy takes the weights, so the input keeps its SPC values.
    net1* scratch = input;
    EnlargeNetwork(s, scratch, 0, true);
    for (auto _ : state) {
        RealArray p;
        const double start = CpuSeconds();
        if constexpr (W == Spc || W == Splc || W == Spnp)
            Weights(*scratch, W == Spc    ? SearchPathCount
                              : W == Splc ? SearchPathLinkCount
                                          : SearchPathNodePair);
        else if constexpr (W == LocalMainPath) {
            // The search takes its input from the session and leaves its result there as the
            // current network, hence the reset before each call.
            s.CurrentNetwork = input;
            FindLocalMainPath(s, true, 0, false);
        } else if constexpr (W == Islands)
            benchmark::DoNotOptimize(
                ComputeLineIslands(*input, IslandOptions{1, 1000, false, {}}).count);
        else
            ComputeGeneralizedCoreNumbers(*input, W == DegreeCores ? 3 : 7, p);
        best[W] = std::min(best[W], CpuSeconds() - start);
        if constexpr (W == LocalMainPath) {
            // Throws away the path just found and makes the input current again. best[W] is
            // already set by now; the pause keeps this work out of the benchmark library's own
            // figures.
            state.PauseTiming();
            DisposeNetwork(s, s.CurrentNetwork, false, true);
            s.CurrentNetwork = input;
            state.ResumeTiming();
        }
    }
    DisposeNetwork(s, scratch, false, true);
    // The session outlives this function and serves the next work, which takes its input from the
    // current network.
    s.CurrentNetwork = input;
}
BENCHMARK(VanzoWork<Read>)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(VanzoWork<Spc>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Splc>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Spnp>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<LocalMainPath>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<Islands>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<DegreeCores>)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(VanzoWork<SumCores>)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef VANZO_HAVE_IGRAPH
void IgraphCoreness(benchmark::State& state) {
    const EdgeList& e = Edges();
    igraph_vector_int_t edges;
    igraph_vector_int_init(&edges, 2 * Arcs);
    // Ends lie in pairs, arc k at 2k and 2k + 1, and igraph numbers vertices from 0: an arc from
    // 4000 to 5000 becomes 3999, 4999.
    for (std::int64_t k = 0; k < Arcs; ++k) {
        VECTOR(edges)[2 * k] = e.from[static_cast<std::size_t>(k)] - 1;
        VECTOR(edges)[2 * k + 1] = e.to[static_cast<std::size_t>(k)] - 1;
    }
    igraph_t graph;
    igraph_create(&graph, &edges, Vertices, IGRAPH_DIRECTED);
    igraph_vector_int_destroy(&edges);
    igraph_vector_int_t core;
    igraph_vector_int_init(&core, 0);
    for (auto _ : state) {
        const double start = CpuSeconds();
        igraph_coreness(&graph, &core, IGRAPH_ALL);
        bestCoreness = std::min(bestCoreness, CpuSeconds() - start);
    }
    igraph_vector_int_destroy(&core);
    igraph_destroy(&graph);
}
BENCHMARK(IgraphCoreness)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A ratio below 1 means faster than reading: 2 s against 4 s prints 0.500.
    for (int w = Spc; w <= LocalMainPath; ++w)
        if (best[w] < 1e300 && best[Read] < 1e300)
            std::printf("%s: %s %.3f s, reading %.3f s, ratio %.3f\n", EditionProgramName,
                        WorkNames[w], best[w], best[Read], best[w] / best[Read]);
    // Without igraph, bestCoreness stays at 1e300 and these lines are left out.
    for (int w = Islands; w < WorkCount; ++w)
        if (best[w] < 1e300 && bestCoreness < 1e300)
            std::printf("%s: %s %.3f s, igraph_coreness %.3f s, ratio %.3f\n", EditionProgramName,
                        WorkNames[w], best[w], bestCoreness, best[w] / bestCoreness);
    return 0;
}
