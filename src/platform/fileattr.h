// File attributes and small file operations. Paths are UTF-8 byte strings.
#pragma once

#include <cstdint>
#include <string>

namespace vanzo {

bool FileExists(const std::string& path); // a file or folder is there
bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);
// Size in bytes; -1 when the file cannot be examined.
std::int64_t FileSize(const std::string& path);

// True when the file (or folder) exists and this process may not write it,
// or it has no write permission bit at all (so also for the superuser).
bool IsReadOnly(const std::string& path);
// True when files can be created in the folder (it exists, is a folder and
// is writable and searchable for this process).
bool IsFolderWritable(const std::string& folder);
// Clears or restores the write permission bits (for tests of read-only files).
bool SetReadOnly(const std::string& path, bool readOnly);

bool DeleteFile(const std::string& path);   // a file, not a folder
bool DeleteFolder(const std::string& path); // an empty folder
// Deletes a folder with everything inside (for temporary folders).
bool DeleteFolderTree(const std::string& path);
// Renames, replacing an existing target file in one step.
bool RenameFile(const std::string& from, const std::string& to);

// The folder part of a path ("." when it has none) and the name part.
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);

} // namespace vanzo
