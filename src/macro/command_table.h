// The command tables of the replay: one declarative row per command code,
// giving how the code is matched, the grammar of its arguments, the role in
// which the line's object number is mapped, and the procedure called. The
// dispatcher reads and maps everything the row names before the procedure
// runs, so a row only says what the line carries.
#pragma once

#include "macro/macro_roles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

struct MacroContext;
struct Session;

enum class CodeMatch {
    Whole,  // the whole code word
    Prefix, // its first prefixLength characters; the rest chooses a variant
};

// One argument of a line, read as its grammar word says.
//   int      ReadToken, leading whole number (no sign: "-" separates tokens)
//   sint     ReadQuotedTokenSigned, leading whole number with its sign
//   real     ReadToken, real number (no sign)
//   sreal    ReadQuotedTokenSigned, real number with its sign
//   kreal    ReadTokenKeepDash, real number with its sign
//   kint     ReadTokenKeepDash, leading whole number with its sign (signed
//            numbers in brackets, "[-1,2,1]")
//   byte     as int, the lowest 8 bits; truth: not 0
//   one      as int; truth: equal to 1
//   TRUE     a token; truth: equal to "TRUE"
//   TRUEany  a token; truth: equal to "TRUE" in any case
//   file     ReadQuotedTokenWild: a quoted name, a word or "?"
//   sel      "[" ... "]" from the character after the previous token
//   dim      a kind letter N, C, P or V (the current object's dimension),
//            or a whole number
//   word     a token as ReadToken gives it
//   rest200  the characters after the separator, at most 200
//   rest300  the rest from its first non-blank character, at most 300
//   toblank  the characters up to the next blank or TAB (ReadWord): a
//            pattern that holds separators of tokens
//   upto,    a token, then the line from the separator after it up to the
//   upto]    next "," ("]"), without it; the cursor goes past it (a node
//            name in brackets that holds blanks and separators)
//   bracketed  the text between the first "[" after the previous token and
//            the next "]", without them; a line without them fails, saying
//            nothing
//   net net2 part part2 part3 perm clu hier vec vec2
//            an object number mapped in its role (first network, second
//            network, first / second / third partition, permutation,
//            cluster, hierarchy, first / second vector) and made current
//   part0    as part, or a number below 1 for none (the whole number 0)
enum class ArgKind {
    Int,
    SInt,
    Real,
    SReal,
    KReal,
    KInt,
    Byte,
    One,
    True,
    TrueAnyCase,
    File,
    Sel,
    Dim,
    Word,
    Rest200,
    Rest300,
    Object,
    // An object of its role, or a number below 1 for none (0: the line
    // names none and the current one stays); a number that maps to no
    // object ends the line.
    ObjectOrNone,
    ToBlank,
    UpToComma,
    UpToBracket,
    Bracketed,
};

struct MacroArg {
    ArgKind kind = ArgKind::Int;
    MacroRole role = MacroRole::FirstNetwork; // Object only
    std::string text;                         // the token as read
    std::int64_t whole = 0;                   // whole numbers; the mapped object number
    double real = 0;
    bool truth = false;
    // dim: the kind letter given in place of a number ('\0' for a number).
    char dimKind = '\0';
};

struct MacroCall;
using MacroProcedure = bool (*)(MacroCall&);

struct MacroCommandRow {
    std::string_view code;
    CodeMatch match = CodeMatch::Whole;
    std::size_t prefixLength = 0;
    // Blank-separated grammar words, in the order the log line writes them.
    std::string_view grammar;
    // The role in which token 2 is mapped before the arguments; none for
    // codes that make a new object.
    std::optional<MacroRole> token2;
    MacroProcedure procedure = nullptr;
};

// One line being carried out.
struct MacroCall {
    MacroContext& ctx;
    Session& s;
    const std::string& line;
    const RoleOffsets& offsets;
    std::string token2;
    std::string code;
    // Token 2 as mapped (0 when the row maps none).
    std::int64_t object = 0;
    std::vector<MacroArg> args;
    // After the last argument read; a procedure may read further from here.
    std::size_t cursor = 1;
    // What the last Resolve that found nothing missed ("There is no
    // Network 7 in memory."): the reason of a line that fails there.
    std::string missing;

    const MacroArg& arg(std::size_t i) const { return args.at(i); }
    // Maps a number in a role, as the dispatcher does for object arguments.
    std::int64_t Resolve(MacroRole role, std::int64_t recorded);
};

// The grammar words of a row; a word the grammar does not know is a fault
// of the table (std::logic_error).
struct GrammarItem {
    ArgKind kind;
    MacroRole role;
};
std::vector<GrammarItem> ParseGrammar(std::string_view grammar);

// Reads one argument of the line at the call's cursor, as the dispatcher
// does (an object is mapped and made current); false when the line cannot
// go on.
bool ReadLineArgument(MacroCall& call, const GrammarItem& item, MacroArg& a);

// The first row whose code matches, in table order; nullptr when none.
const MacroCommandRow* FindCommandRow(std::span<const MacroCommandRow> rows, std::string_view code);

// Cuts the line, finds the row of its code, maps token 2 and the object
// arguments, reads the other arguments and calls the row's procedure.
// resolveToken2First: token 2 is mapped as the first network before the code
// is read, for every code (the drawing lines). False when the line stops the
// run: an object that does not resolve, an unknown code ("Unknown command: "
// and the line in a plain box), a selection without "]", or the procedure's
// failure.
bool DispatchMacroLine(MacroContext& ctx, std::span<const MacroCommandRow> rows,
                       const std::string& line, const RoleOffsets& offsets,
                       bool resolveToken2First = false);

} // namespace vanzo
