/*
 * Turns block models into model file text and back, and words their constraints for display.
 * Reading goes through ModelText, a cursor that also counts lines: the two readers take the
 * header, set default blocks and leave the block lines and constraints to one shared routine. They
 * work on a copy and replace the caller's model only on success; otherwise a message names the
 * line at fault. Writing builds the whole text first, and SaveModelFile then puts it on disk. The
 * written lines start with a blank, because the reader recognizes block and constraint lines by
 * it.
 */
#include "blockmodel/model_file.h"

#include "core/text/number_text.h"
#include "platform/safe_replace.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace vanzo {

namespace {

// The model file's characters, read as the format has always been read: one
// character at a time, whole numbers after blanks and line ends.
class ModelText {
public:
    explicit ModelText(std::string_view text) : t_(text) {}

    bool Eof() const { return pos_ >= t_.size(); }
    // The end of the text counts as a line end, so loops over a last line without a line break
    // also stop.
    bool Eoln() const { return Eof() || t_[pos_] == '\r' || t_[pos_] == '\n'; }
    int Line() const { return line_; }
    // Does not test for the end; callers must check Eof first. Only LF raises the line number, so
    // CR LF counts once.
    char ReadChar() {
        const char c = t_[pos_++];
        if (c == '\n')
            ++line_;
        return c;
    }
    // Past the end of the current line (CR LF, LF or CR).
    void SkipLine() {
        while (!Eoln())
            ++pos_;
        if (!Eof() && t_[pos_] == '\r')
            ++pos_;
        if (!Eof() && t_[pos_] == '\n') {
            ++pos_;
            ++line_;
        }
    }
    // A whole number after blanks and line ends; false when none stands there.
    bool ReadInt(std::int32_t& value) {
        // Blanks go through ReadChar so that line ends passed on the way are counted. A number may
        // therefore stand on a later line than the one before it.
        while (!Eof() && IsSpace(t_[pos_]))
            ReadChar();
        return ReadNumber(value);
    }
    // The next whole number of this line; false at the line's end (blanks
    // after the last number are passed over).
    bool NextOnLine() {
        while (!Eoln() && (t_[pos_] == ' ' || t_[pos_] == '\t'))
            ++pos_;
        return !Eoln();
    }
    // The number must be followed by a blank, a line end or the end of the text, so "12a" and a
    // lone "-" are refused. On failure neither the position nor the value changes.
    bool ReadNumber(std::int32_t& value) {
        std::size_t end = pos_;
        if (end < t_.size() && (t_[end] == '-' || t_[end] == '+'))
            ++end;
        const std::size_t digits = end;
        while (end < t_.size() && std::isdigit(static_cast<unsigned char>(t_[end])))
            ++end;
        if (end == digits || (end < t_.size() && !IsSpace(t_[end])))
            return false;
        std::int64_t v = 0;
        for (std::size_t i = digits; i < end; ++i) {
            v = v * 10 + (t_[i] - '0');
            // One more than the largest 32-bit value is let through, because -2147483648 needs it;
            // the sign is applied afterwards and +2147483648 is then refused below. Stopping
            // inside the loop also keeps a long row of digits from overflowing the 64-bit sum.
            if (v > std::numeric_limits<std::int32_t>::max() + std::int64_t{1})
                return false;
        }
        if (t_[pos_] == '-')
            v = -v;
        if (v > std::numeric_limits<std::int32_t>::max() ||
            v < std::numeric_limits<std::int32_t>::min())
            return false;
        value = static_cast<std::int32_t>(v);
        pos_ = end;
        return true;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // A view only: the bytes must outlive the reader.
    std::string_view t_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

struct Refusal {
    int line;
    std::string reason;
};

std::string RefusalMessage(const Refusal& r) {
    return "Error reading file!\nLine " + IntToString(r.line) + ": " + r.reason;
}

// Sets block (r, s), or the group row 0 names by its column, within size x size.
void StoreBlock(BlockModel& m, int r, int s, std::int32_t penalty, BlockTypeSet set, int size) {
    const auto put = [&](int a, int b) {
        m.Types(a, b) = set;
        m.Penalty(a, b) = penalty;
    };
    if (r > 0) {
        put(r, s);
        return;
    }
    // In row 0, column 0 means the diagonal, 1 the blocks above it, 2 those below it and 3 the
    // whole square. With size 3, column 1 sets (1,2), (1,3) and (2,3). Higher columns set nothing.
    for (int a = 1; a <= size; ++a)
        for (int b = 1; b <= size; ++b)
            if ((s == 0 && a == b) || (s == 1 && a < b) || (s == 2 && a > b) || s == 3)
                put(a, b);
}

// The block lines and the constraints, after line 2. groupSize: the range
// the row-0 groups cover.
bool ReadBlocksAndConstraints(ModelText& in, BlockModel& m, int groupSize, ModelFileRead& read,
                              Refusal& refusal) {
    // The line is taken after blanks were skipped, so it is the one where the unexpected text
    // stands.
    const auto expectInt = [&](std::int32_t& v) {
        if (in.ReadInt(v))
            return true;
        refusal = {in.Line(), "a whole number was expected."};
        return false;
    };
    while (!in.Eof()) {
        // Kept from the start of the line, since reading the numbers may move on to later lines.
        const int line = in.Line();
        // A first character other than a blank ends the block lines. It is usually the "*" of the
        // next section, and the character after it then tells which section that is.
        if (in.ReadChar() != ' ')
            break;
        std::int32_t r = 0, s = 0, penalty = 0;
        if (!expectInt(r) || !expectInt(s) || !expectInt(penalty))
            return false;
        if (r < 0 || r > MaxModelClusters) {
            refusal = {line, "row number outside 0..100."};
            return false;
        }
        // Column 0 has a meaning only in row 0, where it names the diagonal.
        if (s < 0 || s > MaxModelClusters || (s == 0 && r != 0)) {
            refusal = {line, "column number outside 1..100."};
            return false;
        }
        BlockTypeSet set = 0;
        // After row, column and penalty, the rest of the line lists the allowed types: " 1 2 5 0
        // 3" gives block (1,2) penalty 5 and types 0 and 3. Type numbers outside 0..15 are passed
        // over without refusing the file, and a line without types gives an empty set.
        while (in.NextOnLine()) {
            std::int32_t t = 0;
            if (!in.ReadNumber(t)) {
                refusal = {in.Line(), "a whole number was expected."};
                return false;
            }
            if (t >= 0 && t <= 15)
                set = static_cast<BlockTypeSet>(set | BlockTypeBit(t));
        }
        in.SkipLine();
        // Lines take effect in file order, so a group line can set many blocks and later lines can
        // change single ones.
        StoreBlock(m, r, s, penalty, set, groupSize);
    }
    if (in.Eof())
        return true;
    const char second = in.ReadChar();
    if (second != 'c' && second != 'C')
        return true; // the rest ("*EOM") is not read
    // Set by the section's heading alone, even if no constraint follows.
    read.constraintsFound = true;
    in.SkipLine();
    while (!in.Eof()) {
        const int line = in.Line();
        if (in.ReadChar() != ' ')
            break;
        // Constraints beyond the limit are left unread, and the file is still accepted.
        if (m.constraints.size() >= MaxConstraints)
            break;
        std::int32_t kind = 0, penalty = 0, first = 0, second = 0;
        if (!expectInt(kind) || !expectInt(penalty) || !expectInt(first) || !expectInt(second))
            return false;
        if (kind < 1 || kind > 6) {
            refusal = {line, "constraint kind outside 1..6."};
            return false;
        }
        // Both numbers are stored in one byte each, so larger ones would be cut off by the casts
        // below.
        if (first < 0 || first > 255 || second < 0 || second > 255) {
            refusal = {line, "constraint vertex or cluster number outside 0..255."};
            return false;
        }
        m.constraints.push_back({static_cast<std::uint8_t>(kind), penalty,
                                 static_cast<std::uint8_t>(first),
                                 static_cast<std::uint8_t>(second)});
        in.SkipLine();
    }
    return true;
}

// A number right-aligned in its field, with one more blank before it when
// it fills the field: the numbers of a line are read as separated by
// blanks, so "  1100" must be written "  1 100".
std::string Field(std::int64_t value, int width) {
    std::string text = IntToStringWidth(value, width);
    // The leading blank also marks the line as a block line for the reader.
    return text[0] == ' ' ? text : " " + text;
}

// Block (1,2) with penalty 1 and types 0 and 3 becomes "  1  2         1 0 3". Types above
// lastType are left out, even if the set has them.
std::string BlockLine(const BlockModel& m, int r, int s, int lastType) {
    std::string line = Field(r, 3) + Field(s, 3) + Field(m.Penalty(r, s), 10);
    for (int t = 0; t <= lastType && t < BlockTypeCount; ++t)
        if (HasBlockType(m.Types(r, s), t))
            line += " " + IntToString(t);
    return line + "\r\n";
}

// A model without constraints gets no heading, so reading the file back leaves constraintsFound
// false.
std::string ConstraintLines(const BlockModel& m) {
    if (m.constraints.empty())
        return {};
    std::string text = "*CONSTRAINTS\r\n";
    for (const BlockConstraint& c : m.constraints)
        text += " " + IntToString(c.kind) + " " + IntToString(c.penalty) + " " +
                IntToString(c.first) + " " + IntToString(c.second) + " \r\n";
    return text;
}

std::string Penalty6(const BlockConstraint& c) {
    return IntToStringWidth(c.penalty, 6);
}

} // namespace

// Any choice other than ModelRegular gives structural equivalence. Constraints from an earlier
// model are dropped as well.
void SetPredefinedModel(BlockModel& model, int choice) {
    model.constraints.clear();
    model.ModelSize = MaxModelClusters;
    if (choice == ModelRegular) {
        model.Fill(RegularEquivalenceSet, 1);
        model.ModelName = "Regular Equivalence";
    } else {
        model.Fill(StructuralEquivalenceSet, 1);
        model.ModelName = "Structural Equivalence";
    }
}

bool ReadModelFile1M(std::string_view bytes, BlockModel& model, ModelFileRead& read,
                     std::string& message) {
    read = {};
    BlockModel m = model;
    m.constraints.clear();
    // An empty file is not an error: it stands for regular equivalence at full size.
    if (bytes.empty()) {
        m.ModelSize = MaxModelClusters;
        m.Fill(RegularEquivalenceSet, 1);
        read.empty = true;
        read.clusters = MaxModelClusters;
        model = std::move(m);
        return true;
    }
    ModelText in(bytes);
    // The heading line is skipped without looking at its text.
    in.SkipLine();
    std::int32_t k = 0;
    if (!in.ReadInt(k)) {
        message = RefusalMessage({in.Line(), "a whole number was expected."});
        return false;
    }
    if (k < 1) {
        message = RefusalMessage({in.Line(), "the number of clusters must be at least 1."});
        return false;
    }
    in.SkipLine();
    read.clusters = k;
    // A count the model cannot use, such as 1, gives the full size, while read.clusters still
    // reports the number from the file.
    m.ModelSize = k >= 2 && k <= MaxModelClusters ? k : MaxModelClusters;
    // Blocks that the file does not mention allow only the null type with penalty 1. Blocks beyond
    // ModelSize keep the values of the caller's model.
    for (int r = 1; r <= m.ModelSize; ++r)
        for (int s = 1; s <= m.ModelSize; ++s) {
            m.Types(r, s) = BlockTypeBit(BlockNull);
            m.Penalty(r, s) = 1;
        }
    Refusal refusal;
    if (!ReadBlocksAndConstraints(in, m, m.ModelSize, read, refusal)) {
        message = RefusalMessage(refusal);
        // Drops what was noted before the refusal, so a failed read reports no cluster count or
        // constraints.
        read = {};
        return false;
    }
    model = std::move(m);
    return true;
}

// Differs from the one-mode reader in that both counts must lie in 1..100, or the file is refused.
// For an empty file the cluster counts keep their defaults.
bool ReadModelFile2M(std::string_view bytes, BlockModel& model, ModelFileRead& read,
                     std::string& message) {
    read = {};
    BlockModel m = model;
    m.constraints.clear();
    if (bytes.empty()) {
        m.Fill(RegularEquivalenceSet, 1);
        read.empty = true;
        model = std::move(m);
        return true;
    }
    ModelText in(bytes);
    in.SkipLine();
    std::int32_t rows = 0, cols = 0;
    if (!in.ReadInt(rows) || !in.ReadInt(cols)) {
        message = RefusalMessage({in.Line(), "a whole number was expected."});
        return false;
    }
    if (rows < 1 || rows > MaxModelClusters || cols < 1 || cols > MaxModelClusters) {
        message = RefusalMessage({in.Line(), "numbers of clusters outside 1..100."});
        return false;
    }
    in.SkipLine();
    read.clusters = rows;
    read.colClusters = cols;
    m.Fill(BlockTypeBit(BlockNull), 1);
    Refusal refusal;
    // Group lines cover the full square here, not just the rows and columns named in the header.
    if (!ReadBlocksAndConstraints(in, m, MaxModelClusters, read, refusal)) {
        message = RefusalMessage(refusal);
        read = {};
        return false;
    }
    model = std::move(m);
    return true;
}

// Writes each block of the grid on its own line, row by row, so a grid of size 3 gives 9 block
// lines and no group lines.
std::string ModelFileText1M(const BlockModel& model, int gridSize, int lastType) {
    std::string text = "*MODEL UserDefined\r\n " + IntToString(gridSize) + "\r\n";
    for (int r = 1; r <= gridSize; ++r)
        for (int s = 1; s <= gridSize; ++s)
            text += BlockLine(model, r, s, lastType);
    return text + ConstraintLines(model) + "*EOM\r\n";
}

std::string ModelFileText2M(const BlockModel& model, int gridRows, int gridCols, int lastType) {
    std::string text =
        "*MODEL UserDefined\r\n " + IntToString(gridRows) + " " + IntToString(gridCols) + "\r\n";
    for (int r = 1; r <= gridRows; ++r)
        for (int s = 1; s <= gridCols; ++s)
            text += BlockLine(model, r, s, lastType);
    return text + ConstraintLines(model) + "*EOM\r\n";
}

// An extension of three characters, whatever it is, is kept: "net.txt" stays, while "net" and
// "model.md" get ".mdl" added.
std::string ModelFileSavePath(const std::string& path) {
    // The fourth character from the end, counted in characters (a UTF-8
    // sequence is one).
    std::size_t pos = path.size();
    for (int count = 0; count < 4 && pos > 0; ++count) {
        --pos;
        // Steps back over UTF-8 continuation bytes (10xxxxxx), so an accented letter counts once.
        while (pos > 0 && (static_cast<unsigned char>(path[pos]) & 0xC0) == 0x80)
            --pos;
        if (count == 3 && path[pos] == '.')
            return path;
    }
    return path + ".mdl";
}

// Letter case does not matter. The casts are needed because toupper is undefined for negative char
// values.
bool IsModelFileName(std::string_view path) {
    if (path.size() < 3)
        return false;
    const std::string_view tail = path.substr(path.size() - 3);
    return std::toupper(static_cast<unsigned char>(tail[0])) == 'M' &&
           std::toupper(static_cast<unsigned char>(tail[1])) == 'D' &&
           std::toupper(static_cast<unsigned char>(tail[2])) == 'L';
}

// The answer comes from Commit, so a false can also mean that the file was opened but not
// completed.
bool SaveModelFile(const std::string& path, std::string_view text) {
    SafeFileWriter out;
    if (!out.Open(path))
        return false;
    out.Write(text);
    return out.Commit();
}

// What first and second mean depends on the kind: vertex and cluster for 1 and 2, two vertices for
// 3 and 4, a number of vertices and a cluster for 5 and 6. That is why the last two print them in
// reverse order.
std::string BlockConstraintText1M(const BlockConstraint& c) {
    const std::string a = IntToString(c.first), b = IntToString(c.second);
    switch (c.kind) {
    case 1:
        return Penalty6(c) + ": Vertex " + a + " belongs to Cluster " + b + ".";
    case 2:
        return Penalty6(c) + ": Vertex " + a + " does not belong to Cluster " + b + ".";
    case 3:
        return Penalty6(c) + ": Vertices " + a + " and " + b + " belong to the same cluster.";
    case 4:
        return Penalty6(c) + ": Vertices " + a + " and " + b + " belong to different clusters.";
    case 5:
        return Penalty6(c) + ": Cluster " + b + " contains at least " + a + " vertices";
    case 6:
        return Penalty6(c) + ": Cluster " + b + " contains at most " + a + " vertices.";
    default:
        return Penalty6(c);
    }
}

// Vertices are numbered through both modes, with the columns after nr. Cluster numbers differ by
// kind: for 1 and 2 second counts within its own mode, for 5 and 6 it runs through both. With 3
// row clusters, column cluster 2 is stored as 2 in the first case and as 5 in the second, and both
// texts show 2 and 5.
std::string BlockConstraintText2M(const BlockConstraint& c, std::int64_t nr, int rowClusters) {
    const std::string a = IntToString(c.first), b = IntToString(c.second);
    const std::string vanzo = IntToString(c.second + rowClusters);
    // Used by kinds 3 and 4; it stays empty when the two vertices lie in different modes.
    const std::string mode = c.first <= nr && c.second <= nr ? "ROW"
                             : c.first > nr && c.second > nr ? "COL"
                                                             : "";
    const bool rowCluster = c.second <= rowClusters;
    const std::string colCluster = IntToString(c.second - rowClusters);
    switch (c.kind) {
    case 1:
        if (c.first <= nr)
            return Penalty6(c) + ": ROW vertex " + a + " belongs to ROW Cluster " + b + ".";
        return Penalty6(c) + ": COL vertex " + a + " belongs to COL Cluster " + b +
               " (Vanzo cluster " + vanzo + ").";
    case 2:
        if (c.first <= nr)
            return Penalty6(c) + ": ROW vertex " + a + " does not belong to ROW Cluster " + b + ".";
        return Penalty6(c) + ": COL vertex " + a + " does not belong to COL Cluster " + b +
               " (Vanzo cluster " + vanzo + ").";
    case 3:
        return Penalty6(c) + ": " + mode + " vertex " + a + " and " + mode + " vertex " + b +
               " belong to the same " + mode + " cluster.";
    case 4:
        return Penalty6(c) + ": " + mode + " vertex " + a + " and " + mode + " vertex " + b +
               " belong to different " + mode + " clusters.";
    case 5:
        if (rowCluster)
            return Penalty6(c) + ": ROW cluster " + b + " contains at least " + a + " vertices.";
        return Penalty6(c) + ": COL cluster " + colCluster + " (Vanzo cluster " + b +
               ") contains at least " + a + " vertices.";
    case 6:
        if (rowCluster)
            return Penalty6(c) + ": ROW cluster " + b + " contains at most " + a + " vertices.";
        return Penalty6(c) + ": COL cluster " + colCluster + " (Vanzo cluster " + b +
               ") contains at most " + a + " vertices.";
    default:
        return Penalty6(c);
    }
}

} // namespace vanzo
