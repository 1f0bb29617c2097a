/*
 * Resets the options as a whole and formats their numbers as fixed-width text.
 */
#include "core/frame/options_model.h"

#include "core/text/number_text.h"

#include <utility>

namespace vanzo {

int OptionsModel::LabelLength() const {
    const int n = StringToInt(Edit15);
    return n > 0 ? n : 10;
}

void OptionsModel::Reset() {
    // The assignment below overwrites OnChange too, so the view is carried across it and then
    // told.
    std::function<void()> view = std::move(OnChange);
    *this = OptionsModel{};
    OnChange = std::move(view);
    Changed();
}

std::string ThresholdText(double x) {
    return RealToString(x, 10, 4);
}

std::string LimitText(vint n) {
    return IntToStringWidth(n, 10);
}

std::string ResultText(double x) {
    return RealToString(x, 18, 2);
}

} // namespace vanzo
