// Large network files are read a block of lines at a time, by several
// threads, and their lines are linked into the rings all at once. The
// network must be the one that adding each line by AddLine, in file order,
// makes: the same lines with the same fields and labels, every ring in the
// same order, the same entries, the same ring of all lines.
#include "core/files/pending_lines.h"
#include "core/text/number_text.h"
#include "networkfiles/network_file_reader.h"
#include "support/net_file_fixture.h"

#include <random>
#include <unordered_map>

namespace vanzo {

namespace {

struct Expected {
    vint from, to;
    int mark;
    std::int32_t relation;
    double value;
    bool isEdge;
    std::string label;
};

// A file of n vertices with arcs, edges, arc lists and edge lists in
// several relations, loops and many multiple lines, with mixed line ends,
// and the lines AddLine is to be given for it, in order.
struct RandomFile {
    std::string text;
    std::vector<Expected> lines;
    std::string mulnet;
    std::int64_t lineCount = 0;

    RandomFile(vint n, int dataLines, unsigned seed) {
        std::mt19937 random(seed);
        auto pick = [&](int count) { return static_cast<int>(random() % count); };
        const char* ends[] = {"\n", "\r\n", "\r"};
        auto put = [&](const std::string& line) {
            text += line;
            text += ends[pick(10) == 0 ? 1 + pick(2) : 0];
            ++lineCount;
        };
        auto vertex = [&] { return static_cast<vint>(1 + pick(static_cast<int>(n))); };
        put("*Vertices " + std::to_string(n));
        int section = 2;
        std::int32_t relation = 1;
        put("*Arcs");
        const char* sections[] = {"*Arcs", "*Edges", "*Arcslist", "*Edgeslist"};
        for (int k = 0; k < dataLines; ++k) {
            if (pick(4000) == 0) {
                section = 2 + pick(4);
                std::string line = sections[section - 2];
                relation = 1;
                if (pick(2) == 0) {
                    relation = 2 + pick(3);
                    const std::string label = "r" + std::to_string(k);
                    line += " :" + std::to_string(relation) + " \"" + label + "\"";
                    mulnet = "*" + std::to_string(relation) + "* \"" + label + "\" " + mulnet;
                }
                put(line);
            }
            std::int32_t lineRelation = relation;
            std::string line;
            if (pick(20) == 0) {
                lineRelation = 5 + pick(3);
                line = std::to_string(lineRelation) + ": ";
            }
            const vint from = vertex();
            if (section <= 3) {
                const vint to = pick(10) == 0 ? from : vertex();
                const double values[] = {1, 2.5, -3, 0};
                const int v = pick(5);
                // Separators of every kind, leading and trailing blanks.
                const char* separators[] = {" ", "-", "\t", "  ", " ( "};
                line += std::string(pick(30) == 0 ? " " : "") + std::to_string(from) +
                        separators[pick(12) < 8 ? 0 : pick(5)] + std::to_string(to);
                const double value = v == 4 ? 1.0 : values[v];
                if (v < 4)
                    line += std::string(pick(10) == 0 ? "\t" : " ") + (v == 1   ? "2.5"
                                                                       : v == 2 ? "-3"
                                                                       : v == 3 ? "0"
                                                                                : "1");
                std::string label;
                if (v < 4 && pick(6) == 0) {
                    label = pick(4) == 0 ? std::string(" ") : " lab" + std::to_string(pick(7));
                    line += label;
                } else if (v == 4 && pick(10) == 0) {
                    line += " "; // no value word, and so no label
                }
                if (!FullVertexData)
                    label.clear();
                if (value != 0)
                    lines.push_back({from, to, 1, lineRelation, value, section == 3, label});
            } else {
                line += (pick(5) == 0 ? "+" : "") + std::to_string(from);
                for (int w = pick(6); w > 0; --w) {
                    const vint to = pick(8) == 0 ? from : vertex();
                    line += " " + std::to_string(to);
                    lines.push_back({from, to, 1, lineRelation, 1.0, section == 5, ""});
                }
            }
            put(line);
        }
        text += "3 4"; // a last line without line end
        ++lineCount;
        if (section <= 3)
            lines.push_back({3, 4, 1, relation, 1.0, section == 3, ""});
        else
            lines.push_back({3, 4, 1, relation, 1.0, section == 5, ""});
    }
};

// The lines of the ring of all lines, oldest first, and each one's place.
std::unordered_map<const lines*, std::size_t> Places(const net1& net) {
    std::unordered_map<const lines*, std::size_t> places;
    if (net.l == nullptr)
        return places;
    places.reserve(net.arena.LiveCount());
    const lines* line = net.l->nextl;
    do {
        places.emplace(line, places.size());
        line = line->nextl;
    } while (line != net.l->nextl);
    return places;
}

// Compares two networks line by line and link by link (links as places in
// the ring of all lines), labels by text and by which lines share them.
void ExpectSameNetwork(const net1& made, const net1& wanted) {
    const auto places = Places(made);
    const auto wantedPlaces = Places(wanted);
    ASSERT_EQ(places.size(), wantedPlaces.size());
    std::vector<const lines*> order(places.size()), wantedOrder(places.size());
    for (const auto& [line, place] : places)
        order[place] = line;
    for (const auto& [line, place] : wantedPlaces)
        wantedOrder[place] = line;
    auto place = [](const std::unordered_map<const lines*, std::size_t>& at, const lines* line) {
        return line == nullptr ? std::size_t(-1) : at.at(line);
    };
    std::unordered_map<const linelab*, std::size_t> labelOwner, wantedLabelOwner;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const lines& a = *order[k];
        const lines& b = *wantedOrder[k];
        SCOPED_TRACE("line " + std::to_string(k));
        ASSERT_EQ(a.i, b.i);
        ASSERT_EQ(a.j, b.j);
        ASSERT_EQ(a.val, b.val);
        ASSERT_EQ(a.nnum, b.nnum);
        ASSERT_EQ(a.k, b.k);
        ASSERT_EQ(RunsFromI(made, &a), RunsFromI(wanted, &b));
        ASSERT_EQ(a.edge, b.edge);
        ASSERT_EQ(place(places, a.nexti), place(wantedPlaces, b.nexti));
        ASSERT_EQ(place(places, a.nextj), place(wantedPlaces, b.nextj));
        const linelab* la = LineLabel(&a);
        const linelab* lb = LineLabel(&b);
        ASSERT_EQ(la == nullptr, lb == nullptr);
        if (la != nullptr) {
            ASSERT_EQ(la->op, lb->op);
            ASSERT_EQ(labelOwner.emplace(la, k).first->second,
                      wantedLabelOwner.emplace(lb, k).first->second);
        }
    }
    ASSERT_EQ(made.vl.size(), wanted.vl.size());
    for (std::size_t v = 1; v < made.vl.size(); ++v)
        ASSERT_EQ(place(places, made.vl[v]), place(wantedPlaces, wanted.vl[v])) << "vertex " << v;
    EXPECT_EQ(place(places, made.l), place(wantedPlaces, wanted.l));
}

class BlockReadingTest : public NetFileTest {};

} // namespace

// Files of over a megabyte are read in blocks, which grow from 64 KB to
// 256 KB between section lines; a few vertices give long rings, the seeds
// differ in where sections and line ends fall.
TEST_F(BlockReadingTest, NetworkEqualsOneLineAtATime) {
    struct Case {
        vint n;
        int dataLines;
        unsigned seed;
    };
    for (const Case c : {Case{40, 100000, 1}, Case{100000, 100000, 2}, Case{7, 2000, 3}}) {
        SCOPED_TRACE(c.seed);
        const RandomFile file(c.n, c.dataLines, c.seed);
        Put("r.net", file.text);
        std::uint8_t kind = 0;
        vint n1 = 0;
        ASSERT_TRUE(ReadNetworkFile(s, Path("r.net"), kind, n1, NetworkFileSettings{}));
        const net1& made = *s.CurrentNetwork;
        EXPECT_EQ(made.mulnet, file.mulnet);
        EXPECT_EQ(ReportLines().back(), IntToStringWidth(file.lineCount, 15) + " lines read.");

        Session one;
        NewCurrentNetwork(one, c.n, 0);
        for (const Expected& e : file.lines)
            AddLine(one, *one.CurrentNetwork, e.from, e.to, e.mark, e.relation, e.value, e.isEdge,
                    e.label);
        ExpectSameNetwork(made, *one.CurrentNetwork);
        // A line added after the read takes a record of its own, not one of
        // the lines read.
        AddLine(s, *s.CurrentNetwork, 1, 2, 1, 1, 0.5, false, "");
        AddLine(one, *one.CurrentNetwork, 1, 2, 1, 1, 0.5, false, "");
        ExpectSameNetwork(made, *one.CurrentNetwork);
    }
}

// Lines added to a network that has lines already, with loops at vertices
// whose rings are empty, hold lines, or get several loops.
TEST_F(BlockReadingTest, PendingLinesJoinExistingRings) {
    Session a;
    Session b;
    NewCurrentNetwork(a, 5, 0);
    NewCurrentNetwork(b, 5, 0);
    const Expected before[] = {
        {1, 2, 1, 1, 1, false, ""}, {2, 2, 1, 1, 2, false, ""}, {3, 1, 1, 1, 3, true, " x"}};
    const Expected after[] = {{2, 1, 1, 2, 4, false, ""},    {1, 1, 1, 1, 5, false, " x"},
                              {4, 4, 1, 1, 6, true, ""},     {2, 2, 1, 1, 7, false, ""},
                              {4, 5, -1, 1, 8, false, " x"}, {1, 1, 1, 3, 9, true, ""}};
    for (const Expected& e : before) {
        AddLine(a, *a.CurrentNetwork, e.from, e.to, e.mark, e.relation, e.value, e.isEdge, e.label);
        AddLine(b, *b.CurrentNetwork, e.from, e.to, e.mark, e.relation, e.value, e.isEdge, e.label);
    }
    PendingLines pending(a, *a.CurrentNetwork);
    LineBatch batch;
    for (std::size_t k = 0; k < std::size(after); ++k) {
        const Expected& e = after[k];
        if (k % 2 == 0)
            pending.Add(e.from, e.to, e.mark, e.relation, e.value, e.isEdge, e.label);
        else
            batch.Add(e.from, e.to, e.mark, e.relation, e.value, e.isEdge, e.label);
        if (k % 2 == 1) {
            pending.Append(std::move(batch));
            batch = LineBatch();
        }
        AddLine(b, *b.CurrentNetwork, e.from, e.to, e.mark, e.relation, e.value, e.isEdge, e.label);
    }
    pending.Flush();
    ExpectSameNetwork(*a.CurrentNetwork, *b.CurrentNetwork);
    EXPECT_EQ(a.CurrentNetwork->arena.LiveCount(), std::size(before) + std::size(after));
}

// Copies of lines of another network, renumbered, written and linked in one
// pass: the same as AddLine with each in turn after the lines already there
// and those waiting. Arcs both ways, edges, loops, labels; the copies fill
// several blocks in the first case; a transposed source gives the copies
// its arcs' real directions; into an empty network the copies are all its lines.
TEST_F(BlockReadingTest, PendingLinesCopies) {
    struct Case {
        vint n;
        int lines;
        unsigned seed;
        bool transposed;
        bool intoEmpty;
    };
    for (const Case c : {Case{300, 200000, 4, false, false}, Case{6, 40, 5, false, false},
                         Case{9, 3, 6, false, false}, Case{40, 300, 7, true, false},
                         Case{50, 400, 8, false, true}}) {
        SCOPED_TRACE(c.seed);
        std::mt19937 random(c.seed);
        auto pick = [&](int count) { return static_cast<int>(random() % count); };
        Session src;
        NewCurrentNetwork(src, c.n, 0);
        for (int k = 0; k < c.lines; ++k) {
            const auto u = static_cast<vint>(1 + pick(static_cast<int>(c.n)));
            const vint w = pick(8) == 0 ? u : static_cast<vint>(1 + pick(static_cast<int>(c.n)));
            AddLine(src, *src.CurrentNetwork, u, w, 1, 1 + pick(3), pick(100) * 0.5, pick(4) == 0,
                    pick(5) == 0 ? "l" + std::to_string(pick(4)) : std::string());
        }
        if (c.transposed)
            TransposeArcs(*src.CurrentNetwork);
        // Every third vertex is left out; the others keep their order.
        std::vector<vint> map(static_cast<std::size_t>(c.n) + 1, 0);
        vint kept = 0;
        for (vint v = 1; v <= c.n; ++v)
            if (v % 3 != 0)
                map[static_cast<std::size_t>(v)] = ++kept;
        std::vector<linesp> sources;
        ForEachLine(*src.CurrentNetwork, [&](lines& line) {
            if (map[static_cast<std::size_t>(line.i)] != 0 &&
                map[static_cast<std::size_t>(line.j)] != 0 && pick(4) != 0)
                sources.push_back(&line);
        });
        Session a;
        Session b;
        NewCurrentNetwork(a, kept, 0);
        NewCurrentNetwork(b, kept, 0);
        if (!c.intoEmpty) {
            AddLine(a, *a.CurrentNetwork, 1, 2, 1, 1, 1, false, "");
            AddLine(b, *b.CurrentNetwork, 1, 2, 1, 1, 1, false, "");
        }
        PendingLines pending(a, *a.CurrentNetwork);
        if (!c.intoEmpty) {
            pending.Add(2, 2, 1, 1, 2, false);
            AddLine(b, *b.CurrentNetwork, 2, 2, 1, 1, 2, false, "");
        }
        pending.AddCopies(*src.CurrentNetwork, sources, map.data(), 1);
        for (const lines* line : sources) {
            const vint x = map[static_cast<std::size_t>(line->i)];
            const vint y = map[static_cast<std::size_t>(line->j)];
            const bool fromI = RunsFromI(*src.CurrentNetwork, line);
            AddLine(*b.CurrentNetwork, fromI ? x : y, fromI ? y : x, 1, line->nnum, line->val,
                    line->edge, LineLabel(line));
        }
        pending.Flush();
        ExpectSameNetwork(*a.CurrentNetwork, *b.CurrentNetwork);
        EXPECT_EQ(a.CurrentNetwork->arena.LiveCount(), sources.size() + (c.intoEmpty ? 0 : 2));
    }
}

// Errors deep in a large file name the same line as the line-at-a-time
// reader; lines before a section line in the middle of a block are kept.
TEST_F(BlockReadingTest, ErrorsAndSectionsInsideBlocks) {
    std::string text = "*Vertices 9\n*Arcs\n";
    for (int k = 0; k < 200000; ++k)
        text += "1 2 1\r\n";
    text += "*Edges :2 \"e\"\n3 4\n";
    for (int k = 0; k < 100000; ++k)
        text += "5 6\n";
    Put("ok.net", text);
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("ok.net"), kind, n1, NetworkFileSettings{}));
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.arena.LiveCount(), 300001u);
    EXPECT_EQ(net.l->nnum, 2);
    EXPECT_TRUE(net.l->edge);

    struct Case {
        std::string bad;
        const char* warning;
    };
    for (const Case& c : {Case{"1 10", "Error: Dimension does not match!"},
                          Case{"1 x", "Error in arcs/edges definition!"}}) {
        warnings.clear();
        Put("bad.net", text + c.bad + "\n5 6\n");
        EXPECT_FALSE(ReadNetworkFile(s, Path("bad.net"), kind, n1, NetworkFileSettings{}));
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_EQ(warnings[0], c.warning);
        EXPECT_EQ(warnings[1], "Error in line number 300005 containing text:\n" + c.bad);
    }
}

} // namespace vanzo
