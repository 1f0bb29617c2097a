// Starting outside programs. A program is always started from an argument
// vector (argv[0] is the program: a path, or a name looked up in PATH); no
// shell ever sees the arguments, so blanks, quotes and ";" reach the program
// unchanged.
#pragma once

#include <functional>
#include <string>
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

// Starts the program and waits for its end. The result is its exit code,
// 128 + the signal number when a signal ended it, or -1 when it could not be
// started.
int RunAndWait(const std::vector<std::string>& argv, const RunOptions& options = {});

// Starts the program and returns at once; it runs on independently (its end
// is collected in the background). False when it could not be started.
bool StartProgram(const std::vector<std::string>& argv, const RunOptions& options = {});

// Runs the program, collects what it writes to standard output (up to
// maxBytes; the rest is read and dropped) and waits for its end. The result
// is as for RunAndWait. Standard error goes to /dev/null unless
// captureStderr is set, then it is collected with the output.
int RunAndCapture(const std::vector<std::string>& argv, std::string& output,
                  const RunOptions& options = {}, bool captureStderr = false,
                  std::size_t maxBytes = 1 << 20);

} // namespace vanzo
