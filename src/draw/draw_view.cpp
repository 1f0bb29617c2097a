// The Draw window's snapshot for the exports (export/drawing_view.h).
#include "draw/draw_window.h"

#include <utility>

namespace vanzo {

DrawingView TForm8::View() {
    DrawingView v;
    v.session = &s_;
    v.network = Network();
    v.zoom = ZoomWindow;
    v.partitionShown = PartitionShown;
    v.vectorShown = VectorShown;
    v.secondVector = SecondVector;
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
    BuildClusterMarks();
    v.clusterMarks = std::move(ClusterMarks);
    ClusterMarks = std::move(kept);
    v.drawEdges = Edges2.Checked;
    v.drawArcs = Arcs1.Checked;
    v.edgeColorByRelation = RelationNumber1.Checked;
    v.arcColorByRelation = RelationNumber2.Checked;
    v.differentWidths = DifferentWidths2.Checked;
    v.greyScale = Greyscale1.Checked;
    v.arrowsInTheMiddle = Arrowsinthemiddle1.Checked;
    v.relationsToDraw = RelationsToDraw;
    v.lineLabels = withLabels1.Checked;
    v.lineValues = withValues1.Checked;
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
    v.stepNetworks = Network3.Checked || NetworkPartition1.Checked || NetworkVector1.Checked ||
                     NetworkPartitionVector1.Checked;
    v.stepPartitions = Partition3.Checked || NetworkPartition1.Checked ||
                       PartitionVector1.Checked || NetworkPartitionVector1.Checked;
    v.stepVectors = Vector3.Checked || NetworkVector1.Checked || PartitionVector1.Checked ||
                    NetworkPartitionVector1.Checked;
    v.svgControls = Remembered.SvgForm == SvgPage::WithControls;
    v.lineValueColors = X.UseColors1.Checked;
    v.createAlsoPdf = X.CreatealsoPDF1.Checked;
    v.inkscapePath = InkscapePath;
    v.stepToNext = [this] {
        StepToNextDrawObjects();
        return View();
    };
    return v;
}

} // namespace vanzo
