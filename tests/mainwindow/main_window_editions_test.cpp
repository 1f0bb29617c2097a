/*
 * Covers the main window's caption and its edition-bound menus: a new form has the bare caption,
 * and after Created it shows the edition's title with the version and the menus of that edition.
 */
#include "mainwindow/main_window.h"

#include "core/base/edition.h"

#include <gtest/gtest.h>

#include <string>

namespace vanzo {
namespace {

TEST(TForm1Edition, CaptionAndMenusOfTheEdition) {
    TForm1 f;
    EXPECT_EQ(f.Caption, "Vanzo");
    f.Created();
    const std::string stem = Edition == 1   ? "Vanzo64"
                             : Edition == 2 ? "Vanzo64 Portable-Mox"
                                            : "Vanzo64 Portable-Tox";
    // Appended rather than built with operator+, which GCC 12 at -O2 -g flags as out of bounds.
    std::string caption = stem;
    caption.append(" ").append(VANZO_VERSION);
    EXPECT_EQ(f.Caption, caption);

    // Of these four edition-bound items this one is shown when LargeEdition holds and the other
    // three when it does not, so one build checks one side.
    EXPECT_EQ(f.FindMenuItem("VertexIDMenu")->Visible, LargeEdition);
    EXPECT_EQ(f.FindMenuItem("PermutationMenu")->Visible, !LargeEdition);
    EXPECT_EQ(f.FindMenuItem("PermutationsMenu")->Visible, !LargeEdition);
    EXPECT_EQ(f.FindMenuItem("Draw")->Visible, !LargeEdition);
    EXPECT_FALSE(f.FindMenuItem("ImagesMenu")->Visible);
    EXPECT_TRUE(f.FindMenuItem("Tools1")->Visible);
    EXPECT_EQ(f.MainMenu().front()->Caption, "&File");
}

} // namespace
} // namespace vanzo
