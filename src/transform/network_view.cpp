/*
 * Writes a network as text into the memo of the network window. ChooseLayout decides from size and
 * line values whether a matrix can be offered and how wide its cells are; the user may then choose
 * another kind. ShowMatrix adds up the lines per cell, while ShowListSection walks each vertex's
 * ring, once for arcs and once for edges. Cancelling a question leaves the memo empty, and a list
 * stopped halfway is not passed on to the automatic report.
 */
#include "transform/network_view.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/text/number_text.h"
#include "objects/object_file_common.h"
#include "transform/network_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vanzo {

namespace {

// Networks below this size with vertex records may be shown as a matrix;
// lists of more vertices ask the range.
constexpr vint MatrixBelow = 100;
constexpr vint ListsWithoutRange = 100;
// A list text line is output once it is longer than this.
constexpr std::size_t LongestListLine = 193;

// The kinds of presentation, numbered as the question numbers them.
enum class NetworkPresentation { BinaryMatrix = 1, ValuedMatrix = 2, Lists = 3 };

struct MatrixLayout {
    NetworkPresentation kind = NetworkPresentation::Lists;
    int decimals = 0;
    int width = 0;
};

// Digits before the decimal point, counted by comparing with 10, 100 and so on: 99 gives 2, 100
// gives 3. The count stops at 9.
int DigitCount(double x) {
    int digits = 1;
    for (double limit = 10; x >= limit && digits < 9; limit *= 10)
        ++digits;
    return digits;
}

// The kind starts as lists and becomes a matrix only for small networks with vertex records. One
// value other than 0 or 1 is enough to propose the valued matrix, and one value off a whole number
// by more than 0.0001 brings two decimals.
MatrixLayout ChooseLayout(const net1& net) {
    MatrixLayout layout;
    if (!FullVertexData || net.dimen >= MatrixBelow || net.vd.empty())
        return layout;
    layout.kind = NetworkPresentation::BinaryMatrix;
    double largest = 0;
    bool negative = false;
    if (net.l != nullptr) {
        const lines* line = net.l;
        do {
            const double value = line->val;
            const double rounded = std::nearbyint(value);
            if (value != 0 && value != 1)
                layout.kind = NetworkPresentation::ValuedMatrix;
            if (std::fabs(value - rounded) > 0.0001)
                layout.decimals = 2;
            largest = std::max(largest, std::fabs(rounded));
            if (rounded < 0)
                negative = true;
            line = line->nextl;
        } while (line != net.l);
    }
    // Digits, decimals, a separating blank, then room for a sign and a decimal point. With 50
    // vertices and a single line of value -12.5 this is 2 + 2 + 1 + 1 + 1 = 7, which holds
    // "-12.50" and one blank.
    layout.width = DigitCount(std::max(static_cast<double>(net.dimen), largest)) + layout.decimals +
                   1 + (negative ? 1 : 0) + (layout.decimals == 2 ? 1 : 0);
    return layout;
}

void ShowMatrix(TForm2& window, const net1& net, const MatrixLayout& layout) {
    std::vector<std::string>& out = window.Memo1.Lines;
    const vint n = net.dimen;
    const vint rows = net.dimen2 > 0 ? net.dimen2 : n;
    const vint firstColumn = net.dimen2 > 0 ? net.dimen2 + 1 : 1;
    const auto columns = static_cast<std::size_t>(n - firstColumn + 1);
    // sums[r][c - firstColumn]: the values of the lines from r to c.
    std::vector<std::vector<double>> sums(static_cast<std::size_t>(n) + 1,
                                          std::vector<double>(columns, 0.0));
    // In a two-mode network the rows are 1..dimen2 and the columns the rest, so entries outside
    // that block are dropped. With dimen2 = 3 an edge between 2 and 4 is offered as (2,4) and
    // (4,2), and only the first is kept.
    const auto add = [&](vint from, vint to, double value) {
        if (from <= rows && to >= firstColumn)
            sums[static_cast<std::size_t>(from)][static_cast<std::size_t>(to - firstColumn)] +=
                value;
    };
    if (net.l != nullptr) {
        const lines* line = net.l;
        do {
            vint from = 0, to = 0;
            LineEnds(net, line, from, to);
            add(from, to, line->val);
            // An edge fills both cells, but an edge loop has just one cell and would count double
            // there.
            if (line->edge && line->i != line->j)
                add(to, from, line->val);
            line = line->nextl;
        } while (line != net.l);
    }
    out.emplace_back();
    const bool binary = layout.kind == NetworkPresentation::BinaryMatrix;
    if (binary) {
        // Column numbers are written downwards, tens above units, so 12 shows as 1 over 2. Six
        // blanks plus a field of 2 put the digit at position 8, where the first cell stands after
        // the 7 characters of the row number.
        std::string tens = "      ", units = "      ", rule = "----------------";
        for (vint c = firstColumn; c <= n; ++c) {
            tens += c > 9 ? IntToStringWidth(c / 10 % 10, 2) : std::string("  ");
            units += IntToStringWidth(c % 10, 2);
            rule += "--";
        }
        out.push_back(tens);
        out.push_back(units + "   Label");
        out.push_back(rule);
    } else {
        std::string header = "       ", rule = "-----------------";
        for (vint c = firstColumn; c <= n; ++c) {
            header += IntToStringWidth(c, layout.width);
            rule += std::string(static_cast<std::size_t>(layout.width), '-');
        }
        out.push_back(header + "  Label");
        out.push_back(rule);
    }
    for (vint r = 1; r <= rows; ++r) {
        std::string row = "  " + IntToStringWidth(r, 2) + ".  ";
        for (const double sum : sums[static_cast<std::size_t>(r)]) {
            if (binary)
                row += std::fabs(sum) < 0.0001 ? ". " : "# ";
            else
                row += RealToString(sum, layout.width, layout.decimals);
        }
        row += "  ";
        if (net.vd[r] != nullptr)
            row += net.vd[r]->id;
        out.push_back(row);
    }
}

// One section of the lists: per vertex of the range, its arcs leaving it
// (edges: its edges at their smaller end). False when the user stopped it.
bool ShowListSection(Session& s, std::vector<std::string>& out, const net1& net, vint from, vint to,
                     bool edges) {
    // The user is asked at most twice, after 1000 and 10000 vertices for arcs or 100 and 1000 for
    // edges, and only once something has been output.
    const vint ask1 = from + (edges ? 100 : 1000);
    const vint ask2 = from + (edges ? 1000 : 10000);
    bool anyOutput = false;
    const std::string continuation = "." + std::string(33, ' ');
    for (vint v = from; v <= to; ++v) {
        if (anyOutput && (v == ask1 || v == ask2) &&
            !AskYes(s, MessageKind::Confirmation, "Still want to continue?"))
            return false;
        std::string text = " ";
        bool holdsLine = false;
        bool first = true;
        const linesp entry = net.vl[v];
        const DirectionModes filter = edges ? AllMode : OutputMode;
        for (linesp line = FirstIncidentLineInOrder(entry, v, RingFilter(net, filter));
             line != nullptr;
             line = NextIncidentLineInOrder(entry, line, v, RingFilter(net, filter))) {
            // An edge is met in the rings of both its ends; the test on i lists it at one of them
            // only.
            if (line->edge != edges || (edges && line->i != v))
                continue;
            // The vertex number waits for the first matching line, so vertices without one produce
            // no row.
            if (first) {
                text += IntToStringWidth(v, 10) + "  --";
                first = false;
            }
            text += IntToStringWidth(OtherEnd(line, v), 10);
            holdsLine = true;
            // The first text line starts with 15 characters and takes 10 per neighbour, so it is
            // output after 18 of them (195); a continuation starts with 34 and is output after 16
            // (194). holdsLine is cleared so that a continuation without neighbours is not output.
            if (text.size() > LongestListLine) {
                out.push_back(text);
                anyOutput = true;
                text = continuation;
                holdsLine = false;
            }
        }
        if (holdsLine) {
            out.push_back(text);
            anyOutput = true;
        }
    }
    return true;
}

// The range of a list of more than 100 vertices; false on Cancel.
bool AskListRange(Session& s, vint n, vint& from, vint& to) {
    const std::string caption = " Network has " + IntToString(n) + " vertices. ";
    from = 1;
    if (!InputIntegerInRange(s, caption, "Show vertices from", from, 1, n))
        return false;
    to = n;
    // The chosen start is the lower bound of the second question, so the range cannot be reversed.
    return InputIntegerInRange(s, caption, "Show vertices from " + IntToString(from) + " to", to,
                               from, n);
}

} // namespace

void ViewNetwork(Session& s, TForm2& window, net1& net) {
    // Hiding the list before Show() also ends vertex editing: EditedNetwork and the save handlers
    // go by its visibility, and FormActivate would otherwise check the caption.
    window.Lineslist.Visible = false;
    window.Memo1.Visible = true;
    window.Memo1.Lines.clear();
    window.Show();
    // The decimals and width found here stay in force when the user changes the kind below, so a
    // valued matrix chosen instead of a binary one is still laid out properly.
    MatrixLayout layout = ChooseLayout(net);
    if (layout.kind != NetworkPresentation::Lists) {
        int number = static_cast<int>(layout.kind);
        if (!InputIntegerInRange(s, "Type of presentation",
                                 "1-Binary Matrix, 2-Valued Matrix, 3-Lists", number, 1, 3)) {
            window.Changed();
            return;
        }
        // Within 1..3, so a kind.
        layout.kind = static_cast<NetworkPresentation>(number);
    }
    bool complete = true;
    if (layout.kind == NetworkPresentation::Lists) {
        vint from = 1, to = net.dimen;
        if (net.dimen > ListsWithoutRange && !AskListRange(s, net.dimen, from, to)) {
            window.Changed();
            return;
        }
        window.Caption = "Viewing Network  ---    " + net.vsebina;
        std::vector<std::string>& out = window.Memo1.Lines;
        out.push_back("Arcslist");
        out.emplace_back();
        complete = ShowListSection(s, out, net, from, to, false);
        if (complete) {
            out.emplace_back();
            out.push_back("Edgeslist");
            out.emplace_back();
            complete = ShowListSection(s, out, net, from, to, true);
        }
    } else {
        window.Caption = "Viewing Network as a Matrix  ---    " + net.vsebina;
        ShowMatrix(window, net, layout);
    }
    window.Changed();
    if (complete && s.Options.AutoReport)
        SaveWindowText(s, window, window.Memo1.Lines, "");
}

} // namespace vanzo
