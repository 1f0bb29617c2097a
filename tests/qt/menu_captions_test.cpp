#include "qt/menu_captions.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(MenuCaptions, OwnMnemonicsStayOthersGetAFreeLetter) {
    struct Case {
        QStringList captions, shown;
    };
    const Case cases[] = {
        // The Report's bar: no caption gives a letter.
        {{"File", "Work", "Stop and Exit Vanzo"}, {"&File", "&Work", "&Stop and Exit Vanzo"}},
        // Letters given are kept and not given twice; a taken first letter
        // passes to the next free one; blanks and signs are skipped.
        {{"&Network", "Networks", "Net&works", "2-Mode"},
         {"&Network", "N&etworks", "Net&works", "&2-Mode"}},
        // A drawn ampersand is no mnemonic of its own.
        {{"A && B", "Info"}, {"&A && B", "&Info"}},
        // A letter given twice stays with the first caption.
        {{"&Network", "Optio&ns", "&Operations"}, {"&Network", "O&ptions", "&Operations"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithMnemonics(c.captions), c.shown) << c.captions.join('|').toStdString();
}

TEST(MenuCaptions, WithoutMnemonicKeepsDrawnAmpersands) {
    EXPECT_EQ(WithoutMnemonic("Vertex&ID"), "VertexID");
    EXPECT_EQ(WithoutMnemonic("A && &B"), "A && B");
    EXPECT_EQ(WithoutMnemonic("Tail&"), "Tail&");
}

} // namespace
} // namespace vanzo
