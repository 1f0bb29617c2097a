// Comparing two partitions of 10,000,000 vertices (Rand, Adjusted Rand,
// Cramer's V, Rajski, Spearman) beside the time of reading the two partition
// files, and beside igraph's comparison of the same memberships (Rand,
// Adjusted Rand, normalised mutual information). Prints the times and ratios.
//
// VANZO_BENCH_VERTICES sets a smaller size for a quick run.
#include "bench_env.h"
#include "core/frame/session.h"
#include "objects/partition_file.h"
#include "partitionops/compare_partitions.h"
#include "platform/tempfile.h"

#include <benchmark/benchmark.h>

#if VANZO_HAVE_IGRAPH
#include <igraph.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace vanzo;

const std::int64_t Vertices = BenchSizeFromEnv("VANZO_BENCH_VERTICES", 10000000);

// The constructor writes both files and the destructor deletes their folder, so the paths are
// valid just as long as the object lives.
struct Files {
    std::string folder, first, second;
    Files() {
        folder = CreateTempFolder(TempFolder(), "clubench");
        first = folder + "/first.clu";
        second = folder + "/second.clu";
        // Two related partitions: 100 clusters, and 60 that mostly follow them.
        std::uint64_t x = 12345;
        auto next = [&x] {
            x = x * 6364136223846793005ULL + 1442695040888963407ULL;
            return x >> 33;
        };
        std::FILE* a = std::fopen(first.c_str(), "wb");
        std::FILE* b = std::fopen(second.c_str(), "wb");
        std::fprintf(a, "*Vertices %lld\r\n", static_cast<long long>(Vertices));
        std::fprintf(b, "*Vertices %lld\r\n", static_cast<long long>(Vertices));
        for (std::int64_t v = 0; v < Vertices; ++v) {
            const auto c = static_cast<long long>(next() % 100 + 1);
            // About three quarters of the vertices take a cluster that follows from c, the others
            // a fresh draw from 1 to 60. With c = 75 the second cluster is 75 % 60 + 1 = 16, the
            // same as for c = 15, so clusters of the first partition are merged as well as
            // blurred.
            const auto d = next() % 4 == 0 ? static_cast<long long>(next() % 60 + 1) : c % 60 + 1;
            std::fprintf(a, "%lld\r\n", c);
            std::fprintf(b, "%lld\r\n", d);
        }
        std::fclose(a);
        std::fclose(b);
    }
    ~Files() { std::filesystem::remove_all(folder); }
};

// The files are written at the first call and removed when the program ends normally.
Files& TheFiles() {
    static Files files;
    return files;
}

std::map<std::string, double>& Seconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}

// The clock is read around work alone and handed to the library, which needs SetIterationTime
// because Once asks for manual time. The seconds are also kept under key for the table in main; a
// repeated key keeps its last time.
template <class Work> void Timed(benchmark::State& state, const std::string& key, Work work) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        Seconds()[key] = s;
    }
}

// The two partitions read once for the comparisons.
struct Read {
    Session s;
    clu1* a = nullptr;
    clu1* b = nullptr;
    Read() {
        // Both reads set the same s.CurrentPartition, so a has to be taken before the second read
        // moves it on. The Session is a member because a and b are used long after the constructor
        // returns.
        ReadPartitionFile(s, s.PartitionList, TheFiles().first, s.CurrentPartition, true);
        a = s.CurrentPartition;
        ReadPartitionFile(s, s.PartitionList, TheFiles().second, s.CurrentPartition, true);
        b = s.CurrentPartition;
    }
};

// The comparisons call this before their timing starts, so the reading is not counted in them. Its
// constructor calls TheFiles, which is therefore complete before Read is and destroyed after it.
Read& TheRead() {
    static Read read;
    return read;
}

// A new Session is made inside the timed work, so its creation and destruction count as part of
// the read. If the first file fails, the second is not tried.
void ReadFiles(benchmark::State& state) {
    Timed(state, "read both files", [&] {
        Session s;
        if (!ReadPartitionFile(s, s.PartitionList, TheFiles().first, s.CurrentPartition, true) ||
            !ReadPartitionFile(s, s.PartitionList, TheFiles().second, s.CurrentPartition, true))
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(s.CurrentPartition);
    });
}

void Crosstabulation(benchmark::State& state) {
    Read& r = TheRead();
    Timed(state, "compare vanzo (crosstab)", [&] {
        const Crosstab t = ComputeCrosstab(*r.a, *r.b);
        benchmark::DoNotOptimize(t.adjustedRand);
        // Rajski's coefficient has no field of its own here: it is the mutual information divided
        // by the joint entropy h12.
        std::printf("Rand %.8f  ARI %.8f  Cramer's V %.8f  Rajski %.8f\n", t.rand, t.adjustedRand,
                    t.cramersV, t.mutual / t.h12);
    });
}

void Spearman(benchmark::State& state) {
    Read& r = TheRead();
    Timed(state, "spearman vanzo", [&] {
        const SpearmanResult x = ComputeSpearman(*r.a, *r.b);
        benchmark::DoNotOptimize(x.rho);
    });
}

#if VANZO_HAVE_IGRAPH
// The memberships are copied into igraph's vectors before the timing starts, so the conversion is
// not charged to igraph.
void Igraph(benchmark::State& state) {
    Read& r = TheRead();
    igraph_vector_int_t a;
    igraph_vector_int_t b;
    igraph_vector_int_init(&a, Vertices);
    igraph_vector_int_init(&b, Vertices);
    for (std::int64_t v = 0; v < Vertices; ++v) {
        // Vertices and clusters count from 1 in p but from 0 in igraph: element 0 takes p[1], and
        // cluster 100 becomes 99.
        VECTOR(a)[v] = r.a->p[static_cast<std::size_t>(v + 1)] - 1;
        VECTOR(b)[v] = r.b->p[static_cast<std::size_t>(v + 1)] - 1;
    }
    // The three measures are three separate calls timed together, whereas the crosstabulation gets
    // its measures from one call.
    Timed(state, "compare igraph (rand, ari, nmi)", [&] {
        igraph_real_t rand = 0;
        igraph_real_t ari = 0;
        igraph_real_t nmi = 0;
        igraph_compare_communities(&a, &b, &rand, IGRAPH_COMMCMP_RAND);
        igraph_compare_communities(&a, &b, &ari, IGRAPH_COMMCMP_ADJUSTED_RAND);
        igraph_compare_communities(&a, &b, &nmi, IGRAPH_COMMCMP_NMI);
        std::printf("igraph: Rand %.8f  ARI %.8f  NMI %.8f\n", rand, ari, nmi);
    });
    igraph_vector_int_destroy(&a);
    igraph_vector_int_destroy(&b);
}
#endif

// One iteration is enough for work this long, and it also makes the printed results appear once
// per benchmark.
void Once(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("ReadFiles", ReadFiles)->Apply(Once);
    benchmark::RegisterBenchmark("Crosstabulation", Crosstabulation)->Apply(Once);
    benchmark::RegisterBenchmark("Spearman", Spearman)->Apply(Once);
#if VANZO_HAVE_IGRAPH
    benchmark::RegisterBenchmark("Igraph", Igraph)->Apply(Once);
#endif
    benchmark::Initialize(&argc, argv);
    std::printf("Generating two partitions of %lld vertices ...\n",
                static_cast<long long>(Vertices));
    // Writing the files here keeps their generation out of the first benchmark that asks for them.
    TheFiles();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-34s %10s\n", "", "seconds");
    for (const auto& [key, s] : Seconds())
        std::printf("%-34s %10.3f\n", key.c_str(), s);
    // These texts must equal the keys given to Timed. A benchmark filtered out on the command line
    // leaves no entry, hence the tests against end before each ratio.
    const auto read = Seconds().find("read both files");
    const auto compare = Seconds().find("compare vanzo (crosstab)");
    if (read != Seconds().end() && compare != Seconds().end())
        std::printf("compare / read = %.2f\n", compare->second / read->second);
#if VANZO_HAVE_IGRAPH
    const auto ig = Seconds().find("compare igraph (rand, ari, nmi)");
    // A ratio above 1 means that igraph took longer.
    if (ig != Seconds().end() && compare != Seconds().end())
        std::printf("igraph / Vanzo = %.2f\n", ig->second / compare->second);
#endif
    return 0;
}
