// A session with recorded log lines and scripted dialogs, and small objects
// for the editor windows to work on.
#pragma once

#include "core/network.h"
#include "core/session.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {

class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        s.Hooks.AppendLogLine = [this](const std::string& t) { log.push_back(t); };
        s.Hooks.ShowWarning = [this](const std::string& t) { warnings.push_back(t); };
        s.dialogs = &dialogs;
    }

    clu1& Partition(const std::vector<vint>& values, const std::string& name = "p") {
        return Fill(s.PartitionList, s.CurrentPartition, true, values, name);
    }
    clu1& Permutation(const std::vector<vint>& values, const std::string& name = "q") {
        return Fill(s.PermutationList, s.CurrentPermutation, false, values, name);
    }
    vec& Vector(const std::vector<double>& values, const std::string& name = "x") {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        vec& v = *s.CurrentVector;
        for (std::size_t i = 0; i < values.size(); ++i)
            v.p[i + 1] = values[i];
        v.vsebina = std::to_string(v.oznaka_tabele) + ". " + name + " (" +
                    std::to_string(values.size()) + ")";
        return v;
    }
    skupina& Cluster(const std::vector<vint>& members) {
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        skupina& c = *s.CurrentCluster;
        for (vint m : members)
            AppendToRing(c.k, m);
        c.dimen = static_cast<vint>(members.size());
        c.vsebina = std::to_string(c.oznaka_tabele) + ". c (" + std::to_string(c.dimen) + ")";
        return c;
    }
    // A network of n vertices labelled a, b, c, ...
    net1& Network(vint n) {
        NewCurrentNetwork(s, n, 0);
        net1& net = *s.CurrentNetwork;
        if constexpr (FullVertexData)
            for (vint v = 1; v <= n; ++v)
                net.vd[static_cast<std::size_t>(v)]->id =
                    std::string(1, static_cast<char>('a' + v - 1));
        return net;
    }

    Session s;
    ScriptedDialogs dialogs;
    std::vector<std::string> log, warnings;

private:
    clu1& Fill(clu1*& head, clu1*& current, bool isPartition, const std::vector<vint>& values,
               const std::string& name) {
        AppendPartitionNode(s, head, current, static_cast<vint>(values.size()), isPartition);
        clu1& p = *current;
        for (std::size_t i = 0; i < values.size(); ++i)
            p.p[i + 1] = values[i];
        p.vsebina = std::to_string(p.oznaka_tabele) + ". " + name + " (" +
                    std::to_string(values.size()) + ")";
        return p;
    }
};

} // namespace vanzo
