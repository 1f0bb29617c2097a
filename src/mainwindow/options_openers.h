// The Options window in the program: the main window's items that open its
// pages, the window's creation and activation, and its side of the settings
// file (the values its controls mirror).
#pragma once

#include "core/frame/remembered_values.h"

namespace vanzo {

class TForm1;
class TForm9;
struct SettingsWindows;

// Binds the Options items of the main window (Read - Write, Blockmodel -
// Shrink, the Missing Values items), the window's creation and activation
// handlers and its controls' clicks, and the reading of its keys. All three
// must live as long as the window runs.
void ConnectOptionsWindow(TForm1& main, TForm9& options, SettingsWindows& ini);

// The creation handler: the program-wide values into the controls, then the
// window's keys of "vanzo.ini" in the working folder (a missing file leaves
// the defaults).
void OptionsFormCreate(TForm1& main, TForm9& options, SettingsWindows& ini);
// The activation handler: the window takes the main window's colours.
void OptionsFormActivate(TForm1& main, TForm9& options);

// The pages of commands that start from the window.
// Networks > Fragment (First in Second).
void ShowFragmentPage(TForm9& options);
// The dendrogram page in its mode, kept in the main window's remembered
// values for its RUN: hierarchical clustering, EPS dendrogram or SVG + PDF
// dendrogram. The clustering method and "Dendrogram in SVG + PDF" show only
// for clustering; RUN comes below what shows.
void ShowDendrogramPage(TForm1& main, TForm9& options, DendrogramRun mode);
// Network > Create Hierarchy > Clustering with Relational Constraint > Run.
void ShowRelationalConstraintPage(TForm9& options);
// File > Network > Export as Matrix to > Options.
void ShowMatrixPicturePage(TForm9& options);

} // namespace vanzo
