// The shape of the computations (docs/procedures.md): a Compute... function
// declared in a header of src/analysis, src/communities, src/layout or
// src/export takes the objects and its options, never the Session or a
// window (TForm<n>, LayoutWindow). Those that still do are listed in
// compute_exceptions.txt, one "header function" pair a line (header under
// src/); the list may only shrink.
#pragma once

#include "layering/include_order.h"

#include <regex>

namespace vanzo::layering {

inline const std::vector<std::string> ComputeFolders = {"analysis", "communities", "layout",
                                                        "export"};

// The text without its comments (a string holding "//" is not expected in a
// declaration).
inline std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The Compute... functions of a header whose parameters name the Session or
// a window.
inline std::vector<std::string> ComputeFunctionsTakingWindows(const std::string& header) {
    static const std::regex name(R"(\b(Compute\w*)\s*\()");
    static const std::regex forbidden(R"(\b(Session|TForm\d+|LayoutWindow)\b)");
    const std::string text = WithoutComments(header);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it) {
        std::size_t at = static_cast<std::size_t>(it->position(0) + it->length(0));
        const std::size_t from = at;
        for (int depth = 1; depth > 0 && at < text.size(); ++at)
            depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
        if (std::regex_search(text.substr(from, at - from), forbidden))
            found.push_back((*it)[1]);
    }
    return found;
}

// Checks the headers of the compute folders under root/src against the list.
inline CheckResult CheckComputeShape(const fs::path& root, const fs::path& exceptionList) {
    CheckResult r;
    const std::set<Pair> allowed = ReadAllowed(exceptionList, r.errors);
    std::set<Pair> seen;
    for (const std::string& folder : ComputeFolders) {
        const fs::path dir = root / "src" / folder;
        if (!fs::exists(dir))
            continue;
        std::vector<std::string> headers;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().extension() == ".h")
                headers.push_back(fs::relative(entry.path(), root / "src").generic_string());
        std::sort(headers.begin(), headers.end());
        for (const std::string& header : headers) {
            std::ifstream in(root / "src" / header);
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& function : ComputeFunctionsTakingWindows(text.str())) {
                const Pair pair{header, function};
                if (!r.backIncludes.insert(pair).second)
                    continue;
                if (allowed.count(pair) != 0)
                    seen.insert(pair);
                else
                    r.errors.push_back("src/" + header + ": " + function +
                                       " takes the Session or a window; give it the objects and "
                                       "an options struct (docs/procedures.md)");
            }
        }
    }
    for (const Pair& pair : allowed)
        if (seen.count(pair) == 0)
            r.errors.push_back("listed computation no longer takes the Session or a window, "
                               "remove it from the list: " +
                               pair.first + " " + pair.second);
    return r;
}

} // namespace vanzo::layering
