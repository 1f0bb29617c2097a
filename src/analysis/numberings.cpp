/*
 * Numbers every vertex of the current network 1..n and stores the result as a new permutation. A
 * search starts again from an unnumbered vertex until none is left, with one running counter, so
 * later components continue the numbering. Arrays are 1-based, with 0 for not yet numbered. The
 * commands at the end compute first, then append the permutation, fill it, title it and log it.
 */
#include "analysis/numberings.h"

#include "analysis/degrees.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "platform/random.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// Depth first in preorder, without recursion: the stack keeps each vertex
// with the line it descended by, so the walk resumes after that line.
void DepthFirstFrom(const net1& net, vint root, DirectionModes filter, IntArray& num,
                    vint& counter) {
    struct Frame {
        vint v;
        linesp line;
    };
    std::vector<Frame> stack;
    num[VertexSlot(root)] = ++counter;
    stack.push_back(
        {root, FirstIncidentLineInOrder(net.vl[VertexSlot(root)], root, RingFilter(net, filter))});
    while (!stack.empty()) {
        Frame& f = stack.back();
        const linesp entry = net.vl[VertexSlot(f.v)];
        // The saved line may lead to a vertex numbered deeper down since this frame was left, so
        // it is tested again here before descending.
        while (f.line != nullptr && num[VertexSlot(OtherEnd(f.line, f.v))] != 0)
            f.line = NextIncidentLineInOrder(entry, f.line, f.v, RingFilter(net, filter));
        if (f.line == nullptr) {
            stack.pop_back();
            continue;
        }
        const vint w = OtherEnd(f.line, f.v);
        // Moves on before push_back, which may reallocate the stack and leave f dangling; the
        // frame later resumes at the line after the one to w.
        f.line = NextIncidentLineInOrder(entry, f.line, f.v, RingFilter(net, filter));
        num[VertexSlot(w)] = ++counter;
        stack.push_back(
            {w, FirstIncidentLineInOrder(net.vl[VertexSlot(w)], w, RingFilter(net, filter))});
    }
}

// A vertex is numbered when found, not when taken from the queue, so parallel lines enter it only
// once. The loop goes by index because push_back may move the storage.
void BreadthFirstFrom(const net1& net, vint root, DirectionModes filter, IntArray& num,
                      vint& counter, std::vector<vint>& queue) {
    queue.clear();
    num[VertexSlot(root)] = ++counter;
    queue.push_back(root);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const vint v = queue[head];
        const linesp entry = net.vl[VertexSlot(v)];
        for (linesp line = FirstIncidentLineInOrder(entry, v, RingFilter(net, filter));
             line != nullptr;
             line = NextIncidentLineInOrder(entry, line, v, RingFilter(net, filter))) {
            const vint w = OtherEnd(line, v);
            if (num[VertexSlot(w)] == 0) {
                num[VertexSlot(w)] = ++counter;
                queue.push_back(w);
            }
        }
    }
}

// The vertices not yet numbered, in increasing number, with the k-th of them
// found in logarithmic time (a Fenwick tree of 0/1 counts).
class UnnumberedVertices {
public:
    // Builds the tree in linear time: each node, once complete, adds its count to its parent v +
    // (v & -v). With n = 6, node 4 ends at 4 and node 6 at 2.
    explicit UnnumberedVertices(vint n) : n_(n), tree_(VertexSlot(n) + 1, 0) {
        for (vint v = 1; v <= n; ++v) {
            tree_[VertexSlot(v)] += 1;
            const vint up = v + (v & -v);
            if (up <= n)
                tree_[VertexSlot(up)] += tree_[VertexSlot(v)];
        }
        // The largest power of two not above n, the first step of Kth: 4 for n = 6.
        for (top_ = 1; top_ * 2 <= n; top_ *= 2) {
        }
    }
    void Remove(vint v) {
        for (; v <= n_; v += v & -v)
            tree_[VertexSlot(v)] -= 1;
    }
    // The k-th (from 1) vertex still present.
    vint Kth(vint k) const {
        // Jumps over blocks holding fewer than k vertices, taking their count off k. With n = 6
        // and vertex 2 removed, Kth(3) cannot skip 1..4, skips 1..2 (k = 2), then 3 (k = 1), and
        // returns 4. k must lie between 1 and the number still present.
        vint at = 0;
        for (vint step = top_; step > 0; step /= 2)
            if (at + step <= n_ && tree_[VertexSlot(at + step)] < k) {
                at += step;
                k -= tree_[VertexSlot(at)];
            }
        return at + 1;
    }

private:
    vint n_;
    vint top_ = 1;
    std::vector<vint> tree_;
};

} // namespace

IntArray SearchNumbers(const net1& net, SearchKind kind, SearchStrength strength) {
    const vint n = net.dimen;
    const DirectionModes filter = strength == StrongSearch ? OutputMode : AllMode;
    IntArray num(VertexSlot(n) + 1, 0);
    vint counter = 0;
    std::vector<vint> queue;
    for (vint root = 1; root <= n; ++root) {
        if (num[VertexSlot(root)] != 0)
            continue;
        if (kind == DepthFirst)
            DepthFirstFrom(net, root, filter, num, counter);
        else
            BreadthFirstFrom(net, root, filter, num, counter, queue);
    }
    return num;
}

IntArray CuthillMcKeeOrder(const net1& net, vint start, Random& random) {
    const vint n = net.dimen;
    IntArray degree(VertexSlot(n) + 1, 0);
    DegreesByDirection(net, degree, AllMode);
    // num: 0 not reached, Taken while waiting in a neighbour list, else the number.
    constexpr vint Taken = -1;
    IntArray num(VertexSlot(n) + 1, 0);
    IntArray order(VertexSlot(n) + 1, 0);
    UnnumberedVertices left(n);
    std::vector<vint> queue;
    std::vector<std::pair<vint, vint>> found; // (degree, vertex) in the order met
    vint i = 0;
    // The one place where a vertex gets its final number, so num, order, left and queue stay in
    // step.
    auto number = [&](vint v) {
        num[VertexSlot(v)] = ++i;
        order[VertexSlot(i)] = v;
        left.Remove(v);
        queue.push_back(v);
    };
    while (i < n) {
        // left holds exactly n - i vertices here, which bounds the rank drawn for Kth; start
        // counts only for the first component.
        const vint root =
            start != 0 && i == 0 ? start : left.Kth(static_cast<vint>(random.Below(n - i)) + 1);
        queue.clear();
        number(root);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const vint v = queue[head];
            const linesp entry = net.vl[VertexSlot(v)];
            found.clear();
            for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
                 line = NextIncidentLine(entry, line, v, AnyDirection)) {
                const vint w = OtherEnd(line, v);
                if (num[VertexSlot(w)] == 0) {
                    // Marked at once, so a second line to w does not put it in found twice.
                    num[VertexSlot(w)] = Taken;
                    found.push_back({degree[VertexSlot(w)], w});
                }
            }
            // Each is inserted ahead of the first entry of equal or larger
            // degree, so among equal degrees the one met later comes first.
            std::reverse(found.begin(), found.end());
            // Neighbours met as 5, 7, 9 with degrees 2, 1, 2 are reversed to 9, 7, 5 and sorted to
            // 7, 9, 5; the sort must be stable to keep 9 before 5.
            std::stable_sort(found.begin(), found.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [d, w] : found)
                number(w);
        }
    }
    return order;
}

void MakeSearchNumbering(Session& s, SearchKind kind, SearchStrength strength) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Numbering");
    const IntArray num = SearchNumbers(net, kind, strength);
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& p = *s.CurrentPermutation;
    std::copy(num.begin(), num.end(), p.p.begin());
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    p.vsebina = number + ". " + (strength == StrongSearch ? "Strong " : "Weak ") +
                (kind == DepthFirst ? "depth " : "breadth ") + "first numbering of N" + netNumber +
                SizeText(n);
    // The enum values are logged as numbers, which a macro line hands back to RunSearchNumbering,
    // so they must stay fixed.
    AppendLogLine(s, SearchNumberingCode.Head(number) + netNumber + " [" + IntToString(kind) + " " +
                         IntToString(strength) + "]" + SizeText(n));
    EndCommandWithTime(s);
}

void MakeReverseCuthillMcKeeNumbering(Session& s, Random& random, vint start) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Reverse Cuthill-McKee Numbering");
    // Seeded even when start is given, since further components draw their roots.
    random.SeedFromClock();
    const IntArray order = CuthillMcKeeOrder(net, start, random);
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& p = *s.CurrentPermutation;
    std::copy(order.begin(), order.end(), p.p.begin());
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    // A start of 0 is written as 0, not as the vertex drawn, so running the line again may give
    // another numbering.
    const std::string first = IntToString(start);
    p.vsebina = number + ". RCM numbering of N" + netNumber + " [" + first + "]" + SizeText(n);
    AppendLogLine(s, CuthillMcKeeCode.Head(number) + netNumber + " " + first + SizeText(n));
    EndCommandWithTime(s);
}

} // namespace vanzo
