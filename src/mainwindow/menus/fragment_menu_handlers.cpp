// Networks > Fragment (First in Second): the Options window's fragment page
// and its Find button.
#include "mainwindow/menus/fragment_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/options_openers.h"
#include "mainwindow/options_window.h"
#include "partitionops/fragment_search.h"
#include "platform/dialogs.h"

namespace vanzo {

void Labeledfragment1Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowFragmentPage(*f.Options);
}

void FragmentFindClick(TForm1& f) {
    Session& s = f.S();
    const OptionsModel& m = s.Options;
    if (m.CheckBox7 && (s.CurrentCluster == nullptr || s.CurrentCluster->k == nullptr)) {
        DialogsOf(s).ShowMessage("Select Cluster first.");
        return;
    }
    if (s.CurrentNetwork == nullptr)
        return;
    FragmentOptions o;
    o.notInduced = !m.CheckBox5;
    o.labeled = m.CheckBox4;
    o.values = m.CheckBox6;
    o.relations = m.CheckBox16;
    o.onlyCluster = m.CheckBox7;
    o.extract = m.CheckBox11;
    o.sameOnce = m.CheckBox13;
    o.retainAll = m.CheckBox14;
    o.repeating = m.CheckBox15;
    o.hierarchy = m.ProdHier;
    o.negative = m.CheckBox20;
    net1* second = FindSecondNetwork(s, f.Druginet.Visible, f.Druginet.Text);
    clu1* secondPartition = FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text);
    if (!SearchFragments(s, o, second, secondPartition))
        return;
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    if (o.hierarchy)
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
    if (o.extract)
        ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    if (Edition != 1)
        FillPartitionCombo(s, s.CurrentPermutation, f.Permutation, false);
}

} // namespace vanzo
