/*
 * Replays the network editor's logged line edits on the current network. Each edit first checks
 * that both ends are vertices and fails without logging if not; then it changes the network and
 * logs itself again through LineEditLine. The values arrive as numbers for the edit and as text in
 * valuesAsRead for the log, so real values are written back just as they were read. One template
 * argument chooses between edges and arcs, both for the change and for the command code.
 */
#include "transform/line_edit_commands.h"

#include "core/base/edition.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vanzo {

namespace {

// The ends of the line, when both are vertices of the current network.
bool EndsInNetwork(const net1& net, std::span<const double> values, vint& from, vint& to) {
    // The range is tested on the doubles, before the conversion, so a number too large for vint is
    // refused here. In a network without vertices every end is refused.
    const double a = values[0], b = values[1];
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

std::string EndsText(vint from, vint to) {
    return IntToString(from) + "," + IntToString(to);
}

std::string RelationText(std::span<const double> values) {
    // 64 bits wide, because a relation outside 32 bits is still logged: 3000000000 is written in
    // full though no line is edited.
    return IntToString(static_cast<std::int64_t>(values[2]));
}

// The ends, the relation and the two values as they stood in the line.
void LogChange(CommandRun& r, CommandCode code, vint from, vint to,
               std::span<const double> values) {
    // Ends 4 and 7, relation 2 and the values 1.5 and 3 give "4,7,2 1.5 3": blanks, not commas,
    // stand before the two values.
    AppendLogLine(r.s, LineEditLine(code, *r.s.CurrentNetwork,
                                    EndsText(from, to) + "," + RelationText(values) + " " +
                                        r.valuesAsRead[3] + " " + r.valuesAsRead[4]));
}

} // namespace

std::string LineEditLine(CommandCode code, const net1& net, std::string_view args) {
    return code.Head(IntToString(net.oznaka_tabele)) + "[" + std::string(args) + "]" +
           SizeText(net.dimen);
}

template <bool IsEdge> bool RunAddLineEdit(CommandRun& r, std::span<const double> values) {
    net1& net = *r.s.CurrentNetwork;
    vint from = 0, to = 0;
    if (!EndsInNetwork(net, values, from, to))
        return false;
    // The standard edition marks lines added by a replay with a label.
    AddLine(r.s, net, from, to, 1, 1, 1.0, IsEdge,
            FullVertexData ? (IsEdge ? " Newline " : " Newline") : "");
    AppendLogLine(r.s, LineEditLine(IsEdge ? AddeECode : AddaECode, net, EndsText(from, to)));
    return true;
}

template <bool IsEdge> bool RunDeleteLineEdit(CommandRun& r, std::span<const double> values) {
    net1& net = *r.s.CurrentNetwork;
    vint from = 0, to = 0;
    if (!EndsInNetwork(net, values, from, to))
        return false;
    if (InRelationRange(values[2]))
        DeleteLine(net, from, to, static_cast<std::int32_t>(values[2]), IsEdge, values[3]);
    // The line is logged whether or not a matching line was found. Here the value follows a comma,
    // as in "4,7,2,1.5", unlike in LogChange.
    AppendLogLine(r.s, LineEditLine(IsEdge ? DeleECode : DelaECode, net,
                                    EndsText(from, to) + "," + RelationText(values) + "," +
                                        r.valuesAsRead[3]));
    return true;
}

template <bool IsEdge> bool RunLineValueEdit(CommandRun& r, std::span<const double> values) {
    net1& net = *r.s.CurrentNetwork;
    vint from = 0, to = 0;
    if (!EndsInNetwork(net, values, from, to))
        return false;
    if (InRelationRange(values[2]))
        SetLineValue(net, from, to, IsEdge, static_cast<std::int32_t>(values[2]), values[3],
                     values[4]);
    // The network number and size come from the current network, which the edit leaves at the same
    // dimension.
    LogChange(r, IsEdge ? ChvaleECode : ChvalaECode, from, to, values);
    return true;
}

template <bool IsEdge> bool RunLineRelationEdit(CommandRun& r, std::span<const double> values) {
    net1& net = *r.s.CurrentNetwork;
    vint from = 0, to = 0;
    if (!EndsInNetwork(net, values, from, to))
        return false;
    // The new relation is read as a real and rounded: 2.6 becomes 3, while the log keeps the text
    // 2.6. Both the old and the new number must fit 32 bits for the edit to happen.
    const double newRelation = std::nearbyint(values[4]);
    if (InRelationRange(values[2]) && InRelationRange(newRelation))
        SetLineRelation(net, from, to, IsEdge, static_cast<std::int32_t>(values[2]),
                        static_cast<std::int32_t>(newRelation), values[3]);
    LogChange(r, IsEdge ? ChrnumeECode : ChrnumaECode, from, to, values);
    return true;
}

// The template bodies are in this source file while the command definitions in the header take
// their addresses, so both forms of each must be instantiated here or other sources would not
// link. A new edit template needs its own pair.
template bool RunAddLineEdit<true>(CommandRun&, std::span<const double>);
template bool RunAddLineEdit<false>(CommandRun&, std::span<const double>);
template bool RunDeleteLineEdit<true>(CommandRun&, std::span<const double>);
template bool RunDeleteLineEdit<false>(CommandRun&, std::span<const double>);
template bool RunLineValueEdit<true>(CommandRun&, std::span<const double>);
template bool RunLineValueEdit<false>(CommandRun&, std::span<const double>);
template bool RunLineRelationEdit<true>(CommandRun&, std::span<const double>);
template bool RunLineRelationEdit<false>(CommandRun&, std::span<const double>);

} // namespace vanzo
