// The groups of the SVG kinds 3 to 8: the classes of a partition, the
// classes of line values and the relations, each a group the page can show
// and hide.
#include "analysis/info_helpers.h"
#include "core/base/edition.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/model/relation_labels.h"
#include "core/text/number_text.h"
#include "export/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vanzo {

namespace {

// Given to OpenSvgClassGroup in place of a class number when the group's colour is not to follow
// the class.
constexpr std::int64_t MinusInfinity = -999999999;

bool Drawn(const lines& l, const EpsBodySources& s) {
    return l.edge ? s.drawEdges : s.drawArcs;
}

// m dividing values make m + 1 classes, each including its upper bound. For 1 and 2.5 the labels
// are "(...1.00]", "(1.00...2.50]" and "(2.50...)".
std::string RangeLabel(std::int64_t c, const std::vector<double>& d) {
    const std::int64_t m = static_cast<std::int64_t>(d.size());
    auto at = [&](std::int64_t i) { return RealToString(d[static_cast<std::size_t>(i)], 0, 2); };
    if (m == 0)
        return "(...)";
    if (c <= 0)
        return "(..." + at(0) + "]";
    if (c >= m)
        return "(" + at(m - 1) + "...)";
    return "(" + at(c - 1) + "..." + at(c) + "]";
}

} // namespace

// Fills classes_, which the line writers below read, so it must be set before the first group and
// is cleared after the last. Its index is the vertex number minus 1.
void SvgWriter::WriteSvgPartitionClasses() {
    if (!HasPartition(o_.classClusters))
        return;
    const std::size_t n = static_cast<std::size_t>(N());
    classes_ = o_.classClusters;
    std::vector<vint> order;
    std::size_t pos = 0;
    if (o_.titlesClusters) {
        order.resize(n + 1);
        // OrderByCluster gets arrays counted from 1, so entry 0 is a filler and pos starts at 1.
        IntArray values(n + 1, 0);
        for (std::size_t i = 0; i < n; ++i)
            values[i + 1] = static_cast<vint>(classes_[i]);
        OrderByCluster(values, order, static_cast<vint>(n));
        pos = 1;
    }
    std::int64_t max = 0, min = MissingValue;
    bool anyMax = false;
    for (std::int64_t c : classes_) {
        // anyMax lets the first real class set max, so classes that are all negative work too.
        // With classes 1, 3 and a missing value, max is 3 and the missing one becomes class 4.
        if (c < MissingValue && (!anyMax || c > max)) {
            max = c;
            anyMax = true;
        }
        min = std::min(min, c);
    }
    if (!anyMax)
        max = 0;
    bool missing = false;
    for (std::int64_t& c : classes_)
        if (c == MissingValue) {
            c = max + 1;
            missing = true;
        }
    if (missing)
        max += 1;
    // Vertices without a class now form the class max; with every value
    // missing the body has no group at all.
    if (!anyMax)
        return;
    min = *std::min_element(classes_.begin(), classes_.end());
    svg_.Line();
    // Only the values that occur can have a group: a class without vertices
    // has no lines of its own either, so the classes between are passed over.
    std::set<std::int64_t> present(classes_.begin(), classes_.end());
    // One below the lowest class can't clash with a real one; it stands for the lines between
    // clusters. The set runs upwards, so this group comes first and SVG paints the later groups
    // over it.
    if (o_.kind == PictureKind::SvgClasses)
        present.insert(min - 1);
    for (std::int64_t c : present) {
        int count = 0;
        vint first = 0;
        for (std::size_t i = 0; i < n && first == 0; ++i)
            if (classes_[i] == c)
                first = static_cast<vint>(i + 1);
        // A count of 1 tells the line writers that the group is already open. Without a vertex the
        // count stays 0, and the first line written opens the group instead.
        if (first != 0) {
            OpenSvgClassGroup(IntToString(c), o_.classIsColorPartition ? c : MinusInfinity, true,
                              &pos, &order, c);
            count = 1;
        }
        if (o_.kind == PictureKind::SvgClassesSemiLines)
            WriteSvgClassSemiLines(c, count);
        else
            WriteSvgClassLines(min, c, count, {});
        // Vertices follow the lines of their group, so they are painted over the line ends.
        if (first != 0)
            for (vint v = first; v <= N(); ++v) {
                Prepare(v);
                if (classes_[static_cast<std::size_t>(v - 1)] == c) {
                    ++count;
                    VertexItem(v);
                }
            }
        if (count > 0)
            svg_.Line("</g>");
    }
    classes_.clear();
}

void SvgWriter::WriteSvgClassLines(std::int64_t minClass, std::int64_t c, int& count,
                                   const std::vector<double>& dividing) {
    SetLineStyleDefaults(ctx_, line_);
    if (Net().l == nullptr)
        return;
    const bool valueKinds = LineValueClassesSvg(o_.kind);
    ForEachLine(Net(), [&](const lines& l) {
        // ParseLine has to run before the test below, which reads from_ and to_.
        ParseLine(l);
        bool selected = false;
        if (valueKinds) {
            selected = ClassOf(l) == c;
        } else {
            const std::int64_t a = classes_[static_cast<std::size_t>(from_ - 1)];
            const std::int64_t b = classes_[static_cast<std::size_t>(to_ - 1)];
            // Take a line between classes 2 and 5 with lowest class 1. SvgClasses puts it into
            // group 0, the lines among clusters; the other partition kind puts it into group 2,
            // the smaller of its two classes.
            if (o_.kind == PictureKind::SvgClasses)
                selected = Drawn(l, s_) && ((a == c && b == c) || (a != b && c == minClass - 1));
            else
                selected = Drawn(l, s_) && std::min(a, b) == c;
        }
        if (!selected || !PassesRelations(l))
            return;
        Hooks(l);
        // Opening the group at the first line that passes the tests avoids empty groups; the
        // caller closes it when count is above 0.
        if (++count == 1) {
            if (o_.kind == PictureKind::SvgClasses && c == minClass - 1)
                OpenSvgClassGroup("Lines among clusters", MinusInfinity, true);
            else if (valueKinds)
                OpenSvgClassGroup(RangeLabel(c, dividing), o_.lineValueColors ? c : MinusInfinity,
                                  false);
            else
                OpenSvgClassGroup(IntToString(c), c, true);
        }
        if (!o_.titlesLines && !line_.label.empty())
            WriteSvgLineLabel();
        WriteSvgLineWithComment(from_, to_, l.edge ? 'e' : 'a', ClassOf(l));
    });
}

// Splits a line between two classes at its midpoint and gives each half to the class of its own
// end; a line within one class is written whole. A line from x 0 to x 10 gives 0 to 5 to the class
// of from_ and 5 to 10 to that of to_.
void SvgWriter::WriteSvgClassSemiLines(std::int64_t c, int& count) {
    SetLineStyleDefaults(ctx_, line_);
    if (Net().l == nullptr)
        return;
    ForEachLine(Net(), [&](const lines& l) {
        ParseLine(l);
        line_.a1 = line_.a2 = 0;
        hook1_ = hook2_ = "0";
        const double dx = line_.x2 - line_.x1, dy = line_.y2 - line_.y1;
        const double d = std::sqrt(dx * dx + dy * dy);
        // Taken from the uncut line: the half at to_ keeps this value, which is about its own
        // length, while the half at from_ gets 1e-8 below.
        line_.arrowPos = line_.lp = d / 2;
        const std::int64_t a = classes_[static_cast<std::size_t>(from_ - 1)];
        const std::int64_t b = classes_[static_cast<std::size_t>(to_ - 1)];
        if (!Drawn(l, s_) || (a != c && b != c) || !PassesRelations(l))
            return;
        Hooks(l);
        // The midpoint is computed after Hooks, from the ends as they stand then.
        const double mx = (line_.x1 + line_.x2) / 2, my = (line_.y1 + line_.y2) / 2;
        if (b != c) {
            line_.x2 = mx;
            line_.y2 = my;
            line_.arrowPos = line_.lp = 1e-8;
        } else if (a != c) {
            line_.x1 = mx;
            line_.y1 = my;
        }
        if (++count == 1)
            OpenSvgClassGroup(IntToString(c), c, true);
        if (!o_.titlesLines && !line_.label.empty())
            WriteSvgLineLabel();
        WriteSvgLineWithComment(from_, to_, l.edge ? 'e' : 'a', ClassOf(l));
    });
}

bool SvgWriter::ExportSvgLineValueClasses() {
    if (!o_.dividingValues)
        return false;
    const std::vector<double>& d = *o_.dividingValues;
    // Prepares what the group writer needs: the class of each line, and for each vertex the
    // highest class among its lines. A vertex with lines in classes 1 and 3 gets 3, and one
    // without lines stays at 0. Entry 0 is unused because vertices count from 1.
    lineMaxClass_.assign(static_cast<std::size_t>(N()) + 1, 0);
    ForEachLine(Net(), [&](const lines& l) {
        const int c =
            d.empty() ? 0
                      : static_cast<int>(FindIntervalIndex(l.val, d, static_cast<vint>(d.size())));
        // The key is the address of the line, so the network's lines must stay in place until the
        // map is cleared below.
        lineClass_[&l] = c;
        for (vint v : {l.i, l.j})
            if (v >= 1 && v <= N())
                lineMaxClass_[static_cast<std::size_t>(v)] =
                    std::max(lineMaxClass_[static_cast<std::size_t>(v)], c);
    });
    page_.WriteHtmlHead();
    page_.WriteHtmlScript();
    page_.WriteHtmlBodyStart();
    page_.WriteHtmlFormStart();
    WriteSvgLineValueClasses();
    page_.WriteHtmlFormEnd();
    WriteSvgTrailer();
    lineClass_.clear();
    lineMaxClass_.clear();
    return true;
}

void SvgWriter::WriteSvgLineValueClasses() {
    if (lineClass_.empty())
        return;
    int cmin = 0, cmax = 0;
    bool first = true;
    for (const auto& [line, c] : lineClass_) {
        cmin = first ? c : std::min(cmin, c);
        cmax = first ? c : std::max(cmax, c);
        first = false;
    }
    maxLineClass_ = cmax;
    const std::vector<double>& d = *o_.dividingValues;
    svg_.Line();
    for (int c = cmin; c <= cmax; ++c) {
        int count = 0;
        WriteSvgClassLines(cmin, c, count, d);
        std::vector<bool> hasClass;
        // In this kind a vertex appears in the group of every class its lines have; otherwise only
        // in that of its highest class. With lines in classes 1 and 3 it is written in groups 1
        // and 3 here, but only in group 3 in the other kind.
        if (o_.kind == PictureKind::SvgLineValuesClasses) {
            hasClass.assign(static_cast<std::size_t>(N()) + 1, false);
            ForEachLine(Net(), [&](const lines& l) {
                if (ClassOf(l) == c)
                    for (vint v : {l.i, l.j})
                        if (v >= 1 && v <= N())
                            hasClass[static_cast<std::size_t>(v)] = true;
            });
        }
        for (vint v = 1; v <= N(); ++v) {
            Prepare(v);
            const std::size_t i = static_cast<std::size_t>(v);
            // Overwriting the highest class is harmless to later groups, since hasClass is worked
            // out anew for each class and sets the entry again.
            if (o_.kind == PictureKind::SvgLineValuesClasses && hasClass[i])
                lineMaxClass_[i] = c;
            if (lineMaxClass_[i] != c)
                continue;
            if (++count == 1)
                OpenSvgClassGroup(IntToString(c), c, false);
            VertexItem(v);
        }
        if (count > 0)
            svg_.Line("</g>");
    }
}

void SvgWriter::WriteSvgGroupsByRelation() {
    if (Net().l == nullptr)
        return;
    std::set<std::int32_t> relations;
    ForEachLine(Net(), [&](const lines& l) { relations.insert(l.nnum); });
    SetLineStyleDefaults(ctx_, line_);
    const RelationLabels labels(Net().mulnet);
    // Relations run from the highest number down, so in SVG's painting order the lower ones lie on
    // top. The network is walked once per relation, and the groups hold lines only.
    for (auto r = relations.rbegin(); r != relations.rend(); ++r) {
        int count = 0;
        ForEachLine(Net(), [&](const lines& l) {
            if (l.nnum != *r)
                return;
            ParseLine(l);
            Hooks(l);
            if (++count == 1) {
                std::string name = labels.Of(*r);
                // Drops the first and last character, so a quoted name loses its quotes; a name
                // shorter than two characters is left as it is.
                if (name.size() >= 2)
                    name = name.substr(1, name.size() - 2);
                OpenSvgClassGroup(IntToString(*r) + " " + name, *r, false);
            }
            if (!o_.titlesLines && !line_.label.empty())
                WriteSvgLineLabel();
            WriteSvgLineWithComment(from_, to_, l.edge ? 'e' : 'a', *r);
        });
        if (count > 0)
            svg_.Line("</g>");
    }
}

} // namespace vanzo
