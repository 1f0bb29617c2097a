// The missing-value rule of the vector commands and the number texts of
// their titles and log lines.
#pragma once

#include "core/base/edition.h"
#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// A value at or above the missing value counts as missing.
inline bool IsMissingReal(double x) {
    return x >= static_cast<double>(MissingValue);
}
// Whether the missing rule leaves x alone: missing, and IgnoreMissing is off.
bool SkippedAsMissing(const Session& s, double x);

// A constant in a title: 4 decimals, or the exponent form (8 digits).
std::string ConstantTitleText(const Session& s, double x);
// A constant in a log line: 4 decimals (exponent form with 14 digits), or,
// when that text would read back as another number, the shortest text that
// reads back exactly, so that a replayed line computes with the same value.
std::string ConstantLogText(const Session& s, double x);
// preferred when it reads back as x, else the shortest exact text of x.
std::string ExactRealText(double x, const std::string& preferred);

// A scalar's value in its title, report form: 6 decimals or the exponent form.
std::string ScalarReportText(const Session& s, double x);
// Plain form: 6 decimals when x is not whole (beyond 1e-6), else no decimals.
std::string ScalarPlainText(double x);

// How a vector's title ends.
enum class ValueForm { Report, Plain, None };
// " (n)", or for a vector of dimension 1 " (Scalar, value)" in the given form.
std::string DimensionSuffix(const Session& s, const vec& v, ValueForm form);

} // namespace vanzo
