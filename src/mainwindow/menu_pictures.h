// The pictures of the main window's menus: the hidden "Images" menu holds
// one picture per role, and the items of each role show it (Options > Menu
// without Icons takes them away).
#pragma once

#include <initializer_list>
#include <string_view>

namespace vanzo {

class Form;
class MenuItem;
class TForm1;

// The item reached through the captions of its path from the main menu,
// access-key marks ignored ({"File", "Network", "Read"}); nullptr when the
// menu has no such item.
MenuItem* FindMenuPath(const Form& form, std::initializer_list<std::string_view> path);

// Gives the twelve items of the Images menu their pictures.
void PaintImagesMenu(TForm1& form);

// show: the items named for each role take the picture of its Images item;
// otherwise they lose their pictures. Items the menus do not have (yet) are
// passed over.
void ApplyMenuPictures(TForm1& form, bool show);

} // namespace vanzo
