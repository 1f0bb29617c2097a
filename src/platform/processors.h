// The number of processors this process may run on: its affinity mask
// where the system has one (a run pinned to a few cores starts no more
// threads than it has cores), lowered to the processor time its control
// group may use (a container's limit), else the hardware's count; at least 1.
#pragma once

#include <cstddef>
#include <string_view>

namespace vanzo {

std::size_t UsableProcessors();

// The size of a team of threads for work that can be shared out: the
// usable processors, at most `most`, at least 1.
std::size_t TeamSize(std::size_t most);

// The processors a control group's limit allows: the text of its cpu.max
// ("quota period" or "max period"), or quota and period in microseconds as
// the older files give them (quota -1: no limit). 0 when there is no limit.
std::size_t ProcessorsAllowed(std::string_view cpuMax);
std::size_t ProcessorsAllowed(long long quota, long long period);

} // namespace vanzo
