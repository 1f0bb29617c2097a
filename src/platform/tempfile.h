// Unique temporary files and folders (mkstemp / mkdtemp): the name is chosen
// and the file created in one step, so two runs never share one.
#pragma once

#include <string>

namespace vanzo {

// The folder for temporary files: $TMPDIR when set, else /tmp.
std::string TempFolder();

// Creates an empty file named folder/prefix + six random characters + suffix
// and gives its path; empty when it cannot be created (errno tells why).
std::string CreateTempFile(const std::string& folder, const std::string& prefix,
                           const std::string& suffix = "");
// The same, leaving the file open: fd gets a descriptor opened for writing
// (close-on-exec), which the caller closes.
std::string CreateTempFile(const std::string& folder, const std::string& prefix,
                           const std::string& suffix, int& fd);

// Creates the empty file folder/prefix + N + suffix, N the smallest number
// from 1 up whose name is free (no file, folder or link there). Each name is
// tried and taken in one step (O_EXCL), so two runs never take the same
// one. The path; empty when no file can be created there (errno tells why).
std::string CreateNumberedFile(const std::string& folder, const std::string& prefix,
                               const std::string& suffix);

// Creates a new folder folder/prefix + six random characters; empty on failure.
std::string CreateTempFolder(const std::string& folder, const std::string& prefix);

// folder and name joined by one "/".
std::string JoinPath(const std::string& folder, const std::string& name);

} // namespace vanzo
