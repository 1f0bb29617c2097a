// Mapping the object numbers of a replayed log to the objects of this run.
// The header's BEGIN lines give per kind the base: numbers above it name
// objects the logged run made (moved on by the role's offset), numbers up to
// it name objects that existed before the log began, which are bound by the
// PARAM lines or asked for.
#pragma once

#include "macro/macro_kinds.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vanzo {

struct Session;
class ComboBox;

// Numbers from this one on count back from the kind's last object.
inline constexpr std::int64_t LastObjectBase = 10000000;

struct MacroParameter {
    MacroKind kind = MacroKind::Network;
    std::int64_t recorded = 0;
    std::int64_t object = 0; // 0: not bound
};

// The base numbers and the parameter stack of one run.
struct MacroNumbering {
    std::array<std::int64_t, MacroKindCount> Base{};
    // A stack: the newest binding is at the back and wins.
    std::vector<MacroParameter> Parameters;

    std::int64_t& BaseOf(MacroKind kind) { return Base[static_cast<std::size_t>(kind)]; }
    void Reset() {
        Base.fill(0);
        Parameters.clear();
    }
};

void AddMacroParameter(MacroNumbering& numbering, MacroKind kind, std::int64_t recorded,
                       std::int64_t object);
// Binds the recorded number to the kind's current object (0 when none).
void BindMacroParameter(const Session& s, MacroNumbering& numbering, MacroKind kind,
                        std::int64_t recorded);

// The object of this run that recorded number h names, made the current
// object of its kind; 0 when there is none. A parameter with no binding is
// asked for, with the objects shown by the selector as candidates. named,
// when given, receives the number of this run the line names (also when
// there is no such object; 0 when none was found or given).
std::int64_t ResolveMacroObject(Session& s, MacroNumbering& numbering, ComboBox* selector,
                                MacroKind kind, std::int64_t h, std::int64_t offset,
                                std::int64_t* named = nullptr);

} // namespace vanzo
