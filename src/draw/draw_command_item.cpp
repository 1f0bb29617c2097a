/*
 * Runs one Draw window menu item from its DrawMenuCommand: RunDrawMenuCommand checks the
 * preconditions, collects files and parameter values, calls the definition's run and repaints if
 * the layout changed. Parameters travel as texts, one for each parameter in the same order, and
 * become doubles just before the run. An item with its own asks function takes a shorter path,
 * which neither shows the parameter dialog nor writes remembered values. The helpers above it
 * propose the texts and show the dialog that the definition names.
 */
#include "draw/draw_command_item.h"

#include "core/frame/command_files.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "draw/draw_menu_handlers.h"
#include "draw/draw_window.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// A parameter without a kept name has no memory and starts from its fixed proposal, cut to a whole
// number unless its kind is real. A kept name the window does not know is a mistake in the
// command's definition, hence the exception.
std::string RememberedText(const TForm8& w, const CommandParam& p) {
    if (p.kept.empty())
        return IsReal(p.kind) ? RealToString(p.proposed, 0, p.proposedDecimals)
                              : IntToString(static_cast<std::int64_t>(p.proposed));
    if (std::optional<std::string> text = DrawRememberedText(w.Remembered, p.kept))
        return *text;
    throw std::logic_error("no remembered value " + std::string(p.kept));
}

// The remembered text, or the proposal the session makes from it.
std::string ProposedText(const TForm8& w, const CommandParam& p) {
    const std::string text = RememberedText(w, p);
    if (p.proposedFor == nullptr)
        return text;
    const double x = p.proposedFor(w.S(), ValueOfText(p, text));
    return IsReal(p.kind) ? RealToString(x, 0, p.proposedDecimals)
                          : IntToString(static_cast<std::int64_t>(x));
}

double ValueOf(const CommandParam& p, const std::string& text) {
    // A real text that does not parse counts as 0.
    return IsReal(p.kind) ? ParseRealNumber(text).value_or(0) : ValueOfText(p, text);
}

// The fields of the asked parameters as typed, asked until each is valid;
// false on Cancel.
bool AskForm(Session& s, const CommandDefinition& d, std::span<const CommandParam> params,
             std::vector<std::string>& texts) {
    std::vector<std::string> prompts;
    for (const CommandParam& p : params)
        prompts.emplace_back(p.prompt);
    // texts covers all parameters but params just the asked ones at its front, so the form works
    // on a copy of that front part. Cancel then leaves texts unchanged.
    std::vector<std::string> fields(texts.begin(),
                                    texts.begin() + static_cast<std::ptrdiff_t>(params.size()));
    for (;;) {
        if (!InputQueryDialog(s, std::string(d.caption), prompts, fields))
            return false;
        std::optional<std::string> refusal;
        // Stops at the first refusal, so one warning is shown at a time; fields keeps what was
        // typed for the next round.
        for (std::size_t i = 0; i < fields.size() && !refusal; ++i)
            refusal = RefuseText(params[i], fields[i]);
        if (!refusal)
            break;
        ShowWarning(s, *refusal);
    }
    std::copy(fields.begin(), fields.end(), texts.begin());
    return true;
}

// The one-field box of a real number: in its range, or any real.
bool AskOneReal(Session& s, const CommandDefinition& d, const CommandParam& p, std::string& text) {
    double x = ValueOf(p, text);
    const std::string caption(d.caption), prompt(p.prompt);
    if (p.ranged ? !InputRealInRangeWithPrompt(s, caption, prompt, p.low, p.high, x)
                 : !InputReal(s, caption, prompt, x, p.proposedDecimals))
        return false;
    // The shortest text that reads back as the accepted value.
    std::array<char, 32> buffer{};
    // to_chars writes no terminating zero; the returned end pointer gives the length. The shortest
    // form of a double takes at most 24 characters, so 32 are enough. Since ValueOf parses this
    // text again, rounding it to proposedDecimals would change the value the run gets.
    text.assign(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr);
    return true;
}

// The one-field box of a whole number within its bounds, asked again
// without a word until it is.
bool AskOneWhole(Session& s, const CommandDefinition& d, const CommandParam& p, std::string& text) {
    const auto [low, high] = WholeNumberBounds(s, p);
    std::int64_t x = StringToInt64(text);
    if (!InputWholeNumber(s, std::string(d.caption), std::string(p.prompt), x, low, high))
        return false;
    text = IntToString(x);
    return true;
}

bool Ask(Session& s, const CommandDefinition& d, std::span<const CommandParam> params,
         std::vector<std::string>& texts) {
    // This is how an item with asked = 0 runs without a dialog.
    if (params.empty())
        return true;
    // The one-field dialogs handle just the first asked parameter; further ones would keep their
    // proposed texts.
    if (d.dialog == CommandDialog::OneRealNumber)
        return AskOneReal(s, d, params[0], texts[0]);
    if (d.dialog == CommandDialog::OneWholeNumber)
        return AskOneWhole(s, d, params[0], texts[0]);
    if (d.dialog != CommandDialog::Form)
        throw std::logic_error("no Draw window dialog for " + std::string(d.code.word));
    return AskForm(s, d, params, texts);
}

void Redraw(TForm8& w) {
    w.RedrawNetwork(w.Options.MarkVerticesUsing, true);
}

} // namespace

void RunDrawMenuCommand(TForm8& w, MenuItem& item, const DrawMenuCommand& c) {
    Session& s = w.S();
    const CommandDefinition& d = *c.definition;
    if (c.windowHolds != nullptr && !c.windowHolds(w))
        return;
    // The definition's needs come before the item's own, and just the first missing one is
    // reported. A need without a message ends the item silently.
    for (std::span<const Need> needs : {d.needs, c.menuNeeds})
        if (const Need* missing = FirstMissingNeed(s, needs)) {
            if (!missing->message.empty() && missing->plain)
                DialogsOf(s).ShowMessage(std::string(missing->message));
            else if (!missing->message.empty())
                ShowWarning(s, std::string(missing->message));
            return;
        }
    if (c.goesAhead != nullptr && !c.goesAhead(w))
        return;
    // Done once the needs hold and before any dialog; a later Cancel does not undo it here.
    if (c.checksItem)
        CheckRadioItem(w, item);
    // The definition's files, chosen in their dialogs before anything else
    // is asked (Cancel ends the item); a file the window keeps is not asked.
    std::vector<std::string> files;
    std::vector<std::pair<std::size_t, double>> filterValues;
    // value() throws if the window does not know the name in fileKept.
    if (!c.fileKept.empty())
        files.push_back(DrawRememberedText(w.Remembered, c.fileKept).value());
    else
        for (const FileParam& defined : d.files) {
            // A copy, because showsFile may change the filter or the opening line and the
            // definition is shared by its items.
            FileParam p = defined;
            if (c.showsFile != nullptr)
                c.showsFile(w, p);
            int filterLine = 1;
            std::optional<std::string> chosen = ChooseCommandFile(s, p, &filterLine);
            if (!chosen)
                return;
            files.push_back(*chosen);
            // Only noted here, since the list of values does not exist yet; it is written over the
            // parameter's value further down.
            if (!p.filterValues.empty())
                filterValues.emplace_back(p.filterParam, ValueOfFilter(p, filterLine));
        }
    const SizedParams sized(s, d.params);
    const std::span<const CommandParam> params = sized.Params();
    std::vector<std::string> texts;
    // Parameters that are not asked get a text as well, so that index i means the same parameter
    // in params, texts and values.
    for (const CommandParam& p : params)
        texts.push_back(ProposedText(w, p));
    if (c.asks != nullptr) {
        std::vector<double> values;
        for (std::size_t i = 0; i < params.size(); ++i)
            values.push_back(ValueOf(params[i], texts[i]));
        // Set before asks is called, so the item's function sees the chosen filter's value and may
        // still replace it.
        for (const auto& [param, value] : filterValues)
            values[param] = value;
        if (!c.asks(w, values))
            return;
        CommandRun run{s, *w.Layouts().random, {}, {}, {}, &w, {}, files};
        run.fromMenu = true;
        // A failed run ends the item here without failedWarning.
        if (!d.run(run, values))
            return;
        if (c.fileKept.empty())
            KeepCommandFileFolders(s, d.files, files);
        if (c.afterRun != nullptr)
            c.afterRun(w);
        if (d.result == CommandResult::LayoutRedrawn)
            Redraw(w);
        return;
    }
    // The default of asked is the largest size_t, meaning all; first() also requires a count
    // within the span.
    const std::size_t asked = std::min(c.asked, params.size());
    for (;;) {
        if (!Ask(s, d, params.first(asked), texts)) {
            if (c.untilAccepted)
                Redraw(w);
            return;
        }
        std::vector<double> values;
        for (std::size_t i = 0; i < params.size(); ++i) {
            const CommandParam& p = params[i];
            // The texts are remembered before the run and before the changes below. With
            // turnsSign, a typed 30 is remembered as 30 while the run gets -30.
            if (!p.kept.empty() && !RememberInDraw(w.Remembered, p.kept, texts[i]))
                throw std::logic_error("no remembered value " + std::string(p.kept));
            values.push_back(ValueOf(p, texts[i]));
        }
        // With asked = 1 and fixedCount = 2, values[1] and values[2] take fixed[0] and fixed[1].
        // fixedCount must not exceed the three places of fixed.
        for (std::size_t i = 0; i < c.fixedCount && asked + i < values.size(); ++i)
            values[asked + i] = c.fixed[i];
        if (c.turnsSign && !values.empty())
            values[0] = -values[0];
        for (const auto& [param, value] : filterValues)
            values[param] = value;
        CommandRun run{s, *w.Layouts().random, {}, {}, {}, &w, {}, files};
        run.fromMenu = true;
        if (d.run(run, values)) {
            if (c.fileKept.empty())
                KeepCommandFileFolders(s, d.files, files);
            if (d.result == CommandResult::LayoutRedrawn)
                Redraw(w);
            return;
        }
        // With untilAccepted the loop goes round to the dialog with the same texts. Such an item
        // needs at least one asked parameter, because Ask returns true at once when there is none.
        if (!c.untilAccepted) {
            if (!d.failedWarning.empty())
                ShowWarning(s, std::string(d.failedWarning));
            return;
        }
    }
}

} // namespace vanzo
