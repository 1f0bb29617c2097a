// The writer of one SVG picture and its page. Its element writers (vertices
// and labels, lines and arrows), the document with its layers and groups,
// and the class groups of kinds 3 to 8 each live in a file of their own.
#pragma once

#include "export/html_page.h"
#include "export/line_draw_attr.h"
#include "export/line_draw_state.h"
#include "export/svg_picture.h"
#include "export/text_lines.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vanzo {

class SvgWriter {
public:
    SvgWriter(TWriterState& w, const EpsBodySources& s, const SvgOptions& o, TextFileWriter* file);
    SvgPictureResult Run();

    // Vertices and labels.
    void WriteSvgVertexShape(vint v);
    void WriteSvgVertexTitle(vint v);
    void WriteSvgVertexLabel(vint v);
    void WriteSvgVertexLabelLine(const std::string& part, double x, double y,
                                 const std::string& bold);
    void WriteSvgVertexClusterMark(vint v);
    std::string DarkenVertexColor(vint v) const;

    // Lines and arrows; the line is line_.
    void WriteSvgLine(char kind, int k, vint from, vint to);
    std::string ShadeLineColorByClass(const std::string& stroke, int k) const;
    void WriteSvgLineLabel();

    // The document.
    void WriteSvgHeader();
    void WidenViewBoxToLabels();
    void WriteSvgTrailer();
    void OpenSvgClassGroup(const std::string& label, std::int64_t colorValue, bool vertexPalette,
                           std::size_t* memberPos = nullptr,
                           const std::vector<vint>* memberOrder = nullptr,
                           std::int64_t memberClass = 0);
    void WriteSvgLineWithComment(vint from, vint to, char kind, int cls);
    void WriteSvgAllLines();
    void WriteSvgAllVertices();
    void WriteSvgLineLayers();
    void WriteSvgVerticesAndLabelLayer();

    // The class groups.
    void WriteSvgPartitionClasses();
    void WriteSvgClassLines(std::int64_t minClass, std::int64_t c, int& count,
                            const std::vector<double>& dividing);
    void WriteSvgClassSemiLines(std::int64_t c, int& count);
    bool ExportSvgLineValueClasses();
    void WriteSvgLineValueClasses();
    void WriteSvgGroupsByRelation();

private:
    friend struct SvgLineParts;
    vint N() const;
    const net1& Net() const { return *s_.lineCtx.net; }
    bool LabelsShown() const;
    // "Mark Cluster Only" with a current cluster that has members.
    bool ClusterShown() const;
    bool LabelAllowed(vint v) const;
    std::string VertexText(vint v, bool withVectorValues) const;
    void Prepare(vint v);
    // The vertex item: from the comment line (step 2) on.
    void VertexItem(vint v);
    std::string AnchorLine(vint v) const; // empty: no "URL"
    bool PassesRelations(const lines& l) const;
    // Fills line_ for l and gives its ends; false for no line.
    void ParseLine(const lines& l);
    void Hooks(const lines& l);
    int ClassOf(const lines& l) const; // the line's class mark (1 by default)
    std::string PaletteColor(std::int64_t value, const PaletteOrder& order) const;
    void WriteHead(double rot, const std::string& fill);
    void WriteLineElement(bool curved, const std::string& dash, double width,
                          const std::string& stroke);
    bool HasPartition(const std::vector<std::int64_t>& p) const;

    TWriterState& w_;
    const EpsBodySources& s_;
    const SvgOptions& o_;
    TextFileWriter* file_; // the picture's file when the caller opened it
    TextLines svg_;
    std::size_t viewBoxLine_ = 0; // the line of the <svg> element
    HtmlPage page_;
    LineAttrContext ctx_;         // the drawing's, for an SVG picture
    VertexDrawingSources vertex_; // likewise
    TLineDrawState line_;
    vint from_ = 0, to_ = 0;
    std::string hook1_, hook2_;
    std::string kindWord_;
    int groupCounter_ = -1;
    int maxLineClass_ = 0;
    // The line-value class of each line in kinds 6 and 7 (the network keeps
    // its own working marks).
    std::unordered_map<const lines*, int> lineClass_;
    std::vector<std::int64_t> classes_; // kinds 3 to 5, missing values replaced
    std::vector<int> lineMaxClass_;     // kinds 6 and 7, index = vertex number
};

// Numbers of the SVG elements: two decimals, no blanks.
std::string SvgNumber(double x);
// The id of a fill colour's 3D gradient.
std::string SvgGradientId(const std::string& colorName);
// The rgb text of a colour name, with a default.
std::string SvgColor(const std::string& name, Color fallback);
// An option field typed as a number (0 when it is none).
double OptionNumber(const std::string& text);

} // namespace vanzo
