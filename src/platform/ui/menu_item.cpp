/*
 * Keeps menu items linked into their parent's list in construction order and finds an item's index
 * by searching that list, so no index is stored that could go stale.
 */
#include "platform/ui/menu_item.h"

#include "platform/ui/form.h"

#include <algorithm>

namespace vanzo {

MenuItem::MenuItem(Form& owner, std::string name, MenuItem* parent, std::string caption)
    : Caption(std::move(caption)), owner_(&owner), parent_(parent), name_(std::move(name)) {
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    owner.Register(*this);
}

int MenuItem::MenuIndex() const {
    const std::vector<MenuItem*>& siblings =
        parent_ != nullptr ? parent_->children_ : owner_->MainMenu();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // -1 when the list does not hold this item.
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void MenuItem::MakeDefault() {
    if (parent_ != nullptr)
        for (MenuItem* sibling : parent_->children_)
            sibling->Default = false;
    // Set last, because the loop clears this item too.
    Default = true;
}

} // namespace vanzo
