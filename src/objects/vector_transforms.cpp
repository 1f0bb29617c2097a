/*
 * Computes a new vector from the session's current one, or fills one with a constant. The commands
 * that map one value to one value pass their title, log text and a lambda to RunOneVector, which
 * opens the result with BeginVectorCommand, fills positions 1 to dimen and closes it with
 * EndVectorCommand. Inversion, normalizing, standardizing, reordering and the constant vector make
 * that pair of calls themselves. Commands that can refuse test their input before
 * BeginVectorCommand, so a refusal leaves no half-made result. Missing values are mostly copied
 * through unchanged, as SkippedAsMissing decides.
 */
#include "objects/vector_transforms.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/vector_command.h"
#include "objects/vector_texts.h"
#include "platform/dialogs.h"
#include "platform/memstatus.h"

#include <cmath>
#include <functional>

namespace vanzo {

namespace {

// What differs between the commands run by RunOneVector, apart from the rule itself.
struct OneVectorCommand {
    const char* commandTitle;
    std::string description; // after the result's number
    std::string logRest;     // after "V " and the result's number
    // When true, a value that SkippedAsMissing accepts is copied and the rule never sees it; when
    // false, the rule gets every value.
    bool missingRule;
    ValueForm form;
};

// The family frame: the rule makes each result value from the source value.
void RunOneVector(Session& s, const OneVectorCommand& c,
                  const std::function<double(double)>& rule) {
    // Held in a local so that the loop keeps reading the source, whatever s.CurrentVector points
    // to once the result exists.
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return;
    vec& r = BeginVectorCommand(s, c.commandTitle, source->dimen);
    // Values sit at 1..dimen, and they are visited in ascending order. CumulateVector's rule
    // carries a running sum from call to call and depends on that order.
    for (vint i = 1; i <= source->dimen; ++i) {
        const double x = source->p[i];
        r.p[i] = c.missingRule && SkippedAsMissing(s, x) ? x : rule(x);
    }
    EndVectorCommand(s, r, c.description, c.logRest, c.form);
}

// Division that never divides by zero: 6 by 0 gives DivideByZeroResult, 0 by 0 gives
// ZeroByZeroResult, and 6 by 4 gives 1.5.
double Quotient(const Session& s, double a, double b) {
    if (b != 0)
        return a / b;
    return a != 0 ? s.Options.DivideByZeroResult : s.Options.ZeroByZeroResult;
}

void ShowCentred(Session& s, const std::string& text) {
    DialogsOf(s).ShowMessage(text);
}

} // namespace

void MultiplyVectorByConstant(Session& s, double x) {
    if (s.CurrentVector == nullptr)
        return;
    // Read before the run, while the current vector is still the source, because the title and the
    // log line must name the source and not the result.
    const std::string src = NumberOf(*s.CurrentVector);
    // The log text puts the word "by" between vector and constant, matching the "vec word sreal"
    // grammar that MultiplyVectorCommand declares for its line. The title may round the constant,
    // but the log text must read back exactly for a replay.
    RunOneVector(s,
                 {"Multiplying Vector", ". Multiplying V" + src + " by " + ConstantTitleText(s, x),
                  Mul1VecCode.Spaced() + src + " by " + ConstantLogText(s, x), true,
                  ValueForm::Report},
                 [x](double v) { return v * x; });
}

// A zero x is not refused here. Each value that is not skipped goes through Quotient, so with x =
// 0 the values 6 and 0 become DivideByZeroResult and ZeroByZeroResult.
void DivideVectorByConstant(Session& s, double x) {
    if (s.CurrentVector == nullptr)
        return;
    const std::string src = NumberOf(*s.CurrentVector);
    RunOneVector(s,
                 {"Dividing Vector", ". Dividing V" + src + " by " + ConstantTitleText(s, x),
                  Div1VecCode.Spaced() + src + " by " + ConstantLogText(s, x), true,
                  ValueForm::Report},
                 [&s, x](double v) { return Quotient(s, v, x); });
}

void AddConstantToVector(Session& s, double x) {
    if (s.CurrentVector == nullptr)
        return;
    const std::string src = NumberOf(*s.CurrentVector);
    // No word stands between the vector number and the constant in this log text, since the line's
    // grammar is "vec sreal".
    RunOneVector(s,
                 {"Adding Constant to Vector",
                  ". Adding constant " + ConstantTitleText(s, x) + " to values of V" + src,
                  AddConstVecCode.Spaced() + src + " " + ConstantLogText(s, x), true,
                  ValueForm::Report},
                 [x](double v) { return v + x; });
}

void AbsoluteVector(Session& s) {
    if (s.CurrentVector == nullptr)
        return;
    const std::string src = NumberOf(*s.CurrentVector);
    RunOneVector(s,
                 {"Absolute Vector", ". Absolute of V" + src, Abs1vecVCode.Spaced() + src, false,
                  ValueForm::Plain},
                 [](double v) { return std::fabs(v); });
}

// Running totals: 1, 2, 3 becomes 1, 3, 6. The lambda holds sum by reference, so the total
// survives from one value to the next and is still alive while RunOneVector runs.
void CumulateVector(Session& s) {
    if (s.CurrentVector == nullptr)
        return;
    const std::string src = NumberOf(*s.CurrentVector);
    double sum = 0;
    RunOneVector(s,
                 {"Vector with Cumulatives", ". Cumulatives in V" + src,
                  CumulvecVCode.Spaced() + src, false, ValueForm::Plain},
                 [&sum](double v) { return sum += v; });
}

// Reciprocals: 4 becomes 0.25. Zero is tested before the missing rule and takes
// DivideByZeroResult, so 1 / x is never evaluated for 0.
void InvertVector(Session& s) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return;
    const std::string src = NumberOf(*source);
    vec& r = BeginVectorCommand(s, "Vector with Inverse Values", source->dimen);
    for (vint i = 1; i <= source->dimen; ++i) {
        const double x = source->p[i];
        if (x == 0)
            r.p[i] = s.Options.DivideByZeroResult;
        else
            r.p[i] = SkippedAsMissing(s, x) ? x : 1 / x;
    }
    EndVectorCommand(s, r, ". Inverse of V" + src, Inv1vecVCode.Spaced() + src, ValueForm::Plain);
}

// The absolute value is taken first, so a negative value never reaches sqrt: -9 becomes 3.
void SqrtAbsVector(Session& s) {
    if (s.CurrentVector == nullptr)
        return;
    const std::string src = NumberOf(*s.CurrentVector);
    RunOneVector(s,
                 {"Abs + Sqrt Vector", ". Square root of V" + src, Sqrt1vecVCode.Spaced() + src,
                  true, ValueForm::Plain},
                 [](double v) { return std::sqrt(std::fabs(v)); });
}

void TruncateVector(Session& s) {
    if (s.CurrentVector == nullptr)
        return;
    const std::string src = NumberOf(*s.CurrentVector);
    // Truncated as a real: no integer type is involved, so no magnitude overflows.
    RunOneVector(s,
                 {"Truncated Vector", ". Truncating V" + src, Trunc1vecVCode.Spaced() + src, true,
                  ValueForm::Plain},
                 [](double v) { return std::trunc(v); });
}

// Works in two passes: the first only tests, the second computes. One value over the limit
// therefore stops the command before any result is begun.
bool ExpVector(Session& s) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return false;
    for (vint i = 1; i <= source->dimen; ++i) {
        const double x = source->p[i];
        // Values that will merely be copied are exempt from the limit. With IgnoreMissing on, a
        // missing value counts as an ordinary number and is tested like the rest. Exactly 25
        // passes.
        if (!SkippedAsMissing(s, x) && x > 25) {
            ShowCentred(s, "All components must be smaller than 25!");
            return false;
        }
    }
    const std::string src = NumberOf(*source);
    RunOneVector(s,
                 {"Exponential of Vector", ". Exponential of V" + src, Exp1vecVCode.Spaced() + src,
                  true, ValueForm::Plain},
                 [](double v) { return std::exp(v); });
    return true;
}

bool LnVector(Session& s) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return false;
    for (vint i = 1; i <= source->dimen; ++i) {
        // Written as a negated comparison so that a NaN is refused together with zero and negative
        // values.
        if (!(source->p[i] > 0)) {
            ShowCentred(s, "Non positive number in vector exists!");
            return false;
        }
    }
    const std::string src = NumberOf(*source);
    RunOneVector(s,
                 {"Natural Logarithm of Vector", ". Natural Logarithm of V" + src,
                  Ln1vecVCode.Spaced() + src, true, ValueForm::Plain},
                 [](double v) { return std::log(v); });
    return true;
}

// Computes x^p as exp(p * ln x), which needs x > 0. Hence the first loop tests the sign of all
// values before the second one takes any logarithm.
bool PowerVector(Session& s, double p) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return false;
    for (vint i = 1; i <= source->dimen; ++i) {
        if (!(source->p[i] > 0)) {
            ShowCentred(s, "All components must be positive numbers!");
            return false;
        }
    }
    for (vint i = 1; i <= source->dimen; ++i) {
        const double x = source->p[i];
        // Bounds the argument of exp at 25. For x = 10, p = 10 gives about 23.03 and passes, while
        // p = 11 gives about 25.33 and is refused.
        if (!SkippedAsMissing(s, x) && p * std::log(x) > 25) {
            ShowCentred(s, "Number in vector or exponent too large!");
            return false;
        }
    }
    const std::string src = NumberOf(*source);
    // The title shows p with 3 decimals. The log keeps 4 decimals only if they read back as p;
    // 0.12345 needs five, so it is logged in its exact form.
    RunOneVector(s,
                 {"Powering Vector", ". Power (" + RealToString(p, 0, 3) + ") of V" + src,
                  Power1VecCode.Spaced() + src + " to " + ExactRealText(p, RealToString(p, 0, 4)),
                  true, ValueForm::Plain},
                 [p](double v) { return std::exp(p * std::log(v)); });
    return true;
}

// Picks one divisor d by kind, then divides the values by it. For 1, 2, 5 the divisor is 8 with
// "Sum", 5 with "Max" and 3 with "Dim"; any other kind gives n - 1, here 2.
void NormalizeVector(Session& s, const std::string& kind) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return;
    const vint n = source->dimen;
    vec& r = BeginVectorCommand(s, "Normalizing Vector", n);
    double d = 0;
    if (kind == "Sum") {
        for (vint i = 1; i <= n; ++i)
            if (!SkippedAsMissing(s, source->p[i]))
                d += source->p[i];
        // The message does not end the command: the result has already been begun, and Quotient
        // fills it with the division results from the options.
        if (d == 0)
            ShowCentred(s, "Sum of elements is 0!");
    } else if (kind == "Max") {
        // Starts far below ordinary values so that the first one replaces it, even in an
        // all-negative vector. If every value is skipped, d keeps this start but is never used,
        // since all values are then copied.
        d = -999999999999999.9;
        for (vint i = 1; i <= n; ++i)
            if (!SkippedAsMissing(s, source->p[i]) && source->p[i] > d)
                d = source->p[i];
        if (d == 0)
            ShowCentred(s, "Max element is 0!");
    } else if (kind == "Dim") {
        d = static_cast<double>(n);
    } else {
        // For a vector of one value d is 0, and Quotient supplies the result without a message.
        d = static_cast<double>(n) - 1;
    }
    for (vint i = 1; i <= n; ++i) {
        const double x = source->p[i];
        r.p[i] = SkippedAsMissing(s, x) ? x : Quotient(s, x, d);
    }
    // Builds the command word of the log line from kind: "Max" gives NORMAX1VEC and "DimMinus1"
    // gives NORDIMMINUS11VEC. Only a to z change, so the digit stays.
    std::string upper = kind;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    const std::string src = NumberOf(*source);
    EndVectorCommand(s, r, ". Normalized V" + src + " according to its " + kind,
                     " NOR" + upper + "1VEC " + src, ValueForm::Plain);
}

// Subtracts the mean and divides by the standard deviation, both taken over the m values not
// skipped, with m and not m - 1 as divisor. For 2, 4, 6 the mean is 4 and the deviation about
// 1.633, giving about -1.225, 0 and 1.225.
void StandardizeVector(Session& s) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return;
    const vint n = source->dimen;
    vec& r = BeginVectorCommand(s, "Standardizing Vector", n);
    vint m = 0;
    double sum = 0;
    for (vint i = 1; i <= n; ++i) {
        if (!SkippedAsMissing(s, source->p[i])) {
            ++m;
            sum += source->p[i];
        }
    }
    double mean = 0;
    double sd = 0;
    // With every value skipped, m is 0; mean and sd then stay 0 and no division by m takes place.
    if (m > 0) {
        mean = sum / static_cast<double>(m);
        double squares = 0;
        for (vint i = 1; i <= n; ++i)
            if (!SkippedAsMissing(s, source->p[i]))
                squares += (source->p[i] - mean) * (source->p[i] - mean);
        sd = std::sqrt(squares / static_cast<double>(m));
    }
    for (vint i = 1; i <= n; ++i) {
        const double x = source->p[i];
        // A deviation of 0 leaves nothing to scale by, so a vector of equal values is copied as it
        // is.
        r.p[i] = sd == 0 || SkippedAsMissing(s, x) ? x : (x - mean) / sd;
    }
    const std::string src = NumberOf(*source);
    EndVectorCommand(s, r, ". Standardized V" + src, Stand1vecVCode.Spaced() + src,
                     ValueForm::Plain);
}

bool ReorderVector(Session& s) {
    vec* source = s.CurrentVector;
    clu1* perm = s.CurrentPermutation;
    if (source == nullptr)
        return false;
    // A null permutation makes valid false at once, and the loop condition tests valid first, so
    // perm->dimen is not read through a null pointer. The loop also ends at the first value out of
    // range.
    bool valid = perm != nullptr;
    for (vint i = 1; valid && i <= perm->dimen; ++i)
        valid = perm->p[i] >= 1 && perm->p[i] <= source->dimen;
    if (!valid) {
        ShowWarning(s, "This is not a valid Permutation.");
        return false;
    }
    // The result takes the permutation's dimension. Source 10, 20, 30 with permutation 3, 1, 2
    // gives 30, 10, 20.
    vec& r = BeginVectorCommand(s, "Reordering Vector", perm->dimen);
    for (vint i = 1; i <= perm->dimen; ++i)
        r.p[i] = source->p[perm->p[i]];
    const std::string src = NumberOf(*source);
    const std::string pn = IntToString(perm->oznaka_tabele);
    EndVectorCommand(s, r, ". Reordering of V" + src + " according to P" + pn,
                     ReorVectCode.Spaced() + src + " " + pn, ValueForm::None);
    return true;
}

// Counts n + 1 slots because values start at index 1: n = 1000 needs 8008 bytes with 8-byte
// doubles. The product is formed in double, so a huge n cannot overflow it.
bool VectorFitsInMemory(vint n, const MemoryStatus& m) {
    const double bytes = (static_cast<double>(n) + 1) * sizeof(double);
    const double available = static_cast<double>(m.availablePhysical + m.availablePaging);
    return n >= 0 && (available <= 0 || bytes <= available);
}

// Needs no current vector. The memory check comes first and reports the refusal, so
// BeginVectorCommand is never reached with a negative n. A dimension of 0 passes n + 1 = 1 to the
// check and fills nothing.
bool CreateConstantVector(Session& s, vint n, double x) {
    // The dimension may come from a replayed line: refuse what cannot be held.
    if (!CheckMemoryFor(s, n < 0 ? -1 : static_cast<std::int64_t>(n) + 1, sizeof(double),
                        "Not enough memory for a Vector of dimension " + IntToString(n) + "."))
        return false;
    vec& r = BeginVectorCommand(s, "Constant Vector", n);
    for (vint i = 1; i <= n; ++i)
        r.p[i] = x;
    EndVectorCommand(s, r, ". Constant [" + ConstantTitleText(s, x) + "] vector",
                     ConstantVecCode.Spaced() + ConstantLogText(s, x), ValueForm::Report);
    return true;
}

} // namespace vanzo
