// Runs the partition comparisons and the greedy colouring on the objects of
// an input file and prints every result with all its digits, for the
// numpy/scipy and networkx cross-checks.
//
// Input, one item a line: "a" and "b" followed by the values of two
// partitions (equal dimensions); or "n" and the number of vertices, lines
// "edge u v" and "arc u v", and "order" followed by a permutation.
// Output: one line per result, a key and its value ("none" when the
// statistic is left out).
#include "core/frame/session.h"
#include "core/model/network.h"
#include "driver_server.h"
#include "objects/partition_object.h"
#include "partitionops/compare_partitions.h"
#include "partitionops/vertex_numberings.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace vanzo;

namespace {

std::string Exact(double x) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc{} ? std::string(buf, end) : "?";
}

void Print(const std::string& key, bool has, double x) {
    std::cout << key << ' ' << (has ? Exact(x) : std::string("none")) << '\n';
}

clu1 Make(const std::vector<vint>& values) {
    clu1 c;
    c.dimen = static_cast<vint>(values.size());
    c.p.assign(values.size() + 1, 0);
    for (std::size_t i = 0; i < values.size(); ++i)
        c.p[i + 1] = values[i];
    return c;
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: partition_crosscheck_driver INPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<vint> as;
    std::vector<vint> bs;
    std::vector<vint> order{0};
    vint n = 0;
    struct Line {
        vint u, v;
        bool edge;
    };
    std::vector<Line> lines;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "a" || key == "b" || key == "order") {
            std::vector<vint>& to = key == "a" ? as : (key == "b" ? bs : order);
            long long x = 0;
            while (words >> x)
                to.push_back(static_cast<vint>(x));
        } else if (key == "n") {
            words >> n;
        } else if (key == "edge" || key == "arc") {
            Line l{0, 0, key == "edge"};
            words >> l.u >> l.v;
            lines.push_back(l);
        }
    }
    if (!as.empty()) {
        if (as.size() != bs.size()) {
            std::cerr << "a and b of equal length needed\n";
            return 2;
        }
        const clu1 a = Make(as);
        const clu1 b = Make(bs);
        const Crosstab t = ComputeCrosstab(a, b);
        std::cout << "m " << t.m << '\n';
        Print("chisquare", true, t.chiSquare);
        Print("cramer", t.hasCramersV, t.cramersV);
        Print("rajski12", t.h12 > 0, t.h12 > 0 ? t.mutual / t.h12 : 0);
        Print("rajski1to2", t.h2 > 0, t.h2 > 0 ? t.mutual / t.h2 : 0);
        Print("rajski2to1", t.h1 > 0, t.h1 > 0 ? t.mutual / t.h1 : 0);
        Print("ari", t.hasAdjustedRand, t.adjustedRand);
        Print("rand", t.hasRand, t.rand);
        const SpearmanResult r = ComputeSpearman(a, b);
        Print("spearman", r.computed, r.rho);
    }
    if (n > 0) {
        Session s;
        NewCurrentNetwork(s, n, 0);
        for (const Line& l : lines)
            AddLine(s, *s.CurrentNetwork, l.u, l.v, 1, 1, 1, l.edge);
        std::vector<vint> colours(static_cast<std::size_t>(n) + 1, 0);
        GreedyColoring(*s.CurrentNetwork, order, colours);
        std::cout << "colours";
        for (vint v = 1; v <= n; ++v)
            std::cout << ' ' << colours[static_cast<std::size_t>(v)];
        std::cout << '\n';
    }
    return 0;
}
