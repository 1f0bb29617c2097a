// Operations > Network + Cluster > Dissimilarity* > Network based > Options:
// the option that picks the lines in place of the cluster.
#include "mainwindow/menus/dissimilarity_menu_handlers.h"

#include "mainwindow/main_window.h"

namespace vanzo {

// Undirected and Report Matrix serve only the cluster road: hidden while
// the line road is chosen.
void amongconn1Click(TForm1& f, MenuItem& item) {
    item.Checked = !item.Checked;
    for (const char* name : {"UpperTriangleonly1", "ReportMatrix1"})
        f.Item(name).Visible = !item.Checked;
}

bool AmongLinkedVerticesOnly(TForm1& f) {
    return f.Item("amongconn1").Checked;
}

} // namespace vanzo
