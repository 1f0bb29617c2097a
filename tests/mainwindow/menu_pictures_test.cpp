/*
 * Checks the small pictures of the main menu from drawing to use. RolePicture draws one for each
 * role, the form's image objects hold them, and the menu items share the bitmap of the image for
 * their role. Switching the icons off clears the items' bitmaps, and switching them on again
 * restores the same objects. The last test covers finding an item by the captions on its path.
 */
#include "mainwindow/menu_pictures.h"

#include "mainwindow/button_pictures.h"
#include "mainwindow/main_window.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace vanzo {
namespace {

TEST(MenuPictures, EveryRoleHasItsOwnPictureOnAClearGround) {
    const PictureRole roles[] = {PictureRole::Info,    PictureRole::Load,   PictureRole::Save,
                                 PictureRole::Edit,    PictureRole::Draw,   PictureRole::Label,
                                 PictureRole::Dispose, PictureRole::Matrix, PictureRole::Hierarchy,
                                 PictureRole::About};
    // Each new picture is compared with those before it, so every pair of roles is compared once.
    std::vector<Picture> seen;
    for (PictureRole r : roles) {
        const Picture menu = RolePicture(r, RgbColor(0, 140, 60), false, MenuPictureSide);
        // The size checks are fatal because At(0, 0) and the count below rely on a full pixel
        // array.
        ASSERT_EQ(menu.Width, MenuPictureSide);
        ASSERT_EQ(menu.Height, MenuPictureSide);
        ASSERT_EQ(menu.Pixels.size(), std::size_t(MenuPictureSide * MenuPictureSide));
        EXPECT_EQ(menu.At(0, 0), ColorClear);
        const auto drawn = std::count_if(menu.Pixels.begin(), menu.Pixels.end(),
                                         [](Color c) { return c != ColorClear; });
        // More than 20 coloured pixels are required, so an empty or nearly empty picture fails
        // even if it differs from the others.
        EXPECT_GT(drawn, 20) << static_cast<int>(r);
        for (const Picture& other : seen)
            EXPECT_NE(menu, other) << static_cast<int>(r);
        seen.push_back(menu);

        // A button face: no clear pixel, the light bevel at the top-left.
        const Picture face = RolePicture(r, 0, true);
        // The call above leaves the side out, so the default PictureSide applies.
        EXPECT_EQ(face.Width, PictureSide);
        EXPECT_EQ(std::count(face.Pixels.begin(), face.Pixels.end(), ColorClear), 0);
        EXPECT_EQ(face.At(0, 0), ColorWhite);
    }
    // The tint colours the disk of Save.
    EXPECT_NE(RolePicture(PictureRole::Save, RgbColor(0, 140, 60), false),
              RolePicture(PictureRole::Save, RgbColor(40, 80, 200), false));
}

class MainMenuPictures : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form = std::make_unique<TForm1>(s, d);
        form->Created();
    }
    // The session and the dialogs are declared before the form, which is built on them: members
    // are destroyed in reverse order, so the form goes first.
    Session s;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> form;
};

TEST_F(MainMenuPictures, ItemsShowThePictureOfTheirRole) {
    TForm1& f = *form;
    struct Case {
        MenuItem* item;
        MenuItem* image;
    };
    const Case cases[] = {
        {&f.Item("Memory1"), &f.ImgInfo},
        {&f.Item("Vector3"), &f.ImgInfo},
        {&f.Item("Info2"), &f.ImgInfo},
        {&f.Item("Read1"), &f.ImgLoad},
        {&f.Item("Read2"), &f.ImgLoad},
        {&f.Item("ReadVid1"), &f.ImgLoad},
        {&f.Item("Load1"), &f.ImgLoad},
        {&f.Item("Save1"), &f.ImgSaveZelena},
        {&f.Item("Save6"), &f.ImgSaveZelena},
        {&f.Item("Save8"), &f.ImgSaveZelena},
        {&f.Item("ViewEdit1"), &f.ImgEdit},
        {&f.Item("ViewEdit5"), &f.ImgEdit},
        {&f.Item("ChangeName1"), &f.ImgLabel},
        {&f.Item("ChangeName6"), &f.ImgLabel},
        {&f.Item("Dispose1"), &f.ImgDispose},
        {&f.Item("DisposeVid1"), &f.ImgDispose},
        {&f.Item("ExportasMatrixto1"), &f.ImgMatrix},
        {&f.Item("ExportasDendrogramto1"), &f.ImgHierarchy},
        {&f.Item("About1"), &f.ImgAbout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->Name());
        // Without this check an item and an image that both lack a bitmap would compare equal and
        // pass.
        ASSERT_NE(c.image->Bitmap, nullptr);
        // Bitmaps are shared pointers, so this asks for the very same picture object, not for
        // equal pixels.
        EXPECT_EQ(c.item->Bitmap, c.image->Bitmap);
    }
    // Items of no role, and the menus themselves, have none.
    for (MenuItem* m : {&f.Item("Exit1"), &f.FileMenu, &f.Item("Network1"), &f.Item("Record1"), &f.Item("Show1")})
        EXPECT_EQ(m->Bitmap, nullptr) << m->Name();
}

TEST_F(MainMenuPictures, MenuWithoutIconsTakesThePicturesAwayAndBack) {
    TForm1& f = *form;
    // Holding a pointer of its own keeps the picture alive while the items drop theirs, so the
    // later comparison can tell the same object from a redrawn one.
    const std::shared_ptr<const Picture> info = f.Item("Memory1").Bitmap;
    f.MenuwithIcons1Click();
    // The check mark stands for the state without pictures: it is set by the click that clears the
    // bitmaps.
    EXPECT_TRUE(f.Item("MenuwithIcons1").Checked);
    for (MenuItem* m : {&f.Item("Memory1"), &f.Item("Vector3"), &f.Item("Read1"), &f.Item("Save3"), &f.Item("Dispose6"), &f.Item("About1")})
        EXPECT_EQ(m->Bitmap, nullptr) << m->Name();
    // The same handler works as a switch, so a second click undoes the first.
    f.MenuwithIcons1Click();
    EXPECT_EQ(f.Item("Memory1").Bitmap, info);
    EXPECT_EQ(f.Item("Save3").Bitmap, f.ImgSaveZelena.Bitmap);
    EXPECT_EQ(f.Item("About1").Bitmap, f.ImgAbout.Bitmap);
}

TEST_F(MainMenuPictures, ItemsAreFoundByTheCaptionsOfTheirPath) {
    TForm1& f = *form;
    EXPECT_EQ(FindMenuPath(f, {"File", "Network", "Read"}), &f.Item("Read1"));
    // The path uses captions, not item names: "Change Label" leads to the item named ChangeName6.
    EXPECT_EQ(FindMenuPath(f, {"File", "Vector", "Change Label"}), &f.Item("ChangeName6"));
    // The first-level "Vector" menu is another item than File > Vector.
    EXPECT_EQ(FindMenuPath(f, {"Vector", "Info"}), &f.Item("Vector3"));
    EXPECT_EQ(FindMenuPath(f, {"Info", "Child Windows", "Report Window", "Show"}), &f.Item("Show1"));
    EXPECT_EQ(FindMenuPath(f, {"File", "Network", "No Such Item"}), nullptr);
    // A path has to start at the first level; "File" is not filled in for a path that begins lower
    // down.
    EXPECT_EQ(FindMenuPath(f, {"Network", "Read"}), nullptr);
}

} // namespace
} // namespace vanzo
