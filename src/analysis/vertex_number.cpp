/*
 * Builds the Report line for one vertex and prints it as a short unlogged command.
 */
#include "analysis/vertex_number.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"

namespace vanzo {

std::string VertexNameWord() {
    return LargeEdition ? "ID" : "Label";
}

std::string VertexNumberLine(const net1& net, const clu1* ids, vint v) {
    const auto at = static_cast<std::size_t>(v);
    if (LargeEdition) {
        // Without ids, or with v outside them, v stands for itself: "3. v3".
        const vint id = ids != nullptr && v >= 1 && v <= ids->dimen ? ids->p[at] : v;
        return IntToString(v) + ". v" + IntToString(id);
    }
    // A negative v turns into a huge index, so this one bound covers both ends.
    const std::string label = at < net.vd.size() && net.vd[at] != nullptr ? net.vd[at]->id : "";
    return IntToString(v) + ". " + label;
}

void VertexNumberCommand(Session& s, const net1& net, const clu1* ids, vint v) {
    BeginCommandWithoutWorking(s, "Vertex Number and its " + VertexNameWord());
    ReportLine(s, VertexNumberLine(net, ids, v));
    EndCommand(s);
}

} // namespace vanzo
