// The SVG kinds of the picture export: what the Draw window shows and the
// export options window's SVG fields, handed to the SVG writer, which writes
// the picture into the file the entry opened and the HTML page beside it.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "export/drawing_view.h"
#include "export/export_options_window.h"
#include "export/picture_export.h"
#include "export/svg_picture.h"

namespace vanzo {

bool WriteSvgPictureFile(PictureExport& px) {
    const TForm10& f = px.options;
    const DrawingView& d = px.draw;
    const vint n = px.net.dimen;
    EpsBodySources src = BodySources(px);
    src.lineCtx.svg = true;
    src.vertex.svg = true;
    // SVG shows any character as a cluster symbol.
    src.symbolChars = px.s.PartitionSymbols;

    TWriterState w;
    w.exp = &px.e;
    w.fos = FieldReal(f.lfos);
    w.fontName = Cut30(px.s.FontName);

    SvgOptions o;
    o.kind = px.args.kind;
    o.lineValueStyle = px.args.lineValueStyle;
    o.fileName = px.args.fileName;
    o.pictureControls = d.svgControls;
    o.title = px.net.vsebina;
    o.creationDate = px.e.creationDate;
    o.gradients = f.Gradients.ItemIndex;
    o.backColor = f.Edit6.Text;
    o.backColor2 = f.bck_col1.Text;
    o.backColor3 = f.bck_col2.Text;
    o.frameColor = f.Edit7.Text;
    o.frameRadius = f.Edit8.Text;
    o.frameWidth = f.Edit9.Text;
    o.backOpacity = px.backOpacity;
    o.effect3dLinear = f.effect3d.Checked;
    o.effect3dRadial = f.effect3dlin.Checked;
    o.vertexOpacity = f.Edit13.Text;
    o.lineOpacity = f.Edit10.Text;
    o.titlesVertices = f.SVGTitlesVertices.Checked;
    o.titlesLines = f.SVGTitlesLines.Checked;
    o.titlesClusters = f.SVGTitlesClusters.Checked;
    o.colorGradientLines = f.ColorGradientLines.Checked;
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
