/*
 * Replays one line of a macro through a table of rows. DispatchMacroLine reads the kind letter,
 * token 2 and the code, finds the row, and reads the arguments in the order of the row's grammar
 * before it calls the procedure. A MacroCall carries the line, the shared cursor and the results
 * through these steps. The cursor counts from 1 and each reader moves it on, so the order of
 * reading decides what each argument gets. A failed step returns false and the procedure is not
 * run.
 */
#include "macro/command_table.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/text_case.h"
#include "core/text/token_readers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <stdexcept>

namespace vanzo {

namespace {

struct GrammarWord {
    std::string_view word;
    ArgKind kind;
    MacroRole role;
};

// Words are compared whole, so "net" and "net2" do not clash. The role matters for the Object and
// ObjectOrNone kinds; in the other rows FirstNetwork merely fills the field.
constexpr GrammarWord GrammarWords[] = {
    {"int", ArgKind::Int, MacroRole::FirstNetwork},
    {"sint", ArgKind::SInt, MacroRole::FirstNetwork},
    {"real", ArgKind::Real, MacroRole::FirstNetwork},
    {"sreal", ArgKind::SReal, MacroRole::FirstNetwork},
    {"kreal", ArgKind::KReal, MacroRole::FirstNetwork},
    {"kint", ArgKind::KInt, MacroRole::FirstNetwork},
    {"byte", ArgKind::Byte, MacroRole::FirstNetwork},
    {"one", ArgKind::One, MacroRole::FirstNetwork},
    {"TRUE", ArgKind::True, MacroRole::FirstNetwork},
    {"TRUEany", ArgKind::TrueAnyCase, MacroRole::FirstNetwork},
    {"file", ArgKind::File, MacroRole::FirstNetwork},
    {"sel", ArgKind::Sel, MacroRole::FirstNetwork},
    {"dim", ArgKind::Dim, MacroRole::FirstNetwork},
    {"word", ArgKind::Word, MacroRole::FirstNetwork},
    {"rest200", ArgKind::Rest200, MacroRole::FirstNetwork},
    {"rest300", ArgKind::Rest300, MacroRole::FirstNetwork},
    {"net", ArgKind::Object, MacroRole::FirstNetwork},
    {"net2", ArgKind::Object, MacroRole::SecondNetwork},
    {"part", ArgKind::Object, MacroRole::FirstPartition},
    {"part2", ArgKind::Object, MacroRole::SecondPartition},
    {"part3", ArgKind::Object, MacroRole::ThirdPartition},
    {"perm", ArgKind::Object, MacroRole::Permutation},
    {"clu", ArgKind::Object, MacroRole::Cluster},
    {"hier", ArgKind::Object, MacroRole::Hierarchy},
    {"vec", ArgKind::Object, MacroRole::FirstVector},
    {"vec2", ArgKind::Object, MacroRole::SecondVector},
    {"part0", ArgKind::ObjectOrNone, MacroRole::FirstPartition},
    {"toblank", ArgKind::ToBlank, MacroRole::FirstNetwork},
    {"upto,", ArgKind::UpToComma, MacroRole::FirstNetwork},
    {"upto]", ArgKind::UpToBracket, MacroRole::FirstNetwork},
    {"bracketed", ArgKind::Bracketed, MacroRole::FirstNetwork},
};

// The dimension of the current object of a kind letter; 0 when none.
std::int64_t CurrentDimension(const Session& s, char letter) {
    switch (letter) {
    case 'N':
        return s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 0;
    case 'C':
        return s.CurrentPartition != nullptr ? s.CurrentPartition->dimen : 0;
    case 'P':
        return s.CurrentPermutation != nullptr ? s.CurrentPermutation->dimen : 0;
    case 'V':
        return s.CurrentVector != nullptr ? s.CurrentVector->dimen : 0;
    default:
        return 0;
    }
}

// A token, then the line from the separator after it up to `end`, without
// it; the cursor goes past `end` (or past the line's end without one).
std::string ReadUpTo(std::string_view line, std::size_t& p, char end) {
    std::string text = ReadToken(line, p);
    const std::size_t from = p - 1;
    // If the token stopped right at `end`, `to` equals `from` and nothing is added. If the token
    // used up the line, the search finds nothing and the text is the token alone.
    std::size_t to = line.find(end, std::min(from, line.size()));
    if (to == std::string_view::npos)
        to = line.size();
    if (from < to)
        text += line.substr(from, to - from);
    p = to + 1;
    return text;
}

// Reads one argument; false when the line cannot go on.
bool ReadArgument(MacroCall& call, const GrammarItem& item, MacroArg& a) {
    const std::string_view line = call.line;
    std::size_t& p = call.cursor;
    a.kind = item.kind;
    a.role = item.role;
    switch (item.kind) {
    case ArgKind::Int:
    case ArgKind::Byte:
    case ArgKind::One:
        a.text = ReadToken(line, p);
        a.whole = LeadingWholeNumber(a.text);
        // Masked before the truth is taken, so 256 becomes 0 and counts as false, while 257
        // becomes 1.
        if (item.kind == ArgKind::Byte)
            a.whole &= 0xFF;
        a.truth = item.kind == ArgKind::One ? a.whole == 1 : a.whole != 0;
        return true;
    case ArgKind::SInt:
        a.text = ReadQuotedTokenSigned(line, p);
        a.whole = LeadingWholeNumber(a.text);
        return true;
    case ArgKind::Real:
        a.text = ReadToken(line, p);
        a.real = StringToDouble(a.text);
        return true;
    case ArgKind::SReal:
        a.text = ReadQuotedTokenSigned(line, p);
        a.real = StringToDouble(a.text);
        return true;
    case ArgKind::KReal:
        a.text = ReadTokenKeepDash(line, p);
        a.real = StringToDouble(a.text);
        return true;
    case ArgKind::KInt:
        a.text = ReadTokenKeepDash(line, p);
        a.whole = LeadingWholeNumber(a.text);
        return true;
    case ArgKind::True:
        a.text = ReadToken(line, p);
        a.truth = a.text == "TRUE";
        return true;
    case ArgKind::TrueAnyCase:
        a.text = ReadToken(line, p);
        a.truth = UpperCase(a.text) == "TRUE";
        return true;
    case ArgKind::File:
        a.text = ReadFileArg(line, p);
        // "" or a folder ("dir/") would read or write a hidden ".net".
        if (a.text.empty() || a.text.back() == '/') {
            // Shown to the user at once; FailureReason is not set on this path.
            ShowWarning(call.s, "Missing file name: \"" + a.text + "\"");
            return false;
        }
        return true;
    case ArgKind::Sel: {
        std::optional<std::string> sel = ReadSelArg(line, p);
        if (!sel) {
            call.ctx.FailureReason = "The line's selection is missing or has no \"]\".";
            return false;
        }
        a.text = *sel;
        return true;
    }
    case ArgKind::Dim:
        a.text = ReadToken(line, p);
        // The letter must be the whole token and a capital. Without a current object of that kind
        // the result is 0 and the line still goes on.
        if (a.text == "N" || a.text == "C" || a.text == "P" || a.text == "V") {
            a.dimKind = a.text[0];
            a.whole = CurrentDimension(call.s, a.dimKind);
        } else {
            a.whole = LeadingWholeNumber(a.text);
        }
        return true;
    case ArgKind::Word:
        a.text = ReadToken(line, p);
        return true;
    case ArgKind::Rest200:
        a.text = ReadRestAfterSeparator(line, p, 200);
        return true;
    case ArgKind::Rest300:
        a.text = ReadRestArg(line, p, 300);
        return true;
    case ArgKind::Object:
        a.text = ReadToken(line, p);
        // Resolve returns 0 for no object, so 0 can serve as the sign of failure here.
        a.whole = call.Resolve(item.role, LeadingWholeNumber(a.text));
        if (a.whole == 0)
            call.ctx.FailureReason = call.missing;
        return a.whole != 0;
    case ArgKind::ObjectOrNone: {
        a.text = ReadToken(line, p);
        const std::int64_t recorded = LeadingWholeNumber(a.text);
        // A recorded 0 gives 0 and the line goes on; a recorded 3 that maps to no object also
        // gives 0 but stops the line.
        a.whole = recorded >= 1 ? call.Resolve(item.role, recorded) : 0;
        return recorded < 1 || a.whole != 0;
    }
    case ArgKind::ToBlank:
        a.text = ReadWord(line, p);
        return true;
    case ArgKind::UpToComma:
    case ArgKind::UpToBracket:
        a.text = ReadUpTo(line, p, item.kind == ArgKind::UpToComma ? ',' : ']');
        return true;
    case ArgKind::Bracketed: {
        const std::size_t open = line.find('[', p - 1);
        // Without "[" the second search is skipped: npos + 1 wraps to 0 and would look for "]"
        // from the start of the line.
        const std::size_t close = open == std::string_view::npos ? open : line.find(']', open + 1);
        if (close == std::string_view::npos)
            return false;
        a.text = std::string(line.substr(open + 1, close - open - 1));
        // close is an index from 0 and the cursor counts from 1: with "]" at index 5 the cursor
        // becomes 7, the character after it.
        p = close + 2;
        return true;
    }
    }
    return false;
}

} // namespace

std::int64_t MacroCall::Resolve(MacroRole role, std::int64_t recorded) {
    const MacroKind kind = KindOfRole(role);
    std::int64_t named = 0;
    // The role picks the offset, while its kind picks the selector and the objects searched, so
    // first and second networks share a kind but may have different offsets.
    const std::int64_t object =
        ResolveMacroObject(s, ctx.numbering, ctx.selectors.First(kind), kind, recorded,
                           offsets[RoleIndex(role)], &named);
    // A success leaves an older text in `missing`, so read it only after a result of 0.
    if (object == 0)
        missing = named >= 1 ? std::string("There is no ") + KindName(kind) + " " +
                                   IntToString(named) + " in memory."
                             : std::string("The line names no ") + KindName(kind) + ".";
    return object;
}

bool ReadLineArgument(MacroCall& call, const GrammarItem& item, MacroArg& a) {
    return ReadArgument(call, item, a);
}

std::vector<GrammarItem> ParseGrammar(std::string_view grammar) {
    std::vector<GrammarItem> items;
    std::size_t i = 0;
    while (i < grammar.size()) {
        // Several blanks between words, or blanks at either end, add no items.
        while (i < grammar.size() && grammar[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < grammar.size() && grammar[j] != ' ')
            ++j;
        if (j > i) {
            const std::string_view word = grammar.substr(i, j - i);
            bool known = false;
            for (const GrammarWord& g : GrammarWords)
                if (g.word == word) {
                    items.push_back({g.kind, g.role});
                    known = true;
                    break;
                }
            // The grammar is parsed when a line uses its row, so a misspelt word shows up at the
            // first such line and not at start-up.
            if (!known)
                throw std::logic_error("unknown grammar word: " + std::string(word));
        }
        i = j;
    }
    return items;
}

const MacroCommandRow* FindCommandRow(std::span<const MacroCommandRow> rows,
                                      std::string_view code) {
    for (const MacroCommandRow& row : rows) {
        if (row.match == CodeMatch::Whole) {
            if (code == row.code)
                return &row;
        } else if (code.substr(0, row.prefixLength) == row.code.substr(0, row.prefixLength) &&
                   code.size() >= row.prefixLength) {
            return &row;
        }
    }
    return nullptr;
}

bool DispatchMacroLine(MacroContext& ctx, std::span<const MacroCommandRow> rows,
                       const std::string& line, const RoleOffsets& offsets,
                       bool resolveToken2First) {
    // The values follow the order of MacroCall's fields, so a field added in the middle there
    // needs its value here too.
    MacroCall call{ctx, ctx.s, line, offsets, {}, {}, 0, {}, 1, {}};
    std::size_t& p = call.cursor;
    ReadToken(line, p); // the kind letter, matched by the runner
    call.token2 = ReadToken(line, p);
    // Done before the code is read, so a missing network is reported even when the code is unknown
    // as well.
    if (resolveToken2First) {
        call.object = call.Resolve(MacroRole::FirstNetwork, LeadingWholeNumber(call.token2));
        if (call.object == 0) {
            ctx.FailureReason = call.missing;
            return false;
        }
    }
    call.code = ReadToken(line, p);
    const MacroCommandRow* row = FindCommandRow(rows, call.code);
    if (row == nullptr) {
        DialogsOf(ctx.s).ShowMessage("Unknown command: " + line);
        return false;
    }
    // Token 2 is mapped once: after the early mapping the row's own role is ignored and the first
    // network stands.
    if (row->token2 && !resolveToken2First) {
        call.object = call.Resolve(*row->token2, LeadingWholeNumber(call.token2));
        if (call.object == 0) {
            ctx.FailureReason = call.missing;
            return false;
        }
    }
    // Arguments are mapped one by one, so when a later one fails, objects named earlier on the
    // line have already been made current.
    for (const GrammarItem& item : ParseGrammar(row->grammar)) {
        MacroArg a;
        if (!ReadArgument(call, item, a))
            return false;
        call.args.push_back(std::move(a));
    }
    // The cursor stays behind the last argument, so the procedure can read more of the line with
    // ReadLineArgument.
    return row->procedure(call);
}

} // namespace vanzo
