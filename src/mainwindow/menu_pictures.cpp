/*
 * Puts pictures on menu items by walking a table that pairs each picture's source item with the
 * caption paths of the items that show it. The source items are painted on the first request to
 * show pictures, and their bitmaps are then shared with the items found by path. Hiding clears
 * only the items in the table; the source items keep their bitmaps, so showing again needs no
 * repainting. Paths are matched against captions without access keys, so a changed caption must be
 * changed in the table too.
 */
#include "mainwindow/menu_pictures.h"

#include "core/base/edition.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_window.h"

#include <memory>
#include <string>
#include <vector>

namespace vanzo {

namespace {

using Path = std::initializer_list<std::string_view>;

// Drops a single "&" and keeps the character after it, so "&Read" gives "Read" and "Save && Exit"
// gives "Save & Exit".
std::string WithoutAccessKeys(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&')
            continue;
        if (caption[i] == '&')
            ++i; // "&&" stands for one "&"
        out += caption[i];
    }
    return out;
}

// One picture of the Images menu and the items that show it: the first
// item as named in the menus, then the items that copy its picture.
struct PictureUse {
    // A pointer to member rather than to an item, so one table serves whichever form is passed in.
    MenuItem TForm1::*image;
    std::vector<std::vector<std::string_view>> items;
};

// Built on the first call and kept for the rest of the run. The string views stay valid because
// they refer to string literals.
const std::vector<PictureUse>& Uses() {
    // The six object submenus of the File menu, in the order the copies name them.
    static const std::vector<PictureUse> uses = [] {
        std::vector<PictureUse> u;
        const std::vector<std::string_view> kinds = {"VertexID",    "Partition", "Vector",
                                                     "Permutation", "Cluster",   "Hierarchy"};
        // Gives seven paths, Network first and then the six kinds: "Dispose" yields File > Network
        // > Dispose, File > VertexID > Dispose and so on.
        auto perKind = [&](std::string_view item) {
            std::vector<std::vector<std::string_view>> out{{"File", "Network", item}};
            for (std::string_view k : kinds)
                out.push_back({"File", k, item});
            return out;
        };
        u.push_back({&TForm1::ImgInfo,
                     {{"Info", "Memory"},
                      {"Network", "Info"},
                      {"Partition", "Info"},
                      {"Partitions", "Info"},
                      {"Vector", "Info"},
                      {"Vectors", "Info"},
                      {"Hierarchy", "Info"},
                      {"Network", "2-Mode Network", "Info"},
                      {"Network", "Multiple Relations Network", "Info"},
                      {"Network", "Acyclic Network", "Info"},
                      {"Operations", "Network + Partition", "Info"},
                      {"Network", "Signed Network", "Info"},
                      {"Network", "Temporal Network", "Info"},
                      {"Cluster", "Info"},
                      {"Permutation", "Info"},
                      {"VertexID", "Info"},
                      {"Operations", "Network + Vector", "Info"}}});
        u.push_back({&TForm1::ImgLoad,
                     {{"File", "Network", "Read"},
                      {"File", "Network", "Read Time Events"},
                      {"File", "VertexID", "Read"},
                      {"File", "Partition", "Read"},
                      {"File", "Vector", "Read"},
                      {"File", "Permutation", "Read"},
                      {"File", "Cluster", "Read"},
                      {"File", "Hierarchy", "Read"},
                      {"File", "Vanzo Project File", "Read"},
                      {"File", "Ini File", "Load"}}});
        // The edition picks which of two differently tinted Save pictures these items show; the
        // choice is fixed when the table is built.
        u.push_back({LargeEdition ? &TForm1::ImgSaveModra : &TForm1::ImgSaveZelena,
                     {{"File", "Network", "Save"},
                      {"File", "Network", "Save as Time Events"},
                      {"File", "VertexID", "Save"},
                      {"File", "VertexID", "Save to NET File as Vertex Labels"},
                      {"File", "Partition", "Save"},
                      {"File", "Vector", "Save"},
                      {"File", "Permutation", "Save"},
                      {"File", "Cluster", "Save"},
                      {"File", "Hierarchy", "Save"},
                      {"File", "Vanzo Project File", "Save"},
                      {"File", "Ini File", "Save"}}});
        u.push_back({&TForm1::ImgEdit, perKind("View/Edit")});
        u.push_back({&TForm1::ImgLabel, perKind("Change Label")});
        u.push_back({&TForm1::ImgDispose, perKind("Dispose")});
        u.push_back({&TForm1::ImgDraw,
                     {{"Draw", "Network"},
                      {"Draw", "Network + First Partition"},
                      {"Draw", "Network + First Vector"},
                      {"Draw", "Network + First Vector + Second Vector"},
                      {"Draw", "Network + First Partition + First Vector"},
                      {"Draw", "Network + First Partition + First Vector + Second Vector"},
                      {"Draw", "Network + Create Null Partition"}}});
        u.push_back({&TForm1::ImgMatrix, {{"File", "Network", "Export as Matrix to"}}});
        u.push_back({&TForm1::ImgHierarchy, {{"File", "Hierarchy", "Export as Dendrogram to"}}});
        u.push_back({&TForm1::ImgAbout, {{"Info", "About"}}});
        return u;
    }();
    return uses;
}

// Searches depth first, with [first, last) holding the captions still to be matched. It reads
// *first unchecked, so the range must not be empty when there are items.
MenuItem* FindIn(const std::vector<MenuItem*>& items, const std::string_view* first,
                 const std::string_view* last) {
    for (MenuItem* m : items) {
        if (m->IsSeparator() || WithoutAccessKeys(m->Caption) != *first)
            continue;
        if (first + 1 == last)
            return m;
        // A matching caption whose submenu lacks the rest of the path does not end the search;
        // later siblings with the same caption are still tried.
        if (MenuItem* found = FindIn(m->Children(), first + 1, last))
            return found;
    }
    return nullptr;
}

// The check for an empty path keeps FindIn from reading past the end of the vector.
MenuItem* FindPath(const Form& form, const std::vector<std::string_view>& path) {
    if (path.empty())
        return nullptr;
    return FindIn(form.MainMenu(), path.data(), path.data() + path.size());
}

} // namespace

MenuItem* FindMenuPath(const Form& form, Path path) {
    return FindPath(form, std::vector<std::string_view>(path));
}

// The three Save items share one role and differ only in tint. Each call makes new pictures, so
// items that took the earlier ones keep those until ApplyMenuPictures runs again.
void PaintImagesMenu(TForm1& f) {
    struct Image {
        MenuItem* item;
        PictureRole role;
        Color tint;
    };
    const Image images[] = {
        {&f.ImgInfo, PictureRole::Info, 0},
        {&f.ImgLoad, PictureRole::Load, 0},
        {&f.ImgSaveZelena, PictureRole::Save, RgbColor(0, 140, 60)},
        {&f.ImgSaveModra, PictureRole::Save, RgbColor(40, 80, 200)},
        {&f.ImgSaveSiva, PictureRole::Save, RgbColor(128, 128, 128)},
        {&f.ImgEdit, PictureRole::Edit, 0},
        {&f.ImgLabel, PictureRole::Label, 0},
        {&f.ImgDispose, PictureRole::Dispose, 0},
        {&f.ImgMatrix, PictureRole::Matrix, 0},
        {&f.ImgHierarchy, PictureRole::Hierarchy, 0},
        {&f.ImgDraw, PictureRole::Draw, RgbColor(0, 128, 128)},
        {&f.ImgAbout, PictureRole::About, 0},
    };
    for (const Image& i : images)
        i.item->Bitmap =
            std::make_shared<const Picture>(RolePicture(i.role, i.tint, false, MenuPictureSide));
}

// Can be called repeatedly, and should be after menu items are added or renamed, because the paths
// are looked up afresh each time.
void ApplyMenuPictures(TForm1& f, bool show) {
    // ImgInfo stands for all twelve, since PaintImagesMenu sets them together. Painting has to
    // come before the loop, which would otherwise hand out null pictures.
    if (show && f.ImgInfo.Bitmap == nullptr)
        PaintImagesMenu(f);
    for (const PictureUse& use : Uses()) {
        // Copying the shared pointer lets all items of a role use one Picture object; a null
        // pointer removes the picture from the item.
        const std::shared_ptr<const Picture> picture = show ? (f.*use.image).Bitmap : nullptr;
        for (const std::vector<std::string_view>& path : use.items)
            if (MenuItem* m = FindPath(f, path))
                m->Bitmap = picture;
    }
}

} // namespace vanzo
