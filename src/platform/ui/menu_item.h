// A menu item of a form's main menu: plain state, its sub-items and a click
// slot. A caption of "-" makes a separator. Items register with their form
// when constructed, so the form finds them by name.
#pragma once

#include "platform/ui/check_mark.h"
#include "platform/ui/picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {

class Form;

class MenuItem {
public:
    // parent nullptr: a top-level item of the form's main menu.
    MenuItem(Form& owner, std::string name, MenuItem* parent, std::string caption);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Form& Owner() const { return *owner_; }
    MenuItem* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }
    const std::vector<MenuItem*>& Children() const { return children_; }
    // The position among the parent's items (or among the top-level items).
    int MenuIndex() const;
    // Makes this item the default one of its submenu (the others lose it).
    void MakeDefault();
    bool IsSeparator() const { return Caption == "-"; }

    std::string Caption;  // "&" marks the access key
    std::string ShortCut; // a key sequence such as "Ctrl+R"; empty for none
    // The check mark; an item that shows an option reads and sets it there.
    CheckMark Checked;
    // The default item of its submenu, drawn in bold.
    bool Default = false;
    bool Visible = true;
    bool Enabled = true;
    int Tag = 0;
    std::string Hint;
    // The picture shown beside the caption; null for none. Items that show
    // the same picture share it.
    std::shared_ptr<const Picture> Bitmap;
    std::function<void()> OnClick;

private:
    Form* owner_;
    MenuItem* parent_;
    std::string name_;
    std::vector<MenuItem*> children_;
};

} // namespace vanzo
