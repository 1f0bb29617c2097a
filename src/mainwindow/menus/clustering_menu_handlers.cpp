// Network > Create Hierarchy > Hierarchical Clustering and File > Hierarchy >
// Export as Dendrogram to, through the Options window's dendrogram page.
#include "mainwindow/menus/clustering_menu_handlers.h"

#include "analysis/dendrogram_commands.h"
#include "analysis/hierarchical_clustering.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/options_openers.h"
#include "mainwindow/options_window.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

namespace vanzo {

namespace {

bool KeepsVertexRecords(const Session& s) {
    return s.CurrentNetwork != nullptr && !s.CurrentNetwork->vd.empty();
}

// The file's dialog gives the labels: nothing is asked.
constexpr MenuCommand DendrogramEpsItem =
    Asks(DendrogramEpsCommand, dendrogram_params::MenuNeeds, 0);
constexpr MenuCommand DendrogramSvgItem =
    Asks(DendrogramSvgCommand, dendrogram_params::MenuNeeds, 0);

} // namespace

void HierarchicalClusteringCommand(TForm1& f) {
    Session& s = f.S();
    FileDialogRequest request;
    const bool svg = s.Options.DendroSVGPDF;
    request.filter =
        svg ? "Dendrogram with Labels (*.svg)|*.svg|Dendrogram with Numbers (*.svg)|*.svg"
            : "Dendrogram with Labels (*.eps)|*.eps|Dendrogram with Numbers (*.eps)|*.eps";
    request.initialFolder = s.Export_Dir;
    request.oldStyle = s.OldStyleDialogs;
    const auto chosen = DialogsOf(s).SaveFile(request);
    if (!chosen || chosen->path.empty())
        return;
    const int method = s.Options.RadioGroup3 + 1;
    LanceWilliams c;
    bool asked = true;
    if (method == MethodGeneral)
        for (auto [caption, x] :
             {std::pair{"Coefficient alpha1", &c.a1}, std::pair{"Coefficient alpha2", &c.a2},
              std::pair{"Coefficient beta", &c.b}, std::pair{"Coefficient gamma", &c.g}})
            if (asked && !InputRealInRange(s, caption, 0, 1, *x))
                asked = false;
    if (asked &&
        HierarchicalClustering(s, method, chosen->path, chosen->filterIndex == 2 ? 2 : 1, c, svg,
                               ConfirmedProgramPath(f, OutsideProgram::Inkscape))) {
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
    }
    s.Export_Dir = FolderOf(chosen->path);
}

void Clustering1Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowDendrogramPage(f, *f.Options, DendrogramRun::Clustering);
}

void EPS2Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowDendrogramPage(f, *f.Options, DendrogramRun::Eps);
}

void SVGPDF1Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowDendrogramPage(f, *f.Options, DendrogramRun::SvgPdf);
}

void DendrogramRunClick(TForm1& f) {
    Session& s = f.S();
    if (f.Remembered.DendrogramPage == DendrogramRun::Clustering) {
        if (KeepsVertexRecords(s))
            HierarchicalClusteringCommand(f);
        else
            ShowWarning(s, "Input is Network (Matrix) of Dissimilarities.");
        return;
    }
    RunMenuCommand(f, f.Remembered.DendrogramPage == DendrogramRun::SvgPdf ? DendrogramSvgItem
                                                                           : DendrogramEpsItem);
}

} // namespace vanzo
