// The sorts of a network's vertices and lines, built on the program's heap
// sort (core/numeric/heap_sort.h), so that ties come out in its order.
#pragma once

#include "core/model/network.h"

#include <functional>
#include <vector>

namespace vanzo {

// Sorts the vertex numbers in index 1..n by their labels in the network,
// comparing texts by UTF-16 code units.
void HeapSortByLabel(const net1& net, std::vector<vint>& index, vint n);
// Sorts lines 1..n by value, descending; progress, when given, is called
// now and then.
void HeapSortLines(std::vector<linesp>& lineArray, vint n,
                   const std::function<void()>& progress = {});
// The lines of the network in the order of the ring of all lines (entries
// 1..count; entry 0 is unused): mode 0 that order, 1 ascending by value,
// other modes descending by value.
std::vector<linesp> LinesArray(const net1& current, int mode, vint& count);

} // namespace vanzo
