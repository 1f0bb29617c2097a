// The Options window: the run's options (Session::Options) in its controls,
// one page shown at a time. The window is a view of the options: a click on
// a control changes them, and a change made elsewhere is shown
// (options_values.h).
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

class TForm9 : public Form {
public:
    explicit TForm9(Session& s);
    ~TForm9() override;

    // Read and save options.
    GroupBox GroupBox1{*this, "GroupBox1"};
    Label Label2{*this, "Label2", &GroupBox1};
    MaskEdit MaskEdit2{*this, "MaskEdit2", &GroupBox1};
    Label Label3{*this, "Label3", &GroupBox1};
    MaskEdit MaskEdit3{*this, "MaskEdit3", &GroupBox1};
    Label Label4{*this, "Label4", &GroupBox1};
    Edit Edit1{*this, "Edit1", &GroupBox1};
    Label Label5{*this, "Label5", &GroupBox1};
    Edit Edit2{*this, "Edit2", &GroupBox1};
    CheckBox IgnoreMissing{*this, "IgnoreMissing", &GroupBox1};
    CheckBox ScientificFormat{*this, "ScientificFormat", &GroupBox1};
    CheckBox SaveUnicode{*this, "SaveUnicode", &GroupBox1};
    CheckBox withBom{*this, "withBom", &GroupBox1};
    CheckBox CheckBox2{*this, "CheckBox2", &GroupBox1};
    CheckBox CheckBox1{*this, "CheckBox1", &GroupBox1};
    CheckBox CheckBox12{*this, "CheckBox12", &GroupBox1};
    CheckBox CheckBox17{*this, "CheckBox17", &GroupBox1};
    CheckBox EqualVertexLabelsCheck{*this, "EqualVertexLabelsCheck", &GroupBox1};
    CheckBox EqualLineLabelsCheck{*this, "EqualLineLabelsCheck", &GroupBox1};
    Label Label1{*this, "Label1", &GroupBox1};
    MaskEdit MaskEdit1{*this, "MaskEdit1", &GroupBox1};
    Label Label22{*this, "Label22", &GroupBox1};
    CheckBox CheckBox9{*this, "CheckBox9", &GroupBox1};
    CheckBox CheckBox19{*this, "CheckBox19", &GroupBox1};
    CheckBox CheckBox3{*this, "CheckBox3", &GroupBox1};
    CheckBox CheckBox10{*this, "CheckBox10", &GroupBox1};
    CheckBox CheckBox8{*this, "CheckBox8", &GroupBox1};

    // Shrinking.
    RadioGroup RadioGroup1{*this, "RadioGroup1"};

    // Fragment search.
    GroupBox GroupBox2{*this, "GroupBox2"};
    CheckBox CheckBox5{*this, "CheckBox5", &GroupBox2};
    CheckBox CheckBox20{*this, "CheckBox20", &GroupBox2};
    CheckBox CheckBox4{*this, "CheckBox4", &GroupBox2};
    CheckBox CheckBox6{*this, "CheckBox6", &GroupBox2};
    CheckBox CheckBox16{*this, "CheckBox16", &GroupBox2};
    CheckBox CheckBox7{*this, "CheckBox7", &GroupBox2};
    CheckBox CheckBox11{*this, "CheckBox11", &GroupBox2};
    CheckBox CheckBox14{*this, "CheckBox14", &GroupBox2};
    CheckBox CheckBox13{*this, "CheckBox13", &GroupBox2};
    CheckBox ProdHier{*this, "ProdHier", &GroupBox2};
    CheckBox CheckBox15{*this, "CheckBox15", &GroupBox2};
    Button Button7{*this, "Button7", &GroupBox2};

    // Dendrogram and hierarchical clustering.
    Panel Panel32a{*this, "Panel32a"};
    Label Label6{*this, "Label6", &Panel32a};
    Edit Edit3{*this, "Edit3", &Panel32a};
    Label Label7{*this, "Label7", &Panel32a};
    Edit Edit4{*this, "Edit4", &Panel32a};
    Label Label8{*this, "Label8", &Panel32a};
    Edit Edit6{*this, "Edit6", &Panel32a};
    Label Label9{*this, "Label9", &Panel32a};
    Edit Edit7{*this, "Edit7", &Panel32a};
    Label Label10{*this, "Label10", &Panel32a};
    Edit Edit8{*this, "Edit8", &Panel32a};
    Label Label11{*this, "Label11", &Panel32a};
    Edit Edit5{*this, "Edit5", &Panel32a};
    Label Label12{*this, "Label12", &Panel32a};
    Edit Edit9{*this, "Edit9", &Panel32a};
    Label Label14{*this, "Label14", &Panel32a};
    Edit Edit15{*this, "Edit15", &Panel32a};
    CheckBox DendroSVGPDF{*this, "DendroSVGPDF", &Panel32a};
    RadioGroup RadioGroup3{*this, "RadioGroup3", &Panel32a};
    Button Button8{*this, "Button8", &Panel32a};

    // Clustering with relational constraint.
    Panel relconst{*this, "relconst"};
    Label Label13{*this, "Label13", &relconst};
    RadioGroup method{*this, "method", &relconst};
    RadioGroup Strategy{*this, "Strategy", &relconst};
    Button Button9{*this, "Button9", &relconst};

    // Matrix pictures.
    GroupBox GroupBox4{*this, "GroupBox4"};
    CheckBox DifferentShapeforNegativeValues1{*this, "DifferentShapeforNegativeValues1",
                                              &GroupBox4};
    CheckBox DiamondsinGrayScale1{*this, "DiamondsinGrayScale1", &GroupBox4};
    CheckBox LongLabelsonTopRight1{*this, "LongLabelsonTopRight1", &GroupBox4};
    CheckBox OnlyBlackBorders1{*this, "OnlyBlackBorders1", &GroupBox4};
    CheckBox WidthofBoundaryLine1{*this, "WidthofBoundaryLine1", &GroupBox4};
    CheckBox LargeSquaresDiamonds1{*this, "LargeSquaresDiamonds1", &GroupBox4};
    CheckBox UsePartitionColorsforVertexLabels1{*this, "UsePartitionColorsforVertexLabels1",
                                                &GroupBox4};

    // Repeat Last Command.
    Panel Panel40{*this, "Panel40"};
    CheckListBox CheckListBox1{*this, "CheckListBox1", &Panel40};
    Button Button4{*this, "Button4", &Panel40};

    // Run Command.
    Panel Panel41{*this, "Panel41"};
    Panel Panel42{*this, "Panel42", &Panel41};
    ComboBox LastCommands{*this, "LastCommands", &Panel41};
    Panel Panel43{*this, "Panel43", &Panel41};
    Button Button11{*this, "Button11", &Panel41};
    Panel Panel44{*this, "Panel44", &Panel41};
    Button Button10{*this, "Button10", &Panel41};

    // The cluster colour page: 40 squares of one colour order table.
    GroupBox GroupBox3{*this, "GroupBox3"};
    std::vector<std::unique_ptr<Panel>> ColorPanels; // Panel0 .. Panel39
    Button Button1{*this, "Button1", &GroupBox3};
    Button Button2{*this, "Button2", &GroupBox3};
    Button Button3{*this, "Button3", &GroupBox3};
    Button Button5{*this, "Button5", &GroupBox3};
    // The table the page edits: 1 vertices, 2 symbols / font, else relations.
    int ColorTable = 1;
    // Opens the page on one table (cluster_color_page.cpp).
    void ShowClusterColorPage(int table);
    void PaintClusterColorPanels();
    // A click on square c: asks the cluster whose colour it exchanges with.
    bool PickClusterColor(int c);

    // Shows one page: the window sized to it, the others hidden, the caption
    // set; the window is shown without waiting.
    void ShowPage(Control& page, const std::string& caption);
    // Options > Read - Write and the Missing Values items.
    void ShowOptionsPage() { ShowPage(GroupBox1, "  Options"); }

    // "Repeat Last Command": the Report is silent while the macro engine
    // repeats the last command line (Button4's Tag is the switch).
    void Button4Click();

    // The macro engine's handlers of the two command pages (empty: nothing).
    std::function<void()> RepeatLastCommand;
    std::function<void()> RefreshCommands; // Button11
    std::function<void()> RunCommand;      // Button10

    // The page controls.
    Control* const Pages[9] = {&GroupBox1, &RadioGroup1, &GroupBox2, &Panel32a, &relconst,
                               &GroupBox4, &Panel40,     &Panel41,   &GroupBox3};

private:
    void Layout();
    void BuildClusterColorPage();
    Session& s_;
};

} // namespace vanzo
