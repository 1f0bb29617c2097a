// The number of processors this process may run on: its affinity mask
// where the system has one (a run pinned to a few cores starts no more
// threads than it has cores), else the hardware's count; at least 1.
#pragma once

#include <cstddef>

namespace vanzo {

std::size_t UsableProcessors();

} // namespace vanzo
