// A headless tool over time-events files, for the round-trip cross-check:
//   time_events_driver IN OUT UTF8
// reads IN, writes the network read to OUT (UTF-8 with byte-order mark when
// UTF8 is 1, else 8-bit text) and prints what was read, one item a line:
//   V <TAB> label <TAB> description
//   L <TAB> tail <TAB> head <TAB> edge (0/1) <TAB> relation <TAB> value <TAB> label
// with the lines in the order of the ring of all lines.
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "driver_server.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"

#include <cstdio>
#include <iostream>
#include <string>

using namespace vanzo;

int DriverMain(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: time_events_driver IN OUT UTF8\n";
        return 2;
    }
    Session s;
    s.Hooks.ShowWarning = [](const std::string& text) { std::cerr << text << "\n"; };
    if (!ReadTimeEventsFile(s, argv[1]))
        return 1;
    s.Options.SaveUnicode = std::string(argv[3]) == "1";
    s.Options.withBom = true;
    if (!WriteTimeEventsFile(s, argv[2]))
        return 1;
    const net1& net = *s.CurrentNetwork;
    std::string out;
    for (vint v = 1; v <= net.dimen; ++v) {
        const datav& d = *net.vd[static_cast<std::size_t>(v)];
        out += "V\t" + d.id + "\t" + (d.opis ? *d.opis : std::string()) + "\n";
    }
    ForEachLine(net, [&out, &net](const lines& line) {
        vint a = line.i, b = line.j;
        if (!line.edge)
            LineEnds(net, &line, a, b);
        const linelab* label = LineLabel(&line);
        out += "L\t" + IntToString(a) + "\t" + IntToString(b) + "\t" + (line.edge ? "1" : "0") +
               "\t" + IntToString(line.nnum) + "\t" + RealToString(line.val, 0, 4) + "\t" +
               (label ? label->op : std::string()) + "\n";
    });
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
