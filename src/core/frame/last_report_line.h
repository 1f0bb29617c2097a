// Two frame services of the commands that report steps: the working line of
// the Report (" Creating x..."), replaced by its finished form, and the
// command timer set to now (the "Time needed" of each later step counts from
// there).
#pragma once

#include <string>

namespace vanzo {

struct Session;

// The last Report line becomes text (added when the Report is empty).
void ReplaceLastReportLine(Session& s, const std::string& text);
void RestartCommandTimer(Session& s);

} // namespace vanzo
