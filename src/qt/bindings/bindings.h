// The binding of each control kind; MakeBinding picks one by the control's kind.
#pragma once

#include "qt/control_binding.h"

#include <memory>

// The declarations below use these types only by pointer or reference, so naming them is enough
// here; each binding's source file includes the full definitions.
class QWidget;

namespace vanzo {

class Button;
class CheckBox;
class CheckListBox;
class ComboBox;
// The common base is what MakeLabelBinding takes, since it serves more than one kind of control.
class Control;
// Stands for mask edits as well: the edit binding finds out by dynamic_cast whether its control is
// a MaskEdit.
class Edit;
class FormWindow;
class GroupBox;
class Image;
class ListBox;
class Memo;
class RadioGroup;
class ScrollBar;
class StringGrid;
class TreeView;

// The caller owns the returned binding. The button, check box, check list, combo and edit bindings
// keep a reference to their control, so the control must outlive them.
std::unique_ptr<ControlBinding> MakeButtonBinding(Button& control, QWidget* parent,
                                                  FormWindow& window);
std::unique_ptr<ControlBinding> MakeCheckBoxBinding(CheckBox& control, QWidget* parent,
                                                    FormWindow& window);
// Built on the list binding, to which it adds the check marks; a changed mark also moves ItemIndex
// to its row before OnClickCheck fires.
std::unique_ptr<ControlBinding> MakeCheckListBinding(CheckListBox& control, QWidget* parent,
                                                     FormWindow& window);
// Covers both the editable and the fixed style, and follows a change of Style while the binding
// lives.
std::unique_ptr<ControlBinding> MakeComboBinding(ComboBox& control, QWidget* parent,
                                                 FormWindow& window);
// Edits and mask edits.
std::unique_ptr<ControlBinding> MakeEditBinding(Edit& control, QWidget* parent, FormWindow& window);
std::unique_ptr<ControlBinding> MakeGridBinding(StringGrid& control, QWidget* parent,
                                                FormWindow& window);
std::unique_ptr<ControlBinding> MakeGroupBoxBinding(GroupBox& control, QWidget* parent,
                                                    FormWindow& window);
std::unique_ptr<ControlBinding> MakeImageBinding(Image& control, QWidget* parent,
                                                 FormWindow& window);
// Labels and panels.
std::unique_ptr<ControlBinding> MakeLabelBinding(Control& control, QWidget* parent,
                                                 FormWindow& window);
std::unique_ptr<ControlBinding> MakeListBinding(ListBox& control, QWidget* parent,
                                                FormWindow& window);
std::unique_ptr<ControlBinding> MakeMemoBinding(Memo& control, QWidget* parent, FormWindow& window);
std::unique_ptr<ControlBinding> MakeRadioGroupBinding(RadioGroup& control, QWidget* parent,
                                                      FormWindow& window);
std::unique_ptr<ControlBinding> MakeScrollBarBinding(ScrollBar& control, QWidget* parent,
                                                     FormWindow& window);
std::unique_ptr<ControlBinding> MakeTreeBinding(TreeView& control, QWidget* parent,
                                                FormWindow& window);

} // namespace vanzo
