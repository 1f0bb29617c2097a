// The H lines of hierarchical clustering and the dendrograms, and the row of
// SYMACIKL, which has a definition.
#include "analysis/dendrogram_commands.h"
#include "analysis/hierarchical_clustering.h"
#include "analysis/symmetric_acyclic_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"

#include <string_view>

namespace vanzo {

namespace {

// The dendrogram's file name: the rest of the line up to its last " (",
// so that names with folders and blanks replay as they were logged.
std::string LoggedFileName(std::string_view line, std::size_t cursor) {
    std::string_view rest = cursor < line.size() ? line.substr(cursor) : std::string_view();
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    const std::size_t count = rest.rfind(" (");
    if (count != std::string_view::npos)
        rest = rest.substr(0, count);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    return std::string(rest);
}

bool HierCl(MacroCall& c, bool svg) {
    Session& s = c.s;
    const std::int64_t method = c.arg(1).whole;
    if (method < MethodGeneral || method > MethodWard2) {
        ShowWarning(s, "Clustering method " + std::to_string(method) + " not known.");
        return false;
    }
    LanceWilliams lw;
    if (method == MethodGeneral) {
        for (double* x : {&lw.a1, &lw.a2, &lw.b, &lw.g})
            *x = ReadRealArg(c.line, c.cursor);
        if (s.MacroMode)
            for (auto [caption, x] :
                 {std::pair{"Coefficient alpha1", &lw.a1}, std::pair{"Coefficient alpha2", &lw.a2},
                  std::pair{"Coefficient beta", &lw.b}, std::pair{"Coefficient gamma", &lw.g}})
                if (!InputRealInRange(s, caption, 0, 1, *x))
                    return false;
    }
    const std::int64_t option = ReadIntArg(c.line, c.cursor);
    const std::string file = LoggedFileName(c.line, c.cursor);
    if ((option != 1 && option != 2) || file.empty()) {
        ShowWarning(s, "Dendrogram option and file name needed.");
        return false;
    }
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->vd.empty()) {
        ShowWarning(s, "Input is Network (Matrix) of Dissimilarities.");
        return false;
    }
    std::string inkscape;
    if (svg && c.ctx.services.LocatedProgram)
        inkscape = c.ctx.services.LocatedProgram(OutsideProgram::Inkscape);
    HierarchicalClustering(s, static_cast<int>(method), file, static_cast<int>(option), lw, svg,
                           inkscape);
    return true;
}
bool HierClEps(MacroCall& c) {
    return HierCl(c, false);
}
bool HierClSvg(MacroCall& c) {
    return HierCl(c, true);
}

constexpr MacroCommandRow HierarchyRows[] = {
    {HierarchicalClusteringEpsCode.word, CodeMatch::Whole, 0, "net int", NoRole, &HierClEps},
    {HierarchicalClusteringSvgCode.word, CodeMatch::Whole, 0, "net int", NoRole, &HierClSvg},
    DefinedRow<SymmetricAcyclicCommand>(),
    DefinedRowOn<DendrogramEpsCommand, MacroRole::Hierarchy>(),
    DefinedRowOn<DendrogramSvgCommand, MacroRole::Hierarchy>(),
};

} // namespace

std::span<const MacroCommandRow> ClusteringHierarchyRows() {
    return HierarchyRows;
}

} // namespace vanzo
