// Shows forms of the window model as Qt windows and keeps the two in step:
// user actions are written into the model and forwarded to its event slots,
// and after every event (and when model code lets messages through) the
// widgets are brought up to the model's state. Form::Changed only marks the
// form's window: the marked windows are synced once the event loop turns,
// however many changes came before.
#pragma once

#include "platform/ui/form.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

namespace vanzo {

class FormWindow;

class QtRenderer {
public:
    QtRenderer();
    ~QtRenderer();
    QtRenderer(const QtRenderer&) = delete;
    QtRenderer& operator=(const QtRenderer&) = delete;

    // Builds the window of a form; it is shown while the form is Visible.
    // The form must outlive the renderer.
    FormWindow& Render(Form& form);
    FormWindow* WindowOf(const Form& form) const;
    // The form whose hiding ends the event loop.
    void SetMainForm(const Form& form) { mainForm_ = &form; }
    bool IsMainForm(const Form& form) const { return mainForm_ == &form; }
    // Keeps every window on the desktop (Form::KeepOnScreen): the program
    // asks for it; tests render forms larger than the offscreen screen.
    void SetKeepOnScreen(bool on) { keepOnScreen_ = on; }
    bool KeepsOnScreen() const { return keepOnScreen_; }

    // Where a window shown for the first time without a place of its own
    // opens and its outer size there (window_places.h); none while the main
    // window is not shown.
    std::optional<QRect> NewWindowPlace(const FormWindow& window, QSize size, bool canShrink) const;

    // Model to widgets, for every rendered form.
    void SyncAll();
    // Model to widgets, for the forms changed since their last sync.
    void SyncChanged();

private:
    // Asks the event loop for one SyncChanged.
    void PostSync();
    void PostIfChanged();

    // A destroyed form's window leaves the others: its widgets no longer
    // reach the form, and it is never synced again.
    void FormGone(const FormWindow* window);

    std::vector<std::unique_ptr<FormWindow>> windows_;
    // The windows of destroyed forms, which go with the renderer.
    std::vector<std::unique_ptr<FormWindow>> gone_;
    const Form* mainForm_ = nullptr;
    bool syncing_ = false;
    bool syncPosted_ = false;
    // Receives the posted syncs; they go with the renderer.
    std::unique_ptr<QObject> context_;
    bool keepOnScreen_ = false;
};

} // namespace vanzo
