/*
 * Builds a new vector out of two operands, either by applying a rule to each pair of values or by
 * placing one operand's values behind the other's. The value-by-value commands differ only in
 * title, log word and rule; one shared loop handles scalars, missing values and the framing
 * between BeginVectorCommand and EndVectorCommand. Their callers must have checked the pair with
 * ElementwiseOperands, because the loop indexes both vectors without a bounds test.
 */
#include "objects/vector_pairs.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "objects/vector_command.h"
#include "objects/vector_object.h"
#include "objects/vector_texts.h"

#include <algorithm>
#include <functional>

namespace vanzo {

namespace {

using Rule = std::function<double(double, double)>;

// A scalar operand is reread for every i: subtracting (1, 2, 3) from the scalar 5 gives n = 3 and
// the result (4, 3, 2).
void RunElementwise(Session& s, const vec& a, const vec& b, const char* commandTitle,
                    const std::string& description, const std::string& code, const Rule& rule) {
    const vint n = std::max(a.dimen, b.dimen);
    // Numbers before the result is made: a or b may be the current vector.
    const std::string an = NumberOf(a);
    const std::string bn = NumberOf(b);
    vec& r = BeginVectorCommand(s, commandTitle, n);
    for (vint i = 1; i <= n; ++i) {
        const double x = a.dimen == 1 ? a.p[1] : a.p[i];
        const double y = b.dimen == 1 ? b.p[1] : b.p[i];
        // One missing operand makes the result missing before the rule is consulted, so a missing
        // value divided by 0 stays missing. With IgnoreMissing on, the marker enters the rule as
        // an ordinary number.
        if (!s.Options.IgnoreMissing && (IsMissingReal(x) || IsMissingReal(y)))
            r.p[i] = static_cast<double>(MissingValue);
        else
            r.p[i] = rule(x, y);
    }
    EndVectorCommand(s, r, description, " " + code + " " + an + " " + bn, ValueForm::Plain);
}

} // namespace

bool ElementwiseOperands(const vec& a, const vec& b) {
    // Without this test an empty vector and a scalar would pass through the dimension-1 case
    // below, and the loop would read p[1] of the empty one. Two empty vectors are accepted and
    // give an empty result.
    if (a.dimen < 1 || b.dimen < 1)
        return a.dimen == b.dimen;
    return a.dimen == b.dimen || a.dimen == 1 || b.dimen == 1;
}

void AddVectors(Session& s, const vec& a, const vec& b) {
    RunElementwise(s, a, b, "Adding Vectors", ". Sum of V" + NumberOf(a) + " and V" + NumberOf(b),
                   std::string(AddvVCode.word), [](double x, double y) { return x + y; });
}

void SubtractVectors(Session& s, const vec& a, const vec& b) {
    RunElementwise(s, a, b, "Subtracting Vectors",
                   ". Difference between V" + NumberOf(a) + " and V" + NumberOf(b),
                   std::string(SubvVCode.word), [](double x, double y) { return x - y; });
}

void MultiplyVectors(Session& s, const vec& a, const vec& b) {
    RunElementwise(s, a, b, "Multiplying Vectors",
                   ". Product of V" + NumberOf(a) + " and V" + NumberOf(b),
                   std::string(MulvVCode.word), [](double x, double y) { return x * y; });
}

void DivideVectors(Session& s, const vec& a, const vec& b) {
    const double byZero = s.Options.DivideByZeroResult;
    const double zeroByZero = s.Options.ZeroByZeroResult;
    RunElementwise(s, a, b, "Dividing Vectors", ". Divide V" + NumberOf(a) + " by V" + NumberOf(b),
                   std::string(DivvVCode.word), [byZero, zeroByZero](double x, double y) {
                       if (y != 0)
                           return x / y;
                       // The sign of x plays no part: 6 / 0 and -6 / 0 both give byZero, while 0 /
                       // 0 gives zeroByZero.
                       return x != 0 ? byZero : zeroByZero;
                   });
}

void MinMaxOfVectors(Session& s, const vec& a, const vec& b, MinMaxKind kind) {
    const bool min = kind == MinMaxKind::Min;
    const std::string word = min ? "Min" : "Max";
    RunElementwise(s, a, b, "Min/Max of two Vectors",
                   ". " + word + " of V" + NumberOf(a) + " and V" + NumberOf(b),
                   min ? std::string(MinvVCode.word) : std::string(MaxvVCode.word),
                   [min](double x, double y) {
                       if (min)
                           return x < y ? x : y;
                       return x > y ? x : y;
                   });
}

void FuseVectors(Session& s, const vec& a, const vec& b) {
    const std::string an = NumberOf(a);
    const std::string bn = NumberOf(b);
    vec& r = BeginVectorCommand(s, "Fusing Vectors", a.dimen + b.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[i] = a.p[i];
    // With a.dimen = 2, b's first value lands in r.p[3]; an empty operand adds nothing.
    for (vint i = 1; i <= b.dimen; ++i)
        r.p[a.dimen + i] = b.p[i];
    EndVectorCommand(s, r, ". Fusion of V" + an + " and V" + bn, FuseVCode.Spaced() + an + " " + bn,
                     ValueForm::None);
}

} // namespace vanzo
