// Lets pending window messages through during a long computation. The Qt
// build points the hook at its event processing; headless runs and tests
// leave it empty, so PumpMessages does nothing.
#pragma once

#include <functional>

namespace vanzo {

void SetMessagePump(std::function<void()> pump);
void PumpMessages();

} // namespace vanzo
