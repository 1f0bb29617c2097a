// The same work in graph-tool (Debian's python3-graph-tool, which `make
// bench` installs): the edge list goes to a temporary file, and
// graph_tool_work.py beside this header runs the work in a child process
// with the given number of OpenMP threads (the child inherits the processor
// mask, so taskset holds for it too). The program is started directly, not
// through a shell.
#pragma once

#include "child_output.h"
#include "core/model/network.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace vanzo {

struct GraphToolTimes {
    bool ran = false; // false: graph-tool is not installed, or the run failed
    double wall = 0, processor = 0;
};

// from / to hold 1-based vertex numbers. sources > 0: betweenness and
// closeness from the first `sources` vertices only. The least times of
// `repeats` runs.
inline GraphToolTimes GraphToolRun(const char* work, const std::vector<vint>& from,
                                   const std::vector<vint>& to, std::int64_t vertices,
                                   bool directed, std::size_t threads, std::int64_t sources,
                                   int repeats) {
    GraphToolTimes times;
    // VANZO_BENCH_GRAPH_TOOL=0 leaves graph-tool out, for quicker runs.
    if (const char* use = std::getenv("VANZO_BENCH_GRAPH_TOOL"); use != nullptr && use[0] == '0')
        return times;
    char path[] = "/tmp/vanzo-bench-edges-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return times;
    {
        std::vector<std::int64_t> pairs;
        pairs.reserve(2 * from.size());
        for (std::size_t k = 0; k < from.size(); ++k) {
            pairs.push_back(static_cast<std::int64_t>(from[k]) - 1);
            pairs.push_back(static_cast<std::int64_t>(to[k]) - 1);
        }
        const char* bytes = reinterpret_cast<const char*>(pairs.data());
        std::size_t left = pairs.size() * sizeof(std::int64_t);
        while (left > 0) {
            const ssize_t written = write(fd, bytes, left);
            if (written <= 0)
                break;
            bytes += written;
            left -= static_cast<std::size_t>(written);
        }
        close(fd);
        if (left > 0) {
            unlink(path);
            return times;
        }
    }
    const std::string script = std::string(VANZO_BENCH_DIR) + "/graph_tool_work.py";
    const std::string n = std::to_string(vertices), t = std::to_string(threads),
                      k = std::to_string(sources), r = std::to_string(repeats);
    const char* argv[] = {"/usr/bin/python3",   script.c_str(), work,      path,      n.c_str(),
                          directed ? "1" : "0", t.c_str(),      k.c_str(), r.c_str(), nullptr};
    const std::optional<std::string> text =
        ChildOutput(argv[0], const_cast<char* const*>(argv), environ);
    unlink(path);
    if (!text)
        return times;
    const std::size_t at = text->find("seconds ");
    if (at != std::string::npos)
        times.ran =
            std::sscanf(text->c_str() + at, "seconds %lf %lf", &times.wall, &times.processor) == 2;
    return times;
}

} // namespace vanzo
