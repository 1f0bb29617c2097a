// The typed questions of commands, on top of the program's input dialog
// (Dialogs::InputQuery). Each proposes the caller's value and asks again,
// with the text as the user left it, until the text is valid; Cancel ends
// with false. Numbers are proposed and read with "." as decimal point.
#pragma once

#include "core/base/edition.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

// The input dialog: one field per prompt; on OK values[i] := the i-th text.
bool InputQueryDialog(Session& s, const std::string& caption,
                      const std::vector<std::string>& prompts, std::vector<std::string>& values);
bool InputQueryValue(Session& s, const std::string& caption, const std::string& prompt,
                     std::string& value);

// A whole number in min..max; v is proposed in decimal.
bool InputWholeNumber(Session& s, const std::string& caption, const std::string& prompt,
                      std::int64_t& v, std::int64_t min, std::int64_t max);

template <std::signed_integral T>
bool InputInteger(Session& s, const std::string& caption, const std::string& prompt, T& v) {
    std::int64_t x = v;
    if (!InputWholeNumber(s, caption, prompt, x, std::numeric_limits<T>::min(),
                          std::numeric_limits<T>::max()))
        return false;
    v = static_cast<T>(x);
    return true;
}
template <std::signed_integral T>
bool InputIntegerAlt(Session& s, const std::string& caption, const std::string& prompt, T& v) {
    return InputInteger(s, caption, prompt, v);
}
template <std::signed_integral T>
bool InputIntegerAlt2(Session& s, const std::string& caption, const std::string& prompt, T& v) {
    return InputInteger(s, caption, prompt, v);
}
template <std::signed_integral T>
bool InputIntegerInRange(Session& s, const std::string& caption, const std::string& prompt, T& v,
                         std::int64_t min, std::int64_t max) {
    std::int64_t x = v;
    if (!InputWholeNumber(s, caption, prompt, x, min, max))
        return false;
    v = static_cast<T>(x);
    return true;
}
template <std::signed_integral T>
bool InputIntegerInRange2(Session& s, const std::string& caption, const std::string& prompt, T& v,
                          std::int64_t min, std::int64_t max) {
    return InputIntegerInRange(s, caption, prompt, v, min, max);
}

// a is proposed; the first word must be a whole number, the second (0 when
// missing) is b. Then, also after Cancel, a becomes the number of larger
// magnitude carrying the sign and b the other, positive (0 becomes 1).
bool InputIntegerPair(Session& s, const std::string& caption, const std::string& prompt,
                      std::int32_t& a, std::int32_t& b);

bool InputSingle(Session& s, const std::string& caption, const std::string& prompt, float& x);
bool InputReal(Session& s, const std::string& caption, const std::string& prompt, double& x,
               int decimals);
// Prompt "Real number between <min> and <max>" (2 decimals); x proposed with 5.
bool InputRealInRange(Session& s, const std::string& caption, double min, double max, double& x);
bool InputRealInRangeWithPrompt(Session& s, const std::string& caption, const std::string& prompt,
                                double min, double max, double& x);

// Resolves a typed text to a vertex of the current network: a number is
// taken as it is; else an exact label; else the labels that contain the text
// (any case) are offered one by one in an OK/Cancel/Retry/All box. code is 0
// when a vertex was found.
bool FindVertexByLabel(Session& s, const std::string& text, std::string& label, vint& v, int& code);
// Asks until FindVertexByLabel finds a vertex; promptAndLabel is the prompt,
// and afterwards the chosen vertex's label ("" for a typed number).
bool InputVertexByLabel(Session& s, const std::string& caption, std::string& promptAndLabel,
                        vint& v);
// A vertex 1..n of the current network, by number or part of its label.
bool InputVertexNumber(Session& s, vint& v, const std::string& caption);
// Two different vertices; kind 1 "The shortest path", 2 "All shortest
// paths", 3 "Maximum flow", 4 "Rank of line according to line value".
bool InputInitialTerminalVertex(Session& s, int kind, vint& u, vint& v);

// "Spin" / "Normal (x y z)": the normal is made a unit vector with the sign
// of y turned; 0 0 0 gives 0 0 1.
bool InputSpinNormal(Session& s, double& x, double& y, double& z);

// The dividing values of the current vector's values (isVector) or of the
// current network's line values: "#k" or a list of numbers. A text in
// LineBuffer is taken without asking; an answer is kept there.
bool AskDividingValues(Session& s, double& max, double& min, bool isVector, std::string& text);
// As AskDividingValues, read into count values ("#k": k - 1 equal steps).
bool InputDividingValues(Session& s, std::int64_t& count, double& max, double& min,
                         std::vector<double>& values, bool isVector);

// The one-field dialog; afterwards every blank of the text becomes ",".
bool AskSelection(Session& s, const std::string& caption, const std::string& prompt,
                  std::string& text);

} // namespace vanzo
