// Network > Create Hierarchy > Hierarchical Clustering and File > Hierarchy >
// Export as Dendrogram to, through the Options window's dendrogram page.
#include "mainwindow/menus/clustering_menu_handlers.h"

#include "analysis/dendrogram_commands.h"
#include "analysis/hierarchical_clustering_commands.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/options_openers.h"
#include "mainwindow/options_window.h"

namespace vanzo {

namespace {

// The file's dialog gives the labels: nothing is asked.
constexpr MenuCommand DendrogramEpsItem =
    Asks(DendrogramEpsCommand, dendrogram_params::MenuNeeds, 0);
constexpr MenuCommand DendrogramSvgItem =
    Asks(DendrogramSvgCommand, dendrogram_params::MenuNeeds, 0);
// The method comes from the Options window, the labels from the file's
// dialog; the coefficients are asked for the General method.
constexpr MenuCommand ClusteringEpsItem =
    Asks(HierarchicalClusteringEpsCommand, {}, clustering_params::AskedOnMenu);
constexpr MenuCommand ClusteringSvgItem =
    Asks(HierarchicalClusteringSvgCommand, {}, clustering_params::AskedOnMenu);

} // namespace

void HierarchicalClusteringCommand(TForm1& f) {
    RunMenuCommand(f, f.S().Options.DendroSVGPDF ? ClusteringSvgItem : ClusteringEpsItem);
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
    if (f.Remembered.DendrogramPage == DendrogramRun::Clustering) {
        HierarchicalClusteringCommand(f);
        return;
    }
    RunMenuCommand(f, f.Remembered.DendrogramPage == DendrogramRun::SvgPdf ? DendrogramSvgItem
                                                                           : DendrogramEpsItem);
}

} // namespace vanzo
