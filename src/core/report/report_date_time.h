// The "MSG TIME" lines: today's date and the time of day between two rules
// of dashes in the Report window.
#pragma once

namespace vanzo {

struct Session;

// Reports "Date: mm-dd-yyyy; Time: ..." by the session's clock in local
// time, between two lines of 32 dashes.
void ReportDateAndTime(Session& s);

} // namespace vanzo
