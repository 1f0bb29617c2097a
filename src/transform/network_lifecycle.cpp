/*
 * Takes networks out of the session and puts enlarged copies into it. Disposal empties a network,
 * unlinks it and moves the session's references to the list head before freeing it. Copying checks
 * the vertex limit and the memory first, so that a refusal adds no network; then it titles the
 * copy, makes it current and logs it.
 */
#include "transform/network_lifecycle.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/model/object_lists.h"
#include "core/report/selector_append.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/object_file_common.h"
#include "objects/partition_object.h"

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
        s.Hooks.Log((decrement ? Dn1NCode : DnNCode).Head(IntToString(gone->oznaka_tabele)) + " (" +
                    IntToString(gone->dimen) + ")");
    if (decrement)
        --s.NetworkCounter;
    if (log)
        s.Hooks.End();
    // net may be s.CurrentNetwork itself, so gone keeps the address for the steps below. The head
    // is read after the unlinking, otherwise it could still be the network about to be deleted.
    net = s.NetworkList;
    ReplaceReferences(gone, s.NetworkList, s.CurrentNetwork);
    delete gone;
}

bool AskNetworkDisposal(Session& s, const net1& net) {
    return AskYes(s, MessageKind::Warning, "Dispose network " + net.vsebina + " ?");
}

bool DisposeNetworkCommand(Session& s, net1*& net) {
    if (net == nullptr || !AskNetworkDisposal(s, *net))
        return false;
    DisposeNetwork(s, net, true, false);
    return true;
}

void CopyNetworkDeep(Session& s, net1*& net, vint extra) {
    // Taken before EnlargeNetwork, which turns net to the copy: only vertices 1..n have source
    // records to duplicate.
    const vint n = net->dimen;
    EnlargeNetwork(s, net, extra, true);
    if (FullVertexData) {
        for (vint v = 1; v <= n; ++v)
            if (net->vd[v] != nullptr)
                net->vd[v] = std::make_shared<datav>(*net->vd[v]);
    }
}

vint MostVerticesToAdd(vint n) {
    // Vertex numbers stay below the missing value.
    const vint most = MissingValue - 1 - n;
    // A network at the limit gives 0, which still permits a plain copy with extra 0.
    return most > 0 ? most : 0;
}

namespace {

// The large editions keep a VertexID per copy that has new vertices: the
// old vertices keep the values of the VertexID current before (when it
// fits), the new ones get their own numbers.
[[maybe_unused]] void AppendVertexIdsOfCopy(Session& s, const net1& copy, vint extra) {
    const vint n = copy.dimen;
    const vint old = n - extra;
    // Kept here because AppendPartitionNode makes the new object the current one.
    clu1* before = s.CurrentPermutation;
    if (before != nullptr)
        s.Hooks.Log(SelectLine(SelectVertexIdCode, before->oznaka_tabele));
    const bool fits = before != nullptr && before->dimen == old;
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& ids = *s.CurrentPermutation;
    // With 5 old vertices, extra 2 and before holding 3 1 2 5 4, the copy gets 3 1 2 5 4 6 7;
    // without a fitting object it gets 1..7.
    for (vint v = 1; v <= n; ++v)
        ids.p[static_cast<std::size_t>(v)] =
            v <= old && fits ? before->p[static_cast<std::size_t>(v)] : v;
    ids.vsebina = IntToString(ids.oznaka_tabele) + ". VertexID of N" +
                  IntToString(copy.oznaka_tabele) + " (" + IntToString(n) + ")";
}

} // namespace

bool CopyNetworkAddingVertices(Session& s, net1*& net, vint extra) {
    if (net == nullptr || extra < 0 || extra > MostVerticesToAdd(net->dimen))
        return false;
    if (!CheckMemoryFor(
            s, static_cast<std::int64_t>(net->dimen) + extra + 1, BytesPerNetworkVertex(),
            "Not enough memory for a network of " + IntToString(net->dimen + extra) + " vertices!"))
        return false;
    s.Hooks.Begin("Copying Network");
    // The title and the log line name the source, but net is the copy after the next call.
    const std::int32_t old = net->oznaka_tabele;
    CopyNetworkDeep(s, net, extra);
    // net may be a caller's own variable, as in TForm2::SubdivideListedLine, so the session is set
    // separately.
    s.CurrentNetwork = net;
    const std::string tail =
        IntToString(old) + " [" + IntToString(extra) + "] " + SizeText(net->dimen);
    net->vsebina = IntToString(net->oznaka_tabele) + ". Copy of N" + tail;
    if (LargeEdition) {
        if (extra > 0)
            AppendVertexIdsOfCopy(s, *net, extra);
    }
    s.Hooks.Log(NCopyCode.Head(IntToString(net->oznaka_tabele)) + tail);
    s.Hooks.End();
    return true;
}

} // namespace vanzo
