#include "qt/qt_renderer.h"

#include "qt/form_window.h"

#include <algorithm>

namespace vanzo {

QtRenderer::QtRenderer() = default;

QtRenderer::~QtRenderer() {
    // No more syncing while the windows go (their widgets may still report
    // focus changes).
    syncing_ = true;
    for (auto& w : windows_) {
        w->Model().SetChangeHook(nullptr);
    }
    windows_.clear();
}

FormWindow& QtRenderer::Render(Form& form) {
    if (FormWindow* existing = WindowOf(form)) {
        return *existing;
    }
    windows_.push_back(std::make_unique<FormWindow>(form, *this));
    form.SetChangeHook([this] { SyncAll(); });
    windows_.back()->SyncFromModel();
    return *windows_.back();
}

FormWindow* QtRenderer::WindowOf(const Form& form) const {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const auto& w) { return &w->Model() == &form; });
    return it == windows_.end() ? nullptr : it->get();
}

void QtRenderer::SyncAll() {
    // A handler that calls Changed() while widgets are being updated needs no
    // second round: the running one sees its changes.
    if (syncing_) {
        return;
    }
    syncing_ = true;
    for (auto& w : windows_) {
        w->SyncFromModel();
    }
    syncing_ = false;
}

} // namespace vanzo
