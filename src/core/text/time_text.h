// The text of an elapsed time as the Report writes it: the time of day it
// would be, "h:mm:ss" (hours without a leading zero); 24 hours or more wrap.
#pragma once

#include <cstdint>
#include <string>

namespace vanzo {

std::string ElapsedTimeText(std::int64_t milliseconds);
// A time of day given in seconds since midnight, in the same form.
std::string TimeOfDayText(std::int64_t seconds);

} // namespace vanzo
