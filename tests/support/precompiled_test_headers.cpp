// The project's headers that the test programs precompile (VANZO_TEST_PCH_PROJECT_HEADERS),
// compiled here without the precompiled header so that their warnings are reported.
#include "platform/ui/controls.h"
#include "support/session_fixture.h"
