// The Draw menu's items beside the DRAW line: from the same objects the same
// drawing, log line and messages. The items check their objects and the
// drawing limit; a line draws what it names, an object that does not map
// or does not fit drawn without.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "draw/draw_window.h"
#include "mainwindow/draw_window_wiring.h"
#include "transform/network_window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct DrawOutcome {
    std::vector<std::string> messages;
    std::string logged; // the last log line, "" for none
    bool partitionShown = false, vectorShown = false;
    bool operator==(const DrawOutcome&) const = default;
};

void PrintTo(const DrawOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages" << (o.messages.empty() ? "" : ": " + o.messages[0])
         << ", logged [" << o.logged << "], partition " << o.partitionShown << ", vector "
         << o.vectorShown;
}

// A main window with its Draw window, network 1 of n placed vertices (none
// for 0), partition 1 and vector 1 of the given sizes (none for 0).
struct DrawWorld : drift::World {
    DrawWorld(vint n, vint partition, vint vector, const std::string& log) : World(n) {
        InstallFrameHooks(s);
        s.LogFileName = log;
        ConnectDrawWindow(f, draw, editor, nullptr);
        ctx.services.DrawWindow = &draw;
        if (n > 0)
            for (vint v = 1; v <= n; ++v)
                s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->x = 0.1 * static_cast<double>(v);
        if (partition > 0)
            Partition(partition, 1);
        if (vector > 0) {
            NewVector(s, s.VectorList, s.CurrentVector, vector);
            for (vint v = 1; v <= vector; ++v)
                s.CurrentVector->p[static_cast<std::size_t>(v)] = v == 2 ? -1 : 1;
        }
    }
    DrawOutcome Outcome() const {
        return {Result().messages, drift::LastLoggedLine(ReadBytes(s.LogFileName)),
                draw.PartitionShown, draw.VectorShown};
    }
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TForm8 draw{s};
    TForm2 editor{s};
};

class DrawViewDrift : public TempFolderTest {};

TEST_F(DrawViewDrift, MenuItemsAndDrawLines) {
    if (!FullVertexData)
        GTEST_SKIP() << "the Draw menu is disabled in the large editions";
    const std::string negative = "Negative values treated as positive.";
    const std::string partitionSize = "Network and Partition of equal size needed.";
    struct Case {
        const char* item;
        const char* line;
        vint network, partition, vector;
        DrawOutcome menu, byLine;
    };
    const DrawOutcome network{{}, "E 1 DRAW 0 0 0 0 0", false, false};
    const DrawOutcome nothing{{}, "", false, false};
    const Case cases[] = {
        {"Draw1", "E 1 DRAW 0 0 0 0 0", 4, 0, 0, network, network},
        {"DrawPartition1",
         "E 1 DRAW 1 0 0 0 0",
         4,
         4,
         0,
         {{}, "E 1 DRAW 1 0 0 0 0", true, false},
         {{}, "E 1 DRAW 1 0 0 0 0", true, false}},
        // The item warns of negative values; the line draws without a word.
        {"DrawVector1",
         "E 1 DRAW 0 1 0 0 0",
         4,
         0,
         4,
         {{negative}, "E 1 DRAW 0 1 0 0 0", false, true},
         {{}, "E 1 DRAW 0 1 0 0 0", false, true}},
        {"DrawVectorPartition1",
         "E 1 DRAW 1 1 0 0 0",
         4,
         4,
         4,
         {{negative}, "E 1 DRAW 1 1 0 0 0", true, true},
         {{}, "E 1 DRAW 1 1 0 0 0", true, true}},
        // A number that names no object draws without it, as the item
        // that does not draw it.
        {"Draw1", "E 1 DRAW 7 9 0 0 0", 4, 0, 0, network, network},
        // A partition of another size: the item refuses, the line draws
        // without it.
        {"DrawPartition1",
         "E 1 DRAW 1 0 0 0 0",
         4,
         3,
         0,
         {{partitionSize}, "", false, false},
         network},
        // No network: the item says so; the line names none to draw.
        {"Draw1", "E 1 DRAW 0 0 0 0 0", 0, 0, 0, {{"Network needed."}, "", false, false}, nothing},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.line);
        ++n;
        DrawWorld menu(c.network, c.partition, c.vector, "menu" + std::to_string(n) + ".log");
        DrawWorld macro(c.network, c.partition, c.vector, "line" + std::to_string(n) + ".log");
        menu.f.Item(c.item).OnClick();
        EXPECT_EQ(menu.Outcome(), c.menu);
        macro.Macro(c.line);
        EXPECT_EQ(macro.Outcome(), c.byLine);
    }
}

} // namespace
} // namespace vanzo
