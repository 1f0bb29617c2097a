// A network transposed by its flag (TransposeArcs) reads, copies, grows and
// saves as the same network built with every arc reversed.
#include "analysis/degrees.h"
#include "core/files/pending_lines.h"
#include "core/text/number_text.h"
#include "networkfiles/network_file_writer.h"
#include "support/net_file_fixture.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {

namespace {

// One line to build, with its ends as given before any reversal. The values in Given all differ,
// so a value in the readings tells which line was met.
struct Arc {
    vint from, to;
    bool edge;
    std::int32_t relation;
    double value;
};

// Arcs both ways, loops, edges, two relations and multiple lines.
const std::vector<Arc> Given = {{1, 2, false, 1, 1.5}, {3, 1, false, 1, 2}, {2, 2, false, 1, 3},
                                {2, 3, true, 1, 4},    {4, 3, false, 2, 5}, {1, 2, false, 1, 6},
                                {5, 1, true, 2, 7},    {4, 4, true, 1, 8},  {3, 4, false, 1, 9},
                                {2, 1, false, 2, 10}};

class TransposedNetwork : public NetFileTest {
protected:
    // Makes the network of Given, with the ends of each arc swapped if reversed is set. Edges keep
    // their ends, since transposing concerns arcs only. Lines are added in the same order either
    // way, so ring order can be compared too.
    net1& Build(bool reversed) {
        NewCurrentNetwork(s, 5, 0);
        net1& net = *s.CurrentNetwork;
        for (const Arc& a : Given)
            AddLine(net, reversed && !a.edge ? a.to : a.from, reversed && !a.edge ? a.from : a.to,
                    1, a.relation, a.value, a.edge);
        return net;
    }
    // Everything the readers tell of net, as text.
    std::vector<std::string> Readings(const net1& net) {
        // Turns each way of looking at a network into text: rings, ordered rings, marked lines,
        // full walks, searches, arc counts, degrees and saved files. Two networks that differ only
        // in how they store direction must give equal lists.
        std::vector<std::string> out;
        auto line = [&](const lines* l) {
            if (l == nullptr)
                return std::string("none");
            // The ends come from testing::Ends, which is given the network as well as the line,
            // because the stored ends alone do not tell the direction once the transposed flag is
            // set.
            const auto [from, to] = testing::Ends(net, l);
            return IntToString(from) + (l->edge ? "-" : ">") + IntToString(to) + ":" +
                   RealToString(l->val, 0, 1);
        };
        for (vint v = 1; v <= net.dimen; ++v)
            for (DirectionModes filter : {InputMode, OutputMode, AllMode}) {
                const std::string at = IntToString(v) + "/" + IntToString(filter) + ":";
                const LineFilter f = RingFilter(net, filter);
                std::string ring = at, inOrder = at;
                // Each line the ring yields is put to PassesFilter again, and a refusal leaves a
                // "?" in the text, so the two networks must agree on that as well.
                for (linesp l = FirstIncidentLine(net.vl[v], v, f); l != nullptr;
                     l = NextIncidentLine(net.vl[v], l, v, f))
                    ring += " " + line(l) + (PassesFilter(l, v, f) ? "" : "?");
                for (linesp l = FirstIncidentLineInOrder(net.vl[v], v, f); l != nullptr;
                     l = NextIncidentLineInOrder(net.vl[v], l, v, f))
                    inOrder += " " + line(l);
                out.push_back(ring);
                out.push_back(inOrder);
                out.push_back(at + " marked " + IntToString(CountMarkedLinesAt(net, v, filter)) +
                              " first " + line(FirstMarkedLineAt(net, v, filter)));
            }
        for (DirectionModes filter : {InputMode, OutputMode, AllMode}) {
            std::string walked = "all/" + IntToString(filter) + ":";
            WalkAllRings(net, filter,
                         [&](vint v, const lines* l) { walked += " " + IntToString(v) + line(l); });
            out.push_back(walked);
        }
        for (vint v = 1; v <= net.dimen; ++v)
            for (vint w = 1; w <= net.dimen; ++w) {
                // Searches all 25 ordered pairs, loops included, with each setting of direction
                // and edge, once in any relation and once in relation 2. A search without a result
                // adds "none", so misses are compared too.
                std::string found = "find " + IntToString(v) + "," + IntToString(w) + ":";
                for (bool direction : {false, true})
                    for (bool edge : {false, true})
                        found += " " + line(FindLine(net, v, w, direction, edge)) + " " +
                                 line(FindLineInRelation(net, v, w, 2, direction, edge));
                found += " arcs " + IntToString(CountArcsBetween(net, v, w));
                out.push_back(found);
            }
        for (DirectionModes mode : {InputMode, OutputMode, AllMode}) {
            IntArray degrees;
            DegreesByDirection(net, degrees, mode);
            std::string text = "degrees/" + IntToString(mode) + ":";
            for (vint v = 1; v <= net.dimen; ++v)
                text += " " + IntToString(degrees[v]);
            out.push_back(text);
        }
        for (int format = 0; format < NetworkFileFormatCount; ++format) {
            // The name has its own extension, so the writer adds none and Slurp finds the file.
            // Both networks use the same names, so each file must be read before the other network
            // is saved over it.
            const std::string path = Path("t" + IntToString(format) + ".x");
            WriteNetworkFile(s, net, path, format, true, settings);
            out.push_back("format " + IntToString(format) + ":\n" + Slurp(path));
        }
        return out;
    }
    void ExpectSameReadings(const net1& made, const net1& wanted) {
        const auto a = Readings(made), b = Readings(wanted);
        // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            EXPECT_EQ(a[k], b[k]);
    }
    NetworkFileSettings settings;
};

} // namespace

TEST_F(TransposedNetwork, ReadsAsTheNetworkWithReversedArcs) {
    // Both networks must live at once: the second Build changes the current network but leaves
    // this one usable.
    net1& flagged = Build(false);
    net1& reversed = Build(true);
    TransposeArcs(flagged);
    ASSERT_TRUE(flagged.transposed);
    ExpectSameReadings(flagged, reversed);

    // A copy, and the lines added afterwards one by one and in a batch.
    net1* copy = &flagged;
    // The copy must keep the vertex count as well as the directions, because Readings runs from 1
    // to dimen and the sizes are compared.
    EnlargeNetwork(s, copy, 0, true);
    ExpectSameReadings(*copy, reversed);
    // Both networks get the same calls with the same ends. The transposed one must store each new
    // arc so that it reads as asked: the arc 4 to 1 may not come back as 1 to 4. One AddLine
    // overload, single pending lines and a batch are covered.
    for (net1* net : {&flagged, &reversed}) {
        AddLine(*net, 4, 1, 1, 1, 11, false);
        AddLine(*net, 5, 5, 1, 2, 12, false);
        PendingLines pending(s, *net);
        pending.Add(3, 5, 1, 1, 13, false);
        LineBatch batch;
        batch.Add(5, 2, 1, 1, 14, false);
        batch.Add(1, 4, 1, 1, 15, true);
        // The batch is moved into pending and not used afterwards.
        pending.Append(std::move(batch));
        // The waiting lines must be in the network before its readings are taken.
        pending.Flush();
    }
    ExpectSameReadings(flagged, reversed);

    // Transposed twice, it reads as it was built.
    TransposeArcs(flagged);
    TransposeArcs(reversed);
    TransposeArcs(flagged);
    TransposeArcs(flagged);
    EXPECT_FALSE(flagged.transposed);
    ExpectSameReadings(flagged, reversed);

    // Edges made arcs on a transposed network keep the asked directions.
    TransposeArcs(flagged);
    TransposeArcs(reversed);
    // The reference is never transposed. It is built with reversed arcs and gets the five later
    // lines in the order used above, since the readings also compare the order of lines.
    net1& plain = Build(true);
    AddLine(plain, 4, 1, 1, 1, 11, false);
    AddLine(plain, 5, 5, 1, 2, 12, false);
    AddLine(plain, 3, 5, 1, 1, 13, false);
    AddLine(plain, 5, 2, 1, 1, 14, false);
    AddLine(plain, 1, 4, 1, 1, 15, true);
    // Arcs made from edges must allow for the flag when stored; otherwise they would read the
    // wrong way round in flagged but not in plain.
    EdgesToArcs(flagged, true);
    EdgesToArcs(plain, true);
    ExpectSameReadings(flagged, plain);
}

} // namespace vanzo
