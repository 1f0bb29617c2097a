/*
 * Fills the main window's command table with lambdas that open the object editors and viewers,
 * then gives the object windows what they use from the main window: the delimiter, the object
 * lists and the cluster selector. The lambdas capture the windows by reference and the pointers
 * are not owned, so the main window and the five object windows must outlive the connection. The
 * command items are updated last, when the table is complete.
 */
#include "mainwindow/object_windows_wiring.h"

#include "mainwindow/main_window.h"
#include "objects/cluster_window.h"
#include "objects/hierarchy_window.h"
#include "objects/partition_window.h"
#include "objects/permutation_window.h"
#include "objects/vector_window.h"

namespace vanzo {

void ConnectObjectWindows(TForm1& f, const ObjectWindows& w) {
    MainWindowCommands& c = f.Commands;
    TForm3& partitions = w.Form3;
    TForm5& permutations = w.Form5;
    TForm6& clusters = w.Form6;
    TForm7& hierarchies = w.Form7;
    TForm12& vectors = w.Form12;

    c[ObjectKind::Partition].Edit = [&partitions] { partitions.ShowPartitionEditor(true); };
    c[ObjectKind::Permutation].Edit = [&permutations] { permutations.ShowPermutationEditor(); };
    c[ObjectKind::Vector].Edit = [&vectors] { vectors.ShowVectorEditor(true); };
    c[ObjectKind::Cluster].Edit = [&clusters] { clusters.ShowClusterEditor(); };
    c[ObjectKind::Hierarchy].Edit = [&hierarchies] { hierarchies.ShowHierarchyTree(); };

    c.ViewPartition = [&partitions](clu1& p) { partitions.ViewPartition(p); };
    c.ViewPermutation = [&permutations](clu1& p) { permutations.ViewPermutation(p); };
    c.ViewVector = [&vectors](vec& v) { vectors.ViewVector(v); };
    c.ViewCluster = [&clusters](skupina& cluster) { clusters.ViewClusterObject(cluster); };
    // The double click shows the current hierarchy, the one it passes.
    c.EditHierarchy = [&hierarchies](hier&) { hierarchies.ShowHierarchyTree(); };

    // The lambda reads the delimiter from the session at the time of the call instead of copying
    // it here, so a later change of the option needs no new wiring.
    auto delimiter = [&f] { return f.S().AsciiDelimiter; };
    partitions.AsciiDelimiter = delimiter;
    vectors.AsciiDelimiter = delimiter;
    vectors.ChangeVectorLabel = [&f](const std::string& d) { f.ChangeVectorLabel(d); };
    clusters.ClusterSelector = &f.Cluster;
    hierarchies.ClusterWindow = &clusters;
    partitions.MainList = &f.Relations;
    permutations.MainList = &f.Relations;
    clusters.MainList = &f.Relations;
    vectors.MainList = &f.Relations;
    hierarchies.MainList = &f.Relations;
    f.UpdateCommandItems();
}

} // namespace vanzo
