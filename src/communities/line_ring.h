// Every line of a network once, along its ring of all lines from the entry.
#pragma once

#include "core/network.h"

namespace vanzo {

template <class Visit> void ForEachLine(const net1& net, Visit visit) {
    const lines* line = net.l;
    if (line == nullptr)
        return;
    do {
        visit(*line);
        line = line->nextl;
    } while (line != net.l);
}

} // namespace vanzo
