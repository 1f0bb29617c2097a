/*
 * Searches forward from one vertex and backward from the other, and keeps the marks of the
 * vertices that both searches reach. The backward search runs only after the forward one has
 * arrived, which is why a failed call leaves the forward marks in place.
 */
#include "core/model/paths_between.h"

#include "core/base/vertex_array.h"
#include "core/model/network_walks.h"

#include <vector>

namespace vanzo {

bool MarkVerticesOnPathsBetween(const net1& net, IntArray& marks, vint from, vint to) {
    // Depth first without recursion; stop is marked when reached but not
    // searched further.
    auto search = [&net](IntArray& mark, vint start, vint stop, DirectionModes filter) {
        std::vector<vint> stack{start};
        mark[VertexSlot(start)] = 1;
        while (!stack.empty()) {
            const vint x = stack.back();
            stack.pop_back();
            if (x == stop)
                continue;
            const linesp entry = net.vl[VertexSlot(x)];
            for (linesp line = FirstIncidentLine(entry, x, RingFilter(net, filter));
                 line != nullptr;
                 line = NextIncidentLine(entry, line, x, RingFilter(net, filter))) {
                const vint w = OtherEnd(line, x);
                if (mark[VertexSlot(w)] == 0) {
                    // Marking on push, not on pop, puts a vertex on the stack at most once, even
                    // with parallel lines or cycles. A mark left over from before would block the
                    // search here.
                    mark[VertexSlot(w)] = 1;
                    stack.push_back(w);
                }
            }
        }
    };
    search(marks, from, to, OutputMode);
    if (marks[VertexSlot(to)] != 1)
        return false;
    IntArray back(VertexSlot(net.dimen) + 1, 0);
    search(back, to, from, InputMode);
    for (vint k = 1; k <= net.dimen; ++k)
        if (back[VertexSlot(k)] == 0)
            marks[VertexSlot(k)] = 0;
    return true;
}

} // namespace vanzo
