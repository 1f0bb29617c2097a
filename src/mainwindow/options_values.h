// The Options window as a view of the run's options (Session::Options):
// the controls show the options, a click on a control changes them (with
// what the click does besides), and a change made elsewhere (a settings
// file read) is shown again.
#pragma once

#include <string_view>

namespace vanzo {

class TForm9;
struct Session;

// The window and the run whose options it shows; both outlive the bindings.
struct OptionValues {
    TForm9& o;
    Session& s;
};

// Writes the options into the controls: the value edits in their own forms
// (ThresholdText, LimitText, ResultText), the check boxes, the item indexes,
// the dendrogram texts, and the boxes shown only beside others ("With BOM"
// while "Save Files as Unicode UTF8" is checked, and the fragment page's).
void ShowOptionValues(const OptionValues& v);

// What a click on "Read - Save vertices labels" or "Save coordinates of
// vertices" does besides changing the option: coordinates cannot be saved
// without labels (a warning, and the coordinates option off). The settings
// reader runs the same when it reads their keys.
void CheckBox1Click(Session& s);
void CheckBox12Click(Session& s);

// The value dialogs of the edits.
void MaskEdit2Click(const OptionValues& v);
void MaskEdit1Click(const OptionValues& v);
void MaskEdit3Click(const OptionValues& v);
void Edit1Click(const OptionValues& v);
void Edit2Click(const OptionValues& v);
// The dendrogram page's edits: Edit3, Edit4, Edit6, Edit7, Edit8, Edit15
// (whole numbers) and Edit5, Edit9 (distances).
void DendrogramEditClick(const OptionValues& v, std::string_view edit);

// Binds every option control's click to the options and the options' view
// to the window, then shows the options. The window's destructor unbinds it.
void BindOptionValues(const OptionValues& v);

} // namespace vanzo
