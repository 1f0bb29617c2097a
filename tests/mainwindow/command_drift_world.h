// A main window of its own for one path of a command, the menu item or the
// macro line, and what the command left: the messages shown and the current
// network, partition and vector. Two worlds built alike must end alike.
#pragma once

#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "core/model/vertex_lists.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace vanzo::drift {

struct Outcome {
    std::vector<std::string> messages;
    std::string network;            // the current network's title
    std::vector<std::string> lines; // its lines: ends, relation, value, kind
    std::string partition;          // the current partition's title and values
    std::string vector;             // the current vector's title and values
    bool operator==(const Outcome&) const = default;
};

inline void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "network " << o.network << ", " << o.lines.size() << " lines, partition " << o.partition
         << ", vector " << o.vector << ", " << o.messages.size() << " messages";
}

// The command lines of a log file's text: its comments ("%") and the
// session's BEGIN lines skipped.
inline std::vector<std::string> LoggedLines(const std::string& log) {
    std::vector<std::string> logged;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '%' && line.find("BEGIN") == std::string::npos)
            logged.push_back(line);
    }
    return logged;
}

// The last of them; "" when it has none.
inline std::string LastLoggedLine(const std::string& log) {
    const std::vector<std::string> logged = LoggedLines(log);
    return logged.empty() ? std::string() : logged.back();
}

// An EPS picture's text without its creation date, which differs by run.
inline std::string PictureWithoutDate(const std::string& eps) {
    std::string picture;
    std::istringstream in(eps);
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("%%CreationDate"))
            picture += line + "\n";
    return picture;
}

// Network 1 of n vertices without lines, made current; no network for 0.
struct World {
    explicit World(vint n = 6) {
        f.Created();
        ctx.random = &f.Rng;
        f.Rng.Seed(11);
        if (n > 0)
            NewCurrentNetwork(s, n, 0);
    }
    void Arc(vint u, vint v, double value = 1, std::int32_t relation = 1) {
        AddLine(s, *s.CurrentNetwork, u, v, 1, relation, value, false);
    }
    void Edge(vint u, vint v, double value = 1) {
        AddLine(s, *s.CurrentNetwork, u, v, 1, 1, value, true);
    }
    // A partition of n vertices: cluster 1 up to `split`, then 2.
    void Partition(vint n, vint split) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        for (vint v = 1; v <= n; ++v)
            s.CurrentPartition->p[static_cast<std::size_t>(v)] = v <= split ? 1 : 2;
    }
    // A current cluster of these vertices (none: an empty cluster).
    void Cluster(std::vector<vint> members) {
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        for (vint v : members)
            AppendToRing(s.CurrentCluster->k, v);
        s.CurrentCluster->dimen = static_cast<vint>(members.size());
    }
    Outcome Result() const {
        Outcome o;
        for (const std::string& m : d.MessageTexts())
            if (std::find(answered.begin(), answered.end(), m) == answered.end())
                o.messages.push_back(m);
        if (const net1* net = s.CurrentNetwork) {
            o.network = net->vsebina;
            ForEachLine(*net, [&o](const lines& l) {
                o.lines.push_back(std::to_string(l.i) + " " + std::to_string(l.j) + " r" +
                                  std::to_string(l.nnum) + " " + std::to_string(l.val) +
                                  (l.edge ? " edge" : " arc"));
            });
        }
        if (const clu1* p = s.CurrentPartition) {
            o.partition = p->vsebina + ":";
            for (vint v = 1; v <= p->dimen; ++v)
                o.partition += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
        }
        if (const vec* x = s.CurrentVector) {
            o.vector = x->vsebina + ":";
            for (vint v = 1; v <= x->dimen; ++v)
                o.vector += " " + std::to_string(x->p[static_cast<std::size_t>(v)]);
        }
        return o;
    }
    // The answers of the dialogs in turn, "|" between two.
    Outcome Menu(const std::string& item, const std::string& answers = "") {
        for (std::size_t at = 0; at < answers.size();) {
            const std::size_t end = std::min(answers.find('|', at), answers.size());
            d.AddAnswer(answers.substr(at, end - at));
            at = end + 1;
        }
        f.Item(item).OnClick();
        return Result();
    }
    Outcome Macro(const std::string& line) {
        DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
        return Result();
    }

    // Questions the cases answer, left out of the messages.
    std::vector<std::string> answered{"Create a new Network as a result?"};
    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    MacroContext ctx{s};
};

} // namespace vanzo::drift
