#include "mainwindow/menus/matrix_export_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "export/cluster_blocks.h"
#include "export/matrix_export.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/options_openers.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <limits>
#include <optional>

namespace vanzo {

namespace {

// The large editions keep no vertex records: there the commands end silently.
bool KeepsVertexRecords(const Session& s) {
    return FullVertexData && s.CurrentNetwork != nullptr;
}

// A picture with a side of more than LargeMatrixSide cells is made only when
// the user says so.
bool LargeMatrixAccepted(Session& s, std::int64_t rows, std::int64_t columns) {
    const std::string question = LargeMatrixQuestion(rows, columns);
    return question.empty() || AskYesNo(s, question);
}

// The save dialog with the label kind as its filter index; nothing when it
// was cancelled.
std::optional<FileDialogResult> AskMatrixFile(Session& s, bool svg) {
    FileDialogRequest request;
    request.filter = svg ? "Matrix with Labels (*.svg)|*.svg|Matrix with Numbers (*.svg)|*.svg"
                         : "Matrix with Labels (*.eps)|*.eps|Matrix with Numbers (*.eps)|*.eps";
    request.defaultExtension = svg ? "svg" : "eps";
    request.initialFolder = s.Export_Dir;
    request.oldStyle = s.OldStyleDialogs;
    std::optional<FileDialogResult> chosen = DialogsOf(s).SaveFile(request);
    if (!chosen || chosen->path.empty())
        return std::nullopt;
    return chosen;
}

std::function<std::optional<std::string>(const std::string&)>
ClusterField(const std::string& refusal) {
    // The answers are kept in Tags.
    return WholeNumberField(0, std::numeric_limits<int>::max(), refusal);
}

} // namespace

template <MatrixOrder Order, bool Svg> void ExportMatrixClick(TForm1& f, MenuItem&) {
    Session& s = f.S();
    constexpr MatrixOrder order = Order;
    // Original ends silently without a network; the other orders name what
    // they need.
    if (!FullVertexData || (order == MatrixOrder::Original && !KeepsVertexRecords(s)))
        return;
    const std::string refusal = MatrixOrderRefusal(s, order);
    if (!Precondition(s, refusal.empty(), refusal))
        return;
    std::int64_t rows = 0, columns = 0;
    VertexMatrixSize(*s.CurrentNetwork, rows, columns);
    if (!LargeMatrixAccepted(s, rows, columns))
        return;
    const std::optional<FileDialogResult> chosen = AskMatrixFile(s, Svg);
    if (!chosen)
        return;
    ExportMatrixCommand(s, chosen->path, chosen->filterIndex == 2 ? 2 : 1, order, Svg,
                        ConfirmedProgramPath(f, OutsideProgram::Inkscape));
    s.Export_Dir = FolderOf(chosen->path);
}

template <BlockDensity Density, bool Svg> void ExportMatrixByPartitionClick(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!FullVertexData)
        return;
    const std::string refusal = BlockMatrixRefusal(s);
    if (!Precondition(s, refusal.empty(), refusal))
        return;
    // The answers are kept in the EPS submenu's items, whichever item asked.
    MenuItem& rowItem = f.Item("Structural1");
    MenuItem& columnItem = f.Item("Delta1");
    std::vector<InputField> fields{
        {"Row cluster to show in details", IntToString(rowItem.Tag),
         ClusterField("Input row cluster number (>=0) to show in details.")},
        {"Column cluster to show in details", IntToString(columnItem.Tag),
         ClusterField("Input column cluster number (>=0) to show in details.")},
    };
    if (!AskFieldsUntilValid(s, "Select cluster numbers", fields))
        return;
    const vint row = static_cast<vint>(StringToInt64(fields[0].text));
    const vint column = static_cast<vint>(StringToInt64(fields[1].text));
    rowItem.Tag = static_cast<int>(row);
    columnItem.Tag = static_cast<int>(column);
    std::int64_t rows = 0, columns = 0;
    CountClusterBlocks(*s.CurrentPartition, s.CurrentNetwork->dimen, row, column, rows, columns);
    if (!LargeMatrixAccepted(s, rows, columns))
        return;
    const std::optional<FileDialogResult> chosen = AskMatrixFile(s, Svg);
    if (!chosen)
        return;
    ExportMatrixWithClustersCommand(s, chosen->path, chosen->filterIndex == 2 ? 2 : 1, row, column,
                                    Density, Svg,
                                    ConfirmedProgramPath(f, OutsideProgram::Inkscape));
    s.Export_Dir = FolderOf(chosen->path);
}

template void ExportMatrixClick<MatrixOrder::Original, false>(TForm1&, MenuItem&);
template void ExportMatrixClick<MatrixOrder::ByPermutation, false>(TForm1&, MenuItem&);
template void ExportMatrixClick<MatrixOrder::ByPermutationAndPartition, false>(TForm1&, MenuItem&);
template void ExportMatrixClick<MatrixOrder::Original, true>(TForm1&, MenuItem&);
template void ExportMatrixClick<MatrixOrder::ByPermutation, true>(TForm1&, MenuItem&);
template void ExportMatrixClick<MatrixOrder::ByPermutationAndPartition, true>(TForm1&, MenuItem&);
template void ExportMatrixByPartitionClick<BlockDensity::Structural, false>(TForm1&, MenuItem&);
template void ExportMatrixByPartitionClick<BlockDensity::Delta, false>(TForm1&, MenuItem&);
template void ExportMatrixByPartitionClick<BlockDensity::Structural, true>(TForm1&, MenuItem&);
template void ExportMatrixByPartitionClick<BlockDensity::Delta, true>(TForm1&, MenuItem&);

void Options6Click(TForm1& f, MenuItem&) {
    if (f.Options != nullptr)
        ShowMatrixPicturePage(*f.Options);
}

bool MatrixOptionsConnected(const TForm1& f) {
    return f.Options != nullptr;
}

} // namespace vanzo
