// The Options window's page "Partitioning Signed Networks": its layout for
// the current network and partition, its values (the options model's), the
// edits' dialogs, the prespecification grid with its fill, load, save and
// dropped files.
#pragma once

#include "mainwindow/options_values.h"

#include <string>
#include <vector>

namespace vanzo {

// Lays the page out for the current network and first partition: the
// rows shown for one-mode or two-mode networks and for relaxed and
// prespecified balance, the grid's size (clusters + 1, or 100 x 100 when the
// partition does not fit) and its headings.
void SetupSignedPartitionPanel(TForm9& o, Session& s);

// The page's values into its controls (ShowOptionValues calls it).
void ShowSignedValues(const OptionValues& v);
// The page's handlers (BindOptionValues calls it).
void BindSignedValues(const OptionValues& v);

// A cell's text as the grid keeps it: its first character upper-cased when
// that is "P", "N" or "0", else empty.
std::string PrespecificationCellText(const std::string& typed);

// The fill button's answer: false (and a message) for a character other
// than a blank, "0", "N" or "P".
bool FillPrespecificationGrid(Session& s, const std::string& answer);

// Files dropped on the Options window.
void DropSignedModels(TForm9& o, Session& s, const std::vector<std::string>& files);

} // namespace vanzo
