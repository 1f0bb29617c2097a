// The lines of the paths between two vertices (N rows). The code's fourth
// (SHP) or fifth (SHPA) letter is L for line values, 1 for counting lines;
// the next is C when the vertices were identified in the source.
#include "analysis/paths.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

struct PathFlags {
    bool useValues = false;
    bool identify = false;
};

PathFlags FlagsAt(const std::string& code, std::size_t at) {
    PathFlags f;
    f.useValues = code.size() > at && code[at] == 'L';
    f.identify = code.size() > at + 1 && code[at + 1] == 'C';
    return f;
}

// The logged vertices, shown again while a macro file is played; both must
// lie in the network, as the dialog checks.
bool PathEnds(MacroCall& c, int kind, vint& u, vint& v) {
    u = static_cast<vint>(c.arg(1).whole);
    v = static_cast<vint>(c.arg(2).whole);
    if (c.s.MacroMode && !InputInitialTerminalVertex(c.s, kind, u, v))
        return false;
    const vint n = c.s.CurrentNetwork->dimen;
    if (u < 1 || u > n || v < 1 || v > n || u == v) {
        ShowWarning(c.s, "Terminal Vertex:\nInput Vertex Number or (part of) Vertex "
                         "Label.\nInitial and Terminal Vertices must be different.");
        return false;
    }
    return true;
}

bool Unreached(MacroCall& c, vint u, vint v) {
    ShowWarning(c.s, "Cannot reach " + IntToString(v) + " from " + IntToString(u));
    return true;
}

bool Shp(MacroCall& c) {
    vint u = 0;
    vint v = 0;
    if (!PathEnds(c, 1, u, v))
        return false;
    const PathFlags f = FlagsAt(c.code, 3);
    return FindShortestPath(c.s, u, v, f.useValues, f.identify) || Unreached(c, u, v);
}

bool Shpa(MacroCall& c) {
    vint u = 0;
    vint v = 0;
    if (!PathEnds(c, 2, u, v))
        return false;
    const double maxLength = c.arg(3).real;
    if (maxLength < 0)
        return false;
    const PathFlags f = FlagsAt(c.code, 4);
    return FindAllShortestPaths(c.s, u, v, f.useValues, f.identify, maxLength) ||
           Unreached(c, u, v);
}

// SHPA first: SHP is its prefix.
constexpr MacroCommandRow Rows[] = {
    {AllShortestPathsCode.word, CodeMatch::Prefix, 4, "net int int real", std::nullopt, &Shpa},
    {ShortestPathCode.word, CodeMatch::Prefix, 3, "net int int", std::nullopt, &Shp},
};

} // namespace

std::span<const MacroCommandRow> PathsNetworkRows() {
    return Rows;
}

} // namespace vanzo
