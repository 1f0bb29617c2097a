/*
 * Enters a new control in its form's list and finds whether it shows by walking up its containers.
 */
#include "platform/ui/control.h"

#include "platform/ui/form.h"

namespace vanzo {

Control::Control(Form& owner, std::string name, Control* parent)
    : owner_(&owner), parent_(parent), name_(std::move(name)) {
    // The deriving class isn't constructed yet, so registering may keep the address but not call
    // Kind().
    owner.Register(*this);
}

bool Control::Showing() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->Visible) {
            return false;
        }
    }
    return true;
}

} // namespace vanzo
