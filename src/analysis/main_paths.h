// Main paths of acyclic citation networks whose arc values are traversal
// weights: local searches (forward, backward, from key-route arcs, from the
// vertices of a cluster) that follow the heaviest arcs within a tolerance,
// and global searches (through key-route arcs, through the vertices of a
// cluster) that keep the arcs on longest paths. Each makes the network of
// the selected arcs and the partition of their vertices; with marking the
// input network becomes a two-relation network (2: the selected arcs).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode LocalMainPathForwardCode{'N', "LOCALMAINPATHF"};
inline constexpr CommandCode LocalMainPathBackwardCode{'N', "LOCALMAINPATHB"};
inline constexpr CommandCode LocalKeyRouteCode{'N', "LOCALKEYROUTE"};
inline constexpr CommandCode LocalPathClusterCode{'N', "LOCALPATHCLUSTER"};
inline constexpr CommandCode GlobalKeyRouteCode{'N', "GLOBALKEYROUTE"};
inline constexpr CommandCode GlobalPathClusterCode{'N', "GLOBALPATHCLUSTER"};

// The results of the key-route searches.
enum class KeyRouteResult { Done, NotAcyclic, TooLarge, Invalid };

// The commands on the current network: the preconditions, the frame, the
// search and the common ending; marking gives the selected arcs relation 2.
bool FindLocalMainPath(Session& s, bool forward, double tolerance, bool mark);
KeyRouteResult FindKeyRouteLocalMainPath(Session& s, const std::string& ranksText, double tolerance,
                                         bool mark);
bool FindLocalMainPathThroughCluster(Session& s, double tolerance, bool mark);
KeyRouteResult FindKeyRouteGlobalMainPath(Session& s, const std::string& ranksText, bool mark);
bool FindGlobalMainPathThroughCluster(Session& s, bool mark);

// ---- The searches: they read the network and change nothing in it

// What a search selects: the vertices on the paths (1, the others 0;
// entries 1..n) and the selected arcs, once each, in the order of the ring
// of all lines.
struct MainPathSelection {
    IntArray vertexMarks;
    std::vector<linesp> arcs;
};

// The local search from the sources (forward) or the sinks (backward).
// searching is called once the network is known to be acyclic, before the
// search; acyclic false: nothing was searched. marksAllOne: every line
// carried the working mark 1.
struct LocalMainPathOptions {
    bool forward = true;
    double tolerance = 0;
    std::function<void()> searching;
};
struct LocalMainPath {
    bool acyclic = false;
    bool marksAllOne = true;
    MainPathSelection selection;
};
[[nodiscard]] LocalMainPath ComputeLocalMainPath(const net1& net,
                                                 const LocalMainPathOptions& options);

// The local search from the key-route arcs: ranked is KeyRouteOrder's, the
// ranks checked by CheckKeyRouteRanks; the network acyclic.
[[nodiscard]] MainPathSelection ComputeKeyRouteLocalMainPath(const net1& net,
                                                             const std::vector<linesp>& ranked,
                                                             const std::string& ranksText,
                                                             double tolerance);
// The local search from the given vertices (those outside 1..n are
// skipped); the network acyclic.
[[nodiscard]] MainPathSelection ComputeLocalMainPathThroughCluster(const net1& net,
                                                                   const std::vector<vint>& members,
                                                                   double tolerance);
// The global search through the key-route arcs: each in turn counts sum (the
// sum of all values) so that every longest path runs through it; the
// network acyclic. beforeRank(percent of the range worked on) before each
// rank.
[[nodiscard]] MainPathSelection
ComputeKeyRouteGlobalMainPath(const net1& net, const std::vector<linesp>& ranked,
                              const std::string& ranksText, double sum,
                              const std::function<void(double)>& beforeRank);

// ---- Shared by the searches

// The lines of the network in ring order (entries 0..m-1) sorted by value,
// largest first, by the heap sort; the ring itself is left as it is. Reports
// the sorting line when the order changes.
std::vector<linesp> KeyRouteOrder(Session& s, const net1& net);
// The range check of a ranks text against m lines: Done when every range
// lies in 1..m, else TooLarge (a bound above m) or Invalid (a bound 0) for
// the first range that fails.
KeyRouteResult CheckKeyRouteRanks(const std::string& ranksText, vint m);

// What the common ending writes: the search's name (in the marking lines
// and relation labels), the log line's arguments after the input number,
// and the titles' descriptions before " of N" / " in N".
struct MainPathEnding {
    std::string name;
    CommandCode code;
    std::string arguments;
    std::string partitionTitle; // "<k>" + this + input number + " (n)"
    std::string networkTitle;   // likewise, with the new network's size
    bool emptyLineBeforeMarking = false;
};
// The partition of the marked vertices (marks 0/1), the subnetwork of the
// selected arcs (listed in ring order), marking lines, log line, titles; the
// new network becomes current. The frame is closed; the working marks are
// left as they are.
void FinishMainPath(Session& s, net1& input, const IntArray& vertexMarks,
                    const std::vector<linesp>& selected, bool mark, const MainPathEnding& ending,
                    const clu1* idsBefore);

// The lines of taken, once each, in the order of the ring of all lines.
std::vector<linesp> InRingOrder(const net1& net, const std::unordered_set<const lines*>& taken);

// The vertices of a cluster in ring order.
std::vector<vint> ClusterMembers(const skupina& cluster);

} // namespace vanzo
