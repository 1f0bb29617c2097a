/*
 * Queries and changes files and folders through POSIX calls, reporting failure by the return value
 * instead of an exception. The queries use stat, which follows symbolic links: a link is judged by
 * its target, and a dangling one counts as absent.
 */
#include "platform/fileattr.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vanzo {

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::int64_t FileSize(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return -1;
    }
    return static_cast<std::int64_t>(st.st_size);
}

// A path that cannot be examined is reported as not read-only, so false does not prove that the
// file exists.
bool IsReadOnly(const std::string& path) {
    struct stat st {};
    if (path.empty() || stat(path.c_str(), &st) != 0) {
        return false;
    }
    // No write bit at all is the read-only attribute, even for the superuser.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

// Creating entries in a folder takes search permission as well as write permission.
bool IsFolderWritable(const std::string& folder) {
    return IsDirectory(folder) && access(folder.c_str(), W_OK | X_OK) == 0;
}

bool SetReadOnly(const std::string& path, bool readOnly) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return false;
    }
    // Keeps the other permission bits. Clearing removes write access for everyone, but setting
    // returns it to the owner alone: 0664 becomes 0444 and then 0644.
    mode_t mode = st.st_mode & 07777;
    if (readOnly) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
        mode |= S_IWUSR;
    }
    return chmod(path.c_str(), mode) == 0;
}

bool DeleteFile(const std::string& path) {
    return !IsDirectory(path) && unlink(path.c_str()) == 0;
}

bool DeleteFolder(const std::string& path) {
    return rmdir(path.c_str()) == 0;
}

// A path that was already absent counts as success.
bool DeleteFolderTree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    return !ec && !FileExists(path);
}

// An existing target file is replaced, and a move to another file system fails.
bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// "a/b" gives "a", "/b" gives "/" and "b" gives ".", so the result is never empty.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace vanzo
