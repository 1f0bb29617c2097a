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
#include "core/frame/outside_programs.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // core/frame/remembered_values.h); empty: `proposed` every time. An
    // option a check item shows is its field ("r:ValuedCoreUseMax", "1" or
    // "0"); a choice among radio items is the field that reads their marks
    // ("r:TraversalNormalization").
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
    // The macro line takes any value: the range (and `notBelow`) is the
    // dialog's only.
    bool lineUnranged = false;
    // A Flag or YesNo the macro line carries as a letter of its code word
    // (a prefix code's letters after the prefix): 1 when the word's letter
    // at `lineLetterAt` is `lineLetter`, or, with `lineLetterSaysNo`, when
    // it is not (SHPL: line values, so "Forget values on lines?" is No).
    char lineLetter = 0;
    std::size_t lineLetterAt = 0;
    bool lineLetterSaysNo = false;
    // The letter is the first of the word at `lineArg`, not of the code word
    // (Centers' "w" for weighted, any other letter for not).
    bool lineLetterOfWord = false;
    // When set: the range's upper end as the current network gives it (its
    // vertices, a mode's); the refusal is followed by "[low..high]." and the
    // proposed value is at most it.
    double (*highOf)(const Session&) = nullptr;
    // Ranges and proposals that the state and the earlier answers give:
    // `before` holds the values accepted before this one, in parameter order
    // (empty for the one-field box). `highFor`: the high end in place of
    // `high` (the edition's largest number of vertices, the network's size,
    // an earlier answer). `refusalFor`: the refusal in place of `refusal`,
    // worded with such a bound. `refuses`: a check of its own after the
    // range; its refusal, or nullopt. `proposedFor`: the value proposed from
    // the remembered (or `proposed`) one (the generators propose the current
    // objects' size).
    double (*highFor)(const Session&, std::span<const double> before) = nullptr;
    std::string (*refusalFor)(const Session&, std::span<const double> before) = nullptr;
    std::optional<std::string> (*refuses)(const Session&, std::span<const double> before,
                                          double value) = nullptr;
    double (*proposedFor)(const Session&, double remembered) = nullptr;
    // When not 0: the macro line may carry "N" in place of the value: the
    // current network's size, this value when there is none. A line that
    // carries "N" runs as it is, not asked again while a macro is played.
    std::int64_t lineSizeOrElse = 0;
    // A Yes/No question the macro line does not carry: the line runs with
    // `proposed` (twin codes that differ by the answer, as RNDNFS and
    // RNDNFF), unless it asks its dialog again (`asksDialogWhenPlayed`).
    bool offLine = false;
    // When set: the Yes/No question is asked only when this holds for the
    // values before it; otherwise its answer is No (0).
    bool (*askedWhen)(std::span<const double> before) = nullptr;
    // When set: the upper end of the range as the session gives it (a cell
    // number up to the current vector's dimension); "{high}" in the prompt
    // and the refusal stands for it (SizedParams).
    std::int64_t (*sizedHigh)(const Session&) = nullptr;
    // When set and it gives a value: the menu item proposes it in place of
    // the remembered one (the current network's size).
    std::optional<std::int64_t> (*proposedBy)(const Session&) = nullptr;
    // A played macro does not ask it again (`asksWhenPlayed`): the line's
    // value stands.
    bool keptWhenPlayed = false;
    // A played macro asks it again only when the line gives it as a number,
    // not as the letter of a current object's size (a "dim" argument).
    bool reaskedOnlyAsNumber = false;
    // When set: the menu item asks it (a field or a Yes/No question) only
    // when the session says so (the connection type of shrinking, a network
    // above the Limit for Large Network); otherwise its value is the
    // proposal (`proposed`, or what `proposedFor` makes of the remembered
    // value) and nothing is remembered.
    bool (*askedIn)(const Session&) = nullptr;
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
    // The large editions' VertexID a macro line names in its token 2,
    // mapped (and made current) by the line only: null when it names none,
    // the line going on, and in the standard edition, where it is not
    // mapped. Null on the menu path.
    VertexIdsOfToken2,
};

// A variant of a prefix code word: its text at a place of the word
// (INFOCLU1's "1" at 7, TIMEALLPARVEC's "PAR" at 7).
struct CodeVariant {
    std::size_t at = 0;
    std::string_view text{};
};

struct ObjectParam {
    CommandObject object = CommandObject::Partition;
    std::size_t lineArg = 0; // the macro line's argument that names it
    // When set: the macro line carries the object only when its code word is
    // this variant; a line of another variant leaves its argument out, and
    // the run gets null for it, as for a carried number that names no
    // object in memory. The menu item gives it as `object` says.
    CodeVariant carriedWhen{};
    // The macro line names none with 0: the run gets null for it. Any other
    // number is mapped in the object's role and made current; a number that
    // names no object in memory fails the line, as a missing object does.
    // The menu item gives it as `object` says.
    bool noneWhenZero = false;
    // When 0 or more: with `noneWhenZero`, the line names none also when
    // this argument is 0 (the partition of a picture whose permutation is
    // none), and the number is not mapped.
    int noneWhenArgZero = -1;
    // The line's mapping leaves the current object of its kind as it was
    // (the second network's VertexID of a SELECT2 line).
    bool mappedAside = false;
    // A partition or vector the macro line does not name: the line takes the
    // one the main window's selectors show (the current one, or the one the
    // second or third selector names while it is shown), as the menu item
    // does (the balance constraints' partitions and vectors).
    bool takenFromSelectors = false;
};

// Whether a line of this code word carries the object.
constexpr bool CarriedOnLine(const ObjectParam& o, std::string_view code) {
    return o.carriedWhen.text.empty() ||
           (code.size() >= o.carriedWhen.at &&
            code.substr(o.carriedWhen.at).starts_with(o.carriedWhen.text));
}

// A selection of clusters a command asks after its numbers, in its own
// dialog: the menu item proposes the text the item `proposedFrom` names
// (a field "r:<field>" of the remembered values) and runs with it in
// brackets; the macro line carries it, brackets included, in its "sel"
// argument.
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

// A file a command reads or writes. The menu item chooses it in the open or
// save dialog: this caption (empty: the platform's), filter (the large
// editions' own when `largeFilter` is set) and default extension, starting
// in the session's folder `folder` with an empty name; Cancel ends the item
// without a word. The macro line carries the name as its `lineArg` "file"
// argument, passed on as read; a line's "?" opens the same dialog when
// `askedOnLine` (in every mode; Cancel ends the line). The run gets the
// names in their order (CommandRun::files), the procedure refusing what it
// cannot read or write in its own words on both paths.
enum class FileDialogKind : unsigned char { Open, Save };
// The session's folder a dialog starts in and keeps: Net_Dir for the
// objects' and networks' files, Export_Dir for the exports.
enum class FileFolder : unsigned char { Net, Export };

struct FileParam {
    FileDialogKind dialog = FileDialogKind::Open;
    std::string_view caption{};
    std::string_view filter{};
    std::string_view largeFilter{};
    std::string_view defaultExtension{}; // without "."
    std::size_t lineArg = 0;
    FileFolder folder = FileFolder::Net;
    // The chosen file's folder becomes `folder` as soon as it is chosen,
    // also when the run then refuses (a reader's); otherwise only after a
    // successful run.
    bool folderKeptWhenFailed = false;
    bool askedOnLine = false;
    // The menu's dialog also gives a parameter's value by the line of its
    // filter that was chosen: `filterValues[i]` for the (i+1)-th line (the
    // last for a line beyond them) goes to parameter `filterParam`; the
    // macro line carries it in that parameter's argument.
    std::span<const double> filterValues{};
    std::size_t filterParam = 0;
    // When set: the menu item asks this file only when this says so (a
    // question of its own, asked after the files before it); otherwise the
    // run gets an empty name. The macro line always carries it.
    bool (*askedWhen)(Session&) = nullptr;
    // The dialog opens at the network reader's filter position
    // (Session::NetReadFilter) in place of the first.
    bool opensAtNetReadFilter = false;
    // When set: the filter in place of `filter`, as the program builds it
    // (the network writer's formats).
    std::string (*filterOf)() = nullptr;
    // The dialog opens at the network writer's filter position
    // (Session::NetWriteFilter) in place of the first.
    bool opensAtNetWriteFilter = false;
    // The dialog opens at the EPS/PS pictures' filter position
    // (Session::EpsFilter) in place of the first.
    bool opensAtEpsFilter = false;
    // Above 0: the line the dialog opens at, in place of the first (a menu
    // item's copy of the file sets it from what its window keeps).
    int opensAtLine = 0;
    // The macro line carries the name after the values `lineReads` read:
    // the rest of the line up to its last " (" (NameUpToCount), blanks and
    // folders included, in place of its `lineArg` argument.
    bool lineRestUpToCount = false;
};

// A text a command asks after its numbers and selections (a name): the menu
// item asks it in the one-field input dialog, proposing `proposedBy`'s text;
// Cancel ends the item, or with `cancelKeepsProposed` goes on with the
// proposal. The macro line carries it in its rest argument ("rest300": at
// most 300 characters, counted as characters, not bytes). The run gets it in
// CommandRun::texts, as typed on the menu path and as read on the line's.
struct TextParam {
    std::string_view caption{};
    std::string_view prompt{};
    std::size_t lineArg = 0;
    std::string (*proposedBy)(const Session&) = nullptr;
    bool cancelKeepsProposed = false;
    // While a macro is played, the line asks it again in the same dialog,
    // proposing its own text; Cancel ends the line.
    bool reaskedWhenPlayed = false;
    // The menu asks it as a field of the parameters' form, before their
    // fields, proposing nothing; a blank text is refused with `refusal`.
    bool inForm = false;
    std::string_view refusal{};
    // The menu gives the run the text as a line carries a selection: its
    // blanks made commas, in brackets ("1 3" is "[1,3]").
    bool asSelection = false;
    // When set: a text asked in the form proposes the remembered text of
    // this place ("r:<field>") and is stored back there once accepted (as
    // given to the run, without brackets); with an empty `refusal` a blank
    // text is accepted. A text asked in the one-field dialog proposes it
    // in place of `proposedBy`'s and stores the accepted text back too.
    std::string_view kept{};
    // Only the macro line carries it: the menu item does not ask it and the
    // run gets an empty text (the command asks in dialogs of its own).
    bool lineOnly = false;
    // A text asked in the form comes after the parameters' fields, not
    // before them (Edit Relations' new label, after the new number).
    bool afterFields = false;
    // Only an empty text is refused; a text of blanks is accepted.
    bool blanksAccepted = false;
    // When set: the text's check. The menu item warns its refusal and asks
    // again, proposing the typed text; the macro line is refused with it
    // (a regular expression that does not compile).
    std::optional<std::string> (*refuses)(const std::string& text) = nullptr;
    // When set: the command's own dialog asks the text in place of the
    // one-field input dialog (the dividing values, which show the vector's
    // range); false ends the item, having said why.
    bool (*asks)(Session&, std::string& text) = nullptr;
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
    // The definition's files in their order: the chosen or read names.
    std::span<const std::string> files{};
    // The macro line as it was read; empty on the menu path. An edit the
    // line replays logs the line so (PUT).
    std::string_view lineAsRead{};
    // The definition's texts in their order.
    std::span<const std::string> texts{};
    // The code word as the macro line gave it (a prefix row reads more of
    // it); empty on the menu path.
    std::string_view codeAsRead{};
    // The parameters' values as the macro line wrote them, in parameter
    // order; empty on the menu path. A run that logs a value as it stood in
    // the line (the line edits' values) takes its text from here.
    std::span<const std::string> valuesAsRead{};
    // The path of the outside program the run starts or hands its file to
    // (CommandDefinition::startsProgram): the one the user confirmed on the
    // menu path, the located one on the line's; empty otherwise.
    std::string programPath{};
    // The blockmodeling run with the model the one-mode (false) or two-mode
    // (true) blockmodeling window holds (the window's own run, or the macro
    // service that reaches the windows); nullptr or empty when none is there.
    const std::function<bool(bool twoMode)>* blockmodelingRun = nullptr;
    // The run came from a menu item (the main window's, or the Draw
    // window's), not from a macro line: its file was chosen in the item's
    // dialog and its texts typed there (a name encoded for the log).
    bool fromMenu = false;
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
    // A new current network, and a new current partition, each shown when
    // it is new, also after a failed run (which may have made the partition).
    NewNetworkOrPartitionEvenWhenFailed,
    // New partitions: the partition selector is refilled.
    PartitionsRefilled,
    // A new current hierarchy.
    NewHierarchy,
    // New vectors: one is shown as the new current one, several refill the
    // vector selector.
    NewVectors,
    // The current object of the code's kind renamed: its selector is
    // refilled keeping its choice and shows the new title.
    Renamed,
    // The network, partition and hierarchy selectors are refilled.
    NetworksPartitionsAndHierarchiesRefilled,
    // Two new partitions: the partition selector is refilled, the first of
    // the two (the last but one) current and shown.
    FirstOfTwoNewPartitions,
    // A new current partition and vector, both shown; the network selector
    // refreshed when the current network is new (added) or was changed in
    // place (its title differs from the selector's).
    NewPartitionAndVectorWithNetwork,
    // New networks, partitions and vectors: the network, partition and
    // vector selectors are refilled; the large editions' new VertexIDs are
    // shown.
    NetworksPartitionsAndVectorsRefilled,
    // The partition and vector selectors refilled, the new current
    // permutation shown (a clustering tree with its heights and sizes).
    PartitionsAndVectorsRefilledAndNewPermutation,
    // A new current partition shown; a new current hierarchy and a new
    // current network shown when the run made them, the vector selector
    // refilled and, in the large editions, the VertexID selector (the
    // fragment search's results).
    NewPartitionAndMadeObjects,
    // The current network refreshed into its selector: added when it is not
    // the network current before the run (the run chose to make a new one),
    // its title renewed when it was changed in place.
    NetworkNewWhenMade,
    // Networks read from a file: one network not yet in the selector is
    // added to it, more refill it; the partition and vector selectors are
    // refilled when the file made such objects too (a GEDCOM file).
    NetworksRead,
    // Every selector refilled from the objects in memory (a project file's
    // objects), also after a failed run.
    AllObjectsRefilled,
    // The new or changed current network refreshed into its selector, a
    // new current hierarchy shown when the run made one, the partition and
    // vector selectors refilled.
    NetworkWithHierarchyPartitionAndVector,
    // A new current hierarchy and a new current permutation, both shown.
    NewHierarchyAndPermutation,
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
    // When set: the menu item asks its parameters through this, in place of
    // the form and the Yes/No questions (dialogs of the command's own, such
    // as two vertices by number or label); `values` holds the asked
    // parameters' remembered or proposed values and gets the accepted ones;
    // false on Cancel. With `asksWhenPlayed` a played macro line asks
    // through it too (`replayed`), proposing the line's values, all of them.
    bool (*asks)(Session&, std::span<double> values, bool replayed) = nullptr;
    // When set: the macro line's refusal of values the dialog would not
    // accept, tested after the ranges (ranges that depend on the network: a
    // vertex of it); an empty text refuses without a word.
    std::optional<std::string> (*lineRefusal)(const Session&,
                                              std::span<const double> values) = nullptr;
    // When set: the macro line's warning after a failed run, worded by its
    // values (a vertex that cannot be reached).
    std::string (*failedLineWarningFor)(std::span<const double> values) = nullptr;
    // When not empty: the menu item runs inside a command frame of this
    // title (the Report's title and time lines); the macro line runs
    // without one.
    std::string_view menuFrame{};
    // While a macro is played (Session::MacroMode), the line opens the
    // menu's dialog: the form of its fields proposing the line's values,
    // each refused with its text until valid, then its Yes/No questions;
    // Cancel ends the line. In place of `asksWhenPlayed`'s one-field boxes.
    bool asksDialogWhenPlayed = false;
    // The menu item keeps the accepted values only after a successful run:
    // its parameters, its selections stored back and its kept texts.
    bool keptWhenRun = false;
    // The files it reads or writes, asked (on the menu path) after its needs
    // and before its fields; given to its run (CommandRun::files).
    std::span<const FileParam> files{};
    // Asked after the selections, given to the run (CommandRun::texts).
    std::span<const TextParam> texts{};
    // The menu item shows the result after a failed run too, after its
    // warning (the selectors refilled whatever the run made).
    bool shownWhenFailed = false;
    // When set: the macro line's own questions, asked before its ranges are
    // tested (a played macro's questions in words of their own, a "?"
    // dimension asked in every mode). It gets the values, the parameters'
    // tokens as the line spells them ("N": a dimension named by its
    // letter) and the texts, which it may change; false ends the line.
    bool (*lineAsks)(Session&, std::span<double> values, std::span<const std::string> tokens,
                     std::span<std::string> texts) = nullptr;
    // In the large editions the macro line does nothing and counts as done
    // (the time records the command needs are the standard edition's).
    bool lineDoneInLargeEditions = false;
    // The menu item asks whether the result is a new network after the
    // dialog's fields and before the Yes/No questions.
    bool asksNewNetworkBeforeQuestions = false;
    // When set: the macro line's values are read by this from the line at
    // the cursor, after the grammar's arguments (tokens that an earlier
    // value decides, a sign the whole line gives), in place of the
    // arguments the parameters name; called after the needs, its refusal
    // ends the line.
    std::optional<std::string> (*lineReads)(std::string_view line, std::size_t& cursor,
                                            std::span<double> values) = nullptr;
    // The menu item asks its files after its fields and its own questions
    // (MenuCommand::asksValues), not before them: the dialog of the numbers
    // first, then where to write.
    bool filesAfterValues = false;
    // The outside program the run starts or hands its file to (the SVG
    // converter that turns an EPS picture into SVG and PDF, R, SPSS), whose
    // path it gets in CommandRun::programPath.
    std::optional<OutsideProgram> startsProgram{};
    // The macro line of a command that changes its network or makes a new
    // one (`newNetwork`) holds (goes on) after any failure, a refusal too,
    // when it changes its network in place (N 5 SIMPLS 5); a line that asked
    // for a new network (N 6 SIMPLS 5) stops the run.
    bool lineHoldsInPlace = false;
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
// The same with the ranges that the session and the values accepted before
// it give (`highOf`, `highFor`, `refusalFor`, `refuses`).
std::optional<std::string> RefuseText(const Session& s, const CommandParam& p,
                                      const std::string& text, std::span<const double> before = {});
// The value of an accepted (or remembered) text.
double ValueOfText(const CommandParam& p, std::string_view text);
// The bounds of the one-field box of a whole number: its range, or any
// number of the kind's width.
std::pair<std::int64_t, std::int64_t> WholeNumberBounds(const CommandParam& p);
std::pair<std::int64_t, std::int64_t> WholeNumberBounds(const Session& s, const CommandParam& p);
// The refusal of the first value out of its range, in parameter order.
std::optional<std::string> FirstRefusal(const CommandDefinition& d, std::span<const double> values);
std::optional<std::string> FirstRefusal(const Session& s, const CommandDefinition& d,
                                        std::span<const double> values);
// The parameter with its upper end as the session gives it (`highOf`).
CommandParam InSession(const Session& s, const CommandParam& p);
// The refusal of a parameter whose range the network gives: its refusal
// followed by "[low..high].".
std::string RangedRefusal(const CommandParam& inSession);
std::optional<std::string> FirstRefusal(std::span<const CommandParam> params,
                                        std::span<const double> values);
std::optional<std::string> FirstRefusal(const Session& s, std::span<const CommandParam> params,
                                        std::span<const double> values);

// A definition's parameters as the session sizes them: the upper end of a
// parameter with `highOf` filled in, its prompt and refusal with "{high}"
// put in. The texts live as long as the object.
class SizedParams {
public:
    SizedParams(const Session& s, std::span<const CommandParam> params);
    SizedParams(const SizedParams&) = delete;
    SizedParams& operator=(const SizedParams&) = delete;
    std::span<const CommandParam> Params() const { return params_; }

private:
    std::vector<CommandParam> params_;
    std::deque<std::string> texts_;
};

} // namespace vanzo
