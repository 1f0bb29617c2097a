// Adding and removing the constraints of a blockmodeling window's model.
// The three fields of a kind are checked in order; the first that fails
// gives its warning and the dialog opens again with the texts typed.
#include "blockmodel/blockmodeling_window.h"

#include "blockmodel/model_file.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <optional>

namespace vanzo {

namespace {

// A whole number, or nothing for any other text.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    // Blanks around the number are dropped first. A lone sign leaves i at the end of the text and
    // is refused, as is an empty field.
    const std::string_view t = detail::TrimNumberBlanks(text);
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // At most 18 characters, sign included, keep the value below 10^18, so the conversion cannot
    // overflow 64 bits.
    if (i == t.size() || t.size() > 18)
        return std::nullopt;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
    return StringToInteger<std::int64_t>(t);
}

// Both ends are inclusive and a missing value is outside. With hi = 0, as when there is no network
// or no cluster, nothing is accepted.
bool In(const std::optional<std::int64_t>& v, std::int64_t lo, std::int64_t hi) {
    return v && *v >= lo && *v <= hi;
}

std::string Range(const std::string& what, std::int64_t hi) {
    return "Input " + what + " [1.." + IntToString(hi) + "].";
}

const char* const PenaltyWarning = "Input Penalty (>=0).";

// The clusters of the model in use (one-mode k).
int ClustersInUse(const Session& s, const BlockParameters& p) {
    // A nonzero StartClusters settles the count. With 0 the largest cluster number of the current
    // partition counts: clusters 1, 3, 3 give 3, although 2 is unused. Vertices are numbered from
    // 1, so entry 0 is skipped. Without a partition the result is 0 and no cluster number passes
    // the checks.
    if (p.StartClusters != 0)
        return p.StartClusters;
    int k = 0;
    if (s.CurrentPartition != nullptr)
        for (std::size_t v = 1; v < s.CurrentPartition->p.size(); ++v)
            k = std::max<int>(k, int(s.CurrentPartition->p[v]));
    return k;
}

} // namespace

// The position of the chosen text in AConstraints is the item number that FieldsOf and
// CheckConstraint switch on, so the order of that list must match them. A text that is not in the
// list does nothing.
void BlockmodelingWindow::AConstraintsDblClick() {
    const auto at =
        std::find(AConstraints.Items.begin(), AConstraints.Items.end(), AConstraints.Text);
    if (AConstraints.Text.empty() || at == AConstraints.Items.end())
        return;
    const int item = int(at - AConstraints.Items.begin());
    const ConstraintFields fields = FieldsOf(item);
    // Declared outside the loop, so that after a warning the dialog starts from what was typed and
    // not from these defaults.
    std::vector<std::string> texts = {"1", "1", "100"};
    for (;;) {
        if (!InputQueryDialog(s_, fields.caption, fields.prompts, texts))
            break;
        std::vector<std::optional<std::int64_t>> read;
        for (const std::string& t : texts)
            read.push_back(WholeNumber(t));
        std::vector<std::int64_t> v;
        for (const auto& r : read)
            v.push_back(r.value_or(-1));
        // A field that is not a whole number fails like an out-of-range value.
        for (std::size_t i = 0; i < read.size(); ++i)
            if (!read[i])
                v[i] = i == 2 ? -1 : 0;
        // A fresh constraint for every attempt: CheckConstraint may have filled it before
        // refusing, and such a one must not reach the model.
        BlockConstraint c;
        std::string warning = CheckConstraint(item, v, c);
        // The penalty is narrowed to 32 bits below, so 3000000000 passes the check for negative
        // values but is refused here.
        if (warning.empty() && !In(read[2], 0, INT32_MAX))
            warning = PenaltyWarning;
        if (warning.empty() && State.model.constraints.size() >= MaxConstraints)
            warning = "The model holds 1000 constraints already.";
        if (!warning.empty()) {
            ShowWarning(s_, warning);
            continue;
        }
        c.penalty = static_cast<std::int32_t>(*read[2]);
        // The model and the shown list grow together. Removal depends on entry i of one being
        // entry i of the other.
        State.model.constraints.push_back(c);
        MConstraints.Items.push_back(ConstraintText(c));
        break;
    }
    // Also reached after Cancel: the last constraint is shown again, or an empty text when there
    // is none.
    MConstraints.Text = MConstraints.Items.empty() ? std::string() : MConstraints.Items.back();
    Changed();
}

// The entry is looked up by its text, so of several equal texts the first one is removed.
void BlockmodelingWindow::MConstraintsDblClick() {
    const auto at =
        std::find(MConstraints.Items.begin(), MConstraints.Items.end(), MConstraints.Text);
    if (MConstraints.Text.empty() || at == MConstraints.Items.end())
        return;
    // The position is taken before the erase below, which invalidates the iterator and is needed
    // for the model's list as well.
    const std::size_t i = std::size_t(at - MConstraints.Items.begin());
    const std::string text = MConstraints.Text;
    // The question leaves out the first 8 characters of the entry. The length test is needed
    // because substr throws when the start lies beyond the end.
    if (!DialogsOf(s_).AskYesNo("Remove constraint\r" + (text.size() > 8 ? text.substr(8) : "")))
        return;
    MConstraints.Items.erase(MConstraints.Items.begin() + std::ptrdiff_t(i));
    if (i < State.model.constraints.size())
        State.model.constraints.erase(State.model.constraints.begin() + std::ptrdiff_t(i));
    // After the erase, index i holds the entry that followed. Removing the second of three shows
    // the former third; removing the last leaves the text empty.
    MConstraints.Text = i < MConstraints.Items.size() ? MConstraints.Items[i] : std::string();
    Changed();
}

namespace {

// The constraint list keeps its operands in one byte each: larger ones are
// refused rather than cut.
const char* const TooLargeWarning =
    "Vertex and cluster numbers above 255 cannot be kept in a constraint.";

// Stores kind and operands; false when an operand does not fit a byte.
bool Store(BlockConstraint& c, int kind, std::int64_t first, std::int64_t second) {
    // The operands are clamped before the cast, which would otherwise wrap: 300 is stored as 255
    // and not as 44, and the result is false so that the caller refuses it.
    c.kind = static_cast<std::uint8_t>(kind);
    c.first = static_cast<std::uint8_t>(std::clamp<std::int64_t>(first, 0, 255));
    c.second = static_cast<std::uint8_t>(std::clamp<std::int64_t>(second, 0, 255));
    return first <= 255 && second <= 255;
}

} // namespace

BlockmodelingWindow::ConstraintFields TForm1m::FieldsOf(int item) const {
    return SharedFieldsOf(item);
}

// The prompts stand in the order in which CheckConstraint reads its values: v[0], v[1], then the
// penalty v[2]. The two-mode window takes its items 0 to 3 from here too.
BlockmodelingWindow::ConstraintFields TForm1m::SharedFieldsOf(int item) {
    switch (item) {
    case 0:
        return {"Vertex in Selected Cluster", {"Vertex", "Cluster", "Penalty"}};
    case 1:
        return {"Vertex not in Cluster", {"Vertex", "Cluster", "Penalty"}};
    case 2:
        return {"Two Vertices in the same Cluster", {"First Vertex", "Second Vertex", "Penalty"}};
    case 3:
        return {"Two Vertices in different Clusters", {"First Vertex", "Second Vertex", "Penalty"}};
    case 4:
        return {"Minimum Size of Selected Cluster",
                {"Cluster", "Minimum Number of Vertices", "Penalty"}};
    default:
        return {"Maximum Size of Selected Cluster",
                {"Cluster", "Maximum Number of Vertices", "Penalty"}};
    }
}

// Returns an empty text when the constraint is good, with kind and operands stored; the penalty is
// left to the caller. The checks follow the order of the fields, so with several wrong values the
// first one is named. Items 0 to 5 become kinds 1 to 6.
std::string TForm1m::CheckConstraint(int item, const std::vector<std::int64_t>& v,
                                     BlockConstraint& c) const {
    const std::int64_t n = VertexCount();
    const int k = ClustersInUse(s_, State.params);
    if (item <= 1) {
        if (!In(v[0], 1, n))
            return Range("Vertex", n);
        if (!In(v[1], 1, k))
            return Range("Cluster", k);
        if (v[2] < 0)
            return PenaltyWarning;
        return Store(c, item + 1, v[0], v[1]) ? "" : TooLargeWarning;
    }
    if (item <= 3) {
        if (!In(v[0], 1, n))
            return Range("First Vertex", n);
        if (!In(v[1], 1, n))
            return Range("Second Vertex", n);
        if (v[2] < 0)
            return PenaltyWarning;
        return Store(c, item + 1, v[0], v[1]) ? "" : TooLargeWarning;
    }
    if (!In(v[0], 1, k))
        return Range("Cluster", k);
    if (!In(v[1], 1, n))
        return Range(item == 4 ? "Minimum Number of Vertices" : "Maximum Number of Vertices", n);
    if (v[2] < 0)
        return PenaltyWarning;
    // The operands are swapped against the dialog: the size goes first and the cluster second, so
    // the cluster is the second operand here as it is for the vertex-in-cluster kinds.
    return Store(c, item + 1, v[1], v[0]) ? "" : TooLargeWarning;
}

std::string TForm1m::ConstraintText(const BlockConstraint& c) const {
    return BlockConstraintText1M(c);
}

BlockmodelingWindow::ConstraintFields Tform2m::FieldsOf(int item) const {
    switch (item) {
    case 0:
    case 1:
    case 2:
    case 3:
        return TForm1m::SharedFieldsOf(item);
    case 4:
        return {"Minimum Size of Row Cluster",
                {"Row Cluster", "Minimum Number of Vertices", "Penalty"}};
    case 5:
        return {"Minimum Size of Col Cluster",
                {"Col Cluster", "Minimum Number of Vertices", "Penalty"}};
    case 6:
        return {"Maximum Size of Row Cluster",
                {"Row Cluster", "Maximum Number of Vertices", "Penalty"}};
    default:
        return {"Maximum Size of Col Cluster",
                {"Col Cluster", "Maximum Number of Vertices", "Penalty"}};
    }
}

// Row vertices are 1..nr and column vertices nr+1..n. PreparedRows and PreparedCols are set by
// LoadBlockModel, which must have run on the current network before a constraint is checked.
std::string Tform2m::CheckConstraint(int item, const std::vector<std::int64_t>& v,
                                     BlockConstraint& c) const {
    const std::int64_t n = VertexCount();
    const std::int64_t nr = PreparedRows;
    const std::int64_t nc = PreparedCols;
    const int kr = State.params.RowClusters;
    const int kc = State.params.ColClusters;
    if (item <= 1) {
        if (!In(v[0], 1, n))
            return "Input Vertex [1.." + IntToString(nr) + "] or [" + IntToString(nr + 1) + ".." +
                   IntToString(n) + "].";
        // The cluster is counted within the mode of the vertex. With 10 row vertices, 3 row and 2
        // column clusters, vertex 12 may take clusters 1 to 2 and vertex 4 clusters 1 to 3.
        const int bound = v[0] <= nr ? kr : kc;
        if (!In(v[1], 1, bound))
            return Range("Cluster", bound);
        if (v[2] < 0)
            return PenaltyWarning;
        return Store(c, item + 1, v[0], v[1]) ? "" : TooLargeWarning;
    }
    if (item <= 3) {
        if (!In(v[0], 1, n))
            return Range("First Vertex", n);
        // Both vertices must lie on the same side of nr. With nr = 10, the pair 4 and 12 is
        // refused; an out-of-range second vertex gets the same message.
        if (!In(v[1], 1, n) || (v[0] <= nr) != (v[1] <= nr))
            return "Two Vertices from the Same Mode Must be Selected.";
        if (v[2] < 0)
            return PenaltyWarning;
        return Store(c, item + 1, v[0], v[1]) ? "" : TooLargeWarning;
    }
    const bool rows = item == 4 || item == 6;
    const bool minimum = item == 4 || item == 5;
    const int clusters = rows ? kr : kc;
    const std::int64_t size = rows ? nr : nc;
    if (!In(v[0], 1, clusters))
        return Range(rows ? "Row Cluster" : "Col Cluster", clusters);
    if (!In(v[1], 1, size))
        return Range(minimum ? "Minimum Number of Vertices" : "Maximum Number of Vertices", size);
    if (v[2] < 0)
        return PenaltyWarning;
    // Four items share the two kinds 5 and 6. Row and column are told apart by the cluster number,
    // since column clusters are numbered after the row ones: with kr = 3, column cluster 2 is
    // stored as 5.
    return Store(c, minimum ? 5 : 6, v[1], rows ? v[0] : kr + v[0]) ? "" : TooLargeWarning;
}

std::string Tform2m::ConstraintText(const BlockConstraint& c) const {
    return BlockConstraintText2M(c, PreparedRows, State.params.RowClusters);
}

} // namespace vanzo
