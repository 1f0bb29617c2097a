/*
 * Turns a network and the Draw window's settings into what a 3D scene writer needs: points, line
 * placements, number texts and labels. Vertex positions go through SceneCoordinates, and PlaceLine
 * builds on it to give a line its length, midpoint and rotation. Label parts come from the
 * session's current vector and the view's second vector and partition; a vector is used only when
 * its size fits the network. The functions share no state of their own.
 */
#include "export/scene_common.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "export/drawing_view.h"
#include "export/export_defaults.h"
#include "foreign/graphml_writer.h"
#include "platform/utf8.h"

#include <cmath>

namespace vanzo {

SceneExportOptions SceneOptionsOf(const ExportDefaults& d) {
    SceneExportOptions o;
    o.background = d.backColor1;
    o.vertexSize = OptionReal(d.vertexSize);
    o.lineWidth = OptionReal(d.sceneLineWidth);
    o.shape = d.shape;
    o.arrowSize = d.arrowSize;
    o.gradients = d.gradients;
    o.backColor2 = d.backColor2;
    o.backColor3 = d.backColor3;
    return o;
}

std::string_view SceneWebAddress() {
    return ProgramWebAddress;
}

std::string WithExtensionUnlessDotInLastFour(const std::string& name, std::string_view extension) {
    // "net.mol" is searched from index 3 and stays as it is; "net.graph" is searched from index 5,
    // where no dot follows, and gets the extension added.
    const std::size_t from = name.size() >= 4 ? name.size() - 4 : 0;
    if (name.find('.', from) != std::string::npos)
        return name;
    return name + std::string(extension);
}

bool OpenSceneFile(Session& s, TextFileWriter& file, const std::string& path,
                   TextEncoding encoding) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (file.Open(path, {encoding, LineEnd::CrLf}))
            return true;
    }
    ShowWriteFailure(s, path);
    return false;
}

ScenePoint SceneCoordinates(const datav& d) {
    // Picture y grows downwards and scene y upwards, hence the swapped difference: a picture y of
    // 0.25 becomes 1.5, while an x of 0.25 becomes -1.5.
    return {6 * (PictureCoordinate(d.x) - 0.5), 6 * (0.5 - PictureCoordinate(d.y)),
            6 * (PictureCoordinate(d.z) - 0.5)};
}

bool PlaceLine(const net1& net, const lines& l, LinePlacement& out) {
    const vint head = ArcHead(net, &l);
    const vint tail = ArcTail(net, &l);
    const ScenePoint p = SceneCoordinates(*net.vd[static_cast<std::size_t>(head)]);
    const ScenePoint q = SceneCoordinates(*net.vd[static_cast<std::size_t>(tail)]);
    const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Ends this close give no usable direction to divide by; out is left untouched.
    if (len <= 0.000001)
        return false;
    constexpr double Pi = 3.141592653589793;
    const double c = dy / len;
    // theta is the angle between the Y axis and the line, the arc cosine of c worked out through
    // atan. For a negative c atan gives a negative angle, so Pi is added: c = -0.5 gives -Pi/3 and
    // then 2 Pi/3. With c near 0 the quotient is unusable and theta stays Pi / 2.
    double theta = Pi / 2;
    if (std::fabs(c) >= 0.000001) {
        theta = std::atan(std::sqrt(std::max(0.0, 1 - c * c)) / c);
        if (theta < 0)
            theta += Pi;
    }
    // The cross product of the Y axis and the line's direction; the factor 100 changes only its
    // length.
    const std::array<double, 3> axis{100 * dz, 0, -100 * dx};
    // A vertical line gives theta 0 whether it points up or down, and its cross product vanishes.
    // The Z component 1 then supplies an axis, and the sign of the y difference tells no turn from
    // half a turn.
    if (theta != 0)
        out.rotation = {axis[0], axis[1], axis[2], theta};
    else
        out.rotation = {axis[0], axis[1], 1, p.y - q.y > 0 ? 0 : -Pi};
    out.head = p;
    out.tail = q;
    out.mid = {(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2};
    out.length = len;
    out.headVertex = head;
    out.tailVertex = tail;
    return true;
}

std::string F5(double x) {
    return RealToString(x, 0, 5);
}
std::string F4(double x) {
    return RealToString(x, 0, 4);
}
std::string F74(double x) {
    return RealToString(x, 7, 4);
}
std::string PointF5(const ScenePoint& p) {
    return F5(p.x) + " " + F5(p.y) + " " + F5(p.z);
}

std::string VertexDescription(const datav& d) {
    return d.opis ? *d.opis : std::string();
}

std::string LineDescription(const lines& l) {
    if (const linelab* label = LineLabel(&l))
        return label->op;
    return {};
}

bool IsEmptyVertex(const datav& d) {
    return d.opis && d.opis->find("empty") != std::string::npos;
}

std::optional<std::string> WordAfterKey(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    // Starting one past the match lets a key begin with a blank: for " w " in "a w 2" the first
    // ReadWord takes "w" and the second "2".
    std::size_t p = at + 1;
    ReadWord(text, p);
    return ReadWord(text, p);
}

std::optional<double> NumberAfterKey(std::string_view text, std::string_view key) {
    const std::optional<std::string> word = WordAfterKey(text, key);
    if (!word)
        return std::nullopt;
    return LeadingReal(*word);
}

bool RelationDrawn(const DrawingView& w, std::int32_t relation) {
    if (w.relationsToDraw.empty())
        return true;
    for (auto [from, to] : w.relationsToDraw) {
        if (relation >= from && relation <= to)
            return true;
    }
    return false;
}

const vec* SceneSecondVector(const DrawingView& w, const net1& net) {
    return w.secondVector != nullptr && w.secondVector->dimen == net.dimen ? w.secondVector
                                                                           : nullptr;
}

const clu1* SceneFirstPartition(const Session& s, const net1& net) {
    return s.CurrentPartition != nullptr && s.CurrentPartition->dimen == net.dimen
               ? s.CurrentPartition
               : nullptr;
}

const vec* SceneFirstVector(const Session& s, const net1& net) {
    return s.CurrentVector != nullptr && s.CurrentVector->dimen == net.dimen ? s.CurrentVector
                                                                             : nullptr;
}

std::string VertexLabelPrefix(const DrawingView& w, const net1& net, vint v,
                              const LabelPrefixStyle& style) {
    const Session& s = w.S();
    const auto at = static_cast<std::size_t>(v);
    std::string text;
    // The label is built from its end: later parts go in front of earlier ones. With "(" and ")"
    // as open and close, symbol x, cluster 3 and value 0.5 to two places give "(x)(3)[0.50]", with
    // vectorClose after the bracket. The second vector shows only beside a first one.
    if (w.markVectorValues) {
        if (const vec* first = SceneFirstVector(s, net)) {
            text = "[" + RealToString(first->p[at], 0, w.decimalPlaces);
            if (const vec* second = SceneSecondVector(w, net))
                text += "," + RealToString(second->p[at], 0, w.decimalPlaces);
            text += "]" + std::string(style.vectorClose);
        }
    }
    const clu1* second = w.secondPartition;
    if (second == nullptr)
        return text;
    const vint cluster = second->p[at];
    if (w.markSecondPartitionClusters)
        text = std::string(style.open) + IntToString(cluster) + std::string(style.close) + text;
    if (w.markSecondPartitionSymbols) {
        // No symbol list: no symbol.
        std::string symbol;
        if (const auto k = static_cast<std::int64_t>(Utf8Length(s.PartitionSymbols)); k > 0) {
            // The double remainder keeps the index within 0 to k - 1 for negative clusters too:
            // with k = 5, cluster 7 gives 2 and cluster -1 gives 4.
            const std::int64_t i = ((cluster % k) + k) % k;
            symbol = std::string(Utf8Mid(s.PartitionSymbols, static_cast<std::size_t>(i), 1));
        }
        text = std::string(style.open) + symbol + std::string(style.close) + text;
    }
    return text;
}

std::string SubLabel(const DrawingView& w, const std::string& label) {
    // The interval counts from 1 and includes both ends, so 2 to 4 takes three characters from
    // offset 1. The test also keeps the casts below from wrapping negative numbers to huge ones.
    if (w.labelStart < 1 || w.labelStop < w.labelStart)
        return {};
    return std::string(Utf8Mid(label, static_cast<std::size_t>(w.labelStart - 1),
                               static_cast<std::size_t>(w.labelStop - w.labelStart + 1)));
}

std::string ObjectNumberText(const clu1* p) {
    return p != nullptr ? IntToString(p->oznaka_tabele) : "0";
}
std::string ObjectNumberText(const vec* v) {
    return v != nullptr ? IntToString(v->oznaka_tabele) : "0";
}

std::string VrmlQuoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace vanzo
