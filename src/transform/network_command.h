// The steps that the commands on the current network share: the command
// frame, a copy of the network when the result is a new network, the
// result's title and its log line.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;

// Opens the frame with title and, with asNewNetwork, replaces net by a copy
// of it (same vertices, shared vertex records, copies of the lines in ring
// order) appended to the network list. net becomes the current network. The
// source's number, which the title and the log line name.
std::int32_t BeginNetworkCommand(Session& s, net1*& net, bool asNewNetwork,
                                 const std::string& title);

// Titles net "<new>. <description>N<old><extra> (<n>)", logs
// "N <new> <code> <old><arguments> (<n>)" (arguments start with a blank when
// there are any) and closes the frame.
void EndNetworkCommand(Session& s, net1& net, CommandCode code, std::int32_t old,
                       const std::string& description, const std::string& extra = "",
                       const std::string& arguments = "");

// A line value as titles write it (4 decimals, precision 8) and as log lines
// write it (4 decimals, precision 14).
std::string TitleValue(const Session& s, double x);
std::string LogValue(const Session& s, double x);

// Progress of a pass over the vertices: every few thousand vertices, and at
// most every 10 seconds, the Report gets "<percent>% finished. Time spent:
// <time>"; Done writes "100.00% finished.". Every few thousand vertices the
// windows get their messages.
class VertexProgress {
public:
    VertexProgress(Session& s, vint n) : s_(s), n_(n) {}
    void At(vint v) {
        if ((v & 4095) == 0)
            Check(v);
    }
    void Done();

private:
    void Check(vint v);
    Session& s_;
    vint n_;
};

// Removes the lines whose mark is 0 from every ring and frees them.
void DeleteMarkedLinesQuickly(net1& net);

// Removes the lines for which remove is true; the others keep their order.
template <class F> void RemoveLinesWhere(net1& net, F remove) {
    bool any = false;
    ForEachLine(net, [&](lines& line) {
        line.k = remove(line) ? 0 : 1;
        any = any || line.k == 0;
    });
    if (any)
        DeleteMarkedLinesQuickly(net);
}

} // namespace vanzo
