// Starting outside programs. A program is always started from an argument
// vector (argv[0] is the program: a path, or a name looked up in PATH); no
// shell ever sees the arguments, so blanks, quotes and ";" reach the program
// unchanged.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

struct RunOptions {
    // Working folder of the program; empty keeps ours.
    std::string workingFolder;
    // Standard input, output and error go to /dev/null (a program started
    // "hidden").
    bool quiet = false;
    // Variables ("NAME=value") the program gets on top of ours.
    std::vector<std::string> environment;
    // Called about every 50 ms while RunAndWait waits (a window can repaint).
    std::function<void()> whileWaiting;
};

// The program's rule for starting others: put the argument vector before
// every start by the three functions below; a start it refuses does not
// happen (StartProgram gives false, the others -1). With none installed
// every start goes ahead. The program installs one for its whole run.
using StartGate = std::function<bool(const std::vector<std::string>& argv)>;
void SetStartGate(StartGate gate);

// Installs a gate for the life of the object, then none again.
class ScopedStartGate {
public:
    explicit ScopedStartGate(StartGate gate) { SetStartGate(std::move(gate)); }
    ~ScopedStartGate() { SetStartGate(nullptr); }
    ScopedStartGate(const ScopedStartGate&) = delete;
    ScopedStartGate& operator=(const ScopedStartGate&) = delete;
};

// The full path of a program found in a folder of PATH (folders named
// relative to the current folder are passed over); empty when none is.
std::string FindOnPath(const std::string& name);
// The folder of the running program's file (from /proc/self/exe); empty
// when it cannot be told.
std::string RunningProgramFolder();
// True when the path names an executable regular file.
bool IsExecutableFile(const std::string& path);

// Starts the program and waits for its end. The result is its exit code,
// 128 + the signal number when a signal ended it, or -1 when it could not be
// started.
int RunAndWait(const std::vector<std::string>& argv, const RunOptions& options = {});

// Starts the program and returns at once; it runs on independently (its end
// is collected in the background). False when it could not be started.
bool StartProgram(const std::vector<std::string>& argv, const RunOptions& options = {});

// Runs the program, collects what it writes to standard output (up to
// maxBytes; the rest is read and dropped) and waits for its end (calling
// options.whileWaiting about every 50 ms when set). The result
// is as for RunAndWait. Standard error goes to /dev/null unless
// captureStderr is set, then it is collected with the output.
int RunAndCapture(const std::vector<std::string>& argv, std::string& output,
                  const RunOptions& options = {}, bool captureStderr = false,
                  std::size_t maxBytes = 1 << 20);

} // namespace vanzo
