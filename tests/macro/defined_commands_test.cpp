// Each command definition against the macro tables: the kind's table has one
// row for its code, which reads the line by the definition's grammar and
// parameters, and no code of a table is matched by two rows.
#include "macro/defined_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

#include "core/frame/remembered_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vanzo {
namespace {

// A value a file's dialog gives by its chosen filter line (a line that
// names its file runs with the proposal).
bool GivenByFilter(const CommandDefinition& d, const CommandParam& p) {
    for (const FileParam& f : d.files)
        if (!f.filterValues.empty() && &d.params[f.filterParam] == &p)
            return true;
    return false;
}

TEST(DefinedCommands, EachHasOneMacroRowReadByItsGrammar) {
    std::set<std::string> codes;
    for (const CommandDefinition* d : CommandDefinitions()) {
        const std::string name = std::string(1, d->code.kind) + " " + std::string(d->code.word);
        EXPECT_TRUE(codes.insert(name).second) << name << " is defined twice";
        int rows = 0;
        for (const MacroCommandRow& row : CommandRowsOfKind(d->code.kind))
            if (row.code == d->code.word) {
                ++rows;
                EXPECT_EQ(row.grammar, RowGrammar(*d)) << name;
                EXPECT_EQ(row.match, d->prefixLength != 0 ? CodeMatch::Prefix : CodeMatch::Whole)
                    << name;
                EXPECT_EQ(row.prefixLength, d->prefixLength) << name;
            }
        EXPECT_EQ(rows, 1) << name;
        const MacroCommandRow* row = FindCommandRow(CommandRowsOfKind(d->code.kind), d->code.word);
        ASSERT_NE(row, nullptr) << name;
        // Each parameter names an argument of its kind.
        const std::vector<GrammarItem> grammar = ParseGrammar(d->grammar);
        for (const CommandParam& p : d->params) {
            // Values the definition's own reader takes from the line.
            if (d->lineReads != nullptr)
                break;
            // A value the line carries as a letter: of a word argument, or
            // of its code word after the prefix the row matches.
            if (p.lineLetter != 0 && p.lineLetterOfWord) {
                ASSERT_LT(p.lineArg, grammar.size()) << name << ": " << p.prompt;
                EXPECT_EQ(grammar[p.lineArg].kind, ArgKind::Word) << name << ": " << p.prompt;
            } else if (p.lineLetter != 0) {
                EXPECT_NE(d->prefixLength, 0u) << name << ": " << p.prompt;
                EXPECT_GE(p.lineLetterAt, d->prefixLength) << name << ": " << p.prompt;
            }
            if (p.lineLetter != 0) {
                EXPECT_TRUE(p.kind == ParamKind::Flag || IsYesNo(p.kind))
                    << name << ": " << p.prompt;
                continue;
            }
            // A question the line does not carry runs with its proposal; so
            // does a value that is never asked (no prompt: the menu items
            // fix it).
            if (p.offLine) {
                EXPECT_TRUE(IsYesNo(p.kind) || GivenByFilter(*d, p) || p.prompt.empty())
                    << name << ": " << p.prompt;
                continue;
            }
            ASSERT_LT(p.lineArg, grammar.size()) << name << ": " << p.prompt;
            const ArgKind got = grammar[p.lineArg].kind;
            if (p.lineSizeOrElse != 0)
                EXPECT_EQ(got, ArgKind::Dim) << name << ": " << p.prompt;
            else if (IsReal(p.kind))
                EXPECT_TRUE(got == ArgKind::Real || got == ArgKind::KReal || got == ArgKind::SReal)
                    << name << ": " << p.prompt;
            else if (p.kind == ParamKind::Flag && p.lineWord.empty())
                // A check the line writes as 1 or 0, or as TRUE or FALSE (the
                // Options window's check boxes).
                EXPECT_TRUE(got == ArgKind::One || got == ArgKind::True ||
                            got == ArgKind::TrueAnyCase)
                    << name << ": " << p.prompt;
            else if (p.kind == ParamKind::Flag)
                EXPECT_EQ(got, ArgKind::Word) << name << ": " << p.prompt;
            else if (p.kind == ParamKind::YesNo && !p.lineWord.empty())
                EXPECT_EQ(got, ArgKind::Word) << name << ": " << p.prompt;
            else if (p.kind == ParamKind::YesNo)
                EXPECT_TRUE(got == ArgKind::True || got == ArgKind::TrueAnyCase)
                    << name << ": " << p.prompt;
            else if (p.kind == ParamKind::YesNoByNumber || p.kind == ParamKind::YesNoByZero)
                EXPECT_TRUE(got == ArgKind::Int || got == ArgKind::SInt)
                    << name << ": " << p.prompt;
            else
                // A dimension token (a number, or the letter of a current
                // object's size) is a whole number too, and so is a word
                // whose other spellings the line's own reading takes, and
                // an object named or none (its mapped number, 0 for none).
                EXPECT_TRUE(got == ArgKind::Int || got == ArgKind::SInt || got == ArgKind::KInt ||
                            got == ArgKind::Byte || got == ArgKind::Dim ||
                            got == ArgKind::ObjectOrNone ||
                            (got == ArgKind::Word && d->lineAsks != nullptr))
                    << name << ": " << p.prompt;
        }
        // Each vector it works on is named by a vector argument.
        for (const ObjectParam& v : d->vectors) {
            // A vector the line takes from the selectors, as the menu does.
            if (v.takenFromSelectors)
                continue;
            ASSERT_LT(v.lineArg, grammar.size()) << name;
            EXPECT_EQ(grammar[v.lineArg].kind, ArgKind::Object) << name;
            EXPECT_TRUE(grammar[v.lineArg].role == MacroRole::FirstVector ||
                        grammar[v.lineArg].role == MacroRole::SecondVector)
                << name;
            EXPECT_TRUE(v.object == CommandObject::Vector ||
                        v.object == CommandObject::SecondVector ||
                        v.object == CommandObject::SecondVectorOrFirst)
                << name;
        }
        // Each network it works on is named by a network argument of its role.
        for (const ObjectParam& n : d->networks) {
            ASSERT_LT(n.lineArg, grammar.size()) << name;
            EXPECT_EQ(grammar[n.lineArg].kind, ArgKind::Object) << name;
            EXPECT_EQ(grammar[n.lineArg].role, n.object == CommandObject::Network
                                                   ? MacroRole::FirstNetwork
                                                   : MacroRole::SecondNetwork)
                << name;
            EXPECT_TRUE(n.object == CommandObject::Network ||
                        n.object == CommandObject::SecondNetwork)
                << name;
        }
        // An object its line carries in some variants only is told by the
        // code word's letters after the prefix the row matches.
        for (std::span<const ObjectParam> list : {d->objects, d->vectors, d->networks})
            for (const ObjectParam& o : list)
                if (!o.carriedWhen.text.empty()) {
                    EXPECT_NE(d->prefixLength, 0u) << name;
                    EXPECT_GE(o.carriedWhen.at, d->prefixLength) << name;
                }
        // Each file it reads or writes is named by a file argument.
        for (const FileParam& f : d->files) {
            // A name the rest of the line gives, after the definition's
            // own reader.
            if (f.lineRestUpToCount) {
                EXPECT_NE(d->lineReads, nullptr) << name;
                continue;
            }
            ASSERT_LT(f.lineArg, grammar.size()) << name;
            EXPECT_EQ(grammar[f.lineArg].kind, ArgKind::File) << name;
        }
        // Each text is the rest of the line, a word of it, a quoted text
        // (read as a file name is: a label), a quoted token, or a selection
        // (a text the menu gives as one); a word up to a blank, a name up
        // to a separator of its own or a text in brackets.
        for (const TextParam& t : d->texts) {
            ASSERT_LT(t.lineArg, grammar.size()) << name;
            const ArgKind got = grammar[t.lineArg].kind;
            EXPECT_TRUE(got == ArgKind::Rest300 || got == ArgKind::Rest200 ||
                        got == ArgKind::Word || got == ArgKind::File ||
                        (t.lineOnly && got == ArgKind::SInt) ||
                        (t.asSelection && got == ArgKind::Sel) || got == ArgKind::ToBlank ||
                        got == ArgKind::UpToComma || got == ArgKind::UpToBracket ||
                        got == ArgKind::Bracketed)
                << name << ": " << t.prompt;
        }
        EXPECT_NE(d->run, nullptr) << name;
        // A command that asks (a field, or a text in its form) has a dialog
        // caption.
        const bool asks = std::any_of(d->params.begin(), d->params.end(),
                                      [](const CommandParam& p) { return !p.prompt.empty(); }) ||
                          std::any_of(d->texts.begin(), d->texts.end(),
                                      [](const TextParam& t) { return t.inForm; });
        EXPECT_EQ(asks, !d->caption.empty()) << name;
    }
}

// A value a definition keeps in the main window's remembered values names
// one of their fields (a check item's option too: no menu item holds it).
TEST(DefinedCommands, KeptValuesAreFieldsOfTheRememberedValues) {
    RememberedValues r;
    for (const CommandDefinition* d : CommandDefinitions()) {
        for (const CommandParam& p : d->params) {
            if (!p.kept.starts_with("o:") && !p.kept.starts_with("w:") && !p.kept.empty()) {
                EXPECT_TRUE(RememberedText(r, p.kept).has_value()) << d->code.word << " " << p.kept;
            }
        }
    }
}

TEST(DefinedCommands, NoCodeOfATableHasTwoRows) {
    for (char kind : {'N', 'C', 'P', 'E', 'S', 'H', 'V'}) {
        std::set<std::string_view> seen;
        for (const MacroCommandRow& row : CommandRowsOfKind(kind))
            EXPECT_TRUE(seen.insert(row.code).second) << kind << " " << row.code;
    }
}

} // namespace
} // namespace vanzo
