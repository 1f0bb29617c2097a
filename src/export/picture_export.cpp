/*
 * Runs one picture export from the file name to the finished file. ExportLayoutPicture opens the
 * file, logs the command and fills a PictureExport that the helpers complete in turn: options,
 * page, shapes, then vertex attributes. The writer chosen by kind gets that state and fills the
 * file, and closing it decides success. The steps build on each other, since the options need the
 * arguments and the vertex points need the page size. CheckNextDrawObjects stands apart and only
 * compares the objects a picture series would draw next.
 */
#include "export/picture_export.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "export/drawing_view.h"
#include "export/eps_document.h"
#include "export/export_defaults_options.h"
#include "export/inkscape_pdf.h"
#include "export/shapes_file.h"
#include "platform/clock.h"
#include "platform/textfile.h"

#include <chrono>

namespace vanzo {

// Every kind other than Eps goes to the one SVG writer, which finds the exact kind in px.args.
PictureWriter PictureWriterFor(PictureKind kind) {
    return kind == PictureKind::Eps ? &WriteEpsPicture : &WriteSvgPictureFile;
}

std::string CompleteEpsFileName(const std::string& name, int epsKind) {
    const std::size_t n = name.size();
    // k counts from the end, so "net.eps" matches at k = 4 and "a.ps" at k = 3. The last character
    // is not tested, and a longer extension does not count: "net.html" with kind 1 becomes
    // "net.html.eps". The n >= k test keeps the unsigned n - k from wrapping.
    for (std::size_t k = 2; k <= 4; ++k)
        if (n >= k && name[n - k] == '.')
            return name;
    return name + (epsKind >= 4 ? ".ps" : ".eps");
}

std::string PictureLogLine(const DrawingView& draw, const PictureExportArgs& a) {
    const Session& s = draw.S();
    // Generic because partitions and vectors both carry a table number; 0 stands for an object
    // that is absent.
    auto number = [](const auto* o) {
        return o != nullptr ? IntToString(o->oznaka_tabele) : std::string("0");
    };
    const clu1* second = draw.secondPartitionWanted ? draw.secondPartition : nullptr;
    const clu1* third = draw.thirdPartitionWanted ? draw.thirdPartition : nullptr;
    const CommandCode& code = a.kind == PictureKind::Eps ? EpsPictureCode : SvgPictureCode;
    std::string line = code.Head(IntToString(s.CurrentNetwork->oznaka_tabele)) +
                       (a.usePartition ? number(s.CurrentPartition) : "0") + " " +
                       (a.useVector ? number(s.CurrentVector) : "0") + " " +
                       (a.useVector ? number(draw.secondVector) : "0") + " " + number(second) +
                       " " + number(third) + " \"" + a.fileName + "\"";
    // Only SVG lines carry these two numbers: kind 3 with style 0 ends in " 3 0" after the quoted
    // file name.
    if (a.kind != PictureKind::Eps)
        line += " " + IntToString(static_cast<int>(a.kind)) + " " + IntToString(a.lineValueStyle);
    return line;
}

namespace {

// Page size and kind of the EPS/PS pictures by the dialog's line.
void SetPageKind(PictureExport& px) {
    TExportState& e = px.e;
    const PictureExportArgs& a = px.args;
    e.pageWidth = a.pageWidth;
    e.pageHeight = a.pageHeight;
    e.pageBox = true;
    e.withProlog = true;
    // SVG pictures keep the page size of the arguments, and the kinds of the EPS/PS dialog do not
    // apply to them.
    if (a.kind != PictureKind::Eps)
        return;
    // A number outside 1..6 is treated as kind 1. Kinds 1 and 4 keep the given page size, the
    // others use 500 x 500; 2 and 5 have no page box, and 4 to 6 no prolog. Kind 5 therefore gives
    // 500 x 500 with neither.
    const int kind = a.epsKind >= 1 && a.epsKind <= 6 ? a.epsKind : 1;
    if (kind != 1 && kind != 4)
        e.pageWidth = e.pageHeight = 500;
    e.pageBox = kind != 2 && kind != 5;
    e.withProlog = kind <= 3;
}

// The export defaults the picture reads.
void ReadExportOptions(PictureExport& px) {
    const ExportDefaults& f = px.options;
    TExportState& e = px.e;
    e.borderRight = OptionWhole(f.borderRight);
    e.borderLeft = OptionWhole(f.borderLeft);
    e.borderTop = OptionWhole(f.borderTop);
    e.borderBottom = OptionWhole(f.borderBottom);
    e.backColor = f.backColor1;
    px.backOpacity = OptionReal(f.backOpacity);
    e.frameColor = f.frameColor;
    e.frameRadius = OptionWhole(f.frameRadius);
    e.frameWidth = OptionWhole(f.frameWidth);
    e.rgbColors = f.rgbColors;
    // px.args must be set before this point, because the size factor and the choice between SVG
    // and EPS are read from it.
    px.shapes.options = ExportShapeOptions(f);
    px.shapes.sizeFactor = px.args.sizeFactor;
    px.shapes.svg = px.args.kind != PictureKind::Eps;
    px.shapes.svgFont = px.s.FontName;
    px.vertexSize = OptionReal(f.vertexSize) * px.args.sizeFactor;
}

// The clusters of a partition as a plain array from vertex 1 (index 0), or
// nothing when it does not have one per vertex.
std::vector<std::int64_t> Clusters(const clu1* p, vint n) {
    std::vector<std::int64_t> out;
    // Slot 0 of the source is unused, so n vertices need at least n + 1 entries; the size test
    // keeps the copy below within the array.
    if (p == nullptr || p->dimen != n || p->p.size() <= static_cast<std::size_t>(n))
        return out;
    // Shifts the numbering by one: for n = 3, entries 1..3 become indexes 0..2.
    out.assign(p->p.begin() + 1, p->p.begin() + 1 + n);
    return out;
}

// The same rule as Clusters, for vectors: an empty result means no vector or one of another size.
std::vector<double> Values(const vec* v, vint n) {
    std::vector<double> out;
    if (v == nullptr || v->dimen != n || v->p.size() <= static_cast<std::size_t>(n))
        return out;
    out.assign(v->p.begin() + 1, v->p.begin() + 1 + n);
    return out;
}

// The page point and the drawing attributes of every vertex.
void SetAllVertexAttributes(PictureExport& px) {
    const net1& net = px.net;
    const auto n = static_cast<std::size_t>(net.dimen);
    VertexAttrSources& src = px.attrSources;
    src.svg = px.args.kind != PictureKind::Eps;
    src.usePartition = px.args.usePartition;
    // The colours come from the partition in the arguments, not from the session's current
    // partition.
    src.clusters = Clusters(px.args.colorPartition, net.dimen);
    src.order = px.s.PartitionColors;
    src.useVector = px.args.useVector;
    src.vector1 = Values(px.s.CurrentVector, net.dimen);
    src.vector2 = Values(px.draw.secondVector, net.dimen);
    Session& s = px.s;
    src.showWarning = [&s](const std::string& text) { ShowWarning(s, text); };
    // One entry more than there are vertices, so the index is the vertex number; entry 0 keeps its
    // defaults.
    px.vertexAttrs.assign(n + 1, TVertexDrawAttr{});
    const double W = px.e.pageWidth, H = px.e.pageHeight;
    for (std::size_t v = 1; v <= n; ++v) {
        const datav& d = *net.vd[v];
        TVertexDrawAttr& a = px.vertexAttrs[v];
        const double x = PictureCoordinate(d.x), y = PictureCoordinate(d.y);
        a.x = W * x;
        // SVG measures y downwards from the top edge, PostScript upwards from the bottom. With H =
        // 500 and y = 0.2 the point lies at 400 in SVG and at 100 in EPS.
        a.y = src.svg ? H * (1 - y) : H * y;
        SetVertexDrawAttributes(d.opis ? *d.opis : std::string(), static_cast<std::int64_t>(v), d.x,
                                d.y, px.shapes, src, a);
    }
}

} // namespace

bool ExportLayoutPicture(const DrawingView& draw, const ExportDefaults& options,
                         PictureExportArgs args) {
    Session& s = draw.S();
    net1* net = draw.network;
    if (net == nullptr)
        return false;
    const PictureWriter writer = PictureWriterFor(args.kind);
    if (writer == nullptr)
        return false;
    // Done before the file is opened, so the file, the log line and any failure message all use
    // the completed name.
    if (args.kind == PictureKind::Eps)
        args.fileName = CompleteEpsFileName(args.fileName, args.epsKind);
    // The create test: the new picture goes to a file beside the target, so
    // a user's file is replaced only by a complete picture.
    TextFileWriter file;
    bool opened = false;
    // Stops at the first successful open; the failure is reported only after 1000 tries.
    for (int attempt = 0; attempt < 1000 && !opened; ++attempt)
        opened = file.Open(args.fileName,
                           {args.kind == PictureKind::Eps ? TextEncoding::Ansi : TextEncoding::Utf8,
                            LineEnd::CrLf});
    if (!opened) {
        ShowWriteFailure(s, args.fileName);
        return false;
    }
    // Logged once the file is open but before the picture is written, so an export that fails
    // later still leaves its line.
    AppendLogLine(s, PictureLogLine(draw, args));
    PictureExport px(s, draw, options, *net);
    px.args = args;
    px.file = &file;
    px.e.title = net->vsebina;
    const auto now = s.clock != nullptr ? s.clock->Now() : std::chrono::system_clock::now();
    px.e.creationDate = EpsCreationDate(now);
    ReadExportOptions(px);
    // Must come before SetAllVertexAttributes, which scales the points by the page size set here.
    SetPageKind(px);
    EnsureShapesFile(px.e);
    BuildDefaultShape(px.shapes);
    SetAllVertexAttributes(px);
    // Close runs only after a successful writer, and its own result counts too: a picture whose
    // closing fails is reported as a write failure.
    const bool written = writer(px) && file.Close();
    if (!written) {
        ShowWriteFailure(s, args.fileName);
        return false;
    }
    // Started after Close, so the conversion finds a finished SVG file. Its outcome does not
    // change the return value.
    if (args.kind != PictureKind::Eps && draw.createAlsoPdf)
        StartPdfThroughInkscape(s, draw.inkscapePath ? draw.inkscapePath() : std::string(),
                                args.fileName);
    return true;
}

bool CheckNextDrawObjects(const DrawingView& draw, const clu1* classPartition) {
    const Session& s = draw.S();
    const bool netStep = draw.stepNetworks;
    const bool partStep = draw.stepPartitions;
    const bool vecStep = draw.stepVectors;
    const net1* N = s.CurrentNetwork;
    const clu1* P = classPartition;
    const vec* V = s.CurrentVector;
    if ((netStep && N == nullptr) || (partStep && P == nullptr) || (vecStep && V == nullptr))
        return false;
    // nasl links each object to the next of its type; these are the candidates for the next
    // picture.
    const net1* M = N != nullptr ? N->nasl : nullptr;
    if (netStep && M == nullptr)
        return false;
    const clu1* Q = P != nullptr ? P->nasl : nullptr;
    const vec* Wv = V != nullptr ? V->nasl : nullptr;
    // The size the next picture needs: that of the next network when networks step, otherwise that
    // of the current one, or 0 without a network.
    const vint target = netStep ? M->dimen : (N != nullptr ? N->dimen : 0);
    if (draw.vectorShown) {
        if (vecStep) {
            if (Wv == nullptr || Wv->dimen != target)
                return false;
            // A partition that stays is drawn with the next vector, so these two must agree as
            // well.
            if (draw.partitionShown && !partStep && (P == nullptr || Wv->dimen != P->dimen))
                return false;
        } else if (netStep && (V == nullptr || V->dimen != M->dimen)) {
            return false;
        }
    }
    if (draw.partitionShown) {
        if (partStep) {
            if (Q == nullptr || Q->dimen != target)
                return false;
            if (draw.vectorShown) {
                // Compares with the vector that will actually be drawn, the next or the current
                // one. With a next network of 10 vertices, a next partition of 12 has already
                // failed the target test above.
                const vec* with = vecStep ? Wv : V;
                if (with == nullptr || Q->dimen != with->dimen)
                    return false;
            }
        } else if (netStep && (P == nullptr || P->dimen != M->dimen)) {
            return false;
        }
    }
    return true;
}

} // namespace vanzo
