// Neighbour sums, minima and maxima of a vector over a network of 1,000,000
// vertices and 10,000,000 arcs, beside the time of reading that network from
// its file: each of the three is expected to take no longer than the read.
// Prints the best of three runs of each and the ratio to the read.
//
// VANZO_BENCH_VERTICES and VANZO_BENCH_ARCS set smaller sizes for a quick run.
#include "bench_env.h"
#include "core/frame/session.h"
#include "networkfiles/network_file_reader.h"
#include "partitionops/network_vectors.h"
#include "platform/tempfile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace vanzo;

const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 1000000);
const std::int64_t Arcs = BenchSizeFromEnv("VANZO_BENCH_ARCS", 10000000);

// The random generator starts from a fixed number, so the same two sizes give the same file in
// every run. Loops and parallel arcs are not filtered out, so the file can hold both.
void Generate(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fprintf(f, "*Vertices %lld\r\n*Arcs\r\n", static_cast<long long>(Vertices));
    std::uint64_t x = 12345;
    // The product wraps modulo 2^64, which is well defined for unsigned numbers. The shift keeps
    // the upper 31 bits, since the low bits of such a generator repeat after short periods.
    auto next = [&x] {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return x >> 33;
    };
    for (std::int64_t k = 0; k < Arcs; ++k) {
        // The remainder is 0 to Vertices - 1 and the added 1 makes it a vertex number, so Vertices
        // must be above 0.
        const auto u = static_cast<long long>(next() % static_cast<std::uint64_t>(Vertices)) + 1;
        const auto v = static_cast<long long>(next() % static_cast<std::uint64_t>(Vertices)) + 1;
        std::fprintf(f, "%lld %lld %d\r\n", u, v, static_cast<int>(next() % 9) + 1);
    }
    std::fclose(f);
}

// The least of three times is kept, as other load on the machine can only lengthen a run. The
// start value 1e300 gives way to the first run.
double Best(const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace

int main() {
    const std::string folder = CreateTempFolder(TempFolder(), "netvecbench");
    const std::string path = folder + "/arcs.net";
    Generate(path);
    Session s;
    // Each run reads into a Session of its own, so none finds the network of an earlier run;
    // creating and destroying that Session is within the measured time.
    const double read = Best([&] {
        Session fresh;
        std::uint8_t kind = 0;
        vint n1 = 0;
        ReadNetworkFile(fresh, path, kind, n1, NetworkFileSettings{});
    });
    std::uint8_t kind = 0;
    vint n1 = 0;
    // One more read, untimed, keeps the network in s for the calculations below.
    ReadNetworkFile(s, path, kind, n1, NetworkFileSettings{});
    const net1& net = *s.CurrentNetwork;
    // Slot 0 is there so that x can be indexed by vertex number. The values cycle through 0 to
    // 100: vertex 100 gets 100, vertex 101 gets 0.
    std::vector<double> x(static_cast<std::size_t>(net.dimen) + 1);
    for (vint v = 1; v <= net.dimen; ++v)
        x[static_cast<std::size_t>(v)] = static_cast<double>(v % 101);
    double checksum = 0;
    struct Row {
        const char* what;
        std::function<std::vector<double>()> work;
    };
    const Row rows[] = {
        {"sum over all neighbours", [&] { return ComputeNeighboursSum(net, x, 2, false, true); }},
        {"minimum over all neighbours",
         [&] { return ComputeNeighboursMinMax(net, x, 2, false, false, true); }},
        {"maximum over all neighbours",
         [&] { return ComputeNeighboursMinMax(net, x, 2, false, true, true); }},
        {"weighted degree (line sums)",
         [&] { return ComputeNeighboursSum(net, x, 2, false, false); }},
    };
    std::printf("network: %lld vertices, %lld arcs; reading the file: %.3f s\n",
                static_cast<long long>(Vertices), static_cast<long long>(Arcs), read);
    for (const Row& row : rows) {
        const double t = Best([&] {
            const std::vector<double> r = row.work();
            // Using an element of each result, and printing the total at the end, keeps the
            // compiler from dropping the work.
            checksum += r[1];
        });
        std::printf("%-30s %.3f s  (%.2f of the read)\n", row.what, t, t / read);
    }
    std::printf("(checksum %g)\n", checksum);
    std::filesystem::remove_all(folder);
    benchmark::DoNotOptimize(checksum);
    return 0;
}
