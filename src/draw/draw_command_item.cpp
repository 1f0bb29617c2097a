#include "draw/draw_command_item.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "draw/draw_menu_handlers.h"
#include "draw/draw_window.h"
#include "platform/dialogs.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace vanzo {

namespace {

std::string ProposedText(const TForm8& w, const CommandParam& p) {
    if (p.kept.empty())
        return IsReal(p.kind) ? RealToString(p.proposed, 0, p.proposedDecimals)
                              : IntToString(static_cast<std::int64_t>(p.proposed));
    if (std::optional<std::string> text = DrawRememberedText(w.Remembered, p.kept))
        return *text;
    throw std::logic_error("no remembered value " + std::string(p.kept));
}

double ValueOf(const CommandParam& p, const std::string& text) {
    return IsReal(p.kind) ? ParseRealNumber(text).value_or(0) : ValueOfText(p, text);
}

// The fields as typed, asked until each is valid; false on Cancel.
bool AskForm(Session& s, const CommandDefinition& d, std::vector<std::string>& texts) {
    std::vector<std::string> prompts;
    for (const CommandParam& p : d.params)
        prompts.emplace_back(p.prompt);
    for (;;) {
        if (!InputQueryDialog(s, std::string(d.caption), prompts, texts))
            return false;
        std::optional<std::string> refusal;
        for (std::size_t i = 0; i < texts.size() && !refusal; ++i)
            refusal = RefuseText(d.params[i], texts[i]);
        if (!refusal)
            return true;
        ShowWarning(s, *refusal);
    }
}

// The one-field box of a real number: in its range, or any real.
bool AskOneReal(Session& s, const CommandDefinition& d, std::string& text) {
    const CommandParam& p = d.params[0];
    double x = ValueOf(p, text);
    const std::string caption(d.caption), prompt(p.prompt);
    if (p.ranged ? !InputRealInRangeWithPrompt(s, caption, prompt, p.low, p.high, x)
                 : !InputReal(s, caption, prompt, x, p.proposedDecimals))
        return false;
    // The shortest text that reads back as the accepted value.
    std::array<char, 32> buffer{};
    text.assign(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr);
    return true;
}

bool Ask(Session& s, const CommandDefinition& d, std::vector<std::string>& texts) {
    if (d.params.empty())
        return true;
    if (d.dialog == CommandDialog::OneRealNumber)
        return AskOneReal(s, d, texts[0]);
    if (d.dialog != CommandDialog::Form)
        throw std::logic_error("no Draw window dialog for " + std::string(d.code.word));
    return AskForm(s, d, texts);
}

void Redraw(TForm8& w) {
    w.RedrawNetwork(w.MarkVerticesUsing, true);
}

} // namespace

void RunDrawMenuCommand(TForm8& w, MenuItem& item, const DrawMenuCommand& c) {
    Session& s = w.S();
    const CommandDefinition& d = *c.definition;
    if (c.windowHolds != nullptr && !c.windowHolds(w))
        return;
    for (std::span<const Need> needs : {d.needs, c.menuNeeds})
        if (const Need* missing = FirstMissingNeed(s, needs)) {
            if (!missing->message.empty() && missing->plain)
                DialogsOf(s).ShowMessage(std::string(missing->message));
            else if (!missing->message.empty())
                ShowWarning(s, std::string(missing->message));
            return;
        }
    if (c.checksItem)
        CheckRadioItem(w, item);
    std::vector<std::string> texts;
    for (const CommandParam& p : d.params)
        texts.push_back(ProposedText(w, p));
    for (;;) {
        if (!Ask(s, d, texts)) {
            if (c.untilAccepted)
                Redraw(w);
            return;
        }
        std::vector<double> values;
        for (std::size_t i = 0; i < d.params.size(); ++i) {
            const CommandParam& p = d.params[i];
            if (!p.kept.empty() && !RememberInDraw(w.Remembered, p.kept, texts[i]))
                throw std::logic_error("no remembered value " + std::string(p.kept));
            values.push_back(ValueOf(p, texts[i]));
        }
        if (c.turnsSign && !values.empty())
            values[0] = -values[0];
        CommandRun run{s, *w.Layouts().random, {}, {}, {}, &w};
        if (d.run(run, values)) {
            if (d.result == CommandResult::LayoutRedrawn)
                Redraw(w);
            return;
        }
        if (!c.untilAccepted) {
            if (!d.failedWarning.empty())
                ShowWarning(s, std::string(d.failedWarning));
            return;
        }
    }
}

} // namespace vanzo
