/*
 * Turns indented text lines into a node tree and a node tree back into such lines, for own files
 * and project sections alike. Reading keeps the chain of last children in path, and the column of
 * a line's first sign picks its parent from that chain. Vertex lines add to the parent's ring, and
 * the largest vertex number becomes the hierarchy's dimension. Writing relies on WalkHierarchy for
 * the matching order: a node, its children, then its own vertices. A failed read disposes what was
 * built and puts the former current hierarchy back.
 */
#include "objects/hierarchy_file.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/object_file_common.h"
#include "objects/object_value_text.h"

#include <algorithm>
#include <vector>

namespace vanzo {

namespace {

// Clamps instead of cutting bits off: 300 becomes 255 and -1 becomes 0.
std::uint8_t NodeTypeFrom(vint value) {
    return static_cast<std::uint8_t>(std::clamp<vint>(value, 0, 255));
}

bool ReadHierarchyObject(Session& s, hier*& head, const std::string& name, hier*& current,
                         ObjectInput& in) {
    BeginReadingCommand(s, "Reading Hierarchy   ---    " + name);
    // NewHierarchy redirects current, so the old value is kept for a read that fails.
    hier* const formerCurrent = current;
    if (!OpenObjectInput(s, in, name, ".hie"))
        return false;

    vint max = 0;
    vint lines = 0;
    in.Line().clear();
    NewHierarchy(s, head, current);
    hier* h = current;
    vozel* const root = h->k;
    bool rootSeen = false;
    bool recount = false;
    bool ok = true;
    // path[d] is the last node at depth d + 1 on the chain of last children
    // from the root: the only nodes a new line can hang from.
    std::vector<vozel*> path{root};
    // Members counted per node id when the counters are rebuilt; added up
    // the tree once at the end.
    std::vector<vint> counted;
    std::vector<vozel*> nodes;

    while (!in.AtEnd()) {
        in.Next();
        const std::string& line = in.Line();
        if (!line.empty() && line.front() == '%') {
            ReportCommentLine(s, line, in.Ansi());
            continue;
        }
        if (IsBlankOrSectionLine(line))
            break;
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;                    // blanks only: no node and no vertex
        const std::size_t p = first + 1; // 1-based
        // The sign's column gives the level: the root's '+' after 1 blank is in column 2, level 1;
        // a '+' after 3 blanks is in column 4, level 2. A root's vertex line also has its sign in
        // column 4, so its parent is found in the same way.
        const std::int64_t level = static_cast<std::int64_t>(p / 2);
        // The parent has depth level - 1.
        vozel* parent = nullptr;
        // path holds the root from the start, so rootSeen keeps lines before the first node line
        // from hanging on it. A level more than one below the deepest open node finds no parent
        // either.
        if (rootSeen && level >= 2 && static_cast<std::size_t>(level - 2) < path.size())
            parent = path[static_cast<std::size_t>(level - 2)];

        if (line[first] == '+') {
            std::size_t pos = p + 1;
            const std::string nodeName = ReadQuotedToken(line, pos);
            const vint type = LeadingInteger(ReadTokenKeepDash(line, pos));
            const double nodeLevel = StringToDouble(ReadTokenKeepDash(line, pos));
            const vint counter = LeadingInteger(ReadTokenKeepDash(line, pos));
            const std::string secondName = ReadQuotedToken(line, pos);
            ++lines;
            vozel* node = nullptr;
            // The first node line fills the root NewHierarchy made, whatever its indentation, and
            // its counter of 0 asks for all counters to be rebuilt.
            if (!rootSeen) {
                node = root;
                root->ime = DecodeXmlRefs(nodeName);
                root->nivo = nodeLevel;
                root->tip = NodeTypeFrom(type);
                root->vrstica = 1;
                root->id = lines;
                root->num = counter;
                root->imepov = secondName;
                rootSeen = true;
                recount = counter == 0;
            } else {
                if (parent == nullptr) {
                    ok = false;
                    ReportBadLine(s, line);
                    break;
                }
                const std::size_t depth = static_cast<std::size_t>(level - 1);
                // The last node at this depth is the parent's last child, if it has one yet,
                // because path is cut back whenever a node is added.
                vozel* lastChild = depth < path.size() ? path[depth] : nullptr;
                node = AddChildNode(parent, nodeName, secondName, lines, nodeLevel,
                                    NodeTypeFrom(type), static_cast<vint>(level), lastChild);
                node->num = counter;
                // Deeper entries belong to the previous sibling's subtree and must go. With path
                // {root, a, a1}, a level 2 line for b gets parent root and last child a, and
                // leaves {root, b}.
                path.resize(depth);
                path.push_back(node);
            }
            // recount is settled on the first node line, so both vectors get an entry for every
            // node and the node with id i sits at index i - 1.
            if (recount) {
                nodes.push_back(node);
                counted.push_back(0);
            }
        } else {
            if (parent == nullptr) {
                ok = false;
                ReportBadLine(s, line);
                break;
            }
            // Any sign other than '+' marks a vertex line; the number is read from the column
            // after it.
            std::size_t pos = p + 1;
            const vint v = LeadingInteger(ReadToken(line, pos));
            max = std::max(max, v);
            AppendToRing(parent->cluster, v);
            if (recount)
                ++counted[static_cast<std::size_t>(parent->id - 1)];
        }
    }
    // An overlong line fails the whole read, even if all lines before it were good.
    if (ok && in.LineTooLong()) {
        s.Hooks.Warn(std::string(LineTooLongText));
        ok = false;
    }
    in.Close();

    if (!ok) {
        // Disposed without a log line and with the counter stepped back, so the number is free
        // again. Disposal may move the current hierarchy to the list's head, hence current is
        // restored only afterwards.
        DisposeHierarchy(s, head, h, false, true);
        current = formerCurrent;
        s.Hooks.End();
        return false;
    }
    if (recount) {
        // Every node was made after its parent: adding up from the last
        // node made gives each node the members of its whole subtree.
        for (std::size_t i = nodes.size(); i-- > 0;) {
            vozel* node = nodes[i];
            // By now counted holds the node's own members plus those its children passed up. A
            // root with 1 own member and a child with 2, both with counter 0, gets 3 and the child
            // 2.
            const vint below = counted[static_cast<std::size_t>(node->id - 1)];
            node->num += below;
            if (node->nazaj != nullptr)
                counted[static_cast<std::size_t>(node->nazaj->id - 1)] += below;
        }
    }
    h->dimen = max;
    h->vsebina = IntToString(h->oznaka_tabele) + ". " + name + " (" + IntToString(max) + ")";
    // Only a read from an own file is logged and listed as a recent file; a project section is
    // not.
    if (in.OwnFile()) {
        const std::string logged = LoggedFileName(s, name);
        s.Hooks.Log(RDHCode.Head(IntToString(h->oznaka_tabele)) + "\"" + logged + "\" (" +
                    IntToString(max) + ")");
        s.Hooks.RecentFile(logged);
    }
    s.Hooks.End();
    return true;
}

void WriteHierarchyNodes(Session& s, const hier& h, const std::string& name, ObjectOutput& out) {
    s.Hooks.Begin("Saving hierarchy to file   ---    " + name);
    const bool ansi = out.Ansi();
    std::string text;
    WalkHierarchy(
        h.k, 1,
        [&](vozel* node, std::int64_t depth) {
            // One blank for the root, two more for each level below: the columns the reader turns
            // back into levels.
            text = Spaces(2 * depth - 1);
            text += "+\"";
            text += EncodeFileText(node->ime, !ansi);
            text += "\" ";
            text += IntToString(node->tip);
            text += ' ';
            text += RealToString(node->nivo, 0, 3);
            text += ' ';
            text += IntToString(node->num);
            text += " \"";
            text += node->imepov;
            text += '"';
            out.WriteLine(text);
        },
        [&](vozel* node, std::int64_t depth) {
            // The vertices are written on leaving the node, with their sign in the column of its
            // children's '+'. The reader still has this node in path then, since its subtree only
            // added deeper entries.
            const std::string indent = Spaces(2 * depth + 1) + "*";
            ForEachRingMember(node->cluster, [&](vint v) {
                out.WriteLine(indent + IntToStringWidth(v, ListingWidth));
            });
        });
}

} // namespace

bool ReadHierarchyFile(Session& s, hier*& head, const std::string& name, hier*& current) {
    ObjectInput in;
    return ReadHierarchyObject(s, head, name, current, in);
}

bool ReadHierarchySection(Session& s, hier*& head, const std::string& description, hier*& current,
                          ObjectFileInput& input) {
    ObjectInput in(input);
    return ReadHierarchyObject(s, head, description, current, in);
}

bool WriteHierarchyFile(Session& s, const hier& h, const std::string& name) {
    const std::string path = WithObjectExtension(name, ".hie");
    return WriteObjectFile(
        s, path, [&](ObjectOutput& out) { WriteHierarchyNodes(s, h, path, out); },
        WHCode.Head(IntToString(h.oznaka_tabele)) + "\"" + path + "\" (" + IntToString(h.dimen) +
            ")");
}

void WriteHierarchySection(Session& s, const hier& h, const std::string& name) {
    ObjectOutput out = ObjectOutput::Project(s);
    out.WriteLine(SectionLine("*Hierarchy", h.vsebina, out.Ansi()));
    WriteHierarchyNodes(s, h, name, out);
    // Closes the step that WriteHierarchyNodes began.
    s.Hooks.End();
}

} // namespace vanzo
