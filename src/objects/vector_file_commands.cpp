/*
 * Connects the command definitions for vector files to the functions that do the work, using the
 * session's vector list and current vector. For saving, AskVectorsOfCluster settles the row count,
 * and RunWriteVectorFile passes it on from values[0].
 */
#include "objects/vector_file_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/vertex_lists.h"
#include "objects/vector_file.h"
#include "objects/vector_object.h"
#include "objects/vector_view.h"
#include "platform/dialogs.h"

namespace vanzo {

bool RunReadVectorFile(CommandRun& r, std::span<const double>) {
    Session& s = r.s;
    return ReadVectorFile(s, s.VectorList, r.files[0], s.CurrentVector);
}

// A file that cannot be written has its warning; the command still counts
// as done.
bool RunWriteVectorFile(CommandRun& r, std::span<const double> values) {
    WriteVectorFile(r.s, *r.s.CurrentVector, r.files[0], static_cast<vint>(values[0]));
    return true;
}

template <bool Lower> bool RunDisposeVector(CommandRun& r, std::span<const double>) {
    DisposeVector(r.s, r.s.VectorList, r.s.CurrentVector, true, Lower);
    return true;
}
// The template's body is visible only in this unit, while the command definitions in the header
// take the address of both forms, so both must be instantiated here or linking fails.
template bool RunDisposeVector<false>(CommandRun&, std::span<const double>);
template bool RunDisposeVector<true>(CommandRun&, std::span<const double>);

bool ConfirmVectorDisposal(Session& s) {
    return AskVectorDisposal(s, *s.CurrentVector);
}

bool AskVectorsOfCluster(Session& s, std::span<double> values) {
    const skupina* cluster = s.CurrentCluster;
    if (cluster == nullptr || cluster->dimen < 1 || cluster->k == nullptr ||
        !DialogsOf(s).AskYesNo("Do you want to save all Vectors determined by Cluster?"))
        return true;
    // The cluster's members are vector numbers here.
    bool first = true;
    vint rows = 0;
    for (const vec* v = s.VectorList; v != nullptr; v = v->nasl) {
        if (!RingContains(cluster->k, v->oznaka_tabele))
            continue;
        if (first) {
            rows = v->dimen;
            first = false;
        } else if (v->dimen != rows) {
            ShowWarning(s, "Vectors must be of the same dimension.");
            return false;
        }
    }
    // When no vector's number is in the cluster, rows is still 0, so even after Yes the current
    // vector alone is saved.
    values[0] = static_cast<double>(rows);
    return true;
}

} // namespace vanzo
