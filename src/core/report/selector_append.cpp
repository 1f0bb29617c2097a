/*
 * Puts the title at the end, selects it by its index and then tells the owning form.
 */
#include "core/report/selector_append.h"

#include "platform/ui/form.h"

namespace vanzo {

void AppendToSelector(ComboBox& selector, const std::string& title) {
    selector.Items.push_back(title);
    selector.ItemIndex = static_cast<int>(selector.Items.size()) - 1;
    selector.Text = title;
    selector.Owner().Changed();
}

} // namespace vanzo
