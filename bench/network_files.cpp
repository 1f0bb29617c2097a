// Reading and writing network files: Vanzo's reader and writer beside
// igraph's reader and writer of the same format, on the same generated files
// of 1,000,000 vertices and 10,000,000 arcs, one plain and one with vertex
// labels and coordinates. Prints the wall and processor times and the ratios
// both ways.
//
// VANZO_BENCH_VERTICES and VANZO_BENCH_ARCS set smaller sizes for a quick run.
#include "bench_env.h"
#include "core/frame/session.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "platform/tempfile.h"

#include <benchmark/benchmark.h>

#if VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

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

const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000);
const std::int64_t Arcs = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);

struct Files {
    std::string folder, plain, labelled;
    Files() {
        folder = CreateTempFolder(TempFolder(), "netbench");
        plain = folder + "/plain.net";
        labelled = folder + "/labelled.net";
        Generate(plain, false);
        Generate(labelled, true);
    }
    ~Files() { std::filesystem::remove_all(folder); }

    // Random arcs (a fixed linear congruential sequence), values 1 to 9.
    static void Generate(const std::string& path, bool labels) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fprintf(f, "*Vertices %lld\r\n", static_cast<long long>(Vertices));
        if (labels)
            for (std::int64_t v = 1; v <= Vertices; ++v)
                std::fprintf(f, "%lld \"vertex %lld\" %.4f %.4f 0.5000\r\n",
                             static_cast<long long>(v), static_cast<long long>(v),
                             static_cast<double>(v % 997) / 997.0,
                             static_cast<double>(v % 991) / 991.0);
        std::fprintf(f, "*Arcs\r\n");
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
};

Files& TheFiles() {
    static Files files;
    return files;
}

std::map<std::string, double>& Seconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}
// The processor time of all the process's threads, which a loaded machine
// changes far less than the wall time.
std::map<std::string, double>& ProcessorSeconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}
double ProcessorNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Work> void Timed(benchmark::State& state, const std::string& key, Work work) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double processor = ProcessorNow();
        work();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        Seconds()[key] = s;
        ProcessorSeconds()[key] = ProcessorNow() - processor;
    }
}

const std::string& Path(bool labels) {
    return labels ? TheFiles().labelled : TheFiles().plain;
}

void VanzoRead(benchmark::State& state) {
    const bool labels = state.range(0) != 0;
    const std::string& path = Path(labels);
    Timed(state, std::string("read ") + (labels ? "labelled" : "plain") + " vanzo", [&] {
        Session s;
        std::uint8_t kind = 0;
        vint n1 = 0;
        if (!ReadNetworkFile(s, path, kind, n1, NetworkFileSettings{}))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(s.CurrentNetwork);
    });
}

void VanzoWrite(benchmark::State& state) {
    const bool labels = state.range(0) != 0;
    Session s;
    std::uint8_t kind = 0;
    vint n1 = 0;
    ReadNetworkFile(s, Path(labels), kind, n1, NetworkFileSettings{});
    const std::string out = TheFiles().folder + "/vanzo_out.net";
    Timed(state, std::string("write ") + (labels ? "labelled" : "plain") + " vanzo", [&] {
        WriteNetworkFile(s, *s.CurrentNetwork, out, FormatArcsEdges, true, NetworkFileSettings{});
    });
}

#if VANZO_HAVE_IGRAPH
void IgraphRead(benchmark::State& state) {
    const bool labels = state.range(0) != 0;
    const std::string& path = Path(labels);
    Timed(state, std::string("read ") + (labels ? "labelled" : "plain") + " igraph", [&] {
        igraph_t g;
        std::FILE* f = std::fopen(path.c_str(), "r");
        if (igraph_read_graph_pajek(&g, f) != IGRAPH_SUCCESS)
            state.SkipWithError("igraph did not read");
        std::fclose(f);
        igraph_destroy(&g);
    });
}

void IgraphWrite(benchmark::State& state) {
    const bool labels = state.range(0) != 0;
    igraph_t g;
    std::FILE* f = std::fopen(Path(labels).c_str(), "r");
    igraph_read_graph_pajek(&g, f);
    std::fclose(f);
    const std::string out = TheFiles().folder + "/igraph_out.net";
    Timed(state, std::string("write ") + (labels ? "labelled" : "plain") + " igraph", [&] {
        std::FILE* o = std::fopen(out.c_str(), "w");
        igraph_write_graph_pajek(&g, o);
        std::fclose(o);
    });
    igraph_destroy(&g);
}
#endif

// One timed run each: the work takes seconds.
void Once(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void Register() {
    for (int labels : {0, 1}) {
        benchmark::RegisterBenchmark("VanzoRead", VanzoRead)->Arg(labels)->Apply(Once);
#if VANZO_HAVE_IGRAPH
        benchmark::RegisterBenchmark("IgraphRead", IgraphRead)->Arg(labels)->Apply(Once);
#endif
        benchmark::RegisterBenchmark("VanzoWrite", VanzoWrite)->Arg(labels)->Apply(Once);
#if VANZO_HAVE_IGRAPH
        benchmark::RegisterBenchmark("IgraphWrite", IgraphWrite)->Arg(labels)->Apply(Once);
#endif
    }
}

} // namespace

int main(int argc, char** argv) {
#if VANZO_HAVE_IGRAPH
    // Labels, coordinates and values become attributes, as a program keeps them.
    igraph_set_attribute_table(&igraph_cattribute_table);
#endif
    Register();
    benchmark::Initialize(&argc, argv);
    std::printf("Generating %lld vertices, %lld arcs ...\n", static_cast<long long>(Vertices),
                static_cast<long long>(Arcs));
    TheFiles();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-28s %10s %12s\n", "", "seconds", "processor s");
    for (const auto& [key, s] : Seconds())
        std::printf("%-28s %10.3f %12.3f\n", key.c_str(), s, ProcessorSeconds()[key]);
    for (const char* op : {"read", "write"})
        for (const char* file : {"plain", "labelled"}) {
            const std::string base = std::string(op) + " " + file;
            const auto v = Seconds().find(base + " vanzo");
            const auto i = Seconds().find(base + " igraph");
            if (v != Seconds().end() && i != Seconds().end())
                std::printf("%-14s igraph / Vanzo = %.2f, Vanzo / igraph = %.3f (processor %.3f)\n",
                            base.c_str(), i->second / v->second, v->second / i->second,
                            ProcessorSeconds()[base + " vanzo"] /
                                ProcessorSeconds()[base + " igraph"]);
        }
    return 0;
}
