// A headless tool over the real community measures and searches, for the
// cross-checks with networkx and igraph:
//   communities_driver IN quality CLU RESOLUTION ALPHA
//       modularity, signed modularity, VOS quality and cluster count of the
//       partition in CLU (one cluster number a line)
//   communities_driver IN louvain|louvainml|vos|vosml RESTARTS RESOLUTION
//   communities_driver IN labprop|flabprop
//       the partition found and its reported quality
//   communities_driver IN tsp REPETITIONS ZERO
//       the tour found from the identity order, with the starting value and
//       minimum the Report gives
// Prints JSON; exit status 1 when a file cannot be read, 2 on misuse.
#include "communities/label_propagation.h"
#include "communities/louvain.h"
#include "communities/quality.h"
#include "communities/travelling_salesman.h"
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "objects/partition_object.h"
#include "platform/random.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

using namespace vanzo;

namespace {

std::string Real(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

std::string Partition(const clu1& p) {
    std::string out = "[";
    for (vint v = 1; v <= p.dimen; ++v)
        out += (v > 1 ? ", " : "") + std::to_string(p.p[static_cast<std::size_t>(v)]);
    return out + "]";
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: communities_driver IN OP [ARGS]\n";
        return 2;
    }
    Session s;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[1], kind, n1, NetworkFileSettings{}))
        return 1;
    const net1& net = *s.CurrentNetwork;
    const std::string op = argv[2];
    Random random(12345);
    // Reseeds from the clock give the same draws on every run.
    random.FixClockSeeds(2026);
    if (op == "quality" && argc > 5) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, net.dimen, true);
        std::ifstream in(argv[3]);
        for (vint v = 1; v <= net.dimen; ++v)
            if (!(in >> s.CurrentPartition->p[static_cast<std::size_t>(v)]))
                return 1;
        const double resolution = std::stod(argv[4]), alpha = std::stod(argv[5]);
        const clu1& p = *s.CurrentPartition;
        const QualityResult q = ComputeModularity(net, p, resolution);
        std::cout << "{\"modularity\": " << Real(q.value) << ", \"clusters\": " << q.clusters
                  << ", \"signed\": "
                  << Real(ComputeSignedModularity(net, p, resolution, alpha).value)
                  << ", \"vos\": " << Real(ComputeVosQuality(net, p, resolution).value) << "}\n";
        return 0;
    }
    if ((op == "louvain" || op == "louvainml" || op == "vos" || op == "vosml") && argc > 4) {
        CommunityParams p;
        p.restarts = std::stoi(argv[3]);
        p.resolution = std::stod(argv[4]);
        const CommunityMethod m = op == "louvain"     ? CommunityMethod::LouvainSingle
                                  : op == "louvainml" ? CommunityMethod::LouvainMultiLevel
                                  : op == "vos"       ? CommunityMethod::VosSingle
                                                      : CommunityMethod::VosMultiLevel;
        const CommunityResult r = RunCommunityDetection(s, random, m, p);
        std::cout << "{\"quality\": " << Real(r.quality) << ", \"clusters\": " << r.clusters
                  << ", \"partition\": " << Partition(*s.CurrentPartition) << "}\n";
        return 0;
    }
    if (op == "labprop" || op == "flabprop") {
        const bool ok = op == "labprop"
                            ? RunLabelPropagation(s, random, true, 100, 999, TieRandom, false)
                            : RunFastLabelPropagation(s, random, true, 100, false);
        if (!ok)
            return 1;
        std::cout << "{\"clusters\": " << Real(s.ReportedConstants[0])
                  << ", \"modularity\": " << Real(s.ReportedConstants[2])
                  << ", \"partition\": " << Partition(*s.CurrentPartition) << "}\n";
        return 0;
    }
    if (op == "tsp" && argc > 4) {
        TForm4 report{s};
        s.Report = &report;
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, net.dimen, false);
        for (vint v = 1; v <= net.dimen; ++v)
            s.CurrentPermutation->p[static_cast<std::size_t>(v)] = v;
        TspOptions o;
        o.repetitions = std::stoll(argv[3]);
        o.zeroValue = std::stoll(argv[4]);
        if (!RunTravellingSalesman(s, random, o))
            return 1;
        std::string start, minimum;
        for (const std::string& line : report.Lines()) {
            if (line.rfind(" Starting value: ", 0) == 0)
                start = line.substr(17);
            if (line.rfind(" Minimum: ", 0) == 0)
                minimum = line.substr(10);
        }
        std::cout << "{\"start\": " << start << ", \"minimum\": " << minimum
                  << ", \"tour\": " << Partition(*s.CurrentPermutation) << "}\n";
        return 0;
    }
    std::cerr << "unknown operation " << op << "\n";
    return 2;
}
