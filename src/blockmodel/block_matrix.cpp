/*
 * Turns the lines of a network into the 0/1 cells of a fit. Lines only ever set cells of a matrix
 * that starts at 0, so repeated lines and their order make no difference.
 */
#include "blockmodel/block_matrix.h"

#include "core/model/network_walks.h"

namespace vanzo {

BlockMatrix BuildBlockMatrix1M(const net1& net) {
    BlockMatrix m(net.dimen, net.dimen);
    ForEachLine(net, [&](const lines& l) {
        if (l.val == 0.0)
            return;
        if (l.edge) {
            m.Set(l.i, l.j);
            m.Set(l.j, l.i);
        } else if (RunsFromI(net, &l)) {
            m.Set(l.i, l.j);
        } else {
            m.Set(l.j, l.i);
        }
    });
    return m;
}

BlockMatrix BuildBlockMatrix2M(const net1& net) {
    const vint nr = net.dimen2;
    BlockMatrix m(nr, net.dimen - nr);
    ForEachLine(net, [&](const lines& l) {
        if (l.val == 0.0 || l.i > nr || l.j <= nr)
            return;
        // With nr = 3, a line between 2 and 5 sets cell (2, 2).
        m.Set(l.i, l.j - nr);
    });
    return m;
}

} // namespace vanzo
