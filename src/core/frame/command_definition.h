// A command's one definition, read alike by its menu item and its macro row:
// its log code, the grammar of its macro line, what it needs, the caption of
// its dialog, its typed parameters and the function that runs it. The menu
// item asks the parameters through the definition (mainwindow/menus/
// defined_command.h); the macro row reads them from the line through it
// (macro/defined_rows.h); both test the same needs and ranges, show the same
// refusals and call the same run, which writes the log line.
#pragma once

#include "core/base/command_code.h"
#include "core/frame/command_needs.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace vanzo {

class LayoutWindow;
class Random;
struct Session;
struct clu1;
struct vec;
struct net1;

enum class ParamKind : unsigned char {
    Whole,   // a whole number
    Whole32, // a whole number the dialog reads in 32 bits
    Real32,  // a real number; a dialog's text is read as a 32-bit real
    Real,    // a real number read in 64 bits
    Flag,    // a truth value, 1 or 0: the macro line's "one" (true when 1)
    // A Yes/No question (1 Yes, 0 No): the menu item asks its prompt after
    // the dialog's fields, which come first; the macro line's TRUE or FALSE.
    YesNo,
    // A Yes/No question as YesNo; the macro line carries a whole number, 1
    // for Yes and any other for No.
    YesNoByNumber,
    // A Yes/No question as YesNo; the macro line carries 0 for Yes and any
    // other number for No.
    YesNoByZero,
    // A text field of the dialog, refused with `refusal` when blank (when
    // `ranged`); the run gets it in CommandRun::texts, in the text
    // parameters' order (its value is 0). The macro line carries it as its
    // argument's text.
    Text,
};

constexpr bool IsReal(ParamKind k) {
    return k == ParamKind::Real32 || k == ParamKind::Real;
}
constexpr bool IsYesNo(ParamKind k) {
    return k == ParamKind::YesNo || k == ParamKind::YesNoByNumber || k == ParamKind::YesNoByZero;
}

struct CommandParam {
    ParamKind kind = ParamKind::Whole;
    std::string_view prompt{};  // its field in the dialog
    double low = 0, high = 0;   // accepted, both ends included
    bool ranged = true;         // false: any number is accepted
    std::string_view refusal{}; // shown for a text that is no number or out of range
    std::size_t lineArg = 0;    // the macro line's argument that carries it
    // Where the value is remembered for the next dialog: a target of the
    // settings file's key table ("s:LouvainRestarts", "o:alpha",
    // core/frame/remembered_values.h); empty: `proposed` every time. A
    // submenu's "m:<item>.CheckedItem" is the position of its checked item.
    std::string_view kept{};
    // How an accepted value is kept and proposed: the text as typed (-1) or
    // with this many decimals.
    int keptDecimals = -1;
    int proposedDecimals = -1;
    // Proposed every time when nothing is remembered (`kept` empty).
    double proposed = 0;
    // The run gets the value as typed, not as kept with `keptDecimals`.
    bool runsTyped = false;
    // When set, the accepted value is kept as this text (in place of
    // `keptDecimals`).
    std::string (*keptText)(const Session&, double) = nullptr;
    // When 0 or more: the value may not be below that parameter's value,
    // refused with `refusal` as well.
    int notBelow = -1;
    // The prompt of the question a played macro asks again
    // (`asksWhenPlayed`) when it differs from the dialog's.
    std::string_view reaskPrompt{};
    // A Flag or YesNo the macro line carries as a word: 1 when the word is
    // this one, in any case ("MAX" for the maximum in place of the sum).
    std::string_view lineWord{};
    // The macro line takes any value: the range is the dialog's only.
    bool lineUnranged = false;
    // The menu proposes the value this gives (the current network's size)
    // in place of the remembered or `proposed` one; false: it gives none.
    bool (*proposedBy)(const Session&, double& value) = nullptr;
    // When 0 or more: the value may not be above that earlier parameter's
    // value less `upToLess` (a number of clusters up to the dimension); the
    // refusal is followed by the range, " [<low>..<bound>].".
    int upTo = -1;
    int upToLess = 0;
    // The upper bound is the edition's largest ordinary value (Infinity - 2)
    // in place of `high`; the refusal is followed by the range as with `upTo`.
    bool upToTop = false;
    // When not 0: the macro line carries the value as the digit at this
    // position of its code word (INFO2CLU1: 8), not in an argument.
    std::size_t codeDigitAt = 0;
    // A Text the menu gives the run as the line carries a selection: its
    // blanks made commas, in brackets ("1 3" is "[1,3]").
    bool textAsSelection = false;
};

// A partition or permutation a command works on, besides the current
// network, vector and cluster. The menu item takes it from the main window:
// the current one, or the one its second or third selector names (none while
// that selector is hidden); the macro line takes the one its argument names.
enum class CommandObject : unsigned char {
    Partition,
    SecondPartition,
    ThirdPartition,
    Permutation,
    SecondPermutation,
    // Vectors (CommandDefinition::vectors): the current one, or the one the
    // second vector selector names while it is shown.
    Vector,
    SecondVector,
    // The vector the second selector names when it has the current one's
    // dimension, else the current one (a line names it as SecondVector).
    SecondVectorOrFirst,
    // Networks (CommandDefinition::networks): the current one, or the one
    // the second network selector names while it is shown.
    Network,
    SecondNetwork,
    // The large editions' second VertexID: the one the second permutation
    // selector names while it is shown; on a macro line the one a line
    // before selected (taken by the line). Null in the standard edition.
    SecondVertexIds,
};

struct ObjectParam {
    CommandObject object = CommandObject::Partition;
    std::size_t lineArg = 0; // the macro line's argument that names it
};

// A selection of clusters a command asks after its numbers, in its own
// dialog: the menu item proposes the text the item `proposedFrom` names
// ("m:<item>.Hint", not stored back) and runs with it in brackets; the macro
// line carries it, brackets included, in its "sel" argument.
struct SelectionParam {
    std::string_view caption{};
    std::string_view prompt{};
    std::size_t lineArg = 0;
    std::string_view proposedFrom{};
    // The accepted text is stored back where it was proposed from: a field
    // of the remembered values ("r:<field>").
    bool storedBack = false;
    // While a macro is played, a line whose selection holds "?" asks it
    // again in the selection dialog, proposing the text between its
    // brackets; Cancel ends the line.
    bool reaskedWhenPlayed = false;
    // Proposed every time when `proposedFrom` is empty ("1-*").
    std::string_view proposed{};
};

// What a run works with: the session and the run's random generator, the
// definition's objects and selections in their order.
struct CommandRun {
    Session& s;
    Random& random;
    std::span<clu1* const> objects{};
    std::span<const std::string> selections{};
    // The definition's vectors in their order.
    std::span<vec* const> vectors{};
    // The Draw window a layout command works in (nullptr when there is none:
    // a macro line without the window).
    LayoutWindow* layoutWindow = nullptr;
    // The definition's networks in their order.
    std::span<net1* const> networks{};
    // The texts of its Text parameters in their order.
    std::span<const std::string> texts{};
};

// The object a successful run makes, which the menu then shows.
enum class CommandResult : unsigned char {
    Report,
    NewPartition,
    NewVector,
    NewPartitionAndVectors, // a partition and vectors: the vector selector is refilled
    Network,                // a new network or the changed current one
    NewNetwork,             // a new current network, added to the selector
    NetworksRefilled,       // new networks: the network selector is refilled
    NewNetworkAndPartition, // a new current network and its partition (and VertexIDs)
    NewPermutation,         // a new current permutation (VertexIDs in the large editions)
    NewCluster,
    NewPermutationOrPartition,  // a new current permutation, or else a new partition
    VectorsRefilled,            // new vectors: the vector selector is refilled
    NetworkAsNew,               // a new current network, refreshed into the selector as new
    NetworksAndVectorsRefilled, // a network and vectors: both selectors are refilled
    NewPartitionWhenMade,       // as NewPartition, when the run made one (it holds when not)
    NewHierarchyAndNetwork,     // a new current hierarchy and a new current network
    // New networks and a new current vector.
    NetworksRefilledAndNewVector,
    // A new partition and two new vectors, the first of them made current.
    NewPartitionAndFirstOfTwoVectors,
    // The Draw window's layout changed: the Draw menu item paints it again;
    // the macro line shows and paints it unless DRAWWINDOW OFF is in force,
    // also after a refusal the line holds on (`lineHoldsWhenFailed`).
    LayoutRedrawn,
    // A layout that paints the Draw window itself: the macro line shows the
    // window before the run unless DRAWWINDOW OFF is in force.
    LayoutShownFirst,
    // The new or changed current network refreshed into its selector, then
    // its new partition and (in the large editions) its VertexIDs shown.
    NetworkAndNewPartition,
    // New networks and partitions: the network, VertexID (large editions)
    // and partition selectors are refilled.
    NetworksAndPartitionsRefilled,
    // A new current network; a new VertexID or partition it made is shown too.
    NewNetworkWithItsObjects,
};

// Whether a run makes a new network or changes the current one. The run gets
// the choice as one more value after the parameters' (1 new, 0 in place):
// the menu item asks "Create a new Network as a result?" every time, the
// macro line tells it by its numbers (N 6 TRAN 5 makes network 6, N 5 TRAN 5
// changes network 5). AskedWhenLarge: the menu item asks only above the
// Limit for Large Network and makes a new network below it.
enum class NewNetworkChoice : unsigned char { None, AskedEveryTime, AskedWhenLarge };

// How the menu item asks its parameters: a form of every asked field, each
// refused with its text until valid, or the one-field box of a whole number
// that asks again without a word until the text is a number in range.
// The one-field box of a real number asks again without a word as well: in
// its range with 5 decimals, or any real with `proposedDecimals`.
enum class CommandDialog : unsigned char { Form, OneWholeNumber, OneRealNumber };

struct CommandDefinition {
    CommandCode code{};
    // The macro line's arguments (macro/command_table.h), in log order.
    std::string_view grammar{};
    std::span<const Need> needs{};
    std::string_view caption{};
    // In the dialog's order, which is the order of the checks.
    std::span<const CommandParam> params{};
    // values[i] is params[i]'s value; false when the run refused.
    bool (*run)(CommandRun&, std::span<const double> values) = nullptr;
    CommandResult result = CommandResult::Report;
    CommandDialog dialog = CommandDialog::Form;
    NewNetworkChoice newNetwork = NewNetworkChoice::None;
    // When not 0: the macro line's argument that tells the choice (not 0:
    // new), in place of its numbers.
    std::size_t newNetworkArg = 0;
    // The partitions and permutations it works on, tested by its needs on
    // objects and given to its run (CommandRun::objects).
    std::span<const ObjectParam> objects{};
    // While a macro is played (Session::MacroMode), the line asks each value
    // the dialog asks again in the one-field box, proposing the line's (a
    // real with `proposedDecimals`, a whole number within its bounds for the
    // width); Cancel ends the line.
    bool asksWhenPlayed = false;
    // Asked after the parameters, given to the run (CommandRun::selections).
    std::span<const SelectionParam> selections{};
    // Shown when the run returns false without a word of its own: by the
    // menu item as a warning; by the macro line in a plain message box, or
    // as a warning in its own words (empty: nothing).
    std::string_view failedWarning{};
    std::string_view failedLineMessage{};
    std::string_view failedLineWarning{};
    // The macro line holds (goes on) when the run returns false: the
    // procedure's refusals leave the line true.
    bool lineHoldsWhenFailed = false;
    // The vectors it works on (CommandObject::Vector, SecondVector), tested
    // by its needs on vectors and given to its run (CommandRun::vectors).
    std::span<const ObjectParam> vectors{};
    // The menu item asks whether the result is a new network before anything
    // else (its fields, Yes/No questions and selections).
    bool asksNewNetworkFirst = false;
    // The macro line tests its values' ranges before the needs (a line's
    // operation out of its range is refused whatever the objects).
    bool lineRangesFirst = false;
    // The networks it works on (CommandObject::Network, SecondNetwork),
    // tested by its needs on networks and given to its run
    // (CommandRun::networks).
    std::span<const ObjectParam> networks{};
    // When not 0: the macro row matches the code on this many characters;
    // the rest of the line's code word is not read.
    std::size_t prefixLength = 0;
    // Called by each macro line before its ranges are tested: the command's
    // own questions of the line's values, those a played macro asks again
    // (Session::MacroMode) or the line's tokens ask for ("?"), given each
    // parameter's token as the line spells it ("N": a dimension named by its
    // letter, NamesDimensionByLetter); false ends the line.
    // A Text parameter's token may be changed: the run gets it as changed.
    bool (*lineAsks)(Session&, std::span<double> values, std::span<std::string> tokens) = nullptr;
};

// The run of a command that calls one procedure on the session and asks
// nothing; RunCheckedOperation: a procedure that can refuse (and says why).
template <void (*Operation)(Session&)> bool RunOperation(CommandRun& r, std::span<const double>) {
    Operation(r.s);
    return true;
}
template <bool (*Operation)(Session&)>
bool RunCheckedOperation(CommandRun& r, std::span<const double>) {
    return Operation(r.s);
}

// The refusal of a text typed for the parameter: not a number of its kind, or
// out of its range; nullopt when the text is accepted.
std::optional<std::string> RefuseText(const CommandParam& p, const std::string& text);
// The parameter's upper bound: `high`, or the edition's with `upToTop`.
double HighOf(const CommandParam& p);
// The parameter's refusal, with the range that `upTo` or `upToTop` gives it
// (from the earlier parameters' values).
std::string RefusalOf(const CommandParam& p, std::span<const double> values);
// The refusal of parameter i's value against the earlier ones' (`notBelow`,
// `upTo`); nullopt when it holds.
std::optional<std::string> RefuseAgainstEarlier(std::span<const CommandParam> params, std::size_t i,
                                                std::span<const double> values);
// A dimension token that names the current object's by its letter ("N",
// "C", "P", "V").
bool NamesDimensionByLetter(std::string_view token);
// The value of an accepted (or remembered) text.
double ValueOfText(const CommandParam& p, std::string_view text);
// The bounds of the one-field box of a whole number: its range, or any
// number of the kind's width.
std::pair<std::int64_t, std::int64_t> WholeNumberBounds(const CommandParam& p);
// The refusal of the first value out of its range, in parameter order.
std::optional<std::string> FirstRefusal(const CommandDefinition& d, std::span<const double> values);

} // namespace vanzo
