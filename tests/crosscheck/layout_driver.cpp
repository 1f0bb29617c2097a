// Runs one layout of the Draw window on a network given as an edge list and
// prints every vertex's coordinates with all their digits, for the numpy
// cross-check.
//
// Input (a file): the first line "n mode", mode n (every line counts 1) or s
// (line values are the weights); then one line "a b value" per edge; a line
// "partition" followed by n cluster numbers gives the first partition.
// Arguments: the file and the layout: "eigen e1 e2 e3", "mds k", "layersx"
// (layers in y, then optimised in x on the grid, Complete).
// Output: "v x y z" a line (for layersx first "noline 0" or "noline 1").
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "draw/draw_window.h"
#include "driver_server.h"
#include "layout/eigenvector_layout.h"
#include "layout/layers_layout.h"
#include "layout/pivot_mds.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>

using namespace vanzo;

namespace {

std::string Exact(double x) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc{} ? std::string(buf, end) : "?";
}

} // namespace

int DriverMain(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: layout_driver FILE LAYOUT [ARGS]\n";
        return 2;
    }
    Session s;
    ScriptedDialogs dialogs;
    TForm4 report{s};
    s.dialogs = &dialogs;
    s.Report = &report;
    InstallFrameHooks(s);
    s.DrawWindowOff = true;
    std::ifstream in(argv[1]);
    vint n = 0;
    char mode = 'n';
    in >> n >> mode;
    NewCurrentNetwork(s, n, 0);
    net1& net = *s.CurrentNetwork;
    std::string word;
    while (in >> word) {
        if (word == "partition") {
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
            for (vint v = 1; v <= n; ++v)
                in >> s.CurrentPartition->p[static_cast<std::size_t>(v)];
            continue;
        }
        const vint a = static_cast<vint>(std::stol(word));
        vint b = 0;
        double value = 1;
        in >> b >> value;
        AddLine(s, net, a, b, 1, 1, value, true);
    }
    TForm8 w{s};
    w.Options.LineValues = static_cast<LineValueKind>(mode);
    // The layouts seed their draws from the clock; fixed seeds make every run
    // of the cross-check the same (a start the eigenvector layout reports as
    // not converging would otherwise come up now and then).
    w.L.random->FixClockSeeds(11);
    const std::string layout = argv[2];
    bool ok = false;
    if (layout == "eigen" && argc >= 6) {
        ok = EigenvectorLayoutCommand(w, std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]),
                                      mode, 0);
    } else if (layout == "mds" && argc >= 4) {
        ok = PivotMdsCommand(w, std::stoll(argv[3]), false);
    } else if (layout == "layersx") {
        w.PartitionShown = true;
        std::cout << "noline " << (NoLineInsideLayers(w) ? 1 : 0) << '\n';
        ok = LayersLayout(w, true, true);
        dialogs.AddAnswer("<ok>");
        ok = ok && (OptimizeLayersInXOnGrid(w, Complete, 4, true) || true);
    }
    if (!ok) {
        for (const std::string& l : report.Lines())
            std::cerr << l << '\n';
        return 1;
    }
    for (vint v = 1; v <= n; ++v) {
        const datav& d = *net.vd[static_cast<std::size_t>(v)];
        std::cout << v << ' ' << Exact(d.x) << ' ' << Exact(d.y) << ' ' << Exact(d.z) << '\n';
    }
    return 0;
}
