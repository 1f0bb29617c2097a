// The E lines of the network editor: lines added, deleted and changed in the
// network of token 2. The dispatcher writes each line's log line again, with
// the numbers as read and the values as they stood in the line.
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"

#include <cmath>
#include <limits>

namespace vanzo {

namespace {

// The ends of the line, when both are vertices of the current network.
bool ReadEnds(const MacroCall& c, vint& from, vint& to) {
    const net1& net = *c.s.CurrentNetwork;
    const std::int64_t a = c.arg(0).whole, b = c.arg(1).whole;
    if (a < 1 || a > net.dimen || b < 1 || b > net.dimen)
        return false;
    from = static_cast<vint>(a);
    to = static_cast<vint>(b);
    return true;
}

// A relation number outside 32 bits names no line: the edit is only logged.
bool InRelationRange(double r) {
    return r >= std::numeric_limits<std::int32_t>::min() &&
           r <= std::numeric_limits<std::int32_t>::max();
}

void LogEdit(const MacroCall& c, const std::string& args) {
    const net1& net = *c.s.CurrentNetwork;
    const CommandCode code{'E', c.code};
    AppendLogLine(c.s, code.Head(IntToString(net.oznaka_tabele)) + "[" + args + "] (" +
                           IntToString(net.dimen) + ")");
}

std::string Ends(vint from, vint to) {
    return IntToString(from) + "," + IntToString(to);
}

// The log of a value or relation change: the ends, the relation, the old and
// the new value as they stood in the line.
void LogChange(const MacroCall& c, vint from, vint to, std::int64_t relation) {
    LogEdit(c, Ends(from, to) + "," + IntToString(relation) + " " + c.arg(3).text + " " +
                   c.arg(4).text);
}

bool AddEdit(MacroCall& c, bool isEdge) {
    vint from = 0, to = 0;
    if (!ReadEnds(c, from, to))
        return false;
    // The standard edition marks lines added by a replay with a label.
    AddLine(c.s, *c.s.CurrentNetwork, from, to, 1, 1, 1.0, isEdge,
            FullVertexData ? (isEdge ? " Newline " : " Newline") : "");
    LogEdit(c, Ends(from, to));
    return true;
}

bool DeleteEdit(MacroCall& c, bool isEdge) {
    vint from = 0, to = 0;
    if (!ReadEnds(c, from, to))
        return false;
    const std::int64_t relation = c.arg(2).whole;
    if (InRelationRange(static_cast<double>(relation)))
        DeleteLine(*c.s.CurrentNetwork, from, to, static_cast<std::int32_t>(relation), isEdge,
                   c.arg(3).real);
    LogEdit(c, Ends(from, to) + "," + IntToString(relation) + "," + c.arg(3).text);
    return true;
}

bool ValueEdit(MacroCall& c, bool isEdge) {
    vint from = 0, to = 0;
    if (!ReadEnds(c, from, to))
        return false;
    const std::int64_t relation = c.arg(2).whole;
    if (InRelationRange(static_cast<double>(relation)))
        SetLineValue(*c.s.CurrentNetwork, from, to, isEdge, static_cast<std::int32_t>(relation),
                     c.arg(3).real, c.arg(4).real);
    LogChange(c, from, to, relation);
    return true;
}

bool RelationEdit(MacroCall& c, bool isEdge) {
    vint from = 0, to = 0;
    if (!ReadEnds(c, from, to))
        return false;
    const std::int64_t relation = c.arg(2).whole;
    const double newRelation = std::nearbyint(c.arg(4).real);
    if (InRelationRange(static_cast<double>(relation)) && InRelationRange(newRelation))
        SetLineRelation(*c.s.CurrentNetwork, from, to, isEdge, static_cast<std::int32_t>(relation),
                        static_cast<std::int32_t>(newRelation), c.arg(3).real);
    LogChange(c, from, to, relation);
    return true;
}

// The handler of a code that edits the edges (IsEdge) or the arcs.
template <bool (*EditLine)(MacroCall&, bool), bool IsEdge> bool Handler(MacroCall& c) {
    return EditLine(c, IsEdge);
}

// Token 2 is mapped as the first network before the code is read.
constexpr MacroCommandRow Rows[] = {
    {AddeECode.word, CodeMatch::Whole, 0, "int int", std::nullopt, &Handler<AddEdit, true>},
    {AddaECode.word, CodeMatch::Whole, 0, "int int", std::nullopt, &Handler<AddEdit, false>},
    {DeleECode.word, CodeMatch::Whole, 0, "int int int kreal", std::nullopt,
     &Handler<DeleteEdit, true>},
    {DelaECode.word, CodeMatch::Whole, 0, "int int int kreal", std::nullopt,
     &Handler<DeleteEdit, false>},
    {ChvalaECode.word, CodeMatch::Whole, 0, "int int int kreal kreal", std::nullopt,
     &Handler<ValueEdit, false>},
    {ChvaleECode.word, CodeMatch::Whole, 0, "int int int kreal kreal", std::nullopt,
     &Handler<ValueEdit, true>},
    {ChrnumaECode.word, CodeMatch::Whole, 0, "int int int kreal kreal", std::nullopt,
     &Handler<RelationEdit, false>},
    {ChrnumeECode.word, CodeMatch::Whole, 0, "int int int kreal kreal", std::nullopt,
     &Handler<RelationEdit, true>},
};

} // namespace

std::span<const MacroCommandRow> LineEditCommandRows() {
    return Rows;
}

} // namespace vanzo
