// Which constants a command reports, by its code, and the vectors (scalars)
// made of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

struct Session;

// The names of the constants the code reports, in order; empty when the
// code reports none.
std::vector<std::string_view> ReportedConstantNames(std::string_view code);

// One new vector of dimension 1 per name, holding the constant of the same
// place in s.ReportedConstants, titled "<n>. <name> [<object>] (Scalar, <value>)";
// object is the kind letter and number of the command line ("C3").
void StoreReportedScalars(Session& s, const std::vector<std::string_view>& names,
                          const std::string& object);
// One new vector of dimension d per name, holding row j of the table,
// titled "<n>. <name> (<d>)".
void StoreReportedSeries(Session& s, const std::vector<std::string_view>& names,
                         const std::vector<std::vector<double>>& table, std::int64_t d);

} // namespace vanzo
