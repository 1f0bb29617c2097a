// The SVG kinds of the picture export: what the Draw window shows and the
// export defaults' SVG options, handed to the SVG writer, which writes
// the picture into the file the entry opened and the HTML page beside it.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "export/drawing_view.h"
#include "export/export_defaults.h"
#include "export/picture_export.h"
#include "export/svg_picture.h"

namespace vanzo {

bool WriteSvgPictureFile(PictureExport& px) {
    const ExportDefaults& f = px.options;
    const DrawingView& d = px.draw;
    const vint n = px.net.dimen;
    EpsBodySources src = BodySources(px);
    src.lineCtx.svg = true;
    src.vertex.svg = true;
    // SVG shows any character as a cluster symbol.
    src.symbolChars = px.s.PartitionSymbols;

    TWriterState w;
    w.exp = &px.e;
    w.fos = OptionReal(f.lineFontSize);
    w.fontName = Cut30(px.s.FontName);

    SvgOptions o;
    o.kind = px.args.kind;
    o.lineValueStyle = px.args.lineValueStyle;
    o.fileName = px.args.fileName;
    o.pictureControls = d.svgControls;
    o.title = px.net.vsebina;
    o.creationDate = px.e.creationDate;
    o.gradients = f.gradients;
    o.backColor = f.backColor1;
    o.backColor2 = f.backColor2;
    o.backColor3 = f.backColor3;
    o.frameColor = f.frameColor;
    o.frameRadius = f.frameRadius;
    o.frameWidth = f.frameWidth;
    o.backOpacity = px.backOpacity;
    o.effect3dLinear = f.effect3dLinear;
    o.effect3dRadial = f.effect3dRadial;
    o.vertexOpacity = f.vertexOpacity;
    o.lineOpacity = f.lineOpacity;
    o.titlesVertices = f.svgTitlesVertices;
    o.titlesLines = f.svgTitlesLines;
    o.titlesClusters = f.svgTitlesClusters;
    o.colorGradientLines = f.colorGradientLines;
    o.lineValueColors = d.lineValueColors;
    o.listFontBold = d.listFontBold;
    o.classClusters = ClustersOf(px.args.classPartition, n);
    o.classIsColorPartition = px.args.classPartition == px.args.colorPartition;
    o.vertexDescriptions.assign(static_cast<std::size_t>(n) + 1, std::string());
    for (vint v = 1; v <= n; ++v) {
        const datav& rec = *px.net.vd[static_cast<std::size_t>(v)];
        if (rec.opis != nullptr)
            o.vertexDescriptions[static_cast<std::size_t>(v)] = *rec.opis;
    }
    o.nextObjectsExist = CheckNextDrawObjects(d, px.args.classPartition);
    if (LineValueClassesSvg(o.kind)) {
        std::int64_t count = 0;
        double max = 0, min = 0;
        std::vector<double> values;
        if (InputDividingValues(px.s, count, max, min, values, false))
            o.dividingValues = std::move(values);
    }
    const SvgPictureResult r = WriteSvgPicture(w, src, o, px.file);
    if (!r.failedFile.empty())
        ShowWriteFailure(px.s, r.failedFile);
    // Cancelled dividing values write nothing and are no failure.
    return r.written || r.cancelled;
}

} // namespace vanzo
