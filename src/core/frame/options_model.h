// The options of the Options window: one set for the run, with the window's
// defaults, in every run, windowed or headless. Every command, reader and
// writer reads its options here; the Options window (TForm9) shows them and
// changes them, and the settings file reads and writes them under their
// "Form9." keys. Members are named as the readers name them; the comment
// gives the window's control.
#pragma once

#include "core/base/edition.h"
#include "core/frame/prespecification_grid.h"

#include <functional>
#include <string>

namespace vanzo {

struct OptionsModel {
    // ---- Read / Save Options
    double LineReadingThreshold = 0;                           // MaskEdit2 "Threshold"
    vint LargeNetworkLimit = 100000;                           // MaskEdit3
    double DivideByZeroResult = static_cast<double>(Infinity); // Edit1 "x / 0 ="
    double ZeroByZeroResult = static_cast<double>(Infinity);   // Edit2 "0 / 0 ="
    bool IgnoreMissing = false;                                // IgnoreMissing
    bool ScientificFormat = false;                             // ScientificFormat
    bool SaveUnicode = false;                                  // SaveUnicode
    bool withBom = true;                                       // withBom "With BOM"
    bool AutoReport = false;                                   // CheckBox2
    bool ReadSaveVertexLabels = true;                          // CheckBox1
    bool SaveVertexCoordinates = true;                         // CheckBox12
    bool SaveCompleteVertexDescription = false;                // CheckBox17
    bool EqualVertexLabelsCheck = true;                        // EqualVertexLabelsCheck
    bool EqualLineLabelsCheck = true;                          // EqualLineLabelsCheck
    vint MaxVerticesToDraw = 100000;                           // MaskEdit1
    bool OreSexRelations = false;                              // CheckBox9
    bool OreGodparent = false;                                 // CheckBox19
    bool GedcomPGraph = true;                                  // CheckBox3
    bool BipartitePGraph = false;                              // CheckBox10
    bool PGraphLabels = false;                                 // CheckBox8

    // ---- Type of Connection (RadioGroup1's item; no settings key)
    int ConnectionType = 0;

    // ---- Type of Fragment (named as the fragment search's arguments)
    bool CheckBox5 = true;   // "Induced"
    bool CheckBox20 = false; // "Negative lines inside fragment not allowed"
    bool CheckBox4 = false;  // "Labeled"
    bool CheckBox6 = false;  // "Check values of lines"
    bool CheckBox16 = false; // "Check relation numbers"
    bool CheckBox7 = false;  // "Check only Cluster"
    bool CheckBox11 = true;  // "Extract subnetwork"
    bool CheckBox14 = false; // "Retain all vertices after extracting"
    bool CheckBox13 = true;  // "Same vertices determine one fragment at most"
    bool ProdHier = true;    // "Create Hierarchy with fragments"
    bool CheckBox15 = false; // "Repeating vertices in fragment allowed"

    // ---- Dendrogram: the edits' texts ("Default": the drawing chooses)
    std::string Edit3 = "Default"; // "Vertical step"
    std::string Edit4 = "Default"; // "Fontsize"
    std::string Edit6 = "Default"; // "Dendrogram start"
    std::string Edit7 = "Default"; // "Total width"
    std::string Edit8 = "Default"; // "Line width"
    std::string Edit5 = "Default"; // "Minimum distance"
    std::string Edit9 = "Default"; // "Maximum distance"
    std::string Edit15 = "10";     // "Label length"
    bool DendroSVGPDF = false;     // "Dendrogram in SVG + PDF"
    int RadioGroup3 = 4;           // "Clustering Method" (Ward)

    // ---- Clustering with relational constraint
    int method = 1;   // Maximum
    int Strategy = 2; // Tolerant

    // ---- Matrix pictures
    bool DifferentShapeforNegativeValues1 = false;
    bool DiamondsinGrayScale1 = false;
    bool LongLabelsonTopRight1 = false;
    bool OnlyBlackBorders1 = false;
    bool WidthofBoundaryLine1 = false;
    bool LargeSquaresDiamonds1 = false;
    bool UsePartitionColorsforVertexLabels1 = false;

    // ---- Partitioning Signed Networks
    std::string alpha = "0.5";   // alpha "Importance of Neg/Pos errors (alpha)"
    std::string Edit10 = "1000"; // "Number of repetitions"
    std::string Edit11 = "1";    // "Min. number of vertices in (Row) Clusters"
    std::string Edit12 = "1";    // "Min. number of vertices in Col Clusters"
    std::string Edit13 = "0";    // "Number of Null  blocks "
    std::string Edit14 = "0.01"; // "Penalty for small Null blocks"
    bool RelaxedBalance = false; // "Relaxed balance"
    bool RelPrespec = false;     // "Prespecification"
    int RadioGroup2 = 0;         // "Location of Null blocks"
    bool CheckBox18 = false;     // "Diagonal blocks could only be Positive or Null"
    // The group "Constraints" (not kept in the settings file).
    bool Use2ndP = false; // "2nd Partition: Vertex belongs to selected cluster"
    bool Use3rdP = false; // "3rd Partition: Vertex does not belong to sel. cluster"
    bool Use1stV = false; // "1st Vector: Minimum size of selected cluster"
    bool Use2ndV = false; // "2nd Vector: Maximum size of selected cluster"
    PrespecificationGrid StringGrid1;

    // The label length of the PostScript text lines: Edit15 as a whole
    // number, 10 when it is none above 0.
    int LabelLength() const;

    // The view of the options (the Options window, when there is one): told
    // after the options changed other than through it, e.g. by loading a
    // settings file.
    std::function<void()> OnChange;
    void Changed() const {
        if (OnChange)
            OnChange();
    }
    // Every option back to its default; the view stays and shows them.
    void Reset();
};

// The texts the Options window and the settings file show the numbers in:
// the threshold as a real of width 10 with 4 decimals, the two limits
// right-aligned in width 10, the division results as reals of width 18
// with 2 decimals.
std::string ThresholdText(double x);
std::string LimitText(vint n);
std::string ResultText(double x);

} // namespace vanzo
