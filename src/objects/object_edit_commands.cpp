/*
 * Carries out single-value edits on the session's current partition, permutation, vector or
 * cluster. Replayed log lines and editor windows share the same run functions: RunEditFromWindow
 * builds a CommandRun around the line and calls the definition's run. Each run changes the object
 * in place, then logs the line it was given.
 */
#include "objects/object_edit_commands.h"

#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "platform/random.h"

#include <type_traits>

namespace vanzo {

namespace {

// The value at the position when it is within the object, the line as read
// logged either way.
template <class Object, class Value>
bool Put(CommandRun& r, Object* o, std::span<const double> values) {
    // Casting drops the fraction, so 7.9 addresses position 7 and 0.5 becomes 0, which is outside.
    // Positions count from 1 and index p directly, so p needs dimen + 1 elements.
    const auto position = static_cast<std::int64_t>(values[0]);
    if (position >= 1 && position <= o->dimen) {
        Value& at = o->p[static_cast<std::size_t>(position)];
        if constexpr (std::is_integral_v<Value>)
            at = static_cast<Value>(static_cast<std::int64_t>(values[1]));
        else
            at = values[1];
    }
    AppendLogLine(r.s, r.lineAsRead);
    return true;
}

// The title keeps its text up to its last "(" and gets the new size.
void RetitleWithSize(skupina& o) {
    // With dimen 4, "Core (5)" becomes "Core (4)", and "Core" without a bracket becomes "Core (4)"
    // too. Call it after dimen has been changed.
    const std::size_t open = o.vsebina.rfind('(');
    o.vsebina = open == std::string::npos ? o.vsebina + " (" : o.vsebina.substr(0, open + 1);
    o.vsebina += IntToString(o.dimen) + ")";
}

} // namespace

std::string PutLine(CommandCode code, std::int64_t number, std::int64_t position,
                    std::string_view value) {
    return code.Head(IntToString(number)) + IntToString(position) + " " + std::string(value);
}

bool RunPutPartition(CommandRun& r, std::span<const double> values) {
    return Put<clu1, vint>(r, r.s.CurrentPartition, values);
}

bool RunPutPermutation(CommandRun& r, std::span<const double> values) {
    return Put<clu1, vint>(r, r.s.CurrentPermutation, values);
}

bool RunPutVector(CommandRun& r, std::span<const double> values) {
    return Put<vec, double>(r, r.s.CurrentVector, values);
}

// Only a member's removal changes the size.
bool RunDeleteClusterMember(CommandRun& r, std::span<const double> values) {
    skupina& o = *r.s.CurrentCluster;
    const auto v = static_cast<vint>(static_cast<std::int64_t>(values[0]));
    if (RingContains(o.k, v)) {
        RingRemove(o.k, v);
        --o.dimen;
    }
    RetitleWithSize(o);
    AppendLogLine(r.s, r.lineAsRead);
    return true;
}

bool RunAddClusterMember(CommandRun& r, std::span<const double> values) {
    skupina& o = *r.s.CurrentCluster;
    // The size grows only when the ring reports an addition, so a repeated member leaves dimen
    // alone, though the title is rebuilt and the line logged.
    if (RingAddUnique(o.k, static_cast<vint>(static_cast<std::int64_t>(values[0]))))
        ++o.dimen;
    RetitleWithSize(o);
    AppendLogLine(r.s, r.lineAsRead);
    return true;
}

bool RunEditFromWindow(Session& s, const CommandDefinition& d, std::string_view line,
                       std::span<const double> values) {
    Random unused;
    CommandRun run{s, unused};
    run.lineAsRead = line;
    // The definition's needs are not checked here and run dereferences the current object, so the
    // caller must make sure it exists. The span must hold two values for a PUT and one for a
    // cluster edit.
    return d.run(run, values);
}

bool HasVectorToEdit(const Session& s) {
    return s.CurrentVector != nullptr;
}

} // namespace vanzo
