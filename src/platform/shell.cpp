/*
 * Starts programs with posix_spawnp and collects their exit status, beside a few helpers that find
 * executables. The three starting functions first ask the one gate shared by the whole process,
 * then let Spawn prepare descriptors, folder, signals and environment, and leave the exit status
 * to WaitFor. They differ in what comes between: RunAndWait waits at once, StartProgram hands the
 * wait to a detached thread, and RunAndCapture drains a pipe until it closes and then waits.
 */
#include "platform/shell.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vanzo {

namespace {

// Built on first use, so a gate can be installed even while other static objects are still being
// constructed.
StartGate& Gate() {
    static StartGate gate;
    return gate;
}

bool GateAllows(const std::vector<std::string>& argv) {
    const StartGate& gate = Gate();
    return !gate || gate(argv);
}

// Spawns argv; outFd, when not negative, becomes the child's standard output
// (and standard error when alsoStderr). Gives the child's pid or -1.
pid_t Spawn(const std::vector<std::string>& argv, const RunOptions& options, int outFd,
            bool alsoStderr) {
    if (argv.empty() || argv[0].empty()) {
        return -1;
    }
    // The pointers lead into argv's own strings, so argv must stay unchanged until posix_spawnp
    // has returned.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.quiet) {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    // File actions run in the order they are added, so these come after the quiet ones and replace
    // their /dev/null on descriptor 1. Standard input is /dev/null for a captured program even
    // without quiet.
    if (outFd >= 0) {
        if (!options.quiet) {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        }
        // The duplicate does not inherit close-on-exec, so it survives the exec while the pipe's
        // own descriptors close.
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        if (alsoStderr) {
            posix_spawn_file_actions_adddup2(&actions, outFd, 2);
        } else {
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        }
    }
    if (!options.workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder.c_str());
    }
    // The child starts with default signal handling and nothing blocked,
    // whatever handlers and masks this program has set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // Without these flags posix_spawnp would ignore both signal sets. Signals ignored here would
    // otherwise stay ignored in the child.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // Our environment, with the variables of the options put in.
    std::vector<std::string> added = options.environment;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        // Names are compared up to the first "=": with "LANG=C" in the options, an inherited
        // "LANG=de_DE" is left out, so the child does not see two values.
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::string& a) {
            return std::string_view(a).substr(0, a.find('=')) == name;
        });
        if (!replaced) {
            env.push_back(*e);
        }
    }
    // These pointers lead into added, which must not change before the spawn.
    for (std::string& a : added) {
        env.push_back(a.data());
    }
    env.push_back(nullptr);

    pid_t pid = -1;
    // The error comes back as the return value, not in errno.
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Without a callback waitpid blocks; with one it polls, and a result of 0 means the child still
// runs. An interrupted wait is tried again. A child ended by SIGTERM (15) gives 143, and a failing
// waitpid gives -1.
int WaitFor(pid_t pid, const std::function<void()>& whileWaiting = {}) {
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, whileWaiting ? WNOHANG : 0);
        if (r == pid) {
            break;
        }
        if (r < 0 && errno != EINTR) {
            return -1;
        }
        if (r == 0) {
            whileWaiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (WIFEXITED(status)) {
        // glibc's posix_spawnp reports a program that cannot be run through
        // its return value; 127 remains for a program found but refused.
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

} // namespace

void SetStartGate(StartGate gate) {
    Gate() = std::move(gate);
}

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    // Folders can pass the X_OK test too, hence the check for a regular file; stat follows links,
    // so a link to a program counts.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::string FindOnPath(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos)
        return std::string();
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    // Takes one entry a round and keeps the rest: "/usr/bin::bin:/bin" tries /usr/bin, passes over
    // the empty entry and "bin", then tries /bin. The last entry has no colon, which leaves the
    // rest empty and ends the loop.
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/')
            continue;
        std::string candidate(folder);
        candidate += '/';
        candidate += name;
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return std::string();
}

std::string RunningProgramFolder() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return std::string();
    // readlink writes no terminating zero, so the length has to come from n.
    const std::string exe(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    // A program directly in the root keeps the slash: "/prog" gives "/", while "/usr/bin/prog"
    // gives "/usr/bin".
    return slash == std::string::npos ? std::string() : exe.substr(0, slash == 0 ? 1 : slash);
}

int RunAndWait(const std::vector<std::string>& argv, const RunOptions& options) {
    if (!GateAllows(argv)) {
        return -1;
    }
    const pid_t pid = Spawn(argv, options, -1, false);
    return pid < 0 ? -1 : WaitFor(pid, options.whileWaiting);
}

bool StartProgram(const std::vector<std::string>& argv, const RunOptions& options) {
    if (!GateAllows(argv)) {
        return false;
    }
    const pid_t pid = Spawn(argv, options, -1, false);
    if (pid < 0) {
        return false;
    }
    // Collect the exit status when it comes, so no zombie is left behind.
    std::thread([pid] { WaitFor(pid); }).detach();
    return true;
}

int RunAndCapture(const std::vector<std::string>& argv, std::string& output,
                  const RunOptions& options, bool captureStderr, std::size_t maxBytes) {
    output.clear();
    if (!GateAllows(argv)) {
        return -1;
    }
    int fds[2];
    // With close-on-exec, a program started meanwhile from another thread does not inherit the
    // write end and hold the pipe open.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t pid = Spawn(argv, options, fds[1], captureStderr);
    // Our copy of the write end must go, or read would never report the end of the output.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    char chunk[4096];
    for (;;) {
        if (options.whileWaiting) {
            pollfd ready{fds[0], POLLIN, 0};
            // Waits at most 50 ms for output, so the callback runs whenever the program stays
            // silent that long. A closed pipe also wakes poll, and read then returns 0.
            const int r = poll(&ready, 1, 50);
            if (r == 0 || (r < 0 && errno == EINTR)) {
                options.whileWaiting();
                continue;
            }
        }
        const ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        // Reading goes on past the limit so that the program does not block on a full pipe. With
        // maxBytes 100 and 90 bytes held, a chunk of 30 adds 10, and later chunks add nothing.
        const std::size_t room = maxBytes > output.size() ? maxBytes - output.size() : 0;
        output.append(chunk, std::min(room, static_cast<std::size_t>(n)));
    }
    close(fds[0]);
    return WaitFor(pid);
}

} // namespace vanzo
