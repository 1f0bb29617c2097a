// A main window of its own for each path, on the states the commands on the
// current network with its vectors and partitions start from, and what a
// menu item or a macro line leaves.
#pragma once

#include "core/base/vertex_array.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vanzo::network_vector_world {

enum class State {
    None, // no network
    // network 1: 6 vertices, lines and a loop, with the edition's default
    // records (none in the large editions)
    Plain,
    Records, // the same with labels, shapes and coordinates
    TwoMode, // a two-mode network of 3 + 3 vertices with records
};

struct Outcome {
    std::vector<std::string> messages;
    std::optional<std::vector<vint>> partition;
    std::optional<std::vector<vint>> permutation; // the current one, if any
    std::vector<std::vector<double>> vectors;     // all, first made first
    std::string titles;
    int direction = 0;
    // The current network: its title and its lines (ends and value).
    std::string network;
    std::vector<std::string> lines;
};

struct World {
    explicit World(State state) {
        f.Created();
        ctx.random = &f.Rng;
        if (state == State::None)
            return;
        NewCurrentNetwork(s, 6, state == State::TwoMode ? 3 : 0);
        net1& net = *s.CurrentNetwork;
        for (const auto& [u, w, value] :
             {std::tuple{1, 4, 2.0}, {2, 4, 3.0}, {2, 5, -1.0}, {3, 6, 4.0}, {1, 6, 0.5}})
            AddLine(s, net, u, w, 1, 1, value, false);
        if (state != State::TwoMode)
            AddLine(s, net, 5, 5, 1, 1, 7.0, false);
        if (state == State::Plain)
            return;
        const char* labels[] = {"a", "b", "a", "c", "b", "a"};
        const char* shapes[] = {"box", "ellipse", "box", "box", "ellipse", "diamond"};
        net.vd.assign(VertexSlot(6) + 1, nullptr);
        for (vint v = 1; v <= 6; ++v) {
            auto d = std::make_shared<datav>();
            d->id = labels[v - 1];
            d->opis = std::make_shared<std::string>(shapes[v - 1]);
            d->x = 0.1 * static_cast<double>(v);
            d->y = 1 - 0.1 * static_cast<double>(v);
            d->koord = {static_cast<double>(v * v)};
            net.vd[VertexSlot(v)] = std::move(d);
        }
    }
    // A vector of these values becomes current.
    void WithVector(const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentVector->p[i + 1] = values[i];
    }
    // A partition of these values becomes current.
    void WithPartition(const std::vector<vint>& values) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition,
                            static_cast<vint>(values.size()), true);
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentPartition->p[i + 1] = values[i];
    }
    // A permutation of these values becomes current.
    void WithPermutation(const std::vector<vint>& values) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation,
                            static_cast<vint>(values.size()), false);
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentPermutation->p[i + 1] = values[i];
    }
    Outcome Result() const {
        Outcome o;
        // The questions, answered by the cases, are no messages.
        for (const std::string& m : d.MessageTexts())
            if (m != "Create a new Network as a result?" &&
                m != "Include each vertex to its neighbourhood?" &&
                m != "Execute iteration only once?" &&
                m != "Modify new vector completely at the end of each iteration?")
                o.messages.push_back(m);
        if (s.CurrentPartition != nullptr) {
            const clu1& p = *s.CurrentPartition;
            o.partition.emplace(p.p.begin() + 1, p.p.begin() + 1 + p.dimen);
            o.titles = p.vsebina;
        }
        if (s.CurrentPermutation != nullptr) {
            const clu1& p = *s.CurrentPermutation;
            o.permutation.emplace(p.p.begin() + 1, p.p.begin() + 1 + p.dimen);
            o.titles += " / " + p.vsebina;
        }
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl) {
            o.vectors.emplace_back(v->p.begin() + 1, v->p.begin() + 1 + v->dimen);
            o.titles += " / " + v->vsebina;
        }
        o.direction = s.DirectionMode;
        if (s.CurrentNetwork != nullptr) {
            o.network = s.CurrentNetwork->vsebina;
            ForEachLine(*s.CurrentNetwork, [&o](const lines& l) {
                o.lines.push_back(std::to_string(l.i) + " " + std::to_string(l.j) + " " +
                                  std::to_string(l.val));
            });
        }
        return o;
    }
    // The answers of the dialogs in turn.
    Outcome Menu(const std::string& item, std::vector<std::string> answers = {}) {
        d.AddAnswers(answers);
        f.Item(item).OnClick();
        return Result();
    }
    Outcome Macro(const std::string& line) {
        DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
        return Result();
    }

    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    MacroContext ctx{s};
};

inline std::vector<std::string> Messages(const char* text) {
    return *text ? std::vector<std::string>{text} : std::vector<std::string>{};
}

// Values as computed: a power goes through a logarithm.
inline void ExpectValues(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-12) << i;
}

} // namespace vanzo::network_vector_world
