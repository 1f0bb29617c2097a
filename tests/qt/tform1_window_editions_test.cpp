/*
 * Renders the form and checks that its window title follows the model's caption and its menu
 * strip's buttons follow LargeEdition.
 */
#include "core/edition.h"
#include "mainwindow/tform1.h"
#include "qt/form_window.h"
#include "qt/menu_strip.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(TForm1Window, ShowsTheEditionsCaptionAndMenus) {
    TestApp();
    TForm1 form1;
    QtRenderer renderer;
    FormWindow& w = renderer.Render(form1);
    form1.Created();
    form1.Show();
    EXPECT_EQ(w.windowTitle().toStdString(), form1.Caption);
    MenuStrip* strip = w.Strip();
    // isHidden reads the button's own state, so a parent not yet on screen does not make it count
    // as hidden.
    auto shown = [&](const MenuItem& m) { return !strip->ButtonOf(w.ActionOf(m))->isHidden(); };
    EXPECT_TRUE(shown(form1.FileMenu));
    // With LargeEdition true, Draw and PermutationMenu must be hidden and VertexIDMenu shown; with
    // false, the reverse.
    EXPECT_EQ(shown(form1.Draw), !LargeEdition);
    EXPECT_EQ(shown(form1.PermutationMenu), !LargeEdition);
    EXPECT_EQ(shown(form1.VertexIDMenu), LargeEdition);
    EXPECT_FALSE(shown(form1.ImagesMenu));
}

} // namespace
} // namespace vanzo
