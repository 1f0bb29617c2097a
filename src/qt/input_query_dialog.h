// The program's own input dialog: one labelled text field per prompt, OK and
// Cancel, laid out from the dialog font's average character width and height.
#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <QDialog>
#include <QLineEdit>

#include <optional>
#include <string>
#include <vector>

namespace vanzo {

// The colours of the input dialog, taken from the main window's selectors:
// the dialog's background, the colour of labels and field texts, the fields'
// background and their font style. Unset colours keep the platform's own.
struct InputDialogLook {
    std::optional<Color> background;
    std::optional<Color> textColor;
    std::optional<Color> fieldBackground;
    FontStyle fieldStyle;
};

class InputQueryDialog : public QDialog {
    Q_OBJECT
public:
    // prompts and values have the same length, at least one.
    InputQueryDialog(const std::string& caption, const std::vector<std::string>& prompts,
                     const std::vector<std::string>& values, const InputDialogLook& look,
                     QWidget* parent = nullptr);

    std::vector<std::string> Texts() const;
    const std::vector<QLineEdit*>& Fields() const { return fields_; }

private:
    std::vector<QLineEdit*> fields_;
};

} // namespace vanzo
