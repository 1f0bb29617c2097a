#include "platform/shell.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vanzo {

namespace {

// Spawns argv; outFd, when not negative, becomes the child's standard output
// (and standard error when alsoStderr). Gives the child's pid or -1.
pid_t Spawn(const std::vector<std::string>& argv, const RunOptions& options, int outFd,
            bool alsoStderr) {
    if (argv.empty() || argv[0].empty()) {
        return -1;
    }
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
    if (outFd >= 0) {
        if (!options.quiet) {
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        }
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
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    // Our environment, with the variables of the options put in.
    std::vector<std::string> added = options.environment;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::string& a) {
            return std::string_view(a).substr(0, a.find('=')) == name;
        });
        if (!replaced) {
            env.push_back(*e);
        }
    }
    for (std::string& a : added) {
        env.push_back(a.data());
    }
    env.push_back(nullptr);

    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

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

int RunAndWait(const std::vector<std::string>& argv, const RunOptions& options) {
    const pid_t pid = Spawn(argv, options, -1, false);
    return pid < 0 ? -1 : WaitFor(pid, options.whileWaiting);
}

bool StartProgram(const std::vector<std::string>& argv, const RunOptions& options) {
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
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t pid = Spawn(argv, options, fds[1], captureStderr);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        const std::size_t room = maxBytes > output.size() ? maxBytes - output.size() : 0;
        output.append(chunk, std::min(room, static_cast<std::size_t>(n)));
    }
    close(fds[0]);
    return WaitFor(pid);
}

} // namespace vanzo
