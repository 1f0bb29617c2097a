/*
 * Parses file dialog filters and tests names against their patterns. ParseFileFilter cuts the text
 * at "|" and each pattern list at ";", giving every entry at least one pattern. MatchesFileFilter
 * tries an entry's patterns in turn through MatchesFilePattern, which drops the folders and leaves
 * the wildcards to Glob.
 */
#include "platform/file_filter.h"

#include <cctype>

namespace vanzo {

namespace {

std::string_view LastComponent(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The pattern must cover the whole name. For "a.b.clu" against "*.clu", the star first takes
// nothing, then "a", and finally "a.b", where the rest fits.
bool Glob(std::string_view name, std::string_view pattern) {
    // Iterative match with backtracking to the last "*".
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the star and the place in the name where it was met; it takes no
            // characters at first.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and matching resumes just
            // after it. Earlier stars need no second try.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever is left of the pattern may only be stars, which match
    // nothing.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The "<=" lets a text ending in "|" yield a last empty part, so "A|" gives two parts.
    while (start <= filter.size()) {
        const auto bar = filter.find('|', start);
        const auto end = bar == std::string_view::npos ? filter.size() : bar;
        parts.push_back(filter.substr(start, end - start));
        if (bar == std::string_view::npos) {
            break;
        }
        start = bar + 1;
    }
    std::vector<FileFilter> out;
    // The loop above yields one empty part even for an empty filter, which must give no entries.
    if (filter.empty()) {
        return out;
    }
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        FileFilter f;
        f.description = std::string(parts[i]);
        if (i + 1 < parts.size()) {
            std::string_view list = parts[i + 1];
            std::size_t s = 0;
            while (s <= list.size()) {
                const auto semi = list.find(';', s);
                const auto e = semi == std::string_view::npos ? list.size() : semi;
                std::string_view pat = list.substr(s, e - s);
                while (!pat.empty() && pat.front() == ' ') {
                    pat.remove_prefix(1);
                }
                while (!pat.empty() && pat.back() == ' ') {
                    pat.remove_suffix(1);
                }
                if (!pat.empty()) {
                    f.patterns.emplace_back(pat);
                }
                if (semi == std::string_view::npos) {
                    break;
                }
                s = semi + 1;
            }
        }
        if (f.patterns.empty()) {
            f.patterns.emplace_back("*");
        }
        out.push_back(std::move(f));
    }
    return out;
}

bool MatchesFilePattern(std::string_view fileName, std::string_view pattern) {
    const std::string_view name = LastComponent(fileName);
    // Needed because Glob would demand a dot, and "*.*" has to accept names such as "README" too.
    if (pattern == "*.*") {
        return true;
    }
    return Glob(name, pattern);
}

bool MatchesFileFilter(std::string_view fileName, const FileFilter& filter) {
    for (const auto& p : filter.patterns) {
        if (MatchesFilePattern(fileName, p)) {
            return true;
        }
    }
    return false;
}

bool HasFileExtension(std::string_view path) {
    const std::string_view name = LastComponent(path);
    const auto dot = name.find_last_of('.');
    // A leading dot does not start an extension, so ".profile" has none.
    return dot != std::string_view::npos && dot > 0;
}

} // namespace vanzo
