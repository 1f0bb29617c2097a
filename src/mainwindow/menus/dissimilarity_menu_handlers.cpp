// Operations > Network + Cluster > Dissimilarity*: the network-based
// measures and the option that hides two others.
#include "mainwindow/menus/dissimilarity_menu_handlers.h"

#include "analysis/degrees.h"
#include "analysis/dissimilarities.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/clustering_menu_handlers.h"

namespace vanzo {

namespace {

bool Checked(const TForm1& f, const char* name) {
    return f.Item(name).Checked;
}

bool HasRecords(const Session& s) {
    return s.CurrentNetwork != nullptr && !s.CurrentNetwork->vd.empty();
}

bool AskNew(Session& s) {
    return AskYesNo(s, "Create a new Network as a result?");
}

void DissimilarityCommand(TForm1& f, int direction, int measure) {
    Session& s = f.S();
    s.DirectionMode = static_cast<std::uint8_t>(direction);
    DissimilarityParameters par;
    par.measure = measure;
    par.direction = direction;
    if (measure == MeasureD5 || measure == MeasureD6) {
        if (!InputIntegerInRange(s, "Parameter p", "Input p (0, 1, or 2)", par.p, 0, 2))
            return;
    }
    par.includeVertex = f.Remembered.DissimilarityIncludeVertex;
    par.normalize = f.Remembered.DissimilarityNormalized;
    if (Checked(f, "amongconn1")) {
        if (!HasRecords(s))
            return;
        const bool asNew = measure >= MeasureD5 || AskNew(s);
        LineDissimilaritiesCommand(s, par, asNew);
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
        return;
    }
    if (!Precondition(
            s, HasRecords(s) && s.CurrentCluster != nullptr && s.CurrentCluster->k != nullptr,
            "Network and Cluster with Vertices numbers needed."))
        return;
    if (!NetworkDissimilaritiesCommand(s, par, f.Remembered.DissimilarityUndirected,
                                       f.Remembered.DissimilarityReportMatrix))
        return;
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    HierarchicalClusteringCommand(f);
}

} // namespace

void Input11Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, InputMode, 1);
}
void Output12Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, OutputMode, 1);
}
void All14Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, AllMode, 1);
}
void Input12Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, InputMode, 2);
}
void Output13Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, OutputMode, 2);
}
void All15Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, AllMode, 2);
}
void Input14Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, InputMode, 3);
}
void Output15Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, OutputMode, 3);
}
void All18Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, AllMode, 3);
}
void Input13Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, InputMode, 4);
}
void Output14Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, OutputMode, 4);
}
void All16Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, AllMode, 4);
}
void d51Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, AllMode, MeasureD5);
}
void CorrectedManhattan1Click(TForm1& f, MenuItem&) {
    DissimilarityCommand(f, AllMode, MeasureD6);
}

// Undirected and Report Matrix serve only the cluster road: hidden while
// the line road is chosen.
void amongconn1Click(TForm1& f, MenuItem& item) {
    item.Checked = !item.Checked;
    for (const char* name : {"UpperTriangleonly1", "ReportMatrix1"})
        f.Item(name).Visible = !item.Checked;
}

} // namespace vanzo
