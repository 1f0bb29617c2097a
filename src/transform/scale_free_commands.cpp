/*
 * Connects the scale-free generator to its dialog and its macro line through one span of nine
 * values, indexed by the enum below. AskScaleFreeValues proposes from the span, checks the typed
 * fields together and writes the accepted ones back. RunScaleFree reads the span into
 * ScaleFreeParameters and hands them to GenerateScaleFreeRetrying, which tests the ranges for
 * itself. A missing bound is 0 in the dialog and Infinity in the values it hands on.
 */
#include "transform/scale_free_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "transform/generated_network.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

namespace {

// The positions of the values.
enum : std::size_t { Kind, Adding, MaxVertices, MaxLines, Initial, Degree, P0, Alpha, Beta };

std::int64_t Whole(double x) {
    return static_cast<std::int64_t>(x);
}

} // namespace

std::string KeptScaleFreeBound(const Session&, double bound) {
    // Infinity turns back into the dialog's 0, so the kept text can be proposed again as it is.
    return bound >= static_cast<double>(Infinity) ? "0" : IntToString(Whole(bound));
}

// values changes only at the very end; on either false return it is left as it came.
bool AskScaleFreeValues(Session& s, std::span<double> values, bool) {
    const std::optional<ScaleFreeKind> kind =
        ScaleFreeKindNumbered(static_cast<std::int64_t>(values[Kind]));
    // The check mark of Free: 1 when set.
    const ScaleFreeAdding adding =
        values[Adding] == 1 ? ScaleFreeAdding::Free : ScaleFreeAdding::NewestFirst;
    std::vector<std::string> prompts = {
        "Number of Vertices (0 - no constraint)", "Number of Lines (0 - no constraint)",
        "Average Degree of Vertices", "Number of Vertices in Initial Erdos-Renyi Network",
        "Initial Probability of Lines (0..1)"};
    // Ordered like the prompts, where the degree comes before the initial vertices; in values it
    // comes after them.
    std::vector<std::string> texts = {
        IntToString(Whole(values[MaxVertices])), IntToString(Whole(values[MaxLines])),
        RealToString(values[Degree], 0, 6),      IntToString(Whole(values[Initial])),
        RealToString(values[P0], 0, 6),          RealToString(values[Alpha], 0, 6)};
    // Undirected networks show six fields and the others seven, so check may read v[6] only once
    // the undirected case has returned.
    if (kind == ScaleFreeKind::Undirected) {
        prompts.push_back("Alpha [0..0.5]");
    } else {
        prompts.push_back("Alpha [0..1]");
        prompts.push_back("Beta [0..1-Alpha]");
        texts.push_back(RealToString(values[Beta], 0, 6));
    }
    // check fills p field by field because later limits rest on earlier fields: the degree and the
    // initial size need the bounds, beta needs alpha.
    ScaleFreeParameters p;
    // The fields are checked together, in the order of the dialog.
    const auto check = [&](const std::vector<std::string>& v) -> std::optional<std::string> {
        const auto n = ParseWholeNumber<std::int64_t>(v[0]);
        const auto m = ParseWholeNumber<std::int64_t>(v[1]);
        // Two zeros fail the sum test. With 50 vertices and 0 lines, nMax is 50, mMax is Infinity
        // and the degree may be at most 49.
        if (!n || *n < 0 || *n >= Infinity - 1 || !m || *m < 0 || *n + *m <= 0)
            return "Constraint must be set to Number of Vertices or/and Number of Lines.";
        p.nMax = *n == 0 ? Infinity : *n;
        p.mMax = *m == 0 ? Infinity : *m;
        const std::int64_t most = std::min<std::int64_t>(p.nMax - 1, p.mMax);
        const auto d = ParseRealNumber(v[2]);
        if (!d || *d < 0.00001 || *d > static_cast<double>(most))
            return "Input Average Degree of Vertices (0.." + IntToString(most) + "].";
        p.d = *d;
        const auto k = ParseWholeNumber<std::int64_t>(v[3]);
        if (!k || *k < 1 || *k > p.nMax)
            return "Input Number of Vertices in Initial Erdos-Renyi Network [1.." +
                   IntToString(p.nMax) + "].";
        p.nInit = *k;
        const auto p0 = ParseRealNumber(v[4]);
        if (!p0 || *p0 < 0.00001 || *p0 > 0.99999999)
            return std::string("Input Initial Probability of Lines (0..1).");
        p.p0 = *p0;
        const auto a = ParseRealNumber(v[5]);
        if (kind == ScaleFreeKind::Undirected) {
            if (!a || *a < 0 || *a > 0.5)
                return std::string("Input Alpha [0..0.5].");
            // The generator stores undirected lines smaller end first, so the position of an end
            // says nothing of its role; equal alpha and beta draw from both positions alike.
            p.alpha = p.beta = *a;
            return std::nullopt;
        }
        if (!a || *a < 0 || *a > 1)
            return std::string("Input Alpha [0..1].");
        p.alpha = *a;
        const auto b = ParseRealNumber(v[6]);
        if (!b || *b < 0 || *b > 1 - *a)
            return "Input Beta [0.." + RealToString(1 - *a, 0, 6) + "].";
        p.beta = *b;
        if (kind == ScaleFreeKind::Acyclic && p.alpha > 0 && p.beta > 0)
            return std::string("For acycling networks Alpha or Beta should be set to 0");
        return std::nullopt;
    };
    if (!AskGeneratorFields(s, "Scale Free Random Network", prompts, texts, check))
        return false;
    // Done before the question below, so the texts stay in s.DialogValues even when the user
    // declines to go on.
    for (std::size_t i = 0; i < texts.size() && i < s.DialogValues.size(); ++i)
        s.DialogValues[i] = texts[i];
    // With free adding, a vertex just added has no line yet, so once lines exist only a uniform
    // draw can pick it. Its chance is 1 - alpha - beta, at a sum of 0.999 one draw in 1000. With
    // the newest vertex first the question is not needed.
    if (adding == ScaleFreeAdding::Free && p.alpha + p.beta > 0.999 &&
        !AskYesNo(s, "Your selection: adding=free and Alpha+Beta=" +
                         RealToString(p.alpha + p.beta, 0, 5) + ". Do you want to continue?"))
        return false;
    // Came in as a check mark, 1 or 0, and goes out as the mode's number, 1 or 2.
    values[Adding] = ScaleFreeNumber(adding);
    values[MaxVertices] = static_cast<double>(p.nMax);
    values[MaxLines] = static_cast<double>(p.mMax);
    values[Initial] = static_cast<double>(p.nInit);
    values[Degree] = p.d;
    values[P0] = p.p0;
    values[Alpha] = p.alpha;
    values[Beta] = p.beta;
    return true;
}

bool RunScaleFree(CommandRun& r, std::span<const double> values) {
    const std::optional<ScaleFreeKind> kind =
        ScaleFreeKindNumbered(static_cast<std::int64_t>(values[Kind]));
    const std::optional<ScaleFreeAdding> adding =
        ScaleFreeAddingNumbered(static_cast<std::int64_t>(values[Adding]));
    // Tested here because p can only hold a kind and a mode that exist; a macro line may carry
    // other numbers.
    if (!kind || !adding) {
        RefuseScaleFreeParameters(r.s);
        return false;
    }
    ScaleFreeParameters p;
    p.kind = *kind;
    p.adding = *adding;
    p.nMax = Whole(values[MaxVertices]);
    p.mMax = Whole(values[MaxLines]);
    p.nInit = Whole(values[Initial]);
    p.d = values[Degree];
    p.p0 = values[P0];
    p.alpha = values[Alpha];
    p.beta = values[Beta];
    return GenerateScaleFreeRetrying(r.s, r.random, p);
}

} // namespace vanzo
