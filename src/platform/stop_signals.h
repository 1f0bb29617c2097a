// SIGINT and SIGTERM in a run without windows: while caught, the first one
// is only noted (StopSignal), so that the running command can stop as on
// "#" in the Report and the run can end with its files saved; a second one
// ends the program at once, as the signal does by default.
#pragma once

namespace vanzo {

class CatchStopSignals {
public:
    CatchStopSignals();
    ~CatchStopSignals();
    CatchStopSignals(const CatchStopSignals&) = delete;
    CatchStopSignals& operator=(const CatchStopSignals&) = delete;
};

// The signal caught (SIGINT or SIGTERM), 0 when none came.
int StopSignal();

} // namespace vanzo
