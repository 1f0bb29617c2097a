// Checks made before allocating what the input asks for (a dimension from a
// replayed line, a count in a file header): refuse with a message instead of
// exhausting memory.
#pragma once

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;

// Bytes one vertex of a new network takes before any line is added.
std::int64_t BytesPerNetworkVertex();

// True when count items of bytesEach bytes fit in the memory the system has
// available now (physical and swap) and in this process's address space. A
// negative count, or a product beyond 64 bits, never fits. Where the system
// tells nothing the check passes.
bool FitsInMemory(std::int64_t count, std::int64_t bytesEach);

// FitsInMemory (or the session's MemoryBudget when it is set), with the
// warning message when it is false.
bool CheckMemoryFor(Session& s, std::int64_t count, std::int64_t bytesEach,
                    const std::string& message);

} // namespace vanzo
