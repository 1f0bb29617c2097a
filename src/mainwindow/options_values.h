// The Options window's controls that program-wide values mirror: the value
// edits (threshold, limits, division results), the label and genealogy
// check boxes and Auto Report. What a click on one of them does, what the
// settings file's reading of their keys does, and the texts they show.
#pragma once

#include <string_view>

namespace vanzo {

class TForm9;
struct ProgramSettings;
struct Session;

// The window and the values it mirrors; both outlive the bindings.
struct OptionValues {
    TForm9& o;
    ProgramSettings& p;
    Session& s;
};

// Writes the current values into the edits: the threshold as a real of
// width 10 with 4 decimals, the two limits right-aligned in width 10, the
// division results as reals of width 18 with 2 decimals; the mirrored check
// boxes show their values.
void ShowOptionValues(const OptionValues& v);

// The mirrored values of check boxes the settings reader has just set to
// their defaults.
void ResetMirroredOptions(const OptionValues& v);
// One Options key just read from a settings file: a value edit's number
// becomes the mirrored value and the edit shows it in its own form; a check
// box acts as if it had been clicked.
void OptionKeyRead(const OptionValues& v, std::string_view key);

// The click handlers of the mirrored controls (bound by BindOptionValues).
void CheckBox1Click(const OptionValues& v);
void CheckBox12Click(const OptionValues& v);
void MaskEdit2Click(const OptionValues& v);
void MaskEdit1Click(const OptionValues& v);
void MaskEdit3Click(const OptionValues& v);
void Edit1Click(const OptionValues& v);
void Edit2Click(const OptionValues& v);
// The dendrogram page's edits: Edit3, Edit4, Edit6, Edit7, Edit8, Edit15
// (whole numbers) and Edit5, Edit9 (distances).
void DendrogramEditClick(const OptionValues& v, std::string_view edit);

// Binds the controls' clicks to the handlers above.
void BindOptionValues(const OptionValues& v);

} // namespace vanzo
