// The memory figures of the system and of this process. All sizes in bytes.
#pragma once

#include <cstdint>

namespace vanzo {

struct MemoryStatus {
    int memoryLoadPercent = 0; // share of physical memory in use
    std::int64_t totalPhysical = 0;
    std::int64_t availablePhysical = 0;
    std::int64_t totalPaging = 0; // swap space
    std::int64_t availablePaging = 0;
    // The address space this process may use (its address-space limit, or
    // the user address space of a 64-bit process) and what it does not use.
    std::int64_t totalVirtual = 0;
    std::int64_t availableVirtual = 0;
    // Largest resident set of this process so far (VmHWM).
    std::int64_t peakResident = 0;
};

// Reads /proc/meminfo and /proc/self/status (sysinfo when /proc/meminfo
// cannot be read). Figures that cannot be read stay 0.
MemoryStatus QueryMemoryStatus();

// The process's peak resident set; 0 when unknown.
std::int64_t PeakResidentBytes();

} // namespace vanzo
