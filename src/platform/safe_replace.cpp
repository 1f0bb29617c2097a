#include "platform/safe_replace.h"

#include "platform/fileattr.h"
#include "platform/tempfile.h"

#include <csignal>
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

bool SafeFileWriter::Open(const std::string& path) {
    Abandon();
    IgnoreFileSizeSignal();
    // The new file is renamed over the name itself. A symbolic link there is
    // replaced, never written through: a link planted in the working folder
    // must not redirect a save onto another file.
    struct stat named {};
    const bool exists = lstat(path.c_str(), &named) == 0;
    const bool isLink = exists && S_ISLNK(named.st_mode);
    // A read-only file stays as it is, although its folder would allow
    // replacing it.
    if (!isLink && (IsReadOnly(path) || IsDirectory(path))) {
        return false;
    }
    int fd = -1;
    const std::string temp =
        CreateTempFile(FolderOf(path), "." + FileNameOf(path) + ".", ".tmp", fd);
    if (temp.empty()) {
        return false;
    }
    // mkstemp makes the file private; give it the mode the file has, or the
    // usual mode of a new file.
    mode_t mode = 0;
    if (exists && S_ISREG(named.st_mode)) {
        mode = named.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        close(fd);
        unlink(temp.c_str());
        return false;
    }
    target_ = path;
    temp_ = temp;
    ok_ = true;
    return true;
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (file_ == nullptr || !ok_) {
        return false;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        ok_ = false;
    }
    return ok_;
}

bool SafeFileWriter::Commit() {
    if (file_ == nullptr) {
        return false;
    }
    bool good = ok_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    good = std::fclose(file_) == 0 && good;
    file_ = nullptr;
    if (good) {
        good = RenameFile(temp_, target_);
    }
    if (!good) {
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
        unlink(temp_.c_str());
    }
    temp_.clear();
    ok_ = false;
}

} // namespace vanzo
