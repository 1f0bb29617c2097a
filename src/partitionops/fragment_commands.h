// The definitions of Networks > Fragment (First in Second), run by the
// Options window's fragment page (its Find button) and by the FRAG lines:
// the fragment (the first network) searched in the second network, induced
// or not (FRAGNS... or FRAGS...), labelled by the first and second partition
// or not (...L or ...NL). The page's check boxes pick the code and hold the
// other options ("o:" options, kept under their "Form9." keys); the line
// carries them as TRUE or FALSE, and the search's own number.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/fragment_search.h"

#include <array>

namespace vanzo {

// values: the options in the line's order (fragment_params::Options); the
// networks: the fragment and the searched network; the objects (labelled
// only): the first and the second partition.
template <bool Induced, bool Labeled>
bool RunFragmentSearch(CommandRun& r, std::span<const double> values);

namespace fragment_params {

constexpr CommandParam Flag(std::size_t lineArg, std::string_view kept) {
    return {.kind = ParamKind::Flag, .ranged = false, .lineArg = lineArg, .kept = kept};
}

// The options from the line's argument `first` on: values, only the
// cluster, extract, same vertices once, retain all, repeating vertices, the
// search's number (1 from the page), relations, hierarchy, negative lines.
constexpr std::array<CommandParam, 10> Options(std::size_t first) {
    return {{Flag(first, "o:CheckBox6"),
             Flag(first + 1, "o:CheckBox7"),
             Flag(first + 2, "o:CheckBox11"),
             Flag(first + 3, "o:CheckBox13"),
             Flag(first + 4, "o:CheckBox14"),
             Flag(first + 5, "o:CheckBox15"),
             {.ranged = false, .lineArg = first + 6, .proposed = 1},
             Flag(first + 7, "o:CheckBox16"),
             Flag(first + 8, "o:ProdHier"),
             Flag(first + 9, "o:CheckBox20")}};
}
inline constexpr std::array<CommandParam, 10> UnlabeledOptions = Options(2);
inline constexpr std::array<CommandParam, 10> LabeledOptions = Options(4);

inline constexpr ObjectParam Networks[] = {{CommandObject::Network, 0},
                                           {CommandObject::SecondNetwork, 1}};
inline constexpr ObjectParam Partitions[] = {{CommandObject::Partition, 2},
                                             {CommandObject::SecondPartition, 3}};

inline constexpr char UnlabeledGrammar[] = "net net2 TRUEany TRUEany TRUEany TRUEany TRUEany "
                                           "TRUEany int TRUEany TRUEany TRUEany";
inline constexpr char LabeledGrammar[] = "net net2 part part2 TRUEany TRUEany TRUEany TRUEany "
                                         "TRUEany TRUEany int TRUEany TRUEany TRUEany";

template <bool Induced, bool Labeled> constexpr CommandDefinition Search(CommandCode code) {
    return {.code = code,
            .grammar = Labeled ? LabeledGrammar : UnlabeledGrammar,
            .params = Labeled ? LabeledOptions : UnlabeledOptions,
            .run = &RunFragmentSearch<Induced, Labeled>,
            .result = CommandResult::NewPartitionAndMadeObjects,
            .objects =
                Labeled ? std::span<const ObjectParam>(Partitions) : std::span<const ObjectParam>(),
            .networks = Networks};
}

} // namespace fragment_params

inline constexpr CommandDefinition FragmentSubLabeledCommand =
    fragment_params::Search<false, true>(FragmentSubLabeledCode);
inline constexpr CommandDefinition FragmentIndLabeledCommand =
    fragment_params::Search<true, true>(FragmentIndLabeledCode);
inline constexpr CommandDefinition FragmentSubCommand =
    fragment_params::Search<false, false>(FragmentSubCode);
inline constexpr CommandDefinition FragmentIndCommand =
    fragment_params::Search<true, false>(FragmentIndCode);

} // namespace vanzo
