/*
 * Works out how many processors this process may use: the hardware or affinity count, capped on
 * Linux by the CPU quotas of its control groups. GroupLimit finds those groups, and the
 * ProcessorsAllowed overloads turn each quota into a count, where 0 means no limit. TeamSize then
 * fits the result to what a caller can use.
 */
#include "platform/processors.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace vanzo {

std::size_t ProcessorsAllowed(long long quota, long long period) {
    // A quota of -1 stands for no limit in cgroup v1, and a zero period must not reach the
    // division.
    if (quota <= 0 || period <= 0)
        return 0;
    // Rounds up, so a quota of 150000 in a period of 100000 allows 2 processors.
    return static_cast<std::size_t>(std::max<long long>((quota + period - 1) / period, 1));
}

std::size_t ProcessorsAllowed(std::string_view cpuMax) {
    const std::size_t gap = cpuMax.find(' ');
    if (gap == std::string_view::npos)
        return 0;
    const std::string_view quotaText = cpuMax.substr(0, gap);
    std::string_view periodText = cpuMax.substr(gap + 1);
    // The trailing newline has to go, because the check below accepts the number only when it
    // fills the whole text.
    while (!periodText.empty() && (periodText.back() == '\n' || periodText.back() == ' '))
        periodText.remove_suffix(1);
    long long quota = 0, period = 0;
    const auto q = std::from_chars(quotaText.data(), quotaText.data() + quotaText.size(), quota);
    const auto p =
        std::from_chars(periodText.data(), periodText.data() + periodText.size(), period);
    if (q.ec != std::errc() || q.ptr != quotaText.data() + quotaText.size() ||
        p.ec != std::errc() || p.ptr != periodText.data() + periodText.size())
        return 0; // "max": no limit
    return ProcessorsAllowed(quota, period);
}

namespace {

#if defined(__linux__)
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

long long FileNumber(const std::string& path) {
    const std::string text = FileText(path);
    long long value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // A file that cannot be read gives empty text and so 0, which ProcessorsAllowed takes as no
    // limit.
    return r.ec == std::errc() ? value : 0;
}

// The tightest limit of the process's control group and the groups above it,
// as far as they are visible; 0 when none is set.
std::size_t GroupLimit() {
    std::size_t limit = 0;
    auto take = [&limit](std::size_t allowed) {
        if (allowed > 0 && (limit == 0 || allowed < limit))
            limit = allowed;
    };
    std::istringstream groups(FileText("/proc/self/cgroup"));
    for (std::string line; std::getline(groups, line);) {
        // "id:controllers:path"; the unified hierarchy has id 0 and no controllers.
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        // Without any colon, first + 1 wraps to 0 and the second search fails too, so the line is
        // skipped.
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        std::string path = line.substr(second + 1);
        const bool unified = line.compare(0, first, "0") == 0 && controllers.empty();
        // The added commas make cpu match as a whole name: "cpu,cpuacct" matches, "cpuset" does
        // not.
        const std::string listed = "," + controllers + ",";
        const bool cpu = listed.find(",cpu,") != std::string::npos;
        if (!unified && !cpu)
            continue;
        const std::string root = unified ? "/sys/fs/cgroup" : "/sys/fs/cgroup/" + controllers;
        // Climbs from the group to the root, for example /a/b, /a, then /, because a quota set
        // higher up binds the groups below it as well.
        for (;;) {
            const std::string folder = root + (path == "/" ? "" : path);
            if (unified)
                take(ProcessorsAllowed(FileText(folder + "/cpu.max")));
            else
                take(ProcessorsAllowed(FileNumber(folder + "/cpu.cfs_quota_us"),
                                       FileNumber(folder + "/cpu.cfs_period_us")));
            if (path.empty() || path == "/")
                break;
            const std::size_t slash = path.rfind('/');
            path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
        }
    }
    return limit;
}
#endif

} // namespace

std::size_t UsableProcessors() {
    std::size_t count = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity count replaces the hardware count; if the call fails, the hardware count stays.
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        count = static_cast<std::size_t>(CPU_COUNT(&set));
    // A group's limit does not change while the program runs.
    static const std::size_t limit = GroupLimit();
    if (limit > 0)
        count = std::min(count, limit);
#endif
    return count;
}

std::size_t TeamSize(std::size_t most) {
    // A most of 0 counts as 1, as clamp needs an upper bound no lower than the lower one.
    return std::clamp<std::size_t>(UsableProcessors(), 1, std::max<std::size_t>(most, 1));
}

} // namespace vanzo
