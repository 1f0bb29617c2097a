// Memory backed before it is written: a large array written at scattered
// places by one thread stops on a page fault at almost every write; asking
// for its pages in a few slices side by side first is faster.
#pragma once

#include <cstddef>

namespace vanzo {

// Asks the system to back the whole pages inside [p, p + bytes) now,
// without changing what they hold; does nothing where it cannot.
void PrefaultPages(void* p, std::size_t bytes);

} // namespace vanzo
