// The commands that read the vertex records, in each edition: with the
// default records of the standard edition the menu item and the macro line
// make the same object; without records (the large editions) the item ends
// without a word and the line says why.
#include "mainwindow/network_vector_world.h"

#include "core/base/edition.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {
namespace {

using namespace network_vector_world;

TEST(NetworkVectorCommandsEditions, RecordsOrTheirAbsence) {
    struct Case {
        const char* item;
        const char* line;
        const char* missing; // the line's message without records
    };
    constexpr const char* NoLabels = "Network with vertex labels needed.";
    constexpr const char* NoCoordinates = "Network with vertex coordinates needed.";
    const Case Cases[] = {
        {"VertexLabels1", "C 1 NAMEC 1 (6)", NoLabels},
        {"VertexShapes1", "C 1 SHAPEC 1 (6)", NoLabels},
        {"x1", "V 1 GETCOORD 1 1 (6)", NoCoordinates},
        {"z1", "V 1 GETCOORD 1 3 (6)", NoCoordinates},
        {"aLL7", "V 1 GETALLCOORD 1 4 (6)", NoCoordinates},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(State::Plain), macroWorld(State::Plain);
        const Outcome menu = menuWorld.Menu(c.item);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_TRUE(menu.messages.empty());
        EXPECT_EQ(macro.messages, Messages(FullVertexData ? "" : c.missing));
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.vectors, macro.vectors);
        EXPECT_EQ(menu.titles, macro.titles);
        EXPECT_EQ(menu.partition.has_value() || !menu.vectors.empty(), FullVertexData);
    }
}

} // namespace
} // namespace vanzo
