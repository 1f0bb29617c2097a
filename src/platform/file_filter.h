// Filters of the file dialogs, written as pairs of a description and a
// pattern list, all joined by "|": "Vanzo partition (*.clu)|*.clu|All (*.*)|*.*".
// A pattern list holds one or more patterns separated by ";".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; // "*.net", "*.*"
};

// Splits a filter text into its entries, in order. A trailing description
// without a pattern list gets the pattern "*"; empty patterns are dropped.
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

// True when the file name (its last path component) matches the pattern,
// where "*" stands for any run of characters and "?" for one; letters are
// compared without regard to ASCII case. "*.*" matches every name.
bool MatchesFilePattern(std::string_view fileName, std::string_view pattern);

// True when the name matches one of the entry's patterns.
bool MatchesFileFilter(std::string_view fileName, const FileFilter& filter);

// True when the last path component of the name holds a "." after its first
// character. A name ending in "." counts as one that asks for no extension.
bool HasFileExtension(std::string_view path);

} // namespace vanzo
