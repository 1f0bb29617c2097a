// Showing a form of the window model as a modal window, and the program's
// input dialog (TInputQueryForm1) shown that way.
#pragma once

#include "core/frame/input_dialog_form.h"
#include "platform/ui/form.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace vanzo {

class FormWindow;
class QtRenderer;

// Shows the form application-modal and returns once it is hidden. Enter
// runs onEnter and Escape onEscape (when set).
void ShowFormModal(QtRenderer& renderer, Form& form, const std::function<void()>& onEnter = {},
                   const std::function<void()>& onEscape = {});

// The layout metrics of the application's dialog font.
DialogFontMetrics ApplicationDialogMetrics();

// Builds the input dialog with the application font, centred on the screen,
// with masked fields for masked prompts; the window is rendered but not shown.
FormWindow& RenderInputQueryForm(QtRenderer& renderer, TInputQueryForm1& form);

// The input dialog as the program shows it: true on OK with values[i] := the
// i-th field's text; false on Cancel or when the window is closed otherwise.
// The dialog has a renderer of its own, which goes with the dialog.
bool RunInputQueryForm(const std::string& caption, const std::vector<std::string>& prompts,
                       std::vector<std::string>& values, const InputDialogColors& colors = {});

} // namespace vanzo
