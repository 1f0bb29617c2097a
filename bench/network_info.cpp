// Info > Network on a network of 2,000,000 vertices and 8,000,000 arcs read
// from a generated file: reading the file, the counting pass of
// ComputeNetworkInfo, the same with the 5 highest lines listed, the whole
// command with its Report, and the former count (every vertex's ring walked)
// beside it. With igraph, the same counts (loops, multiple arcs, density) on
// the same arcs. Prints the wall and the processor times and their ratios.
//
// VANZO_BENCH_VERTICES and VANZO_BENCH_ARCS set smaller sizes for a quick run.
#include "analysis/network_info.h"
#include "bench_env.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/report/report_window.h"
#include "networkfiles/network_file_reader.h"
#include "platform/tempfile.h"

#include <benchmark/benchmark.h>

#if VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace vanzo;

// The processor time of all the process's threads: on a loaded machine it
// varies far less than wall time.
double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 2000000);
const std::int64_t Arcs = BenchSizeFromEnv("VANZO_BENCH_ARCS", 8000000);

// The generated file, and the network read from it once for the counts.
struct Input {
    std::string folder, path;
    Session s;
    double readSeconds = 0;
    double readProcessor = 0;

    Input() {
        folder = CreateTempFolder(TempFolder(), "netinfobench");
        path = folder + "/arcs.net";
        Generate();
        const auto start = std::chrono::steady_clock::now();
        const double processor = ProcessorSeconds();
        std::uint8_t kind = 0;
        vint n1 = 0;
        if (!ReadNetworkFile(s, path, kind, n1, NetworkFileSettings{}))
            std::fprintf(stderr, "the network was not read\n");
        readSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        readProcessor = ProcessorSeconds() - processor;
    }
    ~Input() { std::filesystem::remove_all(folder); }

    // Random arcs (a fixed linear congruential sequence), values 1 to 9.
    void Generate() const {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fprintf(f, "*Vertices %lld\r\n*Arcs\r\n", static_cast<long long>(Vertices));
        std::uint64_t x = 12345;
        auto next = [&x] {
            x = x * 6364136223846793005ULL + 1442695040888963407ULL;
            return x >> 33;
        };
        for (std::int64_t k = 0; k < Arcs; ++k) {
            const auto a = static_cast<long long>(next() % Vertices + 1);
            const auto b = static_cast<long long>(next() % Vertices + 1);
            std::fprintf(f, "%lld %lld %d\r\n", a, b, static_cast<int>(next() % 9 + 1));
        }
        std::fclose(f);
    }
    const net1& Net() const { return *s.CurrentNetwork; }
};

Input& TheInput() {
    static Input input;
    return input;
}

std::map<std::string, double>& Best() {
    static std::map<std::string, double> best;
    return best;
}
std::map<std::string, double>& BestProcessor() {
    static std::map<std::string, double> best;
    return best;
}

template <class Work> void Timed(benchmark::State& state, const std::string& key, Work work) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double processor = ProcessorSeconds();
        work();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double p = ProcessorSeconds() - processor;
        state.SetIterationTime(s);
        auto [it, added] = Best().try_emplace(key, s);
        it->second = std::min(it->second, s);
        auto [pt, padded] = BestProcessor().try_emplace(key, p);
        pt->second = std::min(pt->second, p);
    }
}

void CountPass(benchmark::State& state) {
    Timed(state, "count pass", [] {
        const NetworkInfo info = ComputeNetworkInfo(TheInput().Net(), {0, 1, {}});
        benchmark::DoNotOptimize(info.counts.multipleArcs);
    });
}

void CountAndListFive(benchmark::State& state) {
    Timed(state, "count + 5 highest", [] {
        const NetworkInfo info = ComputeNetworkInfo(TheInput().Net(), {5, 1, {}});
        benchmark::DoNotOptimize(info.listed.data());
    });
}

// The whole command as the menu runs it, with its Report window and log.
void WholeCommand(benchmark::State& state) {
    Session& s = TheInput().s;
    TForm4 report{s};
    s.Report = &report;
    InstallFrameHooks(s);
    Timed(state, "command + 5 highest", [&] { NetworkInfoCommand(s, 5, 1); });
    s.Report = nullptr;
}

// The count as it was done before: every vertex's ring walked one line at a
// time, a repeat found when the other end was last reached from the vertex.
void FormerRingWalks(benchmark::State& state) {
    const net1& net = TheInput().Net();
    Timed(state, "former ring walks", [&] {
        std::vector<vint> byEdge(static_cast<std::size_t>(net.dimen) + 1, 0);
        std::vector<vint> byArc(static_cast<std::size_t>(net.dimen) + 1, 0);
        double arcs = 0, multiple = 0;
        const LineFilter leaving = RingFilter(net, 1);
        for (vint v = 1; v <= net.dimen; ++v) {
            const linesp entry = net.vl[static_cast<std::size_t>(v)];
            for (linesp l = FirstIncidentLine(entry, v, leaving); l != nullptr;
                 l = NextIncidentLine(entry, l, v, leaving)) {
                const vint w = OtherEnd(l, v);
                std::vector<vint>& by = l->edge ? byEdge : byArc;
                arcs += 1;
                multiple += by[static_cast<std::size_t>(w)] == v ? 1 : 0;
                by[static_cast<std::size_t>(w)] = v;
            }
        }
        benchmark::DoNotOptimize(arcs + multiple);
    });
}

#if VANZO_HAVE_IGRAPH
// The same arcs in igraph, made once; timed: loops, multiple arcs, density.
void IgraphCounts(benchmark::State& state) {
    const net1& net = TheInput().Net();
    igraph_vector_int_t edges;
    igraph_vector_int_init(&edges, 0);
    igraph_vector_int_reserve(&edges, 2 * Arcs);
    const lines* line = net.l->nextl;
    do {
        vint from = 0;
        vint to = 0;
        LineEnds(net, line, from, to);
        igraph_vector_int_push_back(&edges, from - 1);
        igraph_vector_int_push_back(&edges, to - 1);
        line = line->nextl;
    } while (line != net.l->nextl);
    igraph_t g;
    igraph_create(&g, &edges, net.dimen, IGRAPH_DIRECTED);
    igraph_vector_int_destroy(&edges);
    Timed(state, "igraph counts", [&] {
        igraph_vector_bool_t flags;
        igraph_vector_bool_init(&flags, 0);
        igraph_is_loop(&g, &flags, igraph_ess_all(IGRAPH_EDGEORDER_ID));
        const igraph_integer_t loops = igraph_vector_bool_sum(&flags);
        igraph_is_multiple(&g, &flags, igraph_ess_all(IGRAPH_EDGEORDER_ID));
        const igraph_integer_t multiple = igraph_vector_bool_sum(&flags);
        igraph_real_t density = 0;
        igraph_density(&g, &density, true);
        igraph_vector_bool_destroy(&flags);
        benchmark::DoNotOptimize(loops + multiple + density);
    });
    igraph_destroy(&g);
}
#endif

void Three(benchmark::internal::Benchmark* b) {
    b->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("CountPass", CountPass)->Apply(Three);
    benchmark::RegisterBenchmark("CountAndListFive", CountAndListFive)->Apply(Three);
    benchmark::RegisterBenchmark("WholeCommand", WholeCommand)->Apply(Three);
    benchmark::RegisterBenchmark("FormerRingWalks", FormerRingWalks)->Apply(Three);
#if VANZO_HAVE_IGRAPH
    benchmark::RegisterBenchmark("IgraphCounts", IgraphCounts)->Apply(Three);
#endif
    benchmark::Initialize(&argc, argv);
    std::printf("Generating and reading %lld vertices, %lld arcs ...\n",
                static_cast<long long>(Vertices), static_cast<long long>(Arcs));
    const double read = TheInput().readSeconds;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double readProcessor = TheInput().readProcessor;
    std::printf("\n%-24s %10s %14s %12s %14s\n", "(best of 3)", "seconds", "/ read time",
                "processor s", "/ read's");
    std::printf("%-24s %10.3f %14.3f %12.3f %14.3f\n", "read the file", read, 1.0, readProcessor,
                1.0);
    for (const auto& [key, s] : Best()) {
        const double p = BestProcessor()[key];
        std::printf("%-24s %10.3f %14.3f %12.3f %14.3f\n", key.c_str(), s, s / read, p,
                    p / readProcessor);
    }
    const auto count = Best().find("count pass");
    const auto igraph = Best().find("igraph counts");
    if (count != Best().end() && igraph != Best().end())
        std::printf("count pass: igraph / Vanzo = %.2f\n", igraph->second / count->second);
    return 0;
}
