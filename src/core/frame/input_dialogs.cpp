/*
 * Asks the user for numbers, vertices and dividing values through the session's dialogs, and turns
 * the typed text into checked values. Most functions loop: they show the question, parse the text
 * and ask again until it is acceptable or the user cancels, which gives false. The vertex
 * questions share FindVertexByLabel, which takes a number or a label and reports success through
 * its code. The dividing values pass through text even when they are computed, so typed and
 * generated limits are read the same way. DialogValues and LineBuffer in the Session carry texts
 * between questions.
 */
#include "core/frame/input_dialogs.h"

#include "core/frame/command_frame.h"
#include "core/frame/report_sink.h"
#include "core/frame/session.h"
#include "core/model/selection.h"
#include "core/text/format_real.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "platform/dialogs.h"

#include <cmath>
#include <cstdlib>

namespace vanzo {

bool InputQueryDialog(Session& s, const std::string& caption,
                      const std::vector<std::string>& prompts, std::vector<std::string>& values) {
    return DialogsOf(s).InputQuery(caption, prompts, values);
}

bool InputQueryValue(Session& s, const std::string& caption, const std::string& prompt,
                     std::string& value) {
    return DialogsOf(s).InputQuery(caption, prompt, value);
}

// Both bounds are allowed values. A text that is no whole number or lies outside them brings the
// question back without a message, with the typed text still in the field; v changes only on
// success.
bool InputWholeNumber(Session& s, const std::string& caption, const std::string& prompt,
                      std::int64_t& v, std::int64_t min, std::int64_t max) {
    std::string text = IntToString(v);
    for (;;) {
        if (!InputQueryValue(s, caption, prompt, text))
            return false;
        if (std::optional<std::int64_t> n = ParseWholeNumber<std::int64_t>(text)) {
            if (min <= *n && *n <= max) {
                v = *n;
                return true;
            }
        }
    }
}

// Reads two whole numbers and brings them into a fixed form: a has the larger magnitude and
// carries the sign, b is at least 1. "2 7" gives 7 and 2, "3 -5" gives -5 and 3. Cancel leaves the
// loop as well, so the values passed in go through the same ordering.
bool InputIntegerPair(Session& s, const std::string& caption, const std::string& prompt,
                      std::int32_t& a, std::int32_t& b) {
    std::string text = IntToString(a);
    bool ok = false;
    for (;;) {
        if (!InputQueryValue(s, caption, prompt, text))
            break;
        std::size_t p = 1;
        // Only the first word must be a whole number for the answer to be taken; p then stands
        // behind it for the second word.
        if (std::optional<std::int32_t> first = ParseWholeNumber<std::int32_t>(ReadWord(text, p))) {
            a = *first;
            b = StringToInt(ReadWord(text, p));
            ok = true;
            break;
        }
    }
    // Magnitudes in 64 bits: |INT32_MIN| does not fit 32.
    std::int64_t x = a, y = b;
    if (std::llabs(x) < std::llabs(y))
        std::swap(x, y);
    // One negative number is enough to make x negative; y loses its sign in both branches.
    if (x < 0 || y < 0) {
        x = -std::llabs(x);
        y = std::llabs(y);
    } else {
        y = std::llabs(y);
    }
    // A second number of 0 becomes 1, so b is never 0.
    if (y == 0)
        y = 1;
    // x cannot fall below INT32_MIN. y reaches 2147483648 when both numbers were INT32_MIN and is
    // then cut to INT32_MAX.
    a = static_cast<std::int32_t>(std::max<std::int64_t>(x, INT32_MIN));
    b = static_cast<std::int32_t>(std::min<std::int64_t>(y, INT32_MAX));
    return ok;
}

namespace {

// The loop behind the real-number questions, with both bounds allowed. The comparison is written
// so that a NaN fails it and is asked again. x is set only on success.
bool AskReal(Session& s, const std::string& caption, const std::string& prompt, double& x,
             int decimals, double min, double max) {
    std::string text = RealToString(x, 0, decimals);
    for (;;) {
        if (!InputQueryValue(s, caption, prompt, text))
            return false;
        if (std::optional<double> r = ParseRealNumber(text)) {
            if (min <= *r && *r <= max) {
                x = *r;
                return true;
            }
        }
    }
}

constexpr double Unbounded = std::numeric_limits<double>::infinity();

} // namespace

// The answer is read as a double but limited to the range of float, so the conversion back cannot
// overflow. On cancel x keeps its value.
bool InputSingle(Session& s, const std::string& caption, const std::string& prompt, float& x) {
    double d = x;
    const double limit = std::numeric_limits<float>::max();
    if (!AskReal(s, caption, prompt, d, 4, -limit, limit))
        return false;
    x = static_cast<float>(d);
    return true;
}

bool InputReal(Session& s, const std::string& caption, const std::string& prompt, double& x,
               int decimals) {
    return AskReal(s, caption, prompt, x, decimals, -Unbounded, Unbounded);
}

bool InputRealInRange(Session& s, const std::string& caption, double min, double max, double& x) {
    const std::string prompt =
        "Real number between " + RealToString(min, 0, 2) + " and " + RealToString(max, 0, 2);
    // The prompt shows the bounds with two decimals, while the test uses them unrounded.
    return AskReal(s, caption, prompt, x, 5, min, max);
}

bool InputRealInRangeWithPrompt(Session& s, const std::string& caption, const std::string& prompt,
                                double min, double max, double& x) {
    return AskReal(s, caption, prompt, x, 5, min, max);
}

namespace {

// The session's DialogValues as the value array of a dialog of n fields.
bool AskDialogValues(Session& s, const std::string& caption,
                     const std::vector<std::string>& prompts) {
    // DialogValues must hold at least as many entries as there are prompts. The dialog works on a
    // copy, so cancelling leaves the session's texts as they were.
    std::vector<std::string> values(s.DialogValues.begin(),
                                    s.DialogValues.begin() + static_cast<long>(prompts.size()));
    if (!InputQueryDialog(s, caption, prompts, values))
        return false;
    for (std::size_t i = 0; i < prompts.size(); ++i)
        s.DialogValues[i] = values[i];
    return true;
}

} // namespace

namespace {

// The 1-based position of the first character that keeps the text from
// being a whole number (at least 1).
int WrongCharPosition(const std::string& text) {
    // "12a" gives 3, "-" gives 2 and an empty text 1. A text of digits only, too large for the
    // number type, gives the position after its end. The result is never 0, which
    // FindVertexByLabel keeps for success.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    return static_cast<int>(std::max<std::size_t>(i + 1, 1));
}

// The caller passes upperText already in upper case; only the label is converted here. An empty
// text is contained in every label.
bool LabelContains(const net1& net, vint i, const std::string& upperText) {
    return UpperCase(net.vd[static_cast<std::size_t>(i)]->id).find(upperText) != std::string::npos;
}

} // namespace

// Finds the vertex meant by the text: first as a number, then as an exact label, then as part of a
// label with the user confirming. Success is code 0, not the return value: true also comes back
// when nothing matched, and false means that a hit was offered and not accepted. Only on success
// are v and label written; label is then empty for a number.
bool FindVertexByLabel(Session& s, const std::string& text, std::string& label, vint& v,
                       int& code) {
    const net1* net = s.CurrentNetwork;
    const vint n = net != nullptr ? net->dimen : 0;
    // A number wins over a label, so a vertex labelled "12" is not found by that label. The number
    // is not compared with the size of the network; callers must do that.
    if (std::optional<vint> number = ParseWholeNumber<vint>(text)) {
        v = *number;
        code = 0;
        label.clear();
        return true;
    }
    code = WrongCharPosition(text);
    // Records are indexed from 1, so vd needs more than n entries to cover vertex n.
    const bool records = net != nullptr && static_cast<vint>(net->vd.size()) > n;
    if (!records) {
        if (LargeEdition) {
            const clu1* ids = s.CurrentPermutation;
            // Without labels, "v" and a number is looked up in the current permutation: "v17"
            // finds vertex 3 when p[3] is 17. The permutation must have the network's size,
            // otherwise p could not be indexed up to n.
            if (!text.empty() && text[0] == 'v' && ids != nullptr && ids->dimen == n) {
                const vint id = StringToInteger<vint>(std::string_view(text).substr(1));
                for (vint i = 1; i <= n; ++i) {
                    if (ids->p[static_cast<std::size_t>(i)] == id) {
                        v = i;
                        code = 0;
                        label = text;
                        break;
                    }
                }
            }
        }
        return true;
    }
    // An exact label, with case respected, is taken without asking; among equal labels the lowest
    // vertex number wins.
    for (vint i = 1; i <= n; ++i) {
        if (net->vd[static_cast<std::size_t>(i)]->id == text) {
            v = i;
            code = 0;
            label = text;
            return true;
        }
    }
    const std::string upper = UpperCase(text);
    bool result = true;
    for (vint i = 1; i <= n; ++i) {
        if (!LabelContains(*net, i, upper))
            continue;
        const std::string& found = net->vd[static_cast<std::size_t>(i)]->id;
        const std::string where = found + " (" + IntToString(i) + ")";
        // One hit is shown until the user decides on it. OK takes it, All tells how many hits
        // follow and shows the same one again, Retry moves on to the next hit, and other answers
        // end the search.
        for (;;) {
            if (s.Report != nullptr)
                s.Report->ReportForm().Show();
            ReportLine(s, "");
            ReportLine(s, "Input: " + upper);
            ReportLine(s, "Possible Matching: " + where);
            result = false;
            const DialogResult answer =
                DialogsOf(s).AskOkCancelRetryAll(upper + "\n" + where, ScreenPoint{0, 0});
            code = static_cast<int>(answer);
            if (answer == DialogResult::Ok) {
                v = i;
                code = 0;
                label = found;
                return true;
            }
            if (answer == DialogResult::All) {
                // With hits at vertices 2, 5 and 9, All pressed at vertex 2 reports 2 more.
                vint more = 0;
                for (vint k = i + 1; k <= n; ++k) {
                    if (LabelContains(*net, k, upper))
                        ++more;
                }
                DialogsOf(s).ShowMessage(IntToString(more) + " more hits to come!",
                                         ScreenPoint{0, 0});
                continue;
            }
            break;
        }
        if (code != static_cast<int>(DialogResult::Retry))
            return result; // Cancel, or the box closed otherwise
    }
    return result;
}

// promptAndLabel goes in as the prompt and comes out as the label found, empty when a number was
// typed. FindVertexByLabel writes it only on success, so the prompt is still intact when the
// question is repeated. A v of Infinity starts with an empty field.
bool InputVertexByLabel(Session& s, const std::string& caption, std::string& promptAndLabel,
                        vint& v) {
    std::string text = v == Infinity ? std::string() : IntToString(v);
    for (;;) {
        if (!InputQueryValue(s, caption, promptAndLabel, text))
            return false;
        int code = 1;
        FindVertexByLabel(s, text, promptAndLabel, v, code);
        if (code == 0)
            return true;
    }
}

bool InputVertexNumber(Session& s, vint& v, const std::string& caption) {
    const vint n = s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 0;
    for (;;) {
        // Built anew in each round, because a successful InputVertexByLabel has replaced it with
        // the label. A number outside 1..n stays in v and is the preset of the next round; without
        // a network n is 0 and only Cancel ends the loop.
        std::string prompt = "Number between 1 and " + IntToString(n) + " or part of vertex label:";
        if (!InputVertexByLabel(s, caption, prompt, v))
            return false;
        if (1 <= v && v <= n)
            return true;
    }
}

bool InputInitialTerminalVertex(Session& s, int kind, vint& u, vint& v) {
    static const char* const captions[] = {"The shortest path", "All shortest paths",
                                           "Maximum flow", "Rank of line according to line value"};
    // A kind outside 1..4 takes the first caption.
    const std::string caption = captions[(kind >= 1 && kind <= 4) ? kind - 1 : 0];
    const vint n = s.CurrentNetwork != nullptr ? s.CurrentNetwork->dimen : 0;
    s.DialogValues[0] = IntToString(u);
    s.DialogValues[1] = IntToString(v);
    for (;;) {
        if (!AskDialogValues(s, caption, {"Initial Vertex", "Terminal Vertex"}))
            return false;
        std::string label;
        int code = 1;
        FindVertexByLabel(s, s.DialogValues[0], label, u, code);
        // The range test is needed besides code, since a typed number is accepted by
        // FindVertexByLabel whatever its size.
        if (code != 0 || u < 1 || u > n) {
            ShowWarning(s, "Initial Vertex:\nInput Vertex Number or (part of) Vertex Label.");
            continue;
        }
        // The vertex found replaces the typed text, so if the terminal vertex is refused the
        // dialog comes back with the initial one already resolved.
        s.DialogValues[0] = label.empty() ? IntToString(u) : label;
        label.clear();
        code = 1;
        FindVertexByLabel(s, s.DialogValues[1], label, v, code);
        if (code != 0 || v < 1 || v > n || v == u) {
            ShowWarning(s, "Terminal Vertex:\nInput Vertex Number or (part of) Vertex "
                           "Label.\nInitial and Terminal Vertices must be different.");
            continue;
        }
        s.DialogValues[1] = label.empty() ? IntToString(v) : label;
        return true;
    }
}

// Reads three numbers and returns them scaled to length 1 with the sign of y turned: "3 4 0" has
// length 5 and gives 0.6, -0.8 and 0.
bool InputSpinNormal(Session& s, double& x, double& y, double& z) {
    std::string text =
        RealToString(x, 0, 2) + " " + RealToString(y, 0, 2) + " " + RealToString(z, 0, 2);
    if (!InputQueryValue(s, "Spin", "Normal (x y z)", text))
        return false;
    std::size_t p = 1;
    x = StringToDouble(ReadQuotedTokenSigned(text, p));
    y = StringToDouble(ReadQuotedTokenSigned(text, p));
    z = StringToDouble(ReadQuotedTokenSigned(text, p));
    // Three zeros have no direction and would divide by 0 below, so the z axis is taken instead.
    if (x == 0 && y == 0 && z == 0) {
        z = 1;
        return true;
    }
    const double g = std::sqrt(x * x + y * y + z * z);
    x = x / g;
    y = -y / g;
    z = z / g;
    return true;
}

// Finds the range of the vector or of the line values and gets the text that says how to divide
// it. False means there is nothing to divide, the user cancelled or the text is empty, so after
// true the caller may read text[0].
bool AskDividingValues(Session& s, double& max, double& min, bool isVector, std::string& text) {
    text = "#4";
    // Start values outside the expected data, so that the first value compared replaces them.
    max = -999999999999999.9;
    min = 999999999999999.9;
    if (isVector) {
        if (const vec* values = s.CurrentVector) {
            for (vint i = 1; i <= values->dimen; ++i) {
                const double x = values->p[static_cast<std::size_t>(i)];
                if (x < min)
                    min = x;
                if (x > max && (x < MissingValue || s.Options.IgnoreMissing))
                    max = x;
            }
        }
    } else {
        const net1* net = s.CurrentNetwork;
        if (net == nullptr || net->l == nullptr) {
            DialogsOf(s).ShowMessage("There are no lines in network.");
            return false;
        }
        const lines* line = net->l;
        // The lines form a ring that ends back at net->l, so the test comes after the step; a null
        // link ends the walk too.
        do {
            if (line->val < min)
                min = line->val;
            if (line->val > max)
                max = line->val;
            line = line->nextl;
        } while (line != nullptr && line != net->l);
    }
    if (max == min) {
        DialogsOf(s).ShowMessage(std::string(isVector ? "All vector values are equal to "
                                                      : "All values of lines are equal to ") +
                                 FormatReal(s, max, 0, 4, 14, 0.0001) + ".");
        return false;
    }
    // Whole-number bounds less than 100 apart suggest one cluster per whole number: 1 to 5 offers
    // "#5", while 0 to 100 keeps "#4".
    if (max == std::trunc(max) && min == std::trunc(min) && max - min < 100)
        text = "#" + IntToString(static_cast<std::int64_t>(max - min + 1));
    // A text waiting in LineBuffer answers the question without a dialog; otherwise the typed
    // answer is left there, where a later call finds it while it is not cleared.
    if (!s.LineBuffer.empty()) {
        text = s.LineBuffer;
    } else {
        const std::string prompt =
            FormatReal(s, min, 0, 5, 8, 0.00001) +
            " <= x1 <= x2 <= ... <= xn <= " + FormatReal(s, max, 0, 5, 8, 0.00001);
        if (!InputQueryValue(s, "Dividing values or #Clusters", prompt, text))
            return false;
        s.LineBuffer = text;
    }
    return !text.empty();
}

namespace {

// The reals at the start of the text, up to the first token that is not one.
std::vector<double> LeadingReals(const std::string& text) {
    // "1 2.5 x 3" gives 1 and 2.5. An empty token marks the end of the text, and p moves on with
    // each token read.
    std::vector<double> out;
    std::size_t p = 1;
    for (;;) {
        const std::string token = ReadQuotedTokenSigned(text, p);
        std::optional<double> r = token.empty() ? std::nullopt : ParseRealNumber(token);
        if (!r)
            return out;
        out.push_back(*r);
    }
}

} // namespace

// Returns the limits between clusters, either typed as a list or computed from "#k" as evenly
// spaced values. count is the number of limits, one less than the number of clusters.
bool InputDividingValues(Session& s, std::int64_t& count, double& max, double& min,
                         std::vector<double>& values, bool isVector) {
    std::string text;
    if (!AskDividingValues(s, max, min, isVector, text))
        return false;
    count = 0;
    if (text[0] == '#') {
        // Positions in the text count from 1, so 2 is the character after "#".
        std::size_t p = 2;
        std::optional<std::int64_t> k =
            ParseWholeNumber<std::int64_t>(ReadQuotedTokenSigned(text, p));
        if (!k || *k < 2)
            return false;
        // Each value takes at least a few characters: refuse a count whose
        // list could not be held.
        if (*k > 10000000) {
            ShowWarning(s, "Too many clusters!");
            return false;
        }
        // At least 1 here because k is at least 2, so the division below is never by 0.
        count = *k - 1;
        text.clear();
        // The first limit is min itself and the last lies one step below max: "#4" over 0 to 9
        // gives 0, 3 and 6. "#5" over 1 to 5 gives 1, 2, 3 and 4.
        for (std::int64_t i = 0; i < count; ++i)
            text += FormatReal(
                        s, min + static_cast<double>(i) * (max - min) / static_cast<double>(count),
                        23, 5, 14, 0.00001) +
                    " ";
    }
    values = LeadingReals(text);
    // Counted again from what was read, since a typed list ends at its first token that is not a
    // number.
    count = static_cast<std::int64_t>(values.size());
    return count != 0;
}

bool AskSelection(Session& s, const std::string& caption, const std::string& prompt,
                  std::string& text) {
    const bool ok = InputQueryValue(s, caption, prompt, text);
    // Runs after a cancel as well, so text can change even when the result is false.
    SpacesToCommas(text);
    return ok;
}

} // namespace vanzo
