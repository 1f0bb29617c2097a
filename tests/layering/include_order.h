// The include order of src/: the levels of docs/source-layout.md (highest
// first, one line per level, peers on one line) and every `#include "..."`
// of src/ checked against them. A file may include its own folder and the
// folders of lower levels; an include of a folder on its own level or above
// is a back-include. Those known today are listed in back_includes.txt, one
// "file included" pair a line (paths under src/); the list may only shrink.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vanzo::layering {

namespace fs = std::filesystem;

// The line of the doc that the order's block follows.
inline constexpr const char* OrderMarker = "<!-- include order, highest first -->";

struct Order {
    std::map<std::string, int> level; // folder -> level, 0 the highest
    std::string error;
};

inline std::string Trimmed(const std::string& text) {
    const auto from = text.find_first_not_of(" \t\r");
    if (from == std::string::npos)
        return {};
    return text.substr(from, text.find_last_not_of(" \t\r") - from + 1);
}

// Reads the fenced block after OrderMarker: each line a level, its folders
// separated by commas.
inline Order ReadOrder(const fs::path& doc) {
    Order order;
    std::ifstream in(doc);
    if (!in) {
        order.error = "cannot read " + doc.string();
        return order;
    }
    std::string line;
    bool marked = false, inBlock = false, closed = false;
    int level = 0;
    while (std::getline(in, line)) {
        const std::string text = Trimmed(line);
        if (!marked) {
            marked = text == OrderMarker;
            continue;
        }
        if (text.rfind("```", 0) == 0) {
            if (inBlock) {
                closed = true;
                break;
            }
            inBlock = true;
            continue;
        }
        if (!inBlock || text.empty())
            continue;
        std::stringstream folders(text);
        std::string folder;
        while (std::getline(folders, folder, ',')) {
            folder = Trimmed(folder);
            if (folder.empty())
                continue;
            if (!order.level.emplace(folder, level).second)
                order.error = "folder " + folder + " stands twice in the include order";
        }
        ++level;
    }
    if (!closed || order.level.empty())
        order.error = doc.string() + " has no include order block after " + OrderMarker;
    return order;
}

// The folder a path under src/ belongs to: core's sub-folders count on
// their own ("core/model"), every other folder with all it holds ("draw").
inline std::string FolderOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos)
        return {};
    if (path.compare(0, slash, "core") != 0)
        return path.substr(0, slash);
    const auto second = path.find('/', slash + 1);
    return second == std::string::npos ? std::string("core") : path.substr(0, second);
}

// The file named by `#include "..."` on this line, or empty.
inline std::string QuotedInclude(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return {};
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return {};
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"')
        return {};
    const auto end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

using Pair = std::pair<std::string, std::string>; // (file, included file) under src/

// The pairs of back_includes.txt; '#' starts a comment.
inline std::set<Pair> ReadAllowed(const fs::path& list, std::vector<std::string>& errors) {
    std::set<Pair> allowed;
    std::ifstream in(list);
    if (!in) {
        errors.push_back("cannot read " + list.string());
        return allowed;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = Trimmed(line.substr(0, line.find('#')));
        if (text.empty())
            continue;
        std::stringstream words(text);
        std::string file, included, rest;
        words >> file >> included >> rest;
        if (included.empty() || !rest.empty())
            errors.push_back(list.string() + ":" + std::to_string(number) +
                             ": not a pair \"file included\"");
        else
            allowed.emplace(file, included);
    }
    return allowed;
}

struct CheckResult {
    std::vector<std::string> errors; // empty: the check passes
    // Every back-include found, allowed or not.
    std::set<Pair> backIncludes;
    // (folder, included folder) -> the number of back-includes between them.
    std::map<Pair, int> backArrows;
};

// Checks every .h and .cpp under root/src against the order of
// root/docs/source-layout.md and the allowed list.
inline CheckResult CheckIncludeOrder(const fs::path& root, const fs::path& allowedList) {
    CheckResult r;
    const Order order = ReadOrder(root / "docs" / "source-layout.md");
    if (!order.error.empty()) {
        r.errors.push_back(order.error);
        return r;
    }
    const std::set<Pair> allowed = ReadAllowed(allowedList, r.errors);
    const fs::path src = root / "src";
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(fs::relative(entry.path(), src).generic_string());
    }
    std::sort(files.begin(), files.end());
    std::set<std::string> unplaced;
    auto levelOf = [&](const std::string& folder, int& level) {
        const auto found = order.level.find(folder);
        if (found != order.level.end()) {
            level = found->second;
            return true;
        }
        if (unplaced.insert(folder).second)
            r.errors.push_back("src/" + folder +
                               "/ has no level in the include order of docs/source-layout.md");
        return false;
    };
    std::set<Pair> seen;
    for (const std::string& file : files) {
        const std::string from = FolderOf(file);
        int fromLevel = 0;
        if (!levelOf(from, fromLevel))
            continue;
        std::ifstream in(src / file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string included = QuotedInclude(line);
            if (included.empty())
                continue;
            const std::string to = FolderOf(included);
            int toLevel = 0;
            if (to == from || !levelOf(to, toLevel) || toLevel > fromLevel)
                continue;
            const Pair pair{file, included};
            if (!r.backIncludes.insert(pair).second)
                continue;
            ++r.backArrows[{from, to}];
            if (allowed.count(pair) != 0) {
                seen.insert(pair);
                continue;
            }
            r.errors.push_back("src/" + file + ":" + std::to_string(number) + ": includes " +
                               included + ", but " + to + " stands " +
                               (toLevel == fromLevel ? "beside " : "above ") + from);
        }
    }
    for (const Pair& pair : allowed)
        if (seen.count(pair) == 0)
            r.errors.push_back("allowed back-include no longer found, remove it from the list: " +
                               pair.first + " " + pair.second);
    return r;
}

} // namespace vanzo::layering
