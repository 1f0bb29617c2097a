/*
 * Keeps one window per form and brings its widgets up to the model after the form reports a
 * change. A change marks the window dirty and posts a single sync to the event loop, so a run of
 * changes costs one update; SyncAll updates all windows at once without waiting. The flag syncing_
 * keeps updates from nesting, and a window marked meanwhile gets another posted round.
 */
#include "qt/qt_renderer.h"

#include "qt/form_window.h"
#include "qt/window_places.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace vanzo {

QtRenderer::QtRenderer() : context_(std::make_unique<QObject>()) {}

QtRenderer::~QtRenderer() {
    // No more syncing while the windows go (their widgets may still report
    // focus changes).
    syncing_ = true;
    for (auto& w : windows_) {
        // The hooks hold plain pointers to the window and this renderer, and the form may outlive
        // both.
        w->Model().SetChangeHook(nullptr);
        w->Model().SetGoneHook(nullptr);
    }
    windows_.clear();
    gone_.clear();
}

void QtRenderer::FormGone(const FormWindow* window) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const auto& w) { return w.get() == window; });
    if (it == windows_.end()) {
        return;
    }
    (*it)->ForgetForm();
    // Out of windows_, the window is no longer found or synced without its form, while the object
    // itself lives on in gone_.
    gone_.push_back(std::move(*it));
    windows_.erase(it);
}

FormWindow& QtRenderer::Render(Form& form) {
    if (FormWindow* existing = WindowOf(form)) {
        return *existing;
    }
    windows_.push_back(std::make_unique<FormWindow>(form, *this));
    // Stays valid when windows_ grows: the vector moves its unique_ptrs, not the windows they own.
    FormWindow* window = windows_.back().get();
    form.SetChangeHook([this, window] {
        window->MarkDirty();
        PostSync();
    });
    form.SetGoneHook([this, window] { FormGone(window); });
    windows_.back()->SyncFromModel();
    return *windows_.back();
}

FormWindow* QtRenderer::WindowOf(const Form& form) const {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const auto& w) { return &w->Model() == &form; });
    return it == windows_.end() ? nullptr : it->get();
}

std::optional<QRect> QtRenderer::NewWindowPlace(const FormWindow& window, QSize size,
                                                bool canShrink) const {
    const FormWindow* main = mainForm_ != nullptr ? WindowOf(*mainForm_) : nullptr;
    if (main == nullptr || !main->isVisible() || main == &window) {
        return std::nullopt;
    }
    const QScreen* screen =
        main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    std::vector<QPoint> taken;
    for (const auto& w : windows_) {
        if (w.get() != main && w.get() != &window && w->isVisible()) {
            taken.push_back(w->pos());
        }
    }
    return PlaceBeside(main->frameGeometry(), size, screen->availableGeometry(), taken, canShrink);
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
    PostIfChanged();
}

void QtRenderer::SyncChanged() {
    if (syncing_) {
        return;
    }
    syncing_ = true;
    for (auto& w : windows_) {
        if (w->Dirty()) {
            w->SyncFromModel();
        }
    }
    syncing_ = false;
    PostIfChanged();
}

void QtRenderer::PostIfChanged() {
    // A window marked while the others were being synced.
    if (std::any_of(windows_.begin(), windows_.end(), [](const auto& w) { return w->Dirty(); })) {
        PostSync();
    }
}

void QtRenderer::PostSync() {
    // Changes made while the widgets are being updated: see PostIfChanged.
    if (syncPosted_ || syncing_) {
        return;
    }
    syncPosted_ = true;
    // With context_ as the receiver, Qt drops a call still waiting once that object is destroyed.
    QMetaObject::invokeMethod(
        context_.get(),
        [this] {
            // Cleared before the sync, or PostIfChanged at its end could not post the next round.
            syncPosted_ = false;
            SyncChanged();
        },
        Qt::QueuedConnection);
}

} // namespace vanzo
