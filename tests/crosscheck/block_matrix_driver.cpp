// A headless tool over the cluster block matrix, for the cross-check with
// numpy:
//   block_matrix_driver NET PARTITION A B KIND
// PARTITION is the cluster numbers of the vertices separated by commas; A and
// B the row and column cluster shown in details; KIND 1 structural, 2 delta.
// Prints JSON: the shown rows Kr', the first shown column C0, the block of
// every vertex on both sides, and the shown cells as sums and as densities.
#include "core/frame/session.h"
#include "driver_server.h"
#include "export/cluster_blocks.h"
#include "networkfiles/network_file_reader.h"
#include "objects/partition_object.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

using namespace vanzo;

namespace {

std::string Num(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

std::string Cells(const ClusterBlockMatrix& m) {
    std::string out = "[";
    for (vint r = 1; r <= m.shownRows; ++r) {
        out += r > 1 ? ", [" : "[";
        for (vint c = m.firstColumn; c <= m.columns.count; ++c)
            out += (c > m.firstColumn ? ", " : "") + Num(m.At(r, c));
        out += "]";
    }
    return out + "]";
}

std::string Blocks(const ClusterBlocks& b, vint n) {
    std::string out = "[";
    for (vint v = 1; v <= n; ++v)
        out += (v > 1 ? ", " : "") + std::to_string(b.blockOf[v]);
    return out + "]";
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: block_matrix_driver NET PARTITION A B KIND\n";
        return 2;
    }
    Session s;
    s.Hooks.ShowWarning = [](const std::string& text) { std::cerr << text << "\n"; };
    NetworkFileSettings settings;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[1], kind, n1, settings))
        return 1;
    const vint n = s.CurrentNetwork->dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    std::stringstream values(argv[2]);
    std::string item;
    for (vint v = 1; v <= n && std::getline(values, item, ','); ++v)
        s.CurrentPartition->p[v] = std::stoll(item);
    ClusterBlockMatrix m =
        BuildBlockMatrix(*s.CurrentNetwork, *s.CurrentPartition, std::stoll(argv[3]),
                         std::stoll(argv[4]), MatrixLabels::Numbers, false);
    const std::string sums = Cells(m);
    ComputeBlockDensities(m,
                          std::stoi(argv[5]) == 2 ? DensityKind::Delta : DensityKind::Structural);
    const std::string out = "{\"shownRows\": " + std::to_string(m.shownRows) +
                            ", \"firstColumn\": " + std::to_string(m.firstColumn) +
                            ", \"rowBlocks\": " + Blocks(m.rows, n) +
                            ", \"columnBlocks\": " + Blocks(m.columns, n) + ", \"sums\": " + sums +
                            ", \"densities\": " + Cells(m) + "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
