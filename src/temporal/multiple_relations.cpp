/*
 * Rewrites the relation numbers that lines carry, keeps the label text in mulnet in step, and
 * builds new networks out of relations. Input that can be refused is checked before the command
 * frame is opened, so a false return leaves the networks as they were. The commands that take
 * asNew work on the network BeginNetworkCommand leaves in place, while extraction and the 3-mode
 * network add lines to a new one and read from the old. Label texts are taken apart by
 * RelationItems and written by Item; a label given for a number goes in front of the older ones.
 */
#include "temporal/multiple_relations.h"

#include "core/frame/command_frame.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "objects/partition_object.h"
#include "platform/utf8.h"
#include "transform/network_command.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace vanzo {

namespace {

// One item of the relation labels.
struct RelationItem {
    std::int64_t number;
    std::string label; // without its quotes
};

// The items of a relation-label text in their order. A damaged item ends
// the list.
std::vector<RelationItem> RelationItems(std::string_view text) {
    // The position p moves forward through the text item by item. The text *1* "a" *3* "b" gives
    // (1, a) and (3, b); a number without a quoted text after it is kept with an empty label.
    std::vector<RelationItem> items;
    std::size_t p = 0;
    for (;;) {
        while (p < text.size() && text[p] == ' ')
            ++p;
        if (p >= text.size() || text[p] != '*')
            break;
        const std::size_t close = text.find('*', p + 1);
        if (close == std::string_view::npos)
            break;
        const std::string number(text.substr(p + 1, close - p - 1));
        p = close + 1;
        while (p < text.size() && text[p] == ' ')
            ++p;
        std::string label;
        if (p < text.size() && text[p] == '"') {
            const std::size_t end = text.find('"', p + 1);
            if (end == std::string_view::npos)
                break;
            label = std::string(text.substr(p + 1, end - p - 1));
            p = end + 1;
        }
        // The whole text between the stars must be a number: 12 is taken, while 12a leaves rest at
        // the a and ends the list. The items read before it are still returned.
        char* rest = nullptr;
        const long long value = std::strtoll(number.c_str(), &rest, 10);
        if (number.empty() || *rest != '\0')
            break;
        items.push_back({value, label});
    }
    return items;
}

// The trailing space separates this item from the next, so items can be joined by plain
// concatenation and read back by RelationItems.
std::string Item(std::int64_t number, const std::string& label) {
    return "*" + IntToString(number) + "* \"" + label + "\" ";
}

// The first and last characters are dropped without a look at what they are, so the argument has
// to be a quoted text; one shorter than two characters comes back unchanged.
std::string Unquoted(const std::string& quoted) {
    return quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : quoted;
}

} // namespace

void ExtractRelations(Session& s, const std::string& selection) {
    s.Hooks.Begin("Extracting relation(s) " + selection);
    // source stays bound to the network the command started on, although s.CurrentNetwork moves on
    // to a new network in each round of the loop below.
    net1& source = *s.CurrentNetwork;
    Selection list;
    ParseSelection(selection, list);
    // The lines of each relation in creation order, the relations ascending.
    std::map<std::int32_t, std::vector<const lines*>> byRelation;
    // One pass over the lines sorts them by relation, so the source is not walked again for each
    // relation. A selected number without lines gets no entry and therefore no network.
    ForEachLine(static_cast<const net1&>(source), [&](const lines& line) {
        if (InSelection(line.nnum, list))
            byRelation[line.nnum].push_back(&line);
    });
    const std::string old = IntToString(source.oznaka_tabele);
    const std::string dim = SizeText(source.dimen);
    for (const auto& [r, members] : byRelation) {
        // made goes in as the network to start from and is the new network afterwards; the lines
        // of the relation are then added to it one by one, with their relation number, value and
        // label.
        net1* made = &source;
        EnlargeNetwork(s, made, 0, false);
        s.CurrentNetwork = made;
        for (const lines* line : members) {
            vint from = 0, to = 0;
            LineEnds(source, line, from, to); // an edge from its lower end
            AddLine(*made, from, to, line->k, line->nnum, line->val, line->edge, LineLabel(line));
        }
        // The label is looked up in the source's text. It goes into mulnet with its quotes, since
        // they are part of an item, and into the title without them and cut to 15.
        const std::string label = RelationLabel(r, source.mulnet);
        std::string title = IntToString(made->oznaka_tabele) + ". Relation :" + IntToString(r);
        if (!label.empty()) {
            made->mulnet = "*" + IntToString(r) + "* " + label;
            title += " [" + std::string(Utf8Left(Unquoted(label), 15)) + "]";
        }
        made->vsebina = title + " from N" + old + dim;
    }
    s.Hooks.Log(ExtractRelationsCode.Head(IntToString(s.CurrentNetwork->oznaka_tabele)) + old +
                " " + selection + dim);
    s.Hooks.End();
}

void SelectRelations(Session& s, const std::string& selection, bool asNew) {
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNew, "Selecting relation(s) " + selection);
    Selection list;
    ParseSelection(selection, list);
    // This reference has to be taken after BeginNetworkCommand, because with asNew the network to
    // change is the copy and not the one that was current before.
    net1& net = *s.CurrentNetwork;
    RemoveLinesWhere(net, [&list](lines& line) { return !InSelection(line.nnum, list); });
    EndNetworkCommand(s, net, SelectRelationsCode, old, "Relation(s) " + selection + " from ", "",
                      " " + selection);
}

void CanonicalRelationNumbering(Session& s, net1*& net, bool asNew, bool zeroLegal) {
    const std::int32_t old = BeginNetworkCommand(s, net, asNew, "Canonical numbering of relations");
    // Numbers are collected first and replaced in a second pass, so a new number can't be mistaken
    // for an old one. With the relations -2, 0, 5 and 9 the result is 1, 0, 2, 3 without zeroLegal
    // and 1, 2, 3, 4 with it. A network without lines keeps its labels as they are.
    if (net->l != nullptr) {
        // The new numbers of the relations present, in increasing order.
        std::set<std::int32_t> used;
        ForEachLine(*net, [&used](lines& line) { used.insert(line.nnum); });
        std::map<std::int64_t, std::int32_t> renumber;
        std::int32_t next = 0;
        for (std::int32_t r : used)
            renumber[r] = r == 0 && !zeroLegal ? 0 : ++next;
        // Relation 0 is entered even when no line has it, so that its label survives the pass over
        // the labels below.
        if (!zeroLegal)
            renumber[0] = 0;
        // Each lookup finds an entry, because the map was filled from the numbers of these same
        // lines.
        ForEachLine(*net, [&renumber](lines& line) { line.nnum = renumber[line.nnum]; });
        std::string labels;
        // Labels follow their relations to the new numbers in their old order. The label of a
        // relation that no line carries is dropped, relation 0 apart when it keeps its number.
        for (const RelationItem& item : RelationItems(net->mulnet)) {
            const auto at = renumber.find(item.number);
            if (at != renumber.end())
                labels += Item(at->second, item.label);
        }
        net->mulnet = labels;
    }
    EndNetworkCommand(s, *net, CanonicalRelationsCode, old, "Canonical Relations Numbering of ", "",
                      zeroLegal ? " 0" : " 1");
}

bool LineValuesToRelationNumbers(Session& s, bool asNew, bool withLabels) {
    // The test runs over the lines before the command begins, so a refusal changes nothing. The
    // bound is 2^31, which guarantees that the truncated value fits nnum; a value that is not a
    // number fails the comparison too.
    bool fits = true;
    ForEachLine(static_cast<const net1&>(*s.CurrentNetwork),
                [&fits](const lines& line) { fits = fits && std::fabs(line.val) < 2147483648.0; });
    if (!fits) {
        ShowWarning(s, "Line values must be smaller than 2147483648 in absolute value.");
        return false;
    }
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNew, "Storing line values as relation numbers");
    net1& net = *s.CurrentNetwork;
    net.mulnet.clear();
    std::set<std::int32_t> labelled;
    auto take = [&](lines& line) {
        // Sign and fraction are lost: -3.7 and 3.2 both become relation 3, so the numbers made
        // here are 0 or more.
        line.nnum = static_cast<std::int32_t>(std::trunc(std::fabs(line.val)));
        const linelab* label = LineLabel(&line);
        if (!withLabels || label == nullptr || labelled.count(line.nnum) > 0)
            return;
        // The name is looked for behind an l that stands between two spaces or, failing that,
        // between two tabs. A label without it gives no name, and a later line of the same
        // relation may still supply one.
        std::size_t at = label->op.find(" l ");
        if (at == std::string::npos)
            at = label->op.find("\tl\t");
        if (at == std::string::npos)
            return;
        // In the text  l "abc" found at position 0, the four skipped characters are the space, the
        // l, the space and the opening quote, so reading starts at the a.
        std::size_t p = at + 4;
        const std::string item = ReadQuotedToken(label->op, p);
        net.mulnet = Item(line.nnum, item) + net.mulnet;
        labelled.insert(line.nnum);
    };
    // The lines form a ring through nextl, so the walk ends on coming back to net.l. The order
    // matters: the first name found for a number is the one kept, and labelled turns later ones
    // away.
    if (net.l != nullptr) {
        take(*net.l); // the line added last, then the others from the oldest
        for (lines* line = net.l->nextl; line != net.l; line = line->nextl)
            take(*line);
    }
    EndNetworkCommand(s, net, withLabels ? ValuesToRelationsLabelsCode : ValuesToRelationsCode, old,
                      withLabels ? "Relation Numbers (and Labels) obtained from Line Values of "
                                 : "Relation Numbers obtained from Line Values of ");
    return true;
}

void RelationNumbersToLineValues(Session& s, bool asNew) {
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNew, "Storing relation numbers as line values");
    net1& net = *s.CurrentNetwork;
    // Neither nnum nor mulnet is written, so the relations and their labels remain beside the new
    // values.
    ForEachLine(net, [](lines& line) { line.val = line.nnum; });
    EndNetworkCommand(s, net, RelationsToValuesCode, old,
                      "Line Values obtained from Relation Numbers of ");
}

void ChangeRelationNumberAndLabel(Session& s, std::int32_t newNumber, const std::string& selection,
                                  const std::string& label, bool asNew) {
    const std::int32_t old =
        BeginNetworkCommand(s, s.CurrentNetwork, asNew, "Changing relation numbers and labels");
    net1& net = *s.CurrentNetwork;
    // The label is needed decoded for mulnet and the title, and is encoded again for the log line
    // below.
    const std::string text = DecodeXmlRefs(label);
    Selection list;
    ParseSelection(selection, list);
    bool changed = false;
    // Several relations can be merged this way: the selection [2,5] with the new number 7 turns
    // the lines of both into relation 7. The items of 2 and 5 stay in mulnet.
    ForEachLine(net, [&](lines& line) {
        if (InSelection(line.nnum, list)) {
            line.nnum = newNumber;
            changed = true;
        }
    });
    // Without a matching line the labels stay as they were, though title and log are still
    // written.
    if (changed)
        net.mulnet = Item(newNumber, text) + net.mulnet;
    // Title and log line are put together here and not by EndNetworkCommand, so this function also
    // has to close the frame itself.
    const std::string r = IntToString(net.oznaka_tabele);
    net.vsebina = r + ". Relation numbers " + selection + " changed to " + IntToString(newNumber) +
                  " [" + text + "] in N" + IntToString(old) + SizeText(net.dimen);
    s.Hooks.Log(ChangeRelationCode.Head(r) + IntToString(old) + " " + selection + " " +
                IntToString(newNumber) + " \"" + EncodeXmlRefs(text) + "\"");
    s.Hooks.End();
}

bool PartitionToMultiRelational(Session& s, bool asNew, RelationCluster from) {
    const clu1& partition = *s.CurrentPartition;
    // Clusters may be wider than nnum. The whole partition is checked before the command begins,
    // which is what makes the narrowing cast in cluster() lossless.
    for (vint v = 1; v <= partition.dimen; ++v)
        if (partition.p[static_cast<std::size_t>(v)] > std::numeric_limits<std::int32_t>::max() ||
            partition.p[static_cast<std::size_t>(v)] < std::numeric_limits<std::int32_t>::min()) {
            ShowWarning(s, "Relation numbers must be less than 2^31.");
            return false;
        }
    const std::int32_t old = BeginNetworkCommand(
        s, s.CurrentNetwork, asNew,
        "Transforming network to a multiple relation network according to partition");
    net1& net = *s.CurrentNetwork;
    net.mulnet.clear();
    auto cluster = [&partition](vint v) {
        return static_cast<std::int32_t>(partition.p[static_cast<std::size_t>(v)]);
    };
    ForEachLine(net, [&](lines& line) {
        vint first = 0, second = 0;
        LineEnds(net, &line, first, second);
        // For a line between clusters 3 and 4, Initial gives 3, Terminal gives 4 and Common gives
        // 0; when both ends are in 3, Common gives 3.
        line.nnum = from == RelationCluster::Initial    ? cluster(first)
                    : from == RelationCluster::Terminal ? cluster(second)
                    : cluster(first) == cluster(second) ? cluster(first)
                                                        : 0;
    });
    // Both tables are indexed by the value of from, so their order has to follow the enumerators
    // of RelationCluster.
    static const CommandCode* const Codes[] = {
        &PartitionRelationsCode, &PartitionRelationsInitialCode, &PartitionRelationsTerminalCode};
    static const char* const Extra[] = {"", " [Initial]", " [Terminal]"};
    const std::string c = IntToString(partition.oznaka_tabele);
    const auto at = static_cast<std::size_t>(from);
    EndNetworkCommand(s, net, *Codes[at], old, "Multiple relations network obtained from ",
                      " using C" + c + Extra[at], " " + c);
    return true;
}

bool MultiRelationalToThreeMode(Session& s) {
    net1& source = *s.CurrentNetwork;
    if (source.l == nullptr)
        return false;
    // The largest relation number decides how many relation vertices are made. Numbers below it
    // that no line uses get a vertex as well, which keeps the vertex of relation r at a fixed
    // offset.
    std::int32_t m = 0;
    bool positive = true;
    ForEachLine(static_cast<const net1&>(source), [&](const lines& line) {
        positive = positive && line.nnum >= 1;
        m = std::max(m, line.nnum);
    });
    if (!positive) {
        ShowWarning(s, "Relation numbers must be 1 or more.");
        return false;
    }
    const vint n = source.dimen, rows = source.dimen2;
    // In a one-mode network the vertices appear twice, as senders and as receivers. With n = 5 and
    // m = 2 that makes 5 + 7 = 12 vertices: 1 to 5 send, 6 to 10 receive, 11 and 12 are the
    // relations. A two-mode network has its two sides already and gains just the m relation
    // vertices.
    const vint extra = rows == 0 ? n + m : m;
    const std::int64_t size = static_cast<std::int64_t>(n) + extra;
    if (size > std::numeric_limits<vint>::max() ||
        !CheckMemoryFor(s, size, BytesPerNetworkVertex(), "Not enough memory!"))
        return false;
    s.Hooks.Begin("Transforming multirelational network to 3-Mode network");
    net1* made = &source;
    EnlargeNetwork(s, made, extra, false);
    made->dimen2 = 0;
    made->mulnet.clear();
    s.CurrentNetwork = made;
    const vint relations = rows == 0 ? 2 * n : n; // relation r is vertex relations + r
    if (FullVertexData) {
        // The receivers get records of their own, copied from the senders', so that changing one
        // of a pair leaves the other alone.
        if (rows == 0)
            for (vint v = 1; v <= n; ++v)
                made->vd[static_cast<std::size_t>(n + v)] =
                    std::make_shared<datav>(*source.vd[static_cast<std::size_t>(v)]);
        for (std::int32_t r = 1; r <= m; ++r)
            made->vd[static_cast<std::size_t>(relations + r)]->id =
                Unquoted(RelationLabel(r, source.mulnet));
    }
    // A line becomes a triangle of three lines between sender, receiver and relation, with the old
    // value, kind and label. With n = 5 a line from 2 to 4 in relation 1 gives 2 to 9, 2 to 11 and
    // 9 to 11.
    ForEachLine(static_cast<const net1&>(source), [&](const lines& line) {
        vint f = 0, t = 0;
        LineEnds(source, &line, f, t);
        const vint receiver = rows == 0 ? n + t : t;
        const vint relation = relations + line.nnum;
        linelab* label = LineLabel(&line);
        AddLine(*made, f, receiver, line.k, 1, line.val, line.edge, label);
        AddLine(*made, f, relation, line.k, 1, line.val, line.edge, label);
        AddLine(*made, receiver, relation, line.k, 1, line.val, line.edge, label);
    });
    const vint dim = made->dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, dim, true);
    clu1& modes = *s.CurrentPartition;
    // The modes follow the vertex layout: senders or rows are 1, receivers or columns 2, and
    // everything past relations is 3.
    const vint firstEnd = rows == 0 ? n : rows;
    for (vint v = 1; v <= dim; ++v)
        modes.p[static_cast<std::size_t>(v)] = v <= firstEnd ? 1 : v <= relations ? 2 : 3;
    const std::string r = IntToString(made->oznaka_tabele), d = " (" + IntToString(dim) + ")";
    made->vsebina = r + ". 3-Mode Network obtained from Multiple relations network N" +
                    IntToString(source.oznaka_tabele) + d;
    modes.vsebina = IntToString(modes.oznaka_tabele) + ". 3-Mode Partition of N" + r + d;
    s.Hooks.Log(ThreeModeCode.Head(r) + IntToString(source.oznaka_tabele) + d);
    s.Hooks.End();
    return true;
}

} // namespace vanzo
