/*
 * Estimates what an allocation needs and compares it with what the system has free or with the
 * session's own budget, warning on refusal. Nothing is reserved, so the answer holds only for the
 * moment of the call.
 */
#include "core/frame/memory_check.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/memstatus.h"

#include <limits>

namespace vanzo {

std::int64_t BytesPerNetworkVertex() {
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(linesp));
    if (FullVertexData)
        bytes += static_cast<std::int64_t>(sizeof(datavp) + sizeof(datav)) + 48;
    return bytes;
}

bool FitsInMemory(std::int64_t count, std::int64_t bytesEach) {
    if (count < 0 || bytesEach < 0)
        return false;
    // Dividing the limit instead of multiplying keeps the test itself from overflowing; a zero
    // bytesEach skips the division.
    if (bytesEach > 0 && count > std::numeric_limits<std::int64_t>::max() / bytesEach)
        return false;
    const std::int64_t bytes = count * bytesEach;
    const MemoryStatus m = QueryMemoryStatus();
    const std::int64_t system = m.availablePhysical + m.availablePaging;
    if (system > 0 && bytes > system)
        return false;
    return m.availableVirtual <= 0 || bytes <= m.availableVirtual;
}

bool CheckMemoryFor(Session& s, std::int64_t count, std::int64_t bytesEach,
                    const std::string& message) {
    // The budget replaces the system query: with 100 bytes and 30 each, 100 / 30 = 3 items pass
    // and 4 are refused.
    const bool fits = s.MemoryBudget > 0
                          ? count >= 0 && (bytesEach <= 0 || count <= s.MemoryBudget / bytesEach)
                          : FitsInMemory(count, bytesEach);
    if (fits)
        return true;
    ShowWarning(s, message);
    return false;
}

} // namespace vanzo
