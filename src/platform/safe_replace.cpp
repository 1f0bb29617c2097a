#include "platform/safe_replace.h"

#include "platform/fileattr.h"
#include "platform/tempfile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vanzo {

void IgnoreFileSizeSignal() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

SafeFileWriter::~SafeFileWriter() {
    Abandon();
}

std::string LinkTarget(const std::string& path) {
    std::string at = path;
    // As many links as the system follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat named {};
        if (lstat(at.c_str(), &named) != 0 || !S_ISLNK(named.st_mode))
            return at;
        std::string points(static_cast<std::size_t>(named.st_size > 0 ? named.st_size : 255) + 1,
                           '\0');
        const ssize_t n = readlink(at.c_str(), points.data(), points.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= points.size())
            return {};
        points.resize(static_cast<std::size_t>(n));
        at = points.front() == '/' ? points : JoinPath(FolderOf(at), points);
    }
    return {};
}

bool SafeFileWriter::Open(const std::string& given, LinkPolicy links) {
    Abandon();
    IgnoreFileSizeSignal();
    const std::string path = links == LinkPolicy::Follow ? LinkTarget(given) : given;
    if (path.empty())
        return false;
    // With Replace the new file is renamed over the name itself: a symbolic
    // link there is replaced, never written through.
    struct stat named {};
    const bool exists = lstat(path.c_str(), &named) == 0;
    const bool isLink = exists && S_ISLNK(named.st_mode);
    // A read-only file stays as it is, although its folder would allow
    // replacing it.
    if (!isLink && (IsReadOnly(path) || IsDirectory(path))) {
        return false;
    }
    // The mode the file has, or the usual mode of a new file.
    mode_t mode = 0;
    if (exists && S_ISREG(named.st_mode)) {
        mode = named.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // The new content goes to a file without a name where the file system
    // allows it: a program killed in the middle of a save then leaves
    // nothing behind. It gets its temporary name only when complete.
    std::string temp;
    int fd = -1;
    if (access("/proc/self/fd", X_OK) == 0)
        fd = open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) {
        temp = CreateTempFile(FolderOf(path), "." + FileNameOf(path) + ".", ".tmp", fd);
        if (temp.empty()) {
            return false;
        }
    }
    // mkstemp makes the file private, and the umask applies to O_TMPFILE.
    fchmod(fd, mode);
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        close(fd);
        if (!temp.empty())
            unlink(temp.c_str());
        return false;
    }
    target_ = path;
    temp_ = temp;
    ok_ = true;
    written_ = 0;
    writebackFrom_ = 0;
    return true;
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (file_ == nullptr || !ok_) {
        return false;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        ok_ = false;
    }
#if defined(__linux__)
    // The system starts writing each WritebackBytes to the disk meanwhile,
    // so the sync at the commit waits for the last of them only.
    written_ += bytes.size();
    if (ok_ && written_ - writebackFrom_ >= WritebackBytes) {
        if (std::fflush(file_) != 0) {
            ok_ = false;
        } else {
            sync_file_range(fileno(file_), static_cast<off_t>(writebackFrom_),
                            static_cast<off_t>(written_ - writebackFrom_), SYNC_FILE_RANGE_WRITE);
            writebackFrom_ = written_;
        }
    }
#endif
    return ok_;
}

// Gives the unnamed file open in fd a new unique name next to target: the
// name, or "" when none could be made.
static std::string LinkUnnamedFile(int fd, const std::string& target) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        const std::string name =
            JoinPath(FolderOf(target), "." + FileNameOf(target) + "." + suffix + ".tmp");
        if (linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool SafeFileWriter::Commit() {
    if (file_ == nullptr) {
        return false;
    }
    bool good = ok_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    if (good && temp_.empty()) {
        temp_ = LinkUnnamedFile(fileno(file_), target_);
        good = !temp_.empty();
    }
    good = std::fclose(file_) == 0 && good;
    file_ = nullptr;
    if (good) {
        good = RenameFile(temp_, target_);
    }
    if (!good && !temp_.empty()) {
        unlink(temp_.c_str());
    }
    temp_.clear();
    ok_ = false;
    return good;
}

void SafeFileWriter::Abandon() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
        if (!temp_.empty())
            unlink(temp_.c_str());
    }
    temp_.clear();
    ok_ = false;
}

} // namespace vanzo
