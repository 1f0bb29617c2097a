/*
 * Turns the object numbers written in a log into objects of the current run. ResolveMacroObject
 * computes numbers above the kind's base; the others it looks up among the bindings, asking the
 * user when there is none and storing the answer for later lines. The object found is then made
 * current. All state lives in the caller's MacroNumbering, whose bases must be set before the
 * first number is resolved.
 */
#include "macro/object_numbers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <string>

namespace vanzo {

// A second binding of the same number does not replace the first; it hides it, because the search
// starts at the back.
void AddMacroParameter(MacroNumbering& numbering, MacroKind kind, std::int64_t recorded,
                       std::int64_t object) {
    numbering.Parameters.push_back({kind, recorded, object});
}

void BindMacroParameter(const Session& s, MacroNumbering& numbering, MacroKind kind,
                        std::int64_t recorded) {
    // The number is taken now, so a later change of the current object does not alter the binding.
    AddMacroParameter(numbering, kind, recorded, CurrentObjectNumber(s, kind));
}

namespace {

std::int64_t BoundParameter(const MacroNumbering& numbering, MacroKind kind,
                            std::int64_t recorded) {
    // The newest match decides. After bindings of 2 to 5 and then 2 to 7, recorded 2 gives 7. A
    // newest binding to 0 also ends the search, and the caller then asks.
    for (auto it = numbering.Parameters.rbegin(); it != numbering.Parameters.rend(); ++it)
        if (it->kind == kind && it->recorded == recorded)
            return it->object;
    return 0;
}

// Lists the selector's texts (at most `offset` of them) in the Report and
// asks which object stands for the parameter. 0 when nothing was listed or
// the question was cancelled.
std::int64_t AskParameter(Session& s, ComboBox* selector, std::int64_t offset) {
    ReportLine(s, std::string(21, '-'));
    ReportLine(s, "Possible parameters:");
    ReportLine(s, std::string(21, '-'));
    std::vector<std::string> listed;
    if (selector != nullptr && !selector->Items.empty()) {
        std::string previous = "x";
        selector->ItemIndex = 0;
        selector->Text = selector->Items[0];
        // A repeated text shows that the end was passed. With 2 items and an offset of 5, the
        // third pass sees item 2 again and stops after two listed lines.
        for (std::int64_t i = 1; i <= offset; ++i) {
            const std::string shown = selector->Text;
            if (shown == previous)
                break;
            previous = shown;
            ReportLine(s, " " + shown);
            listed.push_back(shown);
            // Selecting past the last item leaves the shown text as it is.
            if (i < static_cast<std::int64_t>(selector->Items.size())) {
                selector->ItemIndex = static_cast<int>(i);
                selector->Text = selector->Items[static_cast<std::size_t>(i)];
            }
        }
        selector->Owner().Changed();
    }
    bool failed = listed.empty();
    std::int64_t answer = 0;
    if (failed) {
        ReportLine(s, "Error: No required parameters found in memory.");
        ReportLine(s, "Parameters must be loaded to memory before starting macro file.");
    } else {
        ReportLine(s, "");
        // The question comes back until a listed text begins with the digits of the answer, or the
        // user cancels.
        for (;;) {
            if (!InputInteger(s, " Additional Parameter in Macro file found ",
                              "Input object number ", answer)) {
                failed = true;
                break;
            }
            const std::string text = IntToString(answer);
            bool accepted = false;
            for (const std::string& t : listed)
                if (t.compare(0, text.size(), text) == 0)
                    accepted = true;
            if (accepted)
                break;
        }
    }
    if (failed) {
        DialogsOf(s).ShowMessage("Error Executing Macro File!");
        return 0;
    }
    return answer;
}

} // namespace

std::int64_t ResolveMacroObject(Session& s, MacroNumbering& numbering, ComboBox* selector,
                                MacroKind kind, std::int64_t h, std::int64_t offset,
                                std::int64_t* named) {
    const std::int64_t base = numbering.BaseOf(kind);
    std::int64_t result = 0;
    if (h > base) {
        // With base 3 and offset 5, recorded 4 becomes 6. From LastObjectBase on, the counter
        // decides: with a counter of 8, 10000000 gives 7 and 10000001 gives 6.
        if (h < LastObjectBase)
            result = h + offset - base;
        else
            result = KindCounter(s, kind) - h + (LastObjectBase - 1);
    } else {
        result = BoundParameter(numbering, kind, h);
        if (result == 0) {
            result = AskParameter(s, selector, offset);
            // A cancelled question stores 0, which counts as not bound, so the next line with this
            // number asks again.
            AddMacroParameter(numbering, kind, h, result);
        }
    }
    // This is set before the checks below, so the caller learns the number even when no object has
    // it.
    if (named != nullptr)
        *named = result;
    if (result < 1)
        return 0; // a number moved below 1 names nothing
    if (!MakeObjectCurrent(s, kind, result))
        result = 0;
    return result;
}

} // namespace vanzo
