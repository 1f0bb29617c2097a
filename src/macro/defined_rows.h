// The macro row of a command that has a definition: the code and grammar are
// the definition's; the line's values are read into the parameters by the
// argument each one names, the needs and ranges are tested in the
// definition's order with its refusals, and the definition's run is called.
#pragma once

#include "core/frame/command_definition.h"
#include "macro/command_table.h"

namespace vanzo {

bool RunDefinedLine(MacroCall& c, const CommandDefinition& d);

// Whether the line of a command that changes its network in place or makes
// a new one asks for a new network: token 2 and the network token differ as
// written (N 6 TRAN 5 makes a new network, N 5 TRAN 5 changes network 5).
bool LineAsksNewNetwork(const MacroCall& c);

// Whether the definition has an object its line carries only in some
// variants of the code word (ObjectParam::carriedWhen).
constexpr bool HasVariantObject(const CommandDefinition& d) {
    for (std::span<const ObjectParam> list : {d.objects, d.vectors, d.networks})
        for (const ObjectParam& o : list)
            if (!o.carriedWhen.text.empty())
                return true;
    return false;
}

// The grammar its row reads before the definition's line runs: none for a
// definition with such an object, whose line reads its own arguments by the
// definition's grammar, leaving out what its variant does not carry.
constexpr std::string_view RowGrammar(const CommandDefinition& d) {
    return HasVariantObject(d) ? std::string_view() : d.grammar;
}

template <const CommandDefinition& D> bool RunDefinedLineOf(MacroCall& c) {
    return RunDefinedLine(c, D) || (D.lineHoldsInPlace && !LineAsksNewNetwork(c));
}

template <const CommandDefinition& D> constexpr MacroCommandRow DefinedRow() {
    return {D.code.word,    D.prefixLength != 0 ? CodeMatch::Prefix : CodeMatch::Whole,
            D.prefixLength, RowGrammar(D),
            std::nullopt,   &RunDefinedLineOf<D>};
}

// The row of a command on an existing object that its line names in token 2,
// mapped in this role (and made current) before the arguments are read.
template <const CommandDefinition& D, MacroRole Token2> constexpr MacroCommandRow DefinedRowOn() {
    return {D.code.word,    D.prefixLength != 0 ? CodeMatch::Prefix : CodeMatch::Whole,
            D.prefixLength, RowGrammar(D),
            Token2,         &RunDefinedLineOf<D>};
}

// The row of a prefix code whose line runs one of its twins' definitions,
// picked by the code word as the line spells it (BATOE followed by SUM, MIN
// or MAX; ADDSIBL followed by the direction's digit); a word that picks none
// ends the line. The row matches the prefix on its length and reads the
// twins' grammar, `Twin`'s.
template <const CommandDefinition* (*Pick)(std::string_view code)>
bool RunPickedLine(MacroCall& c) {
    const CommandDefinition* d = Pick(c.code);
    return d != nullptr && RunDefinedLine(c, *d);
}

template <const CommandCode& Prefix, const CommandDefinition& Twin,
          const CommandDefinition* (*Pick)(std::string_view code)>
constexpr MacroCommandRow PickingRow() {
    return {Prefix.word,  CodeMatch::Prefix, Prefix.word.size(),
            Twin.grammar, std::nullopt,      &RunPickedLine<Pick>};
}

} // namespace vanzo
