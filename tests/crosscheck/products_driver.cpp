// A headless tool over the products of networks, for the cross-checks with
// numpy and networkx:
//   products_driver multiply NET1 NET2 TYPE   the product of type 1, 21 or 22
//   products_driver loops NET1 NET2 TYPE      its diagonal (type 1 or 21)
//   products_driver valued NET ROWS LOOPS C   2-Mode to 1-Mode, combination C
//   products_driver count NET ROWS LOOPS      2-Mode to 1-Mode, counting pairs
// ROWS and LOOPS are 0 or 1. Networks print as JSON: n, n1 and the lines
// [tail, head, value, edge] in the order of the ring of all lines; the
// diagonal as {"values": [...]}.
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/objects.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "temporal/network_products.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

using namespace vanzo;

namespace {

std::string Num(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

void Dump(const net1& net) {
    std::string out = "{\"n\": " + std::to_string(net.dimen) +
                      ", \"n1\": " + std::to_string(net.dimen2) + ", \"lines\": [";
    if (net.l != nullptr) {
        const lines* first = net.l->nextl;
        const lines* line = first;
        bool comma = false;
        do {
            vint a = line->i, b = line->j;
            if (!line->edge)
                LineEnds(net, line, a, b);
            out += std::string(comma ? ", " : "") + "[" + std::to_string(a) + ", " +
                   std::to_string(b) + ", " + Num(line->val) + ", " +
                   (line->edge ? "true" : "false") + "]";
            comma = true;
            line = line->nextl;
        } while (line != first);
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

bool Read(Session& s, const char* path) {
    NetworkFileSettings settings;
    std::uint8_t kind = 0;
    vint n1 = 0;
    return ReadNetworkFile(s, path, kind, n1, settings);
}

int Usage() {
    std::cerr << "usage: products_driver multiply|loops NET1 NET2 TYPE | valued NET ROWS LOOPS C "
                 "| count NET ROWS LOOPS\n";
    return 2;
}

} // namespace

int DriverMain(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    Session s;
    s.Hooks.ShowWarning = [](const std::string& text) { std::cerr << text << "\n"; };
    if ((mode == "multiply" || mode == "loops") && argc == 5) {
        if (!Read(s, argv[2]))
            return 1;
        net1* first = s.CurrentNetwork;
        if (!Read(s, argv[3]))
            return 1;
        net1* second = s.CurrentNetwork;
        s.CurrentNetwork = first;
        const int type = std::stoi(argv[4]);
        if (mode == "multiply") {
            if (!MultiplyNetworks(s, *first, *second, type, nullptr))
                return 3;
            Dump(*s.CurrentNetwork);
            return 0;
        }
        if (!MultiplyNetworksLoopsOnly(s, *first, *second, type))
            return 3;
        std::string out = "{\"values\": [";
        for (vint v = 1; v <= s.CurrentVector->dimen; ++v)
            out += (v > 1 ? ", " : "") + Num(s.CurrentVector->p[v]);
        out += "]}\n";
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    if ((mode == "valued" && argc == 6) || (mode == "count" && argc == 5)) {
        if (!Read(s, argv[2]))
            return 1;
        const bool rows = std::string(argv[3]) == "1", loops = std::string(argv[4]) == "1";
        const bool ok = mode == "valued"
                            ? TwoModeToOneModeValued(s, rows, loops, std::stoi(argv[5]))
                            : TwoModeToOneModeMultipleLines(s, rows, loops, false, false);
        if (!ok)
            return 3;
        Dump(*s.CurrentNetwork);
        return 0;
    }
    return Usage();
}
