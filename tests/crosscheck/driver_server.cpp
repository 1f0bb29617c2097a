// Protocol (all numbers 32-bit little-endian, as the machine writes them):
//   request:  argc, then argc strings (argv[1..]); the number of environment
//             entries, then each "NAME=VALUE"; the standard input's bytes.
//             A string is its length and its bytes.
//   response: the exit code (the negative signal number for a child ended
//             by a signal), then the child's standard output and its
//             standard error as strings.
// The server ends when its input ends.
#include "driver_server.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VANZO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANZO_LEAK_CHECKED 1
#endif
#endif
#ifdef VANZO_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

bool ReadAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, p, size);
        if (got <= 0)
            return false;
        p += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = write(fd, p, size);
        if (put <= 0)
            return false;
        p += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool ReadNumber(std::uint32_t& n) {
    return ReadAll(0, &n, sizeof n);
}

bool ReadString(std::string& s) {
    std::uint32_t n = 0;
    if (!ReadNumber(n))
        return false;
    s.resize(n);
    return n == 0 || ReadAll(0, s.data(), n);
}

bool WriteString(const std::string& s) {
    const auto n = static_cast<std::uint32_t>(s.size());
    return WriteAll(1, &n, sizeof n) && WriteAll(1, s.data(), s.size());
}

// The whole content of a memory file, read from its start.
std::string Content(int fd) {
    std::string out;
    char buffer[65536];
    lseek(fd, 0, SEEK_SET);
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return out;
}

struct Request {
    std::vector<std::string> args; // argv[1..]
    std::vector<std::string> environment;
    std::string input;
};

bool ReadRequest(Request& r) {
    std::uint32_t count = 0;
    if (!ReadNumber(count))
        return false;
    r.args.assign(count, std::string());
    for (std::string& a : r.args)
        if (!ReadString(a))
            return false;
    if (!ReadNumber(count))
        return false;
    r.environment.assign(count, std::string());
    for (std::string& e : r.environment)
        if (!ReadString(e))
            return false;
    return ReadString(r.input);
}

[[noreturn]] void RunChild(char* program, Request& r, int in, int out, int err) {
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    close(in);
    close(out);
    close(err);
    for (std::string& e : r.environment)
        putenv(e.data()); // the strings live until the child exits
    std::vector<char*> argv{program};
    for (std::string& a : r.args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::exit(DriverMain(static_cast<int>(argv.size() - 1), argv.data()));
}

int Serve(char* program) {
#ifdef VANZO_LEAK_CHECKED
    // Each child checks for leaks as it exits, scanning the globals (the
    // sanitizers' own tables are megabytes of them). One check here first
    // maps those pages, so the children inherit them mapped rather than each
    // taking a page fault for every page it scans.
    if (__lsan_do_recoverable_leak_check() != 0)
        return 3;
#endif
    Request r;
    while (ReadRequest(r)) {
        const int in = memfd_create("stdin", 0);
        const int out = memfd_create("stdout", 0);
        const int err = memfd_create("stderr", 0);
        if (in < 0 || out < 0 || err < 0 || !WriteAll(in, r.input.data(), r.input.size()))
            return 3;
        lseek(in, 0, SEEK_SET);
        const pid_t child = fork();
        if (child < 0)
            return 3;
        if (child == 0)
            RunChild(program, r, in, out, err);
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
        }
        const std::int32_t code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        const bool answered = WriteAll(1, &code, sizeof code) && WriteString(Content(out)) &&
                              WriteString(Content(err));
        close(in);
        close(out);
        close(err);
        if (!answered)
            return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--serve") == 0)
        return Serve(argv[0]);
    return DriverMain(argc, argv);
}
