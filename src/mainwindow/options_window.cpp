/*
 * Builds the Options window, a form whose pages share the same place and are shown one at a time
 * by ShowPage. The constructor sets texts and items, calls Layout to place the controls, leaves
 * the read and save page visible and installs the command handlers. It then adapts that page for
 * the large edition and finally binds the controls to the session's options. The destructor takes
 * back the handler that the binding left in the session.
 */
#include "mainwindow/options_window.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "mainwindow/options_values.h"

namespace vanzo {

namespace {

// The distance from the top of one row to the top of the next. The edits in the rows are 21 high
// and the boxes 20, so at least 3 remain free between rows.
constexpr int Row = 24;

void SetCaption(Control& c, const char* text) {
    c.Caption = text;
}

} // namespace

TForm9::TForm9(Session& s) : Form("Form9"), s_(s) {
    Caption = "Options";
    GroupBox1.Caption = "Read / Save Options";
    SetCaption(Label2, "Threshold");
    SetCaption(Label3, "Large Network (Vertices)");
    SetCaption(Label4, "x / 0 =");
    SetCaption(Label5, "0 / 0 =");
    SetCaption(IgnoreMissing, "Ignore Missing Values in menu Vector and Vectors");
    SetCaption(ScientificFormat, "Use Scientific format for small/large real numbers");
    SetCaption(SaveUnicode, "Save Files as Unicode UTF8");
    SetCaption(withBom, "With BOM");
    SetCaption(CheckBox2, "Auto Report");
    SetCaption(CheckBox1, "Read - Save vertices labels");
    SetCaption(CheckBox12, "Save coordinates of vertices");
    SetCaption(CheckBox17, "Save complete vertex description");
    SetCaption(EqualVertexLabelsCheck, "Check equality of vertex descriptions by reading");
    SetCaption(EqualLineLabelsCheck, "Check equality of line descriptions by reading");
    SetCaption(Label1, "Max. vertices to draw");
    SetCaption(Label22, "Genealogies");
    Label22.Font.style.bold = true;
    SetCaption(CheckBox9, "Ore: Different relations for male and female links");
    SetCaption(CheckBox19, "Ore: Generate Godparent relation");
    SetCaption(CheckBox3, "GEDCOM - Pgraph");
    SetCaption(CheckBox10, "Bipartite Pgraph");
    SetCaption(CheckBox8, "Pgraph+labels");
    RadioGroup1.Caption = "Type of Connection";
    // The number at the start of an item equals its index, and the index is what gets stored as
    // ConnectionType: 4 stands for "4..Col-Dominant". New items therefore belong at the end.
    RadioGroup1.Items = {"  0..Min Number of Links", "  1..Null",         "  2..Complete",
                         "  3..Row-Dominant",        "  4..Col-Dominant", "  5..Row-Regular",
                         "  6..Col-Regular",         "  7..Regular",      "  8..Row-Functional",
                         "  9..Col-Functional",      "10..Degree Density"};

    GroupBox2.Caption = "Type of Fragment";
    SetCaption(CheckBox5, "Induced");
    // The leading spaces indent a box whose visibility hangs on the box above it; CheckBox14 and
    // ProdHier are marked the same way.
    SetCaption(CheckBox20, "     Negative lines inside fragment not allowed");
    SetCaption(CheckBox4, "Labeled");
    SetCaption(CheckBox6, "Check values of lines");
    SetCaption(CheckBox16, "Check relation numbers");
    SetCaption(CheckBox7, "Check only Cluster");
    SetCaption(CheckBox11, "Extract subnetwork");
    SetCaption(CheckBox14, "     Retain all vertices after extracting");
    SetCaption(CheckBox13, "Same vertices determine one fragment at most");
    SetCaption(ProdHier, "     Create Hierarchy with fragments");
    SetCaption(CheckBox15, "Repeating vertices in fragment allowed");
    SetCaption(Button7, "Find");
    Button7.Hint = "Start Fragment Search";

    SetCaption(Label6, "Vertical step");
    SetCaption(Label7, "Fontsize");
    SetCaption(Label8, "Dendrogram start");
    SetCaption(Label9, "Total width");
    SetCaption(Label10, "Line width");
    SetCaption(Label11, "Minimum distance");
    SetCaption(Label12, "Maximum distance");
    SetCaption(Label14, "Label length");
    // These edits display the option texts. A click opens a dialog that stores the answer, and
    // ReadOnly keeps the user from typing a text that would not reach the options.
    for (Edit* e : {&Edit3, &Edit4, &Edit6, &Edit7, &Edit8, &Edit5, &Edit9, &Edit15})
        e->ReadOnly = true;
    SetCaption(DendroSVGPDF, "Dendrogram in SVG + PDF");
    RadioGroup3.Caption = "Clustering Method";
    RadioGroup3.Items = {"General", "Minimum", "Maximum", "Average", "Ward", "Ward^2"};
    SetCaption(Button8, "RUN");
    Button8.Hint = "Start Hierarchical Clustering";

    SetCaption(Label13, "Clustering with Constraint");
    method.Caption = "Method";
    method.Items = {"Minimum", "Maximum", "Average"};
    Strategy.Caption = "Strategy";
    Strategy.Items = {"Strict", "Leader", "Tolerant"};
    SetCaption(Button9, "RUN");
    Button9.Hint = "Start Clustering with Relational Constraint";

    SetCaption(DifferentShapeforNegativeValues1, "Diamonds for Negative Values, Circles for 0");
    SetCaption(DiamondsinGrayScale1, "Diamonds, Circles and Lines in GreyScale");
    SetCaption(LongLabelsonTopRight1, "Labels on Top/Right");
    SetCaption(OnlyBlackBorders1, "Only Black Borders");
    SetCaption(WidthofBoundaryLine1, "Thick Boundary Line");
    SetCaption(LargeSquaresDiamonds1, "Large Squares/Diamonds/Circles");
    SetCaption(UsePartitionColorsforVertexLabels1, "Use Partition Colors for Vertex Labels");

    CheckListBox1.Items = {" Fix (First) Network",  " Fix (First) Partition",
                           " Fix (First) Vector",   " Fix Cluster",
                           " Fix Permutation",      " Fix Hierarchy",
                           " Fix (Second) Network", " Fix (Second) Partition",
                           " Fix (Second) Vector",  " Fix (Third) Partition"};
    // Checked runs parallel to Items, so it is sized after the items are set. All entries start
    // unchecked.
    CheckListBox1.Checked.assign(CheckListBox1.Items.size(), false);
    SetCaption(Button4, "Repeat Last Command");

    SetCaption(Panel42, "1. Select one already executed command from the list of commands");
    SetCaption(Panel43, "2. Edit input parameters of the command");
    SetCaption(Panel44, "3. Run command with updated input parameters");
    SetCaption(Button11, "Refresh List of Commands");
    SetCaption(Button10, "RUN Command");

    SignedOptions.Caption = "Partitioning Signed Networks";
    SetCaption(Label20, "Number of repetitions");
    SetCaption(Label21, "Importance of Neg/Pos errors (alpha)");
    SetCaption(Label16, "Min. number of vertices in Row Clusters");
    SetCaption(Label17, "Min. number of vertices in Col Clusters");
    SetCaption(RelaxedBalance, "Relaxed balance");
    SetCaption(RelPrespec, "Prespecification");
    SetCaption(Label19, "Penalty for small Null blocks");
    SetCaption(Label18, "Number of Null  blocks ");
    RadioGroup2.Caption = "Location of Null blocks";
    RadioGroup2.Items = {"anywhere", "on diagonal", "off diagonal"};
    RadioGroup2.Columns = 3;
    SetCaption(CheckBox18, "Diagonal blocks could only be Positive or Null");
    GroupBox5.Caption = "Constraints";
    SetCaption(Use2ndP, "2nd Partition: Vertex belongs to selected cluster");
    SetCaption(Use3rdP, "3rd Partition: Vertex does not belong to sel. cluster");
    SetCaption(Use1stV, "1st Vector: Minimum size of selected cluster");
    SetCaption(Use2ndV, "2nd Vector: Maximum size of selected cluster");
    for (Edit* e : {&Edit10, &alpha, &Edit11, &Edit12, &Edit13, &Edit14})
        e->ReadOnly = true;
    StringGrid1.Editing = true;
    StringGrid1.DefaultColWidth = 23;
    StringGrid1.DefaultRowHeight = 23;
    StringGrid1.Resize(PrespecificationGrid::MaxSize, PrespecificationGrid::MaxSize);
    SetCaption(SpeedButton1, "Fill");
    SetCaption(SpeedButton2, "Load");
    SetCaption(SpeedButton3, "Save");
    SpeedButton1.Hint = "Fill with P, N, 0, or Space";
    SpeedButton2.Hint = "Load Model with Prespecifications";
    SpeedButton3.Hint = "Save Model with Prespecifications";
    for (Button* b : {&SpeedButton1, &SpeedButton2, &SpeedButton3})
        b->ShowHint = true;
    SetCaption(Button6, "RUN");

    // Must come after the items are set, because the heights of RadioGroup1 and CheckListBox1 are
    // computed from their item counts.
    Layout();
    BuildClusterColorPage();
    // Compares addresses, so exactly the read and save page starts visible among the pages.
    for (Control* p : Pages)
        p->Visible = p == &GroupBox1;

    Button4.OnClick = [this] { Button4Click(); };
    // RefreshCommands and RunCommand may be unset, so they are tested at the click and not here; a
    // handler assigned after construction still takes effect.
    Button11.OnClick = [this] {
        if (RefreshCommands)
            RefreshCommands();
    };
    Button10.OnClick = [this] {
        if (RunCommand)
            RunCommand();
    };

    if (LargeEdition) {
        // The large edition keeps CheckBox1 and its binding to ReadSaveVertexLabels and changes
        // just the text.
        CheckBox1.Caption = "Save VertexIDs as Vertex Labels?";
        // The list names its element type because the controls are of several classes.
        for (Control* c : std::initializer_list<Control*>{
                 &CheckBox12, &EqualVertexLabelsCheck, &EqualLineLabelsCheck, &Label1, &MaskEdit1,
                 &CheckBox17, &CheckBox10, &CheckBox19, &CheckBox3, &CheckBox8, &CheckBox9,
                 &Label22})
            c->Visible = false;
        // The controls that Layout puts below CheckBox1 on this page are all in the hidden list,
        // so the page can end just under that box: 236 + 20 + 5 = 261 instead of 532. This has to
        // follow Layout, which sets the bounds used here.
        GroupBox1.Height = CheckBox1.Top + CheckBox1.Height + 5;
    }
    // Comes last because it ends by writing the options into the controls, and the item indexes
    // need the groups' items in place.
    BindOptionValues({*this, s_});
}

TForm9::~TForm9() {
    // The handler refers to this window, and the next change of the options would otherwise call
    // into a destroyed object. The session must therefore still exist when the window is
    // destroyed.
    s_.Options.OnChange = nullptr;
}

// Places the controls with fixed coordinates, page by page. The variable y is the top of the next
// free row and is set anew at the start of a page built from rows; the page's own height is then
// derived from where y ended.
void TForm9::Layout() {
    // Read and save page: labelled values, then the check boxes.
    int y = 20;
    // The first pair spells out its type and so fixes the element type for the bare braces after
    // it.
    for (auto [label, edit] : {std::pair<Label*, Edit*>{&Label2, &MaskEdit2},
                               {&Label3, &MaskEdit3},
                               {&Label4, &Edit1},
                               {&Label5, &Edit2}}) {
        label->SetBounds(12, y + 3, 150, 17);
        edit->SetBounds(170, y, 150, 21);
        y += Row;
    }
    for (CheckBox* b :
         {&IgnoreMissing, &ScientificFormat, &SaveUnicode, &withBom, &CheckBox2, &CheckBox1,
          &CheckBox12, &CheckBox17, &EqualVertexLabelsCheck, &EqualLineLabelsCheck}) {
        // The BOM box stands 20 further in, under the Unicode box that decides whether it shows.
        // Its row stays reserved while it is hidden.
        b->SetBounds(b == &withBom ? 32 : 12, y, 340, 20);
        y += Row;
    }
    Label1.SetBounds(12, y + 3, 150, 17);
    MaskEdit1.SetBounds(170, y, 150, 21);
    y += Row;
    Label22.SetBounds(12, y + 3, 150, 17);
    y += Row;
    for (CheckBox* b : {&CheckBox9, &CheckBox19, &CheckBox3, &CheckBox10, &CheckBox8}) {
        b->SetBounds(12, y, 340, 20);
        y += Row;
    }
    // Twenty-one rows have been placed by now, so y is 20 + 21 * 24 = 524 and the page is 532
    // high.
    GroupBox1.SetBounds(8, 8, 365, y + 8);

    // Allows 20 for the caption and 22 for an item: eleven items give 262.
    RadioGroup1.SetBounds(8, 8, 220, 20 + 22 * static_cast<int>(RadioGroup1.Items.size()));

    y = 20;
    // Rows are given to the boxes that may be hidden too, so the others do not move when
    // CheckBox20, CheckBox14 or ProdHier comes or goes.
    for (CheckBox* b : {&CheckBox5, &CheckBox20, &CheckBox4, &CheckBox6, &CheckBox16, &CheckBox7,
                        &CheckBox11, &CheckBox14, &CheckBox13, &ProdHier, &CheckBox15}) {
        b->SetBounds(12, y, 320, 20);
        y += Row;
    }
    Button7.SetBounds(12, y + 4, 90, 25);
    GroupBox2.SetBounds(8, 8, 345, y + 40);

    y = 8;
    for (auto [label, edit] : {std::pair<Label*, Edit*>{&Label6, &Edit3},
                               {&Label7, &Edit4},
                               {&Label8, &Edit6},
                               {&Label9, &Edit7},
                               {&Label10, &Edit8},
                               {&Label11, &Edit5},
                               {&Label12, &Edit9},
                               {&Label14, &Edit15}}) {
        label->SetBounds(8, y + 3, 120, 17);
        edit->SetBounds(135, y, 100, 21);
        y += Row;
    }
    DendroSVGPDF.SetBounds(8, y, 220, 20);
    y += Row;
    // The 6 is the number of clustering methods in RadioGroup3.Items, written out here, so the two
    // must change together.
    RadioGroup3.SetBounds(8, y, 227, 20 + 22 * 6);
    y += RadioGroup3.Height + 6;
    // A starting position: ShowDendrogramPage sets the button's top and the panel's height again
    // for its mode.
    Button8.SetBounds(8, y, 90, 25);
    Panel32a.SetBounds(8, 8, 245, y + 33);

    Label13.SetBounds(8, 8, 200, 17);
    method.SetBounds(8, 30, 110, 86);
    Strategy.SetBounds(126, 30, 110, 86);
    Button9.SetBounds(8, 124, 90, 25);
    relconst.SetBounds(8, 8, 245, 157);

    y = 20;
    for (CheckBox* b : {&DifferentShapeforNegativeValues1, &DiamondsinGrayScale1,
                        &LongLabelsonTopRight1, &OnlyBlackBorders1, &WidthofBoundaryLine1,
                        &LargeSquaresDiamonds1, &UsePartitionColorsforVertexLabels1}) {
        b->SetBounds(12, y, 300, 20);
        y += Row;
    }
    GroupBox4.SetBounds(8, 8, 325, y + 8);

    // Allows 18 for an item and 4 for the border: ten items give 184, which puts the button below
    // at 200 and makes the panel 233 high.
    CheckListBox1.SetBounds(8, 8, 220, 18 * static_cast<int>(CheckListBox1.Items.size()) + 4);
    Button4.SetBounds(8, CheckListBox1.Top + CheckListBox1.Height + 8, 220, 25);
    Panel40.SetBounds(8, 8, 236, Button4.Top + Button4.Height + 8);

    Panel42.SetBounds(8, 8, 460, 22);
    LastCommands.SetBounds(8, 36, 460, 21);
    Panel43.SetBounds(8, 66, 460, 22);
    Button11.SetBounds(8, 94, 200, 25);
    Panel44.SetBounds(8, 128, 460, 22);
    Button10.SetBounds(8, 156, 200, 25);
    Panel41.SetBounds(8, 8, 476, 189);
}

// Fits the window to the page's right and lower edges with a margin of 5, so a caller that resizes
// a page must do it first. The fragment page, 345 by 324 at 8, 8, gives a client area of 358 by
// 337. The page has to be one of Pages: for another control the loop would hide them all and leave
// that control's visibility unchanged.
void TForm9::ShowPage(Control& page, const std::string& caption) {
    SetClientHeight(page.Top + page.Height + 5);
    SetClientWidth(page.Left + page.Width + 5);
    for (Control* p : Pages)
        p->Visible = p == &page;
    Caption = caption;
    Show();
    Changed();
}

void TForm9::Button4Click() {
    // The tag and ReportSuppressed are raised for the length of the repeated command and lowered
    // after it, so code run by RepeatLastCommand sees both set. If no RepeatLastCommand is set,
    // the click just resets the caption.
    Button4.Tag = 1;
    s_.ReportSuppressed = 1;
    if (RepeatLastCommand)
        RepeatLastCommand();
    Button4.Tag = 0;
    s_.ReportSuppressed = 0;
    Caption = "  Options";
    Changed();
}

} // namespace vanzo
