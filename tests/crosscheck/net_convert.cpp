// A headless tool over the real network reader and writer, for the
// cross-checks with other programs:
//   net_convert dump IN                       prints the network as JSON
//   net_convert convert IN OUT FORMAT [ENC]   reads IN, writes OUT in FORMAT
// ENC is ansi (default), utf8 or utf8bom. Exit status 0 on success, 1 when
// the file could not be read or written, 2 on misuse; messages go to stderr.
#include "core/network_file_reader.h"
#include "core/network_file_writer.h"
#include "core/network_walks.h"
#include "core/session.h"

#include <charconv>
#include <cstdio>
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
                LineEnds(line, a, b);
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

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "dump" && argc == 3) || (mode == "convert" && (argc == 5 || argc == 6)))) {
        std::cerr << "usage: net_convert dump IN | convert IN OUT FORMAT [ansi|utf8|utf8bom]\n";
        return 2;
    }
    Session s;
    bool failed = false;
    s.Hooks.ShowWarning = [&](const std::string& text) {
        std::cerr << text << "\n";
        failed = true;
    };
    NetworkFileSettings settings;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (!ReadNetworkFile(s, argv[2], kind, n1, settings))
        return 1;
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
