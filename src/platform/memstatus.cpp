/*
 * Gathers memory figures by parsing /proc text files, with sysinfo and getrusage as fallbacks.
 * ReadKbFields marks a missing key with -1, and its callers turn that mark into a fallback or 0.
 * QueryMemoryStatus fills the physical and swap figures first, derives the load from them, and
 * then works out the address space.
 */
#include "platform/memstatus.h"

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/sysinfo.h>

namespace vanzo {

namespace {

// User address space of a 64-bit Linux process (47 bits).
constexpr std::int64_t UserAddressSpace = std::int64_t{1} << 47;

// Reads "Key:   123 kB" lines of a /proc file; the values of the keys asked
// for, in bytes, or -1 when missing.
void ReadKbFields(const char* path, const char* const* keys, std::int64_t* values, int count) {
    // Set before the file is opened, so a failed open also leaves -1 everywhere.
    for (int i = 0; i < count; ++i) {
        values[i] = -1;
    }
    std::FILE* f = std::fopen(path, "re");
    if (f == nullptr) {
        return;
    }
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
        for (int i = 0; i < count; ++i) {
            const std::size_t n = std::strlen(keys[i]);
            // The colon must follow at once, so a longer field name that starts with the key does
            // not match.
            if (std::strncmp(line, keys[i], n) == 0 && line[n] == ':') {
                long long kb = 0;
                if (std::sscanf(line + n + 1, "%lld", &kb) == 1) {
                    values[i] = static_cast<std::int64_t>(kb) * 1024;
                }
            }
        }
    }
    std::fclose(f);
}

} // namespace

std::int64_t PeakResidentBytes() {
    const char* keys[] = {"VmHWM"};
    std::int64_t v = -1;
    ReadKbFields("/proc/self/status", keys, &v, 1);
    if (v >= 0) {
        return v;
    }
    struct rusage ru {};
    if (getrusage(RUSAGE_SELF, &ru) == 0) {
        // Linux reports ru_maxrss in kilobytes.
        return static_cast<std::int64_t>(ru.ru_maxrss) * 1024;
    }
    return 0;
}

MemoryStatus QueryMemoryStatus() {
    MemoryStatus m;
    const char* keys[] = {"MemTotal", "MemAvailable", "SwapTotal", "SwapFree"};
    std::int64_t v[4];
    ReadKbFields("/proc/meminfo", keys, v, 4);
    if (v[0] > 0) {
        m.totalPhysical = v[0];
        m.availablePhysical = v[1] >= 0 ? v[1] : 0;
        m.totalPaging = v[2] >= 0 ? v[2] : 0;
        m.availablePaging = v[3] >= 0 ? v[3] : 0;
    } else {
        struct sysinfo si {};
        if (sysinfo(&si) == 0) {
            // The sysinfo counts are in units of mem_unit bytes.
            const auto unit = static_cast<std::int64_t>(si.mem_unit);
            m.totalPhysical = static_cast<std::int64_t>(si.totalram) * unit;
            m.availablePhysical = static_cast<std::int64_t>(si.freeram + si.bufferram) * unit;
            m.totalPaging = static_cast<std::int64_t>(si.totalswap) * unit;
            m.availablePaging = static_cast<std::int64_t>(si.freeswap) * unit;
        }
    }
    if (m.totalPhysical > 0) {
        const std::int64_t used = m.totalPhysical - m.availablePhysical;
        // Adding half the total rounds to the nearest percent: 2 used of 3 gives (200 + 1) / 3 =
        // 67.
        m.memoryLoadPercent =
            static_cast<int>((used * 100 + m.totalPhysical / 2) / m.totalPhysical);
    }

    m.totalVirtual = UserAddressSpace;
    struct rlimit rl {};
    // RLIM_INFINITY has to be ruled out before the cast: as a signed number it is -1 and would
    // pass for a tiny limit.
    if (getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY &&
        static_cast<std::int64_t>(rl.rlim_cur) < m.totalVirtual) {
        m.totalVirtual = static_cast<std::int64_t>(rl.rlim_cur);
    }
    const char* selfKeys[] = {"VmSize", "VmHWM"};
    std::int64_t self[2];
    ReadKbFields("/proc/self/status", selfKeys, self, 2);
    // Also 0 when VmSize is missing or not below the total.
    m.availableVirtual = self[0] >= 0 && self[0] < m.totalVirtual ? m.totalVirtual - self[0] : 0;
    m.peakResident = self[1] >= 0 ? self[1] : PeakResidentBytes();
    return m;
}

} // namespace vanzo
