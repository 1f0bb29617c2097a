#include "transform/network_lifecycle.h"

#include "core/number_text.h"
#include "core/object_lists.h"
#include "core/session.h"

namespace vanzo {

void DisposeNetwork(Session& s, net1*& net, bool log, bool decrement) {
    net1* gone = net;
    if (gone == nullptr)
        return;
    if (log)
        s.Hooks.Begin("Disposing Network...");
    // Every line goes with the network's line storage at once; vertex records
    // are counted references, freed when no other network refers to them.
    gone->l = nullptr;
    gone->arena.Clear();
    gone->vd.clear();
    gone->vl.clear();
    UnlinkFromList(s.NetworkList, gone);
    if (log)
        s.Hooks.Log("N " + IntToString(gone->oznaka_tabele) + " DN" + (decrement ? "1" : "") +
                    "  (" + IntToString(gone->dimen) + ")");
    if (decrement)
        --s.NetworkCounter;
    if (log)
        s.Hooks.End();
    net = s.NetworkList;
    ReplaceReferences(gone, s.NetworkList, s.CurrentNetwork);
    delete gone;
}

void CopyNetworkDeep(Session& s, net1*& net, vint extra) {
    const vint n = net->dimen;
    EnlargeNetwork(s, net, extra, true);
    if constexpr (FullVertexData) {
        for (vint v = 1; v <= n; ++v)
            if (net->vd[v] != nullptr)
                net->vd[v] = std::make_shared<datav>(*net->vd[v]);
    }
}

} // namespace vanzo
