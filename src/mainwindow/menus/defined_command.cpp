#include "mainwindow/menus/defined_command.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace vanzo {

namespace {

// A remembered value's text: "o:alpha" is the option, "r:<name>" a field of
// the main window's remembered values.
std::string RememberedOrThrow(TForm1& f, std::string_view target) {
    if (target == "o:alpha")
        return f.S().Options.alpha;
    if (std::optional<std::string> text = RememberedText(f.Remembered, target))
        return *text;
    throw std::logic_error("no remembered value " + std::string(target));
}

void RememberOrThrow(TForm1& f, std::string_view target, const std::string& text) {
    if (target == "o:alpha") {
        f.S().Options.alpha = text;
        f.S().Options.Changed();
    } else if (!Remember(f.Remembered, target, text)) {
        throw std::logic_error("no remembered value " + std::string(target));
    }
}

// Where the item remembers parameter i: its own place for the first, else
// the definition's.
std::string_view KeptPlace(const MenuCommand& c, std::size_t i) {
    if (i == 0 && !c.keptFirst.empty())
        return c.keptFirst;
    return c.definition->params[i].kept;
}

std::string ProposedText(TForm1& f, const CommandParam& p, std::string_view place) {
    if (place.empty())
        return p.kind == ParamKind::Real32 ? RealToString(p.proposed, 0, p.proposedDecimals)
                                           : IntToString(static_cast<std::int64_t>(p.proposed));
    const std::string kept = RememberedOrThrow(f, place);
    if (p.proposedDecimals < 0)
        return kept;
    return RealToString(ValueOfText(p, kept), 0, p.proposedDecimals);
}

std::string KeptText(const CommandParam& p, const std::string& typed) {
    if (p.keptDecimals < 0)
        return typed;
    return RealToString(ParseRealNumber(typed).value_or(0), 0, p.keptDecimals);
}

void ShowResult(TForm1& f, CommandResult result, bool asNew) {
    Session& s = f.S();
    if (result == CommandResult::Network)
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
    if (result == CommandResult::NewPartition && s.CurrentPartition != nullptr)
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    if (result == CommandResult::NewVector && s.CurrentVector != nullptr)
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
    if (result == CommandResult::NewPartitionAndVectors) {
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
        FillVectorCombo(s, s.CurrentVector, f.Vector);
    }
}

// The asked fields' texts as accepted; false on Cancel.
bool AskFields(TForm1& f, const MenuCommand& c, std::size_t asked,
               std::vector<InputField>& fields) {
    Session& s = f.S();
    const CommandDefinition& d = *c.definition;
    for (std::size_t i = 0; i < asked; ++i) {
        const CommandParam& p = d.params[i];
        fields.push_back({std::string(p.prompt), ProposedText(f, p, KeptPlace(c, i)),
                          [&p](const std::string& text) { return RefuseText(p, text); }});
    }
    if (fields.empty())
        return true;
    const std::string caption(c.caption.empty() ? d.caption : c.caption);
    if (d.dialog == CommandDialog::Form)
        return AskFieldsUntilValid(s, caption, fields);
    const CommandParam& p = d.params[0];
    const bool narrow = p.kind == ParamKind::Whole32;
    std::int64_t low = narrow ? std::numeric_limits<std::int32_t>::min()
                              : std::numeric_limits<std::int64_t>::min();
    std::int64_t high = narrow ? std::numeric_limits<std::int32_t>::max()
                               : std::numeric_limits<std::int64_t>::max();
    if (p.ranged) {
        low = static_cast<std::int64_t>(p.low);
        high = static_cast<std::int64_t>(p.high);
    }
    std::int64_t x = StringToInt64(fields[0].text);
    if (!InputWholeNumber(s, caption, std::string(p.prompt), x, low, high))
        return false;
    fields[0].text = IntToString(x);
    return true;
}

} // namespace

void RunMenuCommand(TForm1& f, const MenuCommand& c) {
    Session& s = f.S();
    const CommandDefinition& d = *c.definition;
    for (std::span<const Need> needs : {d.needs, c.menuNeeds})
        if (const Need* missing = FirstMissingNeed(s, needs)) {
            Precondition(s, false, std::string(missing->message));
            return;
        }
    const std::size_t asked = std::min(c.asked, d.params.size());
    std::vector<InputField> fields;
    if (!AskFields(f, c, asked, fields))
        return;
    std::vector<double> values;
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        if (i >= asked && i - asked < c.fixedCount) {
            values.push_back(c.fixed[i - asked]);
            continue;
        }
        const std::string_view place = KeptPlace(c, i);
        if (place.empty()) {
            values.push_back(i < asked ? ValueOfText(p, fields[i].text) : p.proposed);
            continue;
        }
        if (i < asked)
            RememberOrThrow(f, place, KeptText(p, fields[i].text));
        values.push_back(ValueOfText(p, RememberedOrThrow(f, place)));
    }
    bool asNew = false;
    if (d.newNetwork == NewNetworkChoice::AskedEveryTime) {
        asNew = NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, true);
        values.push_back(asNew ? 1 : 0);
    }
    CommandRun run{s, f.Rng};
    if (d.run(run, values))
        ShowResult(f, d.result, asNew);
}

void RunDefinedItem(TForm1& f, MenuItem& item) {
    const MenuRow* row = RowOf(f, item);
    if (row == nullptr || row->command == nullptr)
        throw std::logic_error("no command definition for " + item.Name());
    RunMenuCommand(f, *row->command);
}

} // namespace vanzo
