/*
 * Writes the vertices as atoms and the chosen lines as bonds of an MDL MOL file. Bonds and scaled
 * coordinates are collected and checked before the file is opened, so a network beyond the limits
 * leaves a file already at that path untouched. The header, atoms, bonds and end line then follow
 * in fixed order, and the log line is added only after the file has closed without error.
 */
#include "export/mdl_mol_writer.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "export/drawing_view.h"
#include "export/palette.h"
#include "export/scene_common.h"

#include <vector>

namespace vanzo {

bool ExportMdlMolfile(const DrawingView& w, const std::string& fileName, bool usePartition,
                      float resizeFactor, bool drawArcs, bool drawEdges) {
    Session& s = w.S();
    const net1* net = w.network;
    if (!FullVertexData || net == nullptr)
        return false;
    const auto scale = static_cast<float>(10.0 * static_cast<double>(resizeFactor));
    const double sc = scale;
    // A bond joins two atoms: readers refuse a bond of an atom with itself,
    // so loops are left out (and said so).
    std::vector<const lines*> bonds;
    bool loops = false;
    ForEachLine(*net, [&](const lines& l) {
        // Lines that are not drawn drop out first, so a hidden loop causes no warning.
        if (!(l.edge ? drawEdges : drawArcs))
            return;
        if (l.i == l.j)
            loops = true;
        else
            bonds.push_back(&l);
    });
    // Beyond the fixed columns other programs cannot read the file.
    if (net->dimen > MolMaxCount || static_cast<long long>(bonds.size()) > MolMaxCount) {
        ShowWarning(s, "MDL MOL files hold at most 999 atoms and 999 bonds: the network has " +
                           IntToString(net->dimen) + " vertices and " +
                           IntToString(static_cast<std::int64_t>(bonds.size())) +
                           " lines to write.");
        return false;
    }
    std::vector<std::array<double, 3>> atoms;
    for (vint v = 1; v <= net->dimen; ++v) {
        const datav& d = *net->vd[static_cast<std::size_t>(v)];
        // y is turned over and z is not: at a resize factor of 1, y = 0.25 becomes 7.5 while x =
        // 0.25 becomes 2.5.
        const std::array<double, 3> a{d.x * sc, (1 - d.y) * sc, d.z * sc};
        for (double c : a) {
            // Tests the rounded text, not the number: "-9999.9999" just fills the 10 columns and
            // "-10000.0000" is refused. The three fields follow each other without a separator, so
            // a longer one would shift the rest.
            if (!(RealToString(c, 0, 4).size() <= 10)) {
                ShowWarning(s, "MDL MOL files hold coordinates from -9999.9999 to 99999.9999: "
                               "vertex " +
                                   IntToString(v) + " lies beyond. Use a smaller resize factor.");
                return false;
            }
        }
        atoms.push_back(a);
    }
    // Stands after the refusals, so it appears only when the export goes on to open the file.
    if (loops)
        ShowWarning(s,
                    "Loops are not written: MDL MOL files have no bonds of an atom with itself.");
    const std::string path = WithExtensionUnlessDotInLastFour(fileName, ".mol");
    TextFileWriter f;
    if (!OpenSceneFile(s, f, path, TextEncoding::Ansi))
        return false;
    // The counts must match the atom and bond lines below, so the second is the number of
    // collected bonds, without loops.
    bool ok = f.WriteLine(path) && f.WriteLine("  -ISIS-            3D") && f.WriteLine("") &&
              f.WriteLine(IntToStringWidth(net->dimen, 3) +
                          IntToStringWidth(static_cast<std::int64_t>(bonds.size()), 3));
    const clu1* partition = usePartition ? SceneFirstPartition(s, *net) : nullptr;
    for (vint v = 1; ok && v <= net->dimen; ++v) {
        // Vertices count from 1 and the vector from 0.
        const auto& a = atoms[static_cast<std::size_t>(v - 1)];
        // The element comes from the palette entry of the vertex's cluster; without a partition
        // each atom is written as H.
        const std::string element =
            partition != nullptr
                ? std::string(
                      ClusterColor(partition->p[static_cast<std::size_t>(v)], s.PartitionColors).c)
                : "H";
        // The symbol fills its three columns: readers want the atom line
        // to reach the end of the symbol's field.
        ok = f.WriteLine(RealToString(a[0], 10, 4) + RealToString(a[1], 10, 4) +
                         RealToString(a[2], 10, 4) + " " + element +
                         std::string(element.size() < 3 ? 3 - element.size() : 0, ' '));
    }
    for (const lines* l : bonds) {
        if (!ok)
            break;
        // Every bond is single (type 1): readers refuse a bond line without
        // its type.
        ok = f.WriteLine(IntToStringWidth(l->i, 3) + IntToStringWidth(l->j, 3) + "  1");
    }
    ok = ok && f.WriteLine("M  END");
    // A failed Close counts as a failed write and leaves no log line.
    if (!ok || !f.Close()) {
        ShowWriteFailure(s, path);
        return false;
    }
    const vec* second = w.vectorShown ? SceneSecondVector(w, *net) : nullptr;
    // Dividing by 10 gives back the resize factor: 1.5 made a scale of 15 and is logged as 1.500.
    AppendLogLine(s, MdlmolECode.Head(IntToString(net->oznaka_tabele)) +
                         (usePartition ? ObjectNumberText(s.CurrentPartition) : "0") + " " +
                         (w.vectorShown ? ObjectNumberText(s.CurrentVector) : "0") + " " +
                         ObjectNumberText(second) + " \"" + path + "\" " +
                         RealToString(sc / 10, 0, 3));
    return true;
}

} // namespace vanzo
