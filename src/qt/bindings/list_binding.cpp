/*
 * Makes the binding of a plain list box; ListBinding itself does all the work.
 */
#include "qt/bindings/list_binding.h"

#include "qt/bindings/bindings.h"

namespace vanzo {

std::unique_ptr<ControlBinding> MakeListBinding(ListBox& control, QWidget* parent,
                                                FormWindow& window) {
    return std::make_unique<ListBinding>(control, parent, window);
}

} // namespace vanzo
