// The picture export of a layout: ExportLayoutPicture names the file, proves
// that it can be written, logs the command, reads the export options, builds
// the shapes and the drawing attributes of every vertex and hands the picture
// to the writer of its kind (EPS/PS, or SVG with its HTML page). Also the
// test the picture series make before each further picture.
#pragma once

#include "core/base/command_code.h"
#include "export/eps_body.h"
#include "export/export_state.h"
#include "export/picture_kind.h"
#include "export/vertex_draw_attr.h"
#include "export/vertex_shape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

struct DrawingView;
struct ExportDefaults;
class TextFileWriter;
struct Session;
struct clu1;
struct net1;

// The E lines of the Draw window's EPS/PS and SVG pictures.
inline constexpr CommandCode EpsPictureCode{'E', "EPS"};
inline constexpr CommandCode SvgPictureCode{'E', "SVG"};

// The arguments of one export, as the Draw window's commands and the
// replayed E lines pass them.
struct PictureExportArgs {
    PictureKind kind = PictureKind::Eps;
    std::uint8_t lineValueStyle = 0; // SVG line-value style; 0 for EPS
    bool usePartition = false;       // the Draw window shows the partition
    bool useVector = false;          // ... and the vector
    bool markClusterOnly = false;
    std::uint8_t vertexLabelMode = 1; // 0 none, 1 labels, 2 numbers, 4 no labels no arrows
    std::string fileName;
    int epsKind = 1; // 1..6: the line of the EPS/PS save dialog
    std::uint16_t pageWidth = 500, pageHeight = 500;
    bool drawArcs = true, drawEdges = true;
    std::uint8_t lineLabelMode = 0; // 0 no, 1 labels, 2 values
    double sizeFactor = 1;          // the Draw window's vertex size / 8
    const clu1* classPartition = nullptr;
    const clu1* colorPartition = nullptr;
};

// The working state of one export, shared by the picture writers. It lives
// for one call of ExportLayoutPicture.
struct PictureExport {
    PictureExport(Session& session, const DrawingView& window, const ExportDefaults& opts,
                  net1& network)
        : s(session), draw(window), options(opts), net(network) {}
    Session& s;
    const DrawingView& draw;
    const ExportDefaults& options; // the export defaults
    net1& net;
    PictureExportArgs args;
    TExportState e; // page, margins, background, the tight box
    double backOpacity = 1;
    double vertexSize = 1; // "Size of Vertices" x sizeFactor
    ShapeList shapes;
    VertexAttrSources attrSources;
    std::vector<TVertexDrawAttr> vertexAttrs; // index = vertex number
    // The picture file, opened by the create test; the writer fills it and
    // the entry puts it in place.
    TextFileWriter* file = nullptr;
};

// A picture writer: writes the whole picture into px.file; false when a
// write failed.
using PictureWriter = bool (*)(PictureExport& px);
// The writer of a picture kind; nullptr while the kind has none in the
// program (its commands stay disabled).
PictureWriter PictureWriterFor(PictureKind kind);
// The EPS/PS writer (eps_picture.cpp).
bool WriteEpsPicture(PictureExport& px);
// The SVG writer with its HTML page (svg_picture_file.cpp), kinds 1..8.
bool WriteSvgPictureFile(PictureExport& px);
// What the Draw window shows, as the EPS body and the SVG writer take it.
EpsBodySources BodySources(PictureExport& px);
// The clusters of a partition of n vertices (index vertex - 1); none when
// it has another size.
std::vector<std::int64_t> ClustersOf(const clu1* p, vint n);

// ".eps" (kinds 1..3) or ".ps" (4..6) appended when none of the fourth-,
// third- and second-last characters is a full stop.
std::string CompleteEpsFileName(const std::string& name, int epsKind);

// The E line of the export: "E <net> EPS|SVG <part> <vec> <vec2> <part2>
// <part3> "<file>"" and, for SVG, " <kind> <lineValueStyle>".
std::string PictureLogLine(const DrawingView& draw, const PictureExportArgs& a);

// The export; false when nothing was written (no drawable network, a kind
// without writer, a file that cannot be created, a failed write).
bool ExportLayoutPicture(const DrawingView& draw, const ExportDefaults& options,
                         PictureExportArgs args);

// True when the Draw window can step to the next objects of its "Apply to"
// choice and they fit together.
bool CheckNextDrawObjects(const DrawingView& draw, const clu1* classPartition);

} // namespace vanzo
