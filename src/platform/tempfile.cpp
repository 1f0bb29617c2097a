/*
 * Creates files and folders under unused names, choosing and taking the name in one system call.
 * The numbered form counts up by itself; the random forms pass a pattern with XXXXXX to mkostemps
 * or mkdtemp and return the name filled in.
 */
#include "platform/tempfile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <unistd.h>
#include <vector>

namespace vanzo {

std::string TempFolder() {
    const char* t = std::getenv("TMPDIR");
    return t != nullptr && *t != '\0' ? std::string(t) : std::string("/tmp");
}

std::string CreateNumberedFile(const std::string& folder, const std::string& prefix,
                               const std::string& suffix) {
    for (std::int64_t n = 1; n < std::numeric_limits<std::int64_t>::max(); ++n) {
        std::string path = JoinPath(folder, prefix + std::to_string(n) + suffix);
        // O_EXCL fails with EEXIST even on a dangling link. With log1.txt and log2.txt present,
        // the third pass creates log3.txt.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            close(fd);
            return path;
        }
        // Only a taken name is worth another number; a missing folder would fail for every n.
        if (errno != EEXIST)
            break;
    }
    return {};
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string CreateTempFile(const std::string& folder, const std::string& prefix,
                           const std::string& suffix, int& fd) {
    const std::string pattern = JoinPath(folder, prefix) + "XXXXXX" + suffix;
    // mkostemps writes the chosen characters into its argument, so it needs a writable,
    // zero-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // The suffix length tells where the X's end: 4 for ".txt".
    fd = mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    return std::string(name.data());
}

std::string CreateTempFile(const std::string& folder, const std::string& prefix,
                           const std::string& suffix) {
    int fd = -1;
    std::string path = CreateTempFile(folder, prefix, suffix, fd);
    if (fd >= 0) {
        close(fd);
    }
    return path;
}

std::string CreateTempFolder(const std::string& folder, const std::string& prefix) {
    const std::string pattern = JoinPath(folder, prefix) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        return {};
    }
    return std::string(name.data());
}

} // namespace vanzo
