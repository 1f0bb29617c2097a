#include "mainwindow/menus/defined_command.h"

#include "core/frame/command_frame.h"
#include "core/model/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vanzo {

namespace {

// "m:Item.Prop": the item and its property.
MenuItem& TargetItem(TForm1& f, std::string_view target, std::string_view& property) {
    const std::size_t dot = target.rfind('.');
    if (target.substr(0, 2) != "m:" || dot == std::string_view::npos)
        throw std::logic_error("no remembered value " + std::string(target));
    property = target.substr(dot + 1);
    return f.Item(std::string(target.substr(2, dot - 2)));
}

std::string ProposedText(TForm1& f, const CommandParam& p) {
    const std::string kept = RememberedText(f, p.kept);
    if (p.proposedDecimals < 0)
        return kept;
    return RealToString(ValueOfText(p, kept), 0, p.proposedDecimals);
}

std::string KeptText(const CommandParam& p, const std::string& typed) {
    if (p.keptDecimals < 0)
        return typed;
    return RealToString(ParseRealNumber(typed).value_or(0), 0, p.keptDecimals);
}

void ShowResult(TForm1& f, CommandResult result) {
    Session& s = f.S();
    if (result == CommandResult::NewPartition && s.CurrentPartition != nullptr)
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    if (result == CommandResult::NewVector && s.CurrentVector != nullptr)
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
}

} // namespace

std::string RememberedText(TForm1& f, std::string_view target) {
    if (target == "o:alpha")
        return f.S().Options.alpha;
    std::string_view property;
    MenuItem& item = TargetItem(f, target, property);
    if (property == "Tag")
        return IntToString(item.Tag);
    if (property == "Hint")
        return item.Hint;
    throw std::logic_error("no remembered value " + std::string(target));
}

void Remember(TForm1& f, std::string_view target, const std::string& text) {
    if (target == "o:alpha") {
        f.S().Options.alpha = text;
        f.S().Options.Changed();
        return;
    }
    std::string_view property;
    MenuItem& item = TargetItem(f, target, property);
    if (property == "Tag")
        item.Tag = StringToInt(text);
    else if (property == "Hint")
        item.Hint = text;
    else
        throw std::logic_error("no remembered value " + std::string(target));
}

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
    for (std::size_t i = 0; i < asked; ++i) {
        const CommandParam& p = d.params[i];
        fields.push_back({std::string(p.prompt), ProposedText(f, p),
                          [&p](const std::string& text) { return RefuseText(p, text); }});
    }
    if (!fields.empty() && !AskFieldsUntilValid(s, std::string(d.caption), fields))
        return;
    std::vector<double> values;
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        if (i >= asked && i - asked < c.fixedCount) {
            values.push_back(c.fixed[i - asked]);
            continue;
        }
        if (i < asked)
            Remember(f, p.kept, KeptText(p, fields[i].text));
        values.push_back(ValueOfText(p, RememberedText(f, p.kept)));
    }
    CommandRun run{s, f.Rng};
    if (d.run(run, values))
        ShowResult(f, d.result);
}

void RunDefinedItem(TForm1& f, MenuItem& item) {
    const MenuRow* row = RowOf(f, item);
    if (row == nullptr || row->command == nullptr)
        throw std::logic_error("no command definition for " + item.Name());
    RunMenuCommand(f, *row->command);
}

} // namespace vanzo
