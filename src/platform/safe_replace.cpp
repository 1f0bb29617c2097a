#include "platform/safe_replace.h"

#include "platform/fileattr.h"
#include "platform/tempfile.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace vanzo {

SafeFileWriter::~SafeFileWriter() {
    Abandon();
}

bool SafeFileWriter::Open(const std::string& path) {
    Abandon();
    // Replace the file a symbolic link points to, not the link.
    std::string target = path;
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* real = realpath(path.c_str(), nullptr);
        if (real != nullptr) {
            target = real;
            std::free(real);
        }
    }
    // A read-only file stays as it is, although its folder would allow
    // replacing it.
    if (IsReadOnly(target) || IsDirectory(target)) {
        return false;
    }
    int fd = -1;
    const std::string temp =
        CreateTempFile(FolderOf(target), "." + FileNameOf(target) + ".", ".tmp", fd);
    if (temp.empty()) {
        return false;
    }
    // mkstemp makes the file private; give it the mode the target has, or
    // the usual mode of a new file.
    struct stat st {};
    mode_t mode = 0;
    if (stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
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
    target_ = target;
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
