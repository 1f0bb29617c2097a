// No command code is written as a literal outside its constant: the macro
// rows and menu rows name CommandCode constants, and a log line's code comes
// from its constant. The files whose log lines still spell their code are
// listed in literal_log_codes.txt; the list only shrinks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

const fs::path Source = fs::path(VANZO_TEST_DATA) / ".." / ".." / "src";

struct Hit {
    std::string file;
    int line;
    std::string text;
};

// Every line of src/ that matches, skipping lines that match `except`. Only
// lines holding `part` (text every match holds) go to the regular
// expressions, which are slow.
std::vector<Hit> Grep(std::string_view part, const std::regex& what,
                      const std::regex* except = nullptr) {
    std::vector<Hit> hits;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Source)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::ifstream in(e.path());
        std::string l;
        for (int n = 1; std::getline(in, l); ++n)
            if (l.find(part) != std::string::npos && std::regex_search(l, what) &&
                (except == nullptr || !std::regex_search(l, *except)))
                hits.push_back({fs::relative(e.path(), Source).generic_string(), n, l});
    }
    return hits;
}

std::string Listed(const std::vector<Hit>& hits) {
    std::ostringstream out;
    for (const Hit& h : hits)
        out << h.file << ":" << h.line << ": " << h.text << "\n";
    return out.str();
}

TEST(LiteralCodes, RowsNameTheirConstants) {
    const std::vector<Hit> rows =
        Grep("\", CodeMatch", std::regex(R"(\{"[A-Z][A-Z0-9_]*", CodeMatch)"));
    EXPECT_TRUE(rows.empty()) << Listed(rows);
    const std::regex declaration(R"(constexpr\s+CommandCode\s+\w+\s*\{)");
    const std::vector<Hit> pairs =
        Grep("', \"", std::regex(R"(\{'[A-Z]', "[A-Z0-9_]+"\})"), &declaration);
    EXPECT_TRUE(pairs.empty()) << Listed(pairs);
}

TEST(LiteralCodes, LogLinesTakeTheirCodeFromTheConstant) {
    std::set<std::string> allowed;
    std::ifstream list(fs::path(VANZO_TEST_DATA) / ".." / "macro" / "literal_log_codes.txt");
    for (std::string l; std::getline(list, l);)
        if (!l.empty() && l[0] != '#')
            allowed.insert(l);
    std::set<std::string> found;
    std::vector<Hit> outside;
    for (const Hit& h :
         Grep("AppendLogLine(", std::regex(R"(AppendLogLine\([^,]+, "[NCPESHV] )"))) {
        found.insert(h.file);
        if (!allowed.contains(h.file))
            outside.push_back(h);
    }
    EXPECT_TRUE(outside.empty()) << Listed(outside);
    for (const std::string& f : allowed)
        EXPECT_TRUE(found.contains(f)) << f << " no longer spells a code: take it off the list";
}

} // namespace
} // namespace vanzo
