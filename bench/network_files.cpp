// Reading and writing network files: Vanzo's reader and writer beside
// igraph's reader and writer of the same format, on the same generated files
// of 1,000,000 vertices and 10,000,000 arcs, one plain and one with vertex
// labels and coordinates. Prints the wall and processor times and the ratios
// both ways. Each file is read twice in one process: "again" is the second
// read, in memory the first has just freed, which the host already backs, so
// it shows the reader's own cost without the first touch of fresh pages.
//
// Allowed two or more processors (taskset -c 6,7), the program generates the
// files once and runs the work in processes of its own (itself again, no
// shell), pinned to the first allowed processor and to the first two, and
// prints both: the readers' threads follow the processors a process may use.
// VANZO_BENCH_FILES_RUNS=k runs each k times, alternately, and prints the
// least / median / largest of the ratios.
//
// VANZO_BENCH_VERTICES and VANZO_BENCH_ARCS set smaller sizes for a quick run.
#include "bench_env.h"
#include "child_output.h"
#include "core/frame/session.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "platform/tempfile.h"

#include <benchmark/benchmark.h>

#if VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace vanzo;

const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000);
const std::int64_t Arcs = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);

// The files of a run that the parent process generated and removes.
const char* const FolderVariable = "VANZO_BENCH_FILES_FOLDER";
// The key of the second read in one process ends so.
const char* const AgainSuffix = " again";

struct Files {
    std::string folder, plain, labelled;
    bool own = true;
    Files() {
        if (const char* given = std::getenv(FolderVariable)) {
            folder = given;
            own = false;
        } else {
            folder = CreateTempFolder(TempFolder(), "netbench");
        }
        plain = folder + "/plain.net";
        labelled = folder + "/labelled.net";
        if (own) {
            Generate(plain, false);
            Generate(labelled, true);
        }
    }
    ~Files() {
        if (own)
            std::filesystem::remove_all(folder);
    }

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

// Runs work once and keeps its wall and processor seconds under key; gives
// the wall seconds.
template <class Work> double TimeOnce(const std::string& key, Work work) {
    const auto start = std::chrono::steady_clock::now();
    const double processor = ProcessorNow();
    work();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Seconds()[key] = s;
    ProcessorSeconds()[key] = ProcessorNow() - processor;
    return s;
}

template <class Work> void Timed(benchmark::State& state, const std::string& key, Work work) {
    for (auto _ : state)
        state.SetIterationTime(TimeOnce(key, work));
}

const std::string& Path(bool labels) {
    return labels ? TheFiles().labelled : TheFiles().plain;
}

// The read is timed twice: first as it comes, then again at once after the
// first network is gone, in the memory that read has just given back.
void VanzoRead(benchmark::State& state) {
    const bool labels = state.range(0) != 0;
    const std::string& path = Path(labels);
    const std::string key = std::string("read ") + (labels ? "labelled" : "plain") + " vanzo";
    const auto read = [&] {
        Session s;
        std::uint8_t kind = 0;
        vint n1 = 0;
        if (!ReadNetworkFile(s, path, kind, n1, NetworkFileSettings{}))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(s.CurrentNetwork);
    };
    for (auto _ : state) {
        state.SetIterationTime(TimeOnce(key, read));
        TimeOnce(key + AgainSuffix, read);
    }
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

// A ratio printed: its name and the keys of Vanzo's and igraph's times.
struct Ratio {
    std::string name, vanzo, igraph;
};

// Reading and writing each file; the second read beside the first, against
// igraph's one read.
std::vector<Ratio> Ratios() {
    std::vector<Ratio> ratios;
    for (const char* op : {"read", "write"})
        for (const char* file : {"plain", "labelled"}) {
            const std::string base = std::string(op) + " " + file;
            ratios.push_back({base, base + " vanzo", base + " igraph"});
            if (std::string(op) == "read")
                ratios.push_back(
                    {base + AgainSuffix, base + " vanzo" + AgainSuffix, base + " igraph"});
        }
    return ratios;
}

} // namespace

namespace {

// The benchmarks in this process, then their table and ratios; with
// machineLines also a "time <key> <seconds> <processor seconds>" line each.
void RunHere(int argc, char** argv, bool machineLines) {
    Register();
    benchmark::Initialize(&argc, argv);
    TheFiles();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-34s %10s %12s\n", "", "seconds", "processor s");
    for (const auto& [key, s] : Seconds())
        std::printf("%-34s %10.3f %12.3f\n", key.c_str(), s, ProcessorSeconds()[key]);
    for (const Ratio& r : Ratios()) {
        const auto v = Seconds().find(r.vanzo);
        const auto i = Seconds().find(r.igraph);
        if (v != Seconds().end() && i != Seconds().end())
            std::printf("%-20s igraph / Vanzo = %.2f, Vanzo / igraph = %.3f (processor %.3f)\n",
                        r.name.c_str(), i->second / v->second, v->second / i->second,
                        ProcessorSeconds()[r.vanzo] / ProcessorSeconds()[r.igraph]);
    }
    if (machineLines)
        for (const auto& [key, s] : Seconds())
            std::printf("time %s %.6f %.6f\n", key.c_str(), s, ProcessorSeconds()[key]);
    std::fflush(stdout);
}

// The processors this process may use, in order.
std::vector<int> AllowedProcessors() {
    std::vector<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
    return cpus;
}

// One run of this program on the first `count` of cpus, reading the files
// generated here: its times by key (wall, processor), nothing when it failed.
std::optional<std::map<std::string, std::pair<double, double>>>
RunPinned(const std::vector<int>& cpus, std::size_t count, int argc, char** argv) {
    cpu_set_t all, some;
    CPU_ZERO(&all);
    CPU_ZERO(&some);
    for (std::size_t k = 0; k < cpus.size(); ++k) {
        CPU_SET(cpus[k], &all);
        if (k < count)
            CPU_SET(cpus[k], &some);
    }
    std::vector<std::string> env{std::string(FolderVariable) + "=" + TheFiles().folder};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, FolderVariable, std::strlen(FolderVariable)) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    std::vector<char*> args{self};
    for (int k = 1; k < argc; ++k)
        args.push_back(argv[k]);
    args.push_back(nullptr);
    // The child inherits the mask of the thread that starts it.
    sched_setaffinity(0, sizeof some, &some);
    const std::optional<std::string> text = ChildOutput(self, args.data(), envp.data());
    sched_setaffinity(0, sizeof all, &all);
    if (!text)
        return std::nullopt;
    std::map<std::string, std::pair<double, double>> times;
    std::size_t at = 0;
    while ((at = text->find("\ntime ", at)) != std::string::npos) {
        at += 6;
        const std::size_t end = text->find('\n', at);
        const std::string line = text->substr(at, end - at);
        // The key holds blanks: the two numbers are the last two words.
        const std::size_t b2 = line.rfind(' ');
        const std::size_t b1 = line.rfind(' ', b2 - 1);
        times[line.substr(0, b1)] = {std::atof(line.c_str() + b1 + 1),
                                     std::atof(line.c_str() + b2 + 1)};
    }
    return times;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string LoadAverage() {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

} // namespace

int main(int argc, char** argv) {
#if VANZO_HAVE_IGRAPH
    // Labels, coordinates and values become attributes, as a program keeps them.
    igraph_set_attribute_table(&igraph_cattribute_table);
#endif
    const std::vector<int> cpus = AllowedProcessors();
    if (std::getenv(FolderVariable) != nullptr || cpus.size() < 2) {
        RunHere(argc, argv, std::getenv(FolderVariable) != nullptr);
        return 0;
    }
    const auto runs = std::max<std::int64_t>(BenchSizeFromEnv("VANZO_BENCH_FILES_RUNS", 1), 1);
    std::printf("Generating %lld vertices, %lld arcs ...\n", static_cast<long long>(Vertices),
                static_cast<long long>(Arcs));
    TheFiles();
    std::printf("load average before: %s\n", LoadAverage().c_str());
    // ratios[cores][op file] = Vanzo / igraph of each run, wall and processor.
    std::map<std::size_t, std::map<std::string, std::vector<double>>> wall, processor;
    for (std::int64_t run = 1; run <= runs; ++run)
        for (std::size_t cores : {std::size_t{1}, std::size_t{2}}) {
            const auto times = RunPinned(cpus, cores, argc, argv);
            if (!times) {
                std::printf("run %lld on %zu processor(s) failed\n", static_cast<long long>(run),
                            cores);
                continue;
            }
            std::printf("\nrun %lld, %zu processor(s) (cpu %d%s), load average %s\n",
                        static_cast<long long>(run), cores, cpus[0],
                        cores > 1 ? ("," + std::to_string(cpus[1])).c_str() : "",
                        LoadAverage().c_str());
            for (const auto& [key, t] : *times)
                std::printf("  %-32s %10.3f s %10.3f processor s\n", key.c_str(), t.first,
                            t.second);
            for (const Ratio& r : Ratios()) {
                const auto v = times->find(r.vanzo);
                const auto i = times->find(r.igraph);
                if (v == times->end() || i == times->end())
                    continue;
                wall[cores][r.name].push_back(v->second.first / i->second.first);
                processor[cores][r.name].push_back(v->second.second / i->second.second);
            }
        }
    std::printf("\nVanzo / igraph, least / median / largest of %lld run(s); load average %s\n",
                static_cast<long long>(runs), LoadAverage().c_str());
    for (std::size_t cores : {std::size_t{1}, std::size_t{2}})
        for (const auto& [base, r] : wall[cores]) {
            const auto& p = processor[cores][base];
            std::printf("%zu processor(s) %-20s wall %.3f / %.3f / %.3f   processor %.3f / %.3f / "
                        "%.3f\n",
                        cores, base.c_str(), *std::min_element(r.begin(), r.end()), Median(r),
                        *std::max_element(r.begin(), r.end()),
                        *std::min_element(p.begin(), p.end()), Median(p),
                        *std::max_element(p.begin(), p.end()));
        }
    return 0;
}
