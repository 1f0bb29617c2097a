// The state of one run: its objects, what the run keeps while commands run,
// and the settings kept from one run to the next. The program makes one
// Session; every test makes its own. It is passed explicitly to whatever
// reads or changes it; code that needs only one part takes that part.
#pragma once

#include "core/frame/run_context.h"
#include "core/frame/session_settings.h"
#include "core/model/object_store.h"

namespace vanzo {

// The parts are bases so that every field is reached as before
// (s.CurrentNetwork, s.Hooks, s.Export_Dir) and a Session is passed where a
// part is asked for.
struct Session : ObjectStore, RunContext, SessionSettings {};

} // namespace vanzo
