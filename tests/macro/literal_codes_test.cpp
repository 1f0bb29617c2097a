// No command code is written as a literal outside its constant: the macro
// rows and menu rows name CommandCode constants, and a log line's code comes
// from its constant.
#include <gtest/gtest.h>

#include <cctype>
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

// The code words that CommandCode constants declare, {'N', "TRANSPOSE"},
// and the words of the macro directives, WaitDirective = "WAIT".
std::set<std::string> DeclaredCodeWords() {
    const std::regex declaration(R"(CommandCode\s+\w+\s*\{\s*'[A-Z]'\s*,\s*"([A-Z0-9_]+)\")");
    const std::regex directive(R"(std::string_view\s+\w+Directive\s*=\s*"([A-Z0-9_]+)\")");
    std::set<std::string> words;
    for (const auto& [part, what] :
         {std::pair{"CommandCode", &declaration}, std::pair{"Directive", &directive}})
        for (const Hit& h : Grep(part, *what)) {
            std::smatch m;
            std::regex_search(h.text, m, *what);
            words.insert(m[1].str());
        }
    return words;
}

// The upper-case words of four or more characters inside the string literals
// of a line.
std::vector<std::string> LiteralWords(const std::string& line) {
    std::vector<std::string> words;
    bool inside = false;
    std::string word;
    auto flush = [&] {
        if (word.size() >= 4)
            words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!inside) {
            if (c == '\'' && i + 2 < line.size())
                i += line[i + 1] == '\\' ? 3 : 2; // a character literal such as '"'
            else if (c == '"')
                inside = true;
            continue;
        }
        if (c == '\\') {
            flush();
            ++i;
        } else if (c == '"') {
            flush();
            inside = false;
        } else if ((c >= 'A' && c <= 'Z') ||
                   (!word.empty() && ((c >= '0' && c <= '9') || c == '_'))) {
            word += c;
        } else if (c >= 'a' && c <= 'z') {
            word.clear(); // part of a mixed-case word: "DRAWing" is text
            while (i + 1 < line.size() && std::isalnum(static_cast<unsigned char>(line[i + 1])))
                ++i;
        } else {
            flush();
        }
    }
    return words;
}

// The code words a line composes from a literal that ends in an upper-case
// stem and a choice between two literals of letters or digits:
// " SHP" + (useValues ? "L" : "1") gives SHP, SHPL and SHP1. The stem may be
// shorter than the four characters LiteralWords asks, since the letters
// that follow make it a code.
std::vector<std::string> ComposedWords(const std::string& line) {
    static const std::regex composed(
        R"re([ "]([A-Z][A-Z0-9_]*)"\s*\+\s*\([^?"]*\?\s*"([A-Z0-9]*)"\s*:\s*"([A-Z0-9]*)"\s*\))re");
    std::vector<std::string> words;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), composed);
         m != std::sregex_iterator(); ++m) {
        const std::string stem = (*m)[1].str();
        words.insert(words.end(), {stem, stem + (*m)[2].str(), stem + (*m)[3].str()});
    }
    return words;
}

// The string literals of a line, their text as written (escapes kept), and
// whether each opens a braced row: {"DEP", 0, ...}.
struct Literal {
    std::string text;
    bool opensRow;
};

std::vector<Literal> Literals(const std::string& line) {
    std::vector<Literal> literals;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\'' && i + 2 < line.size()) {
            i += line[i + 1] == '\\' ? 3 : 2; // a character literal such as '"'
            continue;
        }
        if (line[i] != '"')
            continue;
        const std::size_t open = i;
        std::string text;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size())
                text += line[i++];
            text += line[i];
        }
        const std::size_t before = line.find_last_not_of(" \t", open == 0 ? 0 : open - 1);
        literals.push_back({text, open > 0 && before != std::string::npos && line[before] == '{'});
    }
    return literals;
}

// The code words of one to three characters among `codes` that a line
// spells. Short
// upper-case words are common in texts ("EPS Top", "X3D (*.x3d)", "Critical
// Path Method - CPM"), so only two shapes count:
// - the head of a log line: a literal that starts with the code word, after
//   at most one blank, followed by a blank and then the literal's end, a
//   quoted file name, a number or a bracket: " RDN \"", " WS \"", "BIN ";
// - a literal that is a code word alone and opens a row of a table:
//   {"DEP", 0, {"Depth"}}.
std::vector<std::string> ShortCodeWords(const std::string& line,
                                        const std::set<std::string>& codes) {
    static const std::regex head(R"re(^ ?([A-Z][A-Z0-9_]{0,2}) (\\"|[0-9\[]|$))re");
    static const std::regex alone(R"(^[A-Z][A-Z0-9_]{0,2}$)");
    std::vector<std::string> words;
    for (const Literal& l : Literals(line)) {
        std::smatch m;
        if (std::regex_search(l.text, m, head) && codes.contains(m[1].str()))
            words.push_back(m[1].str());
        else if (l.opensRow && std::regex_match(l.text, alone) && codes.contains(l.text))
            words.push_back(l.text);
    }
    return words;
}

TEST(LiteralCodes, ShortCodesCountOnlyInTheShapeOfACode) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {R"x(s.Hooks.Log("N " + n + " RDN \"" + name + "\" (" + size + ")");)x", {"RDN"}},
        {R"x((isPartition ? " WC \"" : " WP \"") + path)x", {"WC", "WP"}},
        {R"x(TitleAndLog(s, r, 'C', "Binarized", "BIN " + number);)x", {"BIN"}},
        {R"x(Log("V " + n + " DV 3");)x", {"DV"}},
        {R"x(Log("X " + n + " DN [1]");)x", {"DN"}},
        {R"x({"DEP", 0, {"Depth"}},)x", {"DEP"}},
        {R"x(.filter = "X3D (*.x3d)|*.x3d",)x", {}},
        {R"x({&TForm10::Edit4, "EPS Top", "15", 0, "EPS Border (Top)"},)x", {}},
        {R"x(.caption = "Critical Path Method - CPM",)x", {}},
        {R"x(const std::string order = higher ? "UP" : "DN";)x", {}},
        {R"x({"TSP.Diagonal", F::Tsp, O::Main, "", "", 0, 0},)x", {}},
        {R"x(p.vsebina = number + ". RCM numbering of N" + net;)x", {}},
        {R"x(if (c == '"') out += " WS ";)x", {"WS"}},
    };
    const std::set<std::string> codes = DeclaredCodeWords();
    for (const auto& [line, words] : cases)
        EXPECT_EQ(ShortCodeWords(line, codes), words) << line;
}

// Log lines, macro rows and reports name a command by its constant: a code
// word spelled inside a string literal is a copy that can drift from it. The
// files that still spell one are listed in literal_code_words.txt; the list
// only shrinks.
TEST(LiteralCodes, CodeWordsAreNotSpelledOutsideTheirConstants) {
    // Words that are a code elsewhere but mean something else in these files:
    // Qt's name of the image format; the scene format's name in its file's
    // first line, its save filter and the export options' captions; the
    // picture formats' names in the Export menu's captions and in the JPEG
    // picture's save filter.
    const std::set<std::pair<std::string, std::string>> otherMeaning = {
        {"qt/qt_canvas.cpp", "JPEG"},
        {"export/vrml_scene.cpp", "VRML"},
        {"draw/scene_export_commands.h", "VRML"},
        {"draw/draw_export_menu.cpp", "JPEG"},
        {"draw/draw_export_menu.cpp", "VRML"},
        {"draw/picture_commands.h", "JPEG"},
        {"export/export_options_window.cpp", "VRML"}};
    const std::set<std::string> codes = DeclaredCodeWords();
    ASSERT_GT(codes.size(), 100u);
    std::set<std::string> allowed;
    std::ifstream list(fs::path(VANZO_TEST_DATA) / ".." / "macro" / "literal_code_words.txt");
    for (std::string l; std::getline(list, l);)
        if (!l.empty() && l[0] != '#')
            allowed.insert(l);
    const std::regex declaration(
        R"(CommandCode\s+\w+\s*\{|constexpr\s+std::string_view\s+\w+(Directive|Message)\s*=)");
    std::set<std::string> found;
    std::vector<Hit> outside;
    for (const Hit& h : Grep("\"", std::regex("\""), &declaration)) {
        const std::size_t first = h.text.find_first_not_of(" \t");
        if (first != std::string::npos && h.text.compare(first, 2, "//") == 0)
            continue;
        std::vector<std::string> words = LiteralWords(h.text);
        if (h.text.find("\" + (") != std::string::npos)
            for (std::string& w : ComposedWords(h.text))
                words.push_back(std::move(w));
        for (std::string& w : ShortCodeWords(h.text, codes))
            words.push_back(std::move(w));
        for (const std::string& w : words)
            if (codes.contains(w) && !otherMeaning.contains({h.file, w})) {
                found.insert(h.file);
                if (!allowed.contains(h.file))
                    outside.push_back(h);
                break;
            }
    }
    EXPECT_TRUE(outside.empty()) << Listed(outside);
    for (const std::string& f : allowed)
        EXPECT_TRUE(found.contains(f)) << f << " no longer spells a code: take it off the list";
}

} // namespace
} // namespace vanzo
