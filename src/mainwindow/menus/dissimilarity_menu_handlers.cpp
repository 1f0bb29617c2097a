// Operations > Network + Cluster > Dissimilarity* > Network based > Options:
// the option that picks the lines in place of the cluster.
#include "mainwindow/menus/dissimilarity_menu_handlers.h"

#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_row.h"

namespace vanzo {

// The item shows the remembered option; Undirected and Report Matrix serve
// only the cluster road: hidden while the line road is chosen.
void amongconn1Click(TForm1& f, MenuItem& item) {
    ToggleCheck(f, item);
    for (const char* name : {"UpperTriangleonly1", "ReportMatrix1"})
        f.Item(name).Visible = !f.Remembered.DissimilarityLinkedOnly;
}

bool AmongLinkedVerticesOnly(const TForm1& f) {
    return f.Remembered.DissimilarityLinkedOnly;
}

} // namespace vanzo
