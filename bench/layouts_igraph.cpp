// The Draw window's layouts beside igraph's on the same networks (random
// connected networks: a random tree plus as many random lines again):
// Kamada-Kawai on 1,000 vertices (igraph_layout_kamada_kawai) and
// Fruchterman-Reingold on 10,000 vertices (igraph_layout_fruchterman_reingold),
// each with its stress, the spread of layout distance over graph distance
// (0 is a layout whose distances are the graph distances up to one scale);
// and Pivot MDS with 100 pivots on 100,000 vertices beside reading that
// network from a file, VANZO_BENCH_MDS_RUNS times (3 unless told), each run
// a process of its own (a read into memory that an earlier layout gave back
// takes a fraction of a fresh process's read: here a fresh page costs a page
// fault at its first write). Prints wall and processor seconds, for Pivot MDS
// the least / median / largest of the runs and its share of the reading
// time. Sizes: VANZO_BENCH_KK, VANZO_BENCH_FR, VANZO_BENCH_MDS (vertices; 0
// leaves that part out).
#include "bench_env.h"
#include "child_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "draw/draw_window.h"
#include "layout/energy_layouts.h"
#include "layout/layout_graph.h"
#include "layout/pivot_mds.h"
#include "networkfiles/network_file_reader.h"
#include "platform/processors.h"
#include "platform/random.h"
#include "platform/tempfile.h"

#ifdef VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using namespace vanzo;

using Edges = std::vector<std::pair<vint, vint>>;

Edges ConnectedRandom(vint n, std::uint64_t seed) {
    Random r(seed);
    Edges e;
    for (vint v = 2; v <= n; ++v)
        e.push_back({static_cast<vint>(r.Below(v - 1)) + 1, v});
    for (vint k = 0; k < n; ++k) {
        const vint a = static_cast<vint>(r.Below(n)) + 1, b = static_cast<vint>(r.Below(n)) + 1;
        if (a != b)
            e.push_back({a, b});
    }
    return e;
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0, cpu = 0;
};

Timing Time(const std::function<void()>& work) {
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = CpuSeconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count(),
            CpuSeconds() - c0};
}

// Stress of positions xy (0-based): the variance of |pi - pj| / d(i, j)
// over its squared mean, over the pairs from a sample of source vertices.
double Stress(vint n, const Edges& edges, const std::vector<std::pair<double, double>>& xy,
              vint sources) {
    LayoutGraph g;
    g.n = n;
    g.lines.reserve(edges.size());
    for (auto [a, b] : edges)
        g.lines.push_back({std::min(a, b), std::max(a, b), 1});
    std::vector<std::size_t> degree(static_cast<std::size_t>(n) + 2, 0);
    for (const auto& l : g.lines) {
        ++degree[static_cast<std::size_t>(l.i)];
        ++degree[static_cast<std::size_t>(l.j)];
    }
    g.start.assign(static_cast<std::size_t>(n) + 2, 0);
    for (std::size_t v = 1; v <= static_cast<std::size_t>(n); ++v)
        g.start[v + 1] = g.start[v] + degree[v];
    g.adjacency.assign(g.start[static_cast<std::size_t>(n) + 1], 0);
    std::vector<std::size_t> fill(g.start);
    for (const auto& l : g.lines) {
        g.adjacency[fill[static_cast<std::size_t>(l.i)]++] = l.j;
        g.adjacency[fill[static_cast<std::size_t>(l.j)]++] = l.i;
    }
    std::vector<std::int32_t> dist;
    std::vector<vint> queue;
    double sum = 0, sum2 = 0, count = 0;
    Random r(99);
    for (vint k = 0; k < std::min(sources, n); ++k) {
        const vint s = sources >= n ? k + 1 : static_cast<vint>(r.Below(n)) + 1;
        HopDistances(g, s, dist, queue);
        for (vint t = 1; t <= n; ++t) {
            if (t == s || dist[static_cast<std::size_t>(t)] <= 0)
                continue;
            const auto& p = xy[static_cast<std::size_t>(s - 1)];
            const auto& q = xy[static_cast<std::size_t>(t - 1)];
            const double a = std::hypot(p.first - q.first, p.second - q.second) /
                             dist[static_cast<std::size_t>(t)];
            sum += a;
            sum2 += a * a;
            count += 1;
        }
    }
    const double mean = sum / count;
    return (sum2 / count - mean * mean) / (mean * mean);
}

struct Run {
    Session s;
    std::unique_ptr<TForm8> w;
    Run(vint n, const Edges& edges) {
        s.DrawWindowOff = true;
        NewCurrentNetwork(s, n, 0);
        for (auto [a, b] : edges)
            AddLine(s, *s.CurrentNetwork, a, b, 1, 1, 1, true);
        w = std::make_unique<TForm8>(s);
        w->L.InterruptNo1.OnClick();
        w->L.random->Seed(5);
    }
    std::vector<std::pair<double, double>> Places() const {
        std::vector<std::pair<double, double>> p;
        for (vint v = 1; v <= s.CurrentNetwork->dimen; ++v)
            p.push_back({s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->x,
                         s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->y});
        return p;
    }
};

#ifdef VANZO_HAVE_IGRAPH
struct IgraphRun {
    igraph_t g;
    igraph_matrix_t res;
    IgraphRun(vint n, const Edges& edges) {
        igraph_vector_int_t e;
        igraph_vector_int_init(&e, static_cast<igraph_integer_t>(2 * edges.size()));
        for (std::size_t k = 0; k < edges.size(); ++k) {
            VECTOR(e)[2 * k] = edges[k].first - 1;
            VECTOR(e)[2 * k + 1] = edges[k].second - 1;
        }
        igraph_create(&g, &e, n, IGRAPH_UNDIRECTED);
        igraph_vector_int_destroy(&e);
        igraph_matrix_init(&res, 0, 0);
    }
    ~IgraphRun() {
        igraph_matrix_destroy(&res);
        igraph_destroy(&g);
    }
    std::vector<std::pair<double, double>> Places() const {
        std::vector<std::pair<double, double>> p;
        for (igraph_integer_t v = 0; v < igraph_matrix_nrow(&res); ++v)
            p.push_back({MATRIX(res, v, 0), MATRIX(res, v, 1)});
        return p;
    }
};
#endif

void Report(const char* what, const Timing& t, double stress) {
    std::printf("%-34s wall %8.3f s  cpu %8.3f s  stress %.4f\n", what, t.wall, t.cpu, stress);
}

// The least, median and largest of v.
std::string Spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.3f / %.3f / %.3f", v.front(), v[v.size() / 2], v.back());
    return text;
}

// The figures of one part over the runs: wall and processor seconds.
struct Runs {
    std::vector<double> wall, cpu;
    void Add(const Timing& t) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    void Print(const char* what) const {
        std::printf("%-30s wall %s s  cpu %s s (least / median / largest)\n", what,
                    Spread(wall).c_str(), Spread(cpu).c_str());
    }
};

// One run of a process of its own (the reader's and the layout's memory
// fresh from the system, as when the program starts): reads the file,
// lays it out, prints "mds" and the figures. In this process when
// VANZO_BENCH_MDS_FILE names the file.
int MdsChild(const std::string& path, vint n) {
    Session s;
    s.DrawWindowOff = true;
    std::uint8_t kind = 0;
    vint n1 = 0;
    const Timing read = Time([&] { ReadNetworkFile(s, path, kind, n1, NetworkFileSettings{}); });
    const Edges e = ConnectedRandom(n, 3);
    // The figure counts a whole read: every vertex and line is there.
    std::size_t linesRead = 0;
    if (s.CurrentNetwork != nullptr)
        ForEachLine(*s.CurrentNetwork, [&](const lines&) { ++linesRead; });
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen != n || linesRead != e.size()) {
        std::printf("the network read is not the one written\n");
        return 1;
    }
    TForm8 w(s);
    w.L.random->Seed(5);
    const Timing mds = Time([&] { PivotMdsCommand(w, 100, false); });
    std::vector<std::pair<double, double>> xy;
    for (vint v = 1; v <= n; ++v)
        xy.push_back({s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->x,
                      s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->y});
    std::printf("mds %.6f %.6f %.6f %.6f %.6f\n", read.wall, read.cpu, mds.wall, mds.cpu,
                Stress(n, e, xy, 100));
    return 0;
}

struct MdsRun {
    Timing read, mds;
    double stress = 0;
};

// This program started again (no shell) in MdsChild's role.
std::optional<MdsRun> RunMdsProcess(const std::string& path, vint n) {
    std::vector<std::string> env{"VANZO_BENCH_MDS_FILE=" + path,
                                 "VANZO_BENCH_MDS=" + std::to_string(n)};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "VANZO_BENCH_MDS", 15) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    const std::optional<std::string> text = ChildOutput(self, argv, envp.data());
    if (!text)
        return std::nullopt;
    MdsRun run;
    const std::size_t at = text->find("mds ");
    if (at == std::string::npos ||
        std::sscanf(text->c_str() + at, "mds %lf %lf %lf %lf %lf", &run.read.wall, &run.read.cpu,
                    &run.mds.wall, &run.mds.cpu, &run.stress) != 5)
        return std::nullopt;
    return run;
}

} // namespace

int main() {
    if (const char* file = std::getenv("VANZO_BENCH_MDS_FILE"); file != nullptr)
        return MdsChild(file, static_cast<vint>(BenchSizeFromEnv("VANZO_BENCH_MDS", 100000)));
#ifdef VANZO_HAVE_IGRAPH
    igraph_rng_seed(igraph_rng_default(), 5);
#endif
    if (const vint n = static_cast<vint>(BenchSizeFromEnv("VANZO_BENCH_KK", 1000)); n > 0) {
        const Edges e = ConnectedRandom(n, 1);
        Run run(n, e);
        // Both start from a circle (igraph's start without a seed).
        run.w->L.Circular1.OnClick();
        const Timing t = Time([&] { RunEnergyLayout(*run.w, EnergyLayoutKind::KamadaFree); });
        Report("Kamada-Kawai Vanzo", t, Stress(n, e, run.Places(), n));
#ifdef VANZO_HAVE_IGRAPH
        IgraphRun ig(n, e);
        const Timing ti = Time([&] {
            igraph_layout_kamada_kawai(&ig.g, &ig.res, false, 50 * n, 0, n, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
        });
        Report("Kamada-Kawai igraph", ti, Stress(n, e, ig.Places(), n));
#endif
    }
    if (const vint n = static_cast<vint>(BenchSizeFromEnv("VANZO_BENCH_FR", 10000)); n > 0) {
        const Edges e = ConnectedRandom(n, 2);
        Run run(n, e);
        const Timing t = Time([&] { RunEnergyLayout(*run.w, EnergyLayoutKind::Fruchterman2D); });
        Report("Fruchterman-Reingold Vanzo", t, Stress(n, e, run.Places(), 300));
#ifdef VANZO_HAVE_IGRAPH
        IgraphRun ig(n, e);
        const Timing ti = Time([&] {
            igraph_layout_fruchterman_reingold(&ig.g, &ig.res, false, 500, std::sqrt(n),
                                               IGRAPH_LAYOUT_AUTOGRID, nullptr, nullptr, nullptr,
                                               nullptr, nullptr);
        });
        Report("Fruchterman-Reingold igraph", ti, Stress(n, e, ig.Places(), 300));
#endif
    }
    if (const vint n = static_cast<vint>(BenchSizeFromEnv("VANZO_BENCH_MDS", 100000)); n > 0) {
        const std::string folder = CreateTempFolder(TempFolder(), "vanzo-bench-");
        const std::string path = folder + "/mds.net";
        {
            const Edges e = ConnectedRandom(n, 3);
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fprintf(f, "*Vertices %lld\r\n*Edges\r\n", static_cast<long long>(n));
            for (auto [a, b] : e)
                std::fprintf(f, "%lld %lld 1\r\n", static_cast<long long>(a),
                             static_cast<long long>(b));
            std::fclose(f);
        }
        const int runs = static_cast<int>(
            std::max<std::int64_t>(1, BenchSizeFromEnv("VANZO_BENCH_MDS_RUNS", 3)));
        std::printf(
            "Pivot MDS on %lld vertices, %zu usable processors, %d runs of a fresh process\n",
            static_cast<long long>(n), UsableProcessors(), runs);
        Runs reads, layouts;
        std::vector<double> wallShare, cpuShare;
        for (int r = 0; r < runs; ++r) {
            const std::optional<MdsRun> run = RunMdsProcess(path, n);
            if (!run) {
                std::printf("the Pivot MDS run failed\n");
                return 1;
            }
            Report("reading the network Vanzo", run->read, 0);
            Report("Pivot MDS (100 pivots) Vanzo", run->mds, run->stress);
            reads.Add(run->read);
            layouts.Add(run->mds);
            wallShare.push_back(run->mds.wall / run->read.wall);
            cpuShare.push_back(run->mds.cpu / run->read.cpu);
        }
        reads.Print("reading the network");
        layouts.Print("Pivot MDS (100 pivots)");
        std::printf("%-30s wall %s    cpu %s (x the reading time)\n", "Pivot MDS / reading",
                    Spread(wallShare).c_str(), Spread(cpuShare).c_str());
        std::remove(path.c_str());
    }
    return 0;
}
