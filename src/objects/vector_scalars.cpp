/*
 * Reduces the session's current vector to one number and stores it as a new vector of dimension 1,
 * whose title and log line name the source. RunScalar does the shared work, and each summarising
 * command hands it a function that computes the value; IthValueScalar goes through the same steps
 * itself, because its index can be refused. The new scalar takes over as current vector, so the
 * source pointer and its number are fetched before it is made.
 */
#include "objects/vector_scalars.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/select_kth_value.h"
#include "core/text/number_text.h"
#include "objects/vector_command.h"
#include "objects/vector_moments.h"

#include <cmath>
#include <vector>

namespace vanzo {

namespace {

// compute receives the source vector after the result has been created, and its return value
// becomes the single element. wholeNumber affects only the title, where the value is then written
// without decimals.
void RunScalar(Session& s, const char* commandTitle, const char* description,
               const CommandCode& code, double (*compute)(const Session&, const vec&),
               bool wholeNumber = false) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return;
    const std::string src = NumberOf(*source);
    vec& r = BeginVectorCommand(s, commandTitle, 1);
    r.p[1] = compute(s, *source);
    const std::string value =
        wholeNumber ? RealToString(r.p[1], 0, 0) : ScalarReportText(s, r.p[1]);
    r.vsebina = NumberOf(r) + description + src + " (Scalar, " + value + ")";
    AppendLogLine(s, code.Head(NumberOf(r)) + src + " (1)");
    EndCommandWithTime(s);
}

} // namespace

void MinScalar(Session& s) {
    RunScalar(s, "Min Scalar", ". Minimum value in V", MinscalarVCode,
              [](const Session& ss, const vec& v) {
                  // Starts so high that ordinary values replace it; when no value is used, the
                  // start value itself is the result.
                  double min = 1.7e308;
                  for (double x : UsedValues(ss, v))
                      if (x < min)
                          min = x;
                  return min;
              });
}

void MaxScalar(Session& s) {
    RunScalar(s, "Max Scalar", ". Maximum value in V", MaxscalarVCode,
              [](const Session& ss, const vec& v) {
                  // Starts very low rather than at 0, so that a vector of negative values gets its
                  // true maximum: (-5, -2) gives -2.
                  double max = -1.7e308;
                  for (double x : UsedValues(ss, v))
                      if (x > max)
                          max = x;
                  return max;
              });
}

void NumberScalar(Session& s) {
    RunScalar(
        s, "Scalar - Number", ". Number of values in V", NumberscalarVCode,
        [](const Session& ss, const vec& v) {
            // Having no used values needs no special case here, as the count is then simply 0.
            return static_cast<double>(UsedValues(ss, v).size());
        },
        true);
}

void SumScalar(Session& s) {
    RunScalar(s, "Scalar - Sum", ". Sum of values in V", SumscalarVCode,
              [](const Session& ss, const vec& v) { return SumOfValues(UsedValues(ss, v)); });
}

void MeanScalar(Session& s) {
    RunScalar(s, "Scalar - Arithmetic mean", ". Arithmetic mean of values in V", AveragescalarVCode,
              [](const Session& ss, const vec& v) {
                  const std::vector<double> used = UsedValues(ss, v);
                  // With no used values there is no mean, so the scalar is marked missing instead.
                  return used.empty() ? static_cast<double>(MissingValue) : MeanOfValues(used);
              });
}

void MedianScalar(Session& s) {
    RunScalar(s, "Scalar - Median", ". Median of values in V", MedianscalarVCode,
              [](const Session& ss, const vec& v) {
                  const vint m = static_cast<vint>(UsedValues(ss, v).size());
                  if (m == 0)
                      return static_cast<double>(MissingValue);
                  // The ranks come from the count of used values, but the selection is handed the
                  // whole vector; limit has to match the rule of UsedValues, or the ranks would
                  // point at the wrong values.
                  const double limit = UsedValueLimit(ss);
                  // Ranks count from 1: m = 5 gives h = 2 and takes the 3rd value in order, m = 4
                  // gives h = 2 and takes the mean of the 2nd and 3rd.
                  const vint h = m / 2;
                  if (m % 2 == 1)
                      return SelectKthValue(v.p, h + 1, v.dimen, limit);
                  return (SelectKthValue(v.p, h, v.dimen, limit) +
                          SelectKthValue(v.p, h + 1, v.dimen, limit)) /
                         2;
              });
}

void StdDevScalar(Session& s) {
    RunScalar(s, "Scalar - Standard deviation", ". Standard deviation of values in V",
              StdevscalarVCode, [](const Session& ss, const vec& v) {
                  const std::vector<double> used = UsedValues(ss, v);
                  if (used.empty())
                      return static_cast<double>(MissingValue);
                  return StdDeviationOfValues(used);
              });
}

bool IthValueScalar(Session& s, vint i) {
    vec* source = s.CurrentVector;
    if (source == nullptr)
        return false;
    // Refused before the new vector is created, so a bad index leaves no scalar behind. For an
    // empty vector every i is refused.
    if (i < 1 || i > source->dimen) {
        ShowWarning(s, "Cell Number [1.." + IntToString(source->dimen) + "] needed!");
        return false;
    }
    const std::string src = NumberOf(*source);
    vec& r = BeginVectorCommand(s, "Scalar - i-th Cell from Vector", 1);
    // Copied as it stands, missing or not; the used-values rule plays no part here.
    r.p[1] = source->p[i];
    r.vsebina = NumberOf(r) + ". Value V" + src + "[" + IntToString(i) + "] (Scalar, " +
                ScalarReportText(s, r.p[1]) + ")";
    AppendLogLine(s, IthScalarCode.Head(NumberOf(r)) + src + " " + IntToString(i) + " (1)");
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
