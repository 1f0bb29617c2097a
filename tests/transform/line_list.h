// The lines of a network in the order of its ring of all lines, written as
// "3->5 v=2 r=1" (arcs) and "3-5 v=2 r=1" (edges), for comparing results.
#pragma once

#include "core/model/network.h"
#include "core/text/number_text.h"

#include <string>
#include <vector>

namespace vanzo {

inline std::string LineText(const net1& net, const lines& line) {
    const vint tail = ArcTail(net, &line);
    const vint head = ArcHead(net, &line);
    return IntToString(tail) + (line.edge ? "-" : "->") + IntToString(head) +
           " v=" + RealToString(line.val, 0, 4) + " r=" + IntToString(line.nnum);
}

inline std::vector<std::string> LineTexts(const net1& net) {
    std::vector<std::string> texts;
    if (net.l == nullptr)
        return texts;
    const lines* line = net.l->nextl;
    for (;;) {
        texts.push_back(LineText(net, *line));
        if (line == net.l)
            break;
        line = line->nextl;
    }
    return texts;
}

using Texts = std::vector<std::string>;

} // namespace vanzo
