/*
 * Writes line values into line labels, resets vertex labels to "v" and the number, and reads such
 * labels back into a partition. Each operation works on the session's current network, does its
 * work between Hooks.Begin and Hooks.End, and leaves a title and a log line built from the
 * result's number, the source network's number and a size. Vertex records are shared pointers that
 * several networks may hold, which decides when a label may be changed in place.
 */
#include "transform/labels.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/token_readers.h"
#include "objects/partition_object.h"
#include "platform/utf8.h"
#include "transform/network_command.h"
#include "transform/network_lifecycle.h"

#include <memory>

namespace vanzo {

namespace {

// The label text with its item after the first " l " replaced by the value.
std::string WithValueLabel(const std::string& text, const std::string& value) {
    // With the value 2.50, the text x l "old" c Red becomes x l "2.50" c Red, and a text without "
    // l " gets the item appended.
    const std::string item = "\"" + value + "\"";
    const std::size_t at = text.find(" l ");
    if (at == std::string::npos)
        return text + " l " + item;
    std::size_t p = at + 3;
    // p moves past the old item, so what follows it can be kept.
    ReadQuotedToken(text, p);
    // The blanks the reader passed after the item stay before the attributes.
    while (p > at + 3 && text[p - 1] == ' ')
        --p;
    return text.substr(0, at + 3) + item +
           std::string(Utf8Left(std::string_view(text).substr(p), 300));
}

} // namespace

void LineValuesAsLabels(Session& s, int decimals) {
    if (!FullVertexData)
        return;
    s.Hooks.Begin("Line Labels as Line Values");
    net1* source = s.CurrentNetwork;
    const std::int32_t old = source->oznaka_tabele;
    // EnlargeNetwork changes the pointer it is given, so source keeps hold of the network whose
    // lines are read below.
    net1* made = source;
    EnlargeNetwork(s, made, 0, false);
    s.CurrentNetwork = made;
    ForEachLine(*source, [&](lines& line) {
        const linelab* label = LineLabel(&line);
        const std::string text = WithValueLabel(label != nullptr ? label->op : std::string(),
                                                RealToString(line.val, 0, decimals));
        vint from = 0;
        vint to = 0;
        LineEnds(*source, &line, from, to);
        // Relation number, value and kind of line carry over from the source; the label is the
        // only text that differs.
        AddLine(s, *made, from, to, 1, line.nnum, line.val, line.edge, text);
    });
    const std::string number = IntToString(made->oznaka_tabele);
    const std::string size = SizeText(made->dimen);
    made->vsebina =
        number + ". Line Values of N" + IntToString(old) + " used as Line Labels" + size;
    s.Hooks.Log(LineValuesAsLabelsCode.Head(number) + IntToString(old) + size);
    s.Hooks.End();
}

void SetDefaultVertexLabels(Session& s, bool asNewNetwork) {
    s.Hooks.Begin("Standard Vertex Labels");
    // A reference to the session's pointer, so after the deep copy net means the copy; the old
    // number must be read before that.
    net1*& net = s.CurrentNetwork;
    const std::int32_t old = net->oznaka_tabele;
    if (asNewNetwork)
        CopyNetworkDeep(s, net, 0);
    if (FullVertexData) {
        for (vint v = 1; v <= net->dimen; ++v) {
            std::shared_ptr<datav>& record = net->vd[static_cast<std::size_t>(v)];
            // A vertex without a record has nowhere to keep a label and is passed over.
            if (record == nullptr)
                continue;
            // In place the network takes a record of its own: the networks
            // that shared the old one keep their labels.
            if (!asNewNetwork && record.use_count() > 1)
                record = std::make_shared<datav>(*record);
            record->id = "v" + IntToString(v);
        }
    }
    const std::string number = IntToString(net->oznaka_tabele);
    const std::string size = SizeText(net->dimen);
    net->vsebina = number + ". Default Vertices Labels of N" + IntToString(old) + size;
    s.Hooks.Log(DefaultVertexLabelsCode.Head(number) + IntToString(old) + size);
    s.Hooks.End();
}

bool DefaultLabelsPartition(Session& s, vint dimension) {
    const net1& net = *s.CurrentNetwork;
    // All labels are checked before anything is made, so a refusal at the last vertex leaves no
    // half-filled partition behind.
    std::vector<vint> found;
    for (vint v = 1; v <= net.dimen; ++v) {
        const std::string label = net.vd.empty() || net.vd[static_cast<std::size_t>(v)] == nullptr
                                      ? std::string()
                                      : net.vd[static_cast<std::size_t>(v)]->id;
        // "v12" gives 12. A lone "v", a label with another first letter and a missing record give
        // 0, as does "v0", and are refused below.
        const std::int64_t k =
            label.size() > 1 && label[0] == 'v' ? StringToInt64(label.substr(1)) : 0;
        const std::string which = "Label of vertex " + IntToString(v) + " (" + label + ")";
        if (k == 0) {
            ShowWarning(s, which + " is not of the form v?");
            return false;
        }
        // Compared in 64 bits, before the number is narrowed to vint to serve as an index.
        if (k > dimension) {
            ShowWarning(s, which + " contains vertex number larger than " + IntToString(dimension) +
                               ".");
            return false;
        }
        found.push_back(static_cast<vint>(k));
    }
    s.Hooks.Begin("Default Labels Partition");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, dimension, true);
    // Bound after the append, which makes the new partition the current one.
    clu1& p = *s.CurrentPartition;
    // Labels v2, v5 and v2 set entries 2 and 5; a repeated number simply sets the same entry
    // again.
    for (vint k : found)
        p.p[static_cast<std::size_t>(k)] = 1;
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string size = " (" + IntToString(dimension) + ")";
    s.Hooks.Log(DefaultLabelsPartitionCode.Head(number) + IntToString(net.oznaka_tabele) + " " +
                IntToString(dimension) + size);
    p.vsebina = number + ". Default Labels Partition of N" + IntToString(net.oznaka_tabele) + size;
    s.Hooks.End();
    return true;
}

} // namespace vanzo
