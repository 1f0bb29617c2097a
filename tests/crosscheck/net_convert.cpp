// A headless tool over the real network reader and writer, for the
// cross-checks with other programs:
//   net_convert dump IN                       prints the network as JSON
//   net_convert convert IN OUT FORMAT [ENC]   reads IN, writes OUT in FORMAT
//   net_convert transform IN OP               reads IN, transforms it in place
//                                             by OP, prints the result as JSON
// OP: tran, atoe, etoa, dloops, simpls, simpld, simplmin, simplmax, simplsingle,
// batoesum, batoemin, batoemax.
// ENC is ansi (default), utf8 or utf8bom. VANZO_GEDCOM_FORM (ore, pgraph or
// bipartite) chooses how GEDCOM files are read. Exit status 0 on success, 1 when
// the file could not be read or written, 2 on misuse; messages go to stderr.
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "driver_server.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "transform/bidirected_arcs.h"
#include "transform/edges_and_arcs.h"
#include "transform/multiple_lines.h"
#include "transform/transpose.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace vanzo;

namespace {

std::string Json(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", b);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Num(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

void Dump(const net1& net) {
    std::string out = "{\"n\": " + std::to_string(net.dimen) +
                      ", \"n1\": " + std::to_string(net.dimen2) + ", \"vertices\": [";
    for (vint v = 1; v <= net.dimen && !net.vd.empty(); ++v) {
        const datav& d = *net.vd[v];
        if (v > 1)
            out += ", ";
        out += "{\"label\": " + Json(d.id) + ", \"x\": " + Num(d.x) + ", \"y\": " + Num(d.y) +
               ", \"z\": " + Num(d.z) + ", \"desc\": " + Json(d.opis ? *d.opis : "") + "}";
    }
    out += "], \"lines\": [";
    if (net.l != nullptr) {
        const lines* first = net.l->nextl;
        const lines* line = first;
        bool comma = false;
        do {
            vint a = line->i, b = line->j;
            if (!line->edge)
                LineEnds(net, line, a, b);
            const linelab* label = LineLabel(line);
            out += std::string(comma ? ", " : "") + "[" + std::to_string(a) + ", " +
                   std::to_string(b) + ", " + Num(line->val) + ", " +
                   (line->edge ? "true" : "false") + ", " + std::to_string(line->nnum) + ", " +
                   Json(label ? label->op : "") + "]";
            comma = true;
            line = line->nextl;
        } while (line != first);
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// Transforms the current network in place; false for an unknown OP.
bool Transform(Session& s, const std::string& op) {
    net1*& net = s.CurrentNetwork;
    const std::string simplify[] = {"simpls", "simpld", "simplmin", "simplmax", "simplsingle"};
    for (int mode = 1; mode <= 5; ++mode)
        if (op == simplify[mode - 1]) {
            RemoveLoopsOrMultipleLines(s, net, false, false, mode, false);
            return true;
        }
    const std::string bidirected[] = {"batoesum", "batoemin", "batoemax"};
    for (int rule = 1; rule <= 3; ++rule)
        if (op == bidirected[rule - 1]) {
            BidirectedArcsToEdges(s, net, false, rule, false);
            return true;
        }
    if (op == "tran")
        TransposeNetwork(s, net, false);
    else if (op == "atoe")
        TransformArcsToEdges(s, net, false);
    else if (op == "etoa")
        TransformEdgesToArcs(s, net, false);
    else if (op == "dloops")
        RemoveLoopsOrMultipleLines(s, net, false, true, 1, false);
    else
        return false;
    return true;
}

} // namespace

int DriverMain(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "dump" && argc == 3) || (mode == "transform" && argc == 4) ||
          (mode == "convert" && (argc == 5 || argc == 6)))) {
        std::cerr << "usage: net_convert dump IN | transform IN OP | convert IN OUT FORMAT "
                     "[ansi|utf8|utf8bom]\n";
        return 2;
    }
    Session s;
    bool failed = false;
    s.Hooks.ShowWarning = [&](const std::string& text) {
        std::cerr << text << "\n";
        failed = true;
    };
    NetworkFileSettings settings;
    if (const char* form = std::getenv("VANZO_GEDCOM_FORM")) {
        settings.Gedcom.GedcomAsPGraph = std::string(form) != "ore";
        settings.Gedcom.BipartitePGraph = std::string(form) == "bipartite";
    }
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[2], kind, n1, settings))
        return 1;
    if (mode == "transform") {
        if (!Transform(s, argv[3]))
            return 2;
        Dump(*s.CurrentNetwork);
        return 0;
    }
    if (mode == "dump") {
        Dump(*s.CurrentNetwork);
        return 0;
    }
    const std::string encoding = argc == 6 ? argv[5] : "ansi";
    settings.SaveUnicode = encoding != "ansi";
    settings.withBom = encoding == "utf8bom";
    failed = false;
    WriteNetworkFile(s, *s.CurrentNetwork, argv[3], std::stoi(argv[4]), true, settings);
    return failed ? 1 : 0;
}
