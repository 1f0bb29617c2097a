// The lines of a network in the order of its ring of all lines, written as
// "3->5 v=2 r=1" (arcs) and "3-5 v=2 r=1" (edges), for comparing results.
#pragma once

#include "core/model/network.h"
#include "core/text/number_text.h"

#include <string>
#include <vector>

namespace vanzo {

inline std::string LineText(const lines& line) {
    const vint tail = line.smer ? line.i : line.j;
    const vint head = line.smer ? line.j : line.i;
    return IntToString(tail) + (line.edge ? "-" : "->") + IntToString(head) +
           " v=" + RealToString(line.val, 0, 4) + " r=" + IntToString(line.nnum);
}

inline std::vector<std::string> LineTexts(const net1& net) {
    std::vector<std::string> texts;
    if (net.l == nullptr)
        return texts;
    const lines* line = net.l->nextl;
    for (;;) {
        texts.push_back(LineText(*line));
        if (line == net.l)
            break;
        line = line->nextl;
    }
    return texts;
}

using Texts = std::vector<std::string>;

} // namespace vanzo
