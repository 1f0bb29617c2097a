// The Draw window's snapshot for the exports (export/drawing_view.h).
#include "draw/draw_window.h"

#include <utility>

namespace vanzo {

// The snapshot holds the session by address and its step function captures this window, so it must
// not be used once either is gone. Options are copied as they stand now; later changes need a new
// call.
DrawingView TForm8::View() {
    DrawingView v;
    v.session = &s_;
    v.network = Network();
    v.zoom = ZoomWindow;
    v.partitionShown = PartitionShown;
    v.vectorShown = VectorShown;
    v.secondVector = SecondVector;
    // A partition is null unless its size matches the network's, whatever the options say. The
    // Wanted flags are passed separately, so one can be present but not asked for, or asked for
    // but absent.
    v.secondPartition = ShownSecondPartition();
    v.thirdPartition = ShownThirdPartition();
    v.secondPartitionWanted = SecondPartitionWanted();
    v.thirdPartitionWanted = ThirdPartitionWanted();
    v.markVerticesUsing = static_cast<std::uint8_t>(Options.MarkVerticesUsing);
    v.markVectorValues = Options.MarkVectorValues;
    v.markSecondPartitionClusters = Options.MarkSecondPartitionClusters;
    v.markSecondPartitionSymbols = Options.MarkSecondPartitionSymbols;
    v.markClusterOnly = Options.MarkClusterOnly;
    // The window's own marks stay as they are.
    std::vector<std::uint8_t> kept = std::move(ClusterMarks);
    // The marks are built in the ClusterMarks member itself. The window's own are therefore moved
    // aside first and put back only after the new ones have gone to the snapshot; another order
    // would mix the two sets.
    BuildClusterMarks();
    v.clusterMarks = std::move(ClusterMarks);
    ClusterMarks = std::move(kept);
    v.drawEdges = Options.DrawEdges;
    v.drawArcs = Options.DrawArcs;
    v.edgeColorByRelation = Options.EdgeColorsFrom == LineColorSource::RelationNumber;
    v.arcColorByRelation = Options.ArcColorsFrom == LineColorSource::RelationNumber;
    v.differentWidths = Options.DifferentWidths;
    v.greyScale = Options.GreyScale;
    v.arrowsInTheMiddle = Options.ArrowsInTheMiddle;
    v.relationsToDraw = RelationsToDraw;
    // Both flags come from one choice, so at most one is true.
    v.lineLabels = Options.MarkLines == LineMarks::Labels;
    v.lineValues = Options.MarkLines == LineMarks::Values;
    v.maxAbsLineValue = MaxAbsLineValue;
    v.fontSize = SizeofFont;
    v.boldFont = Options.BoldLabels;
    v.fontColorBySecondPartition = Options.FontColorBySecondPartition;
    v.fontColorBySecondPartitionShown = SecondPartitionforFont1.Visible;
    v.fontSizeByThirdPartition = Options.FontSizeByThirdPartition;
    v.fontSizeByThirdPartitionShown = UseThirdPartitionforFontSize1.Visible;
    v.symbolColorByThirdPartition = Options.SymbolColorByThirdPartition;
    v.labelStart = LabelStart;
    v.labelStop = LabelStop;
    v.decimalPlaces = DecimalPlaces;
    v.listFontBold = ListFontBold ? ListFontBold() : true;
    v.vertexColor = VertexColor;
    v.edgeColor = EdgeColor;
    v.arcColor = ArcColor;
    v.fontColor = FontColor;
    v.fontLinesColor = FontLinesColor;
    v.stepNetworks = StepsNetworks(Options.Stepped);
    v.stepPartitions = StepsPartitions(Options.Stepped);
    v.stepVectors = StepsVectors(Options.Stepped);
    v.svgControls = Remembered.SvgForm == SvgPage::WithControls;
    v.lineValueColors = Options.SvgLineValueColors;
    v.createAlsoPdf = Options.SvgAlsoPdf;
    v.inkscapePath = InkscapePath;
    // This steps the window itself and returns a fresh snapshot; the one already held keeps its
    // old contents.
    v.stepToNext = [this] {
        StepToNextDrawObjects();
        return View();
    };
    return v;
}

} // namespace vanzo
