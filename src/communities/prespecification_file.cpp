/*
 * Turns lines of text into grid cells and back. Loading reads the lines, has all of them checked
 * and only then touches the grid. Saving writes the grid row by row and gives the file up as soon
 * as one step fails. Both complete the file name by the same rule.
 */
#include "communities/prespecification_file.h"

#include "core/frame/command_frame.h"
#include "core/text/number_text.h"
#include "platform/textfile.h"

namespace vanzo {

namespace {

// Row 0 and column 0 of the grid hold no model cells, which leaves one less than its size.
constexpr std::size_t MostCells = PrespecificationGrid::MaxSize - 1;

} // namespace

std::string PrespecificationFileName(std::string name) {
    // "a.txt" keeps its name, while "model.c" becomes "model.c.sml" because only the fourth
    // character from the end is looked at.
    if (name.size() < 4 || name[name.size() - 4] != '.')
        name += ".sml";
    return name;
}

std::optional<std::string> ParsePrespecification(const std::vector<std::string>& lines,
                                                 std::vector<std::string>& rows) {
    rows.clear();
    if (lines.empty())
        return std::string("The file holds no rows.");
    if (lines.size() > MostCells)
        return "The file holds " + IntToString(static_cast<std::int64_t>(lines.size())) +
               " rows; at most " + IntToString(static_cast<std::int64_t>(MostCells)) +
               " are allowed.";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // Only blanks at the end go; one at the start or between cells is refused below, and a
        // line of blanks alone ends up empty and is refused too.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const std::string row = "Row " + IntToString(static_cast<std::int64_t>(i) + 1);
        if (line.empty() || line.size() > MostCells)
            return row + " must hold 1 to " + IntToString(static_cast<std::int64_t>(MostCells)) +
                   " cells.";
        for (char& c : line) {
            if (c == 'p' || c == 'n')
                c = static_cast<char>(c - 'a' + 'A');
            if (c != 'P' && c != 'N' && c != '0' && c != '.')
                return row + " holds a cell that is not P, N, 0 or \".\".";
        }
        rows.push_back(line);
    }
    return std::nullopt;
}

bool LoadSignedModel(Session& s, PrespecificationGrid& grid, const std::string& given) {
    const std::string name = PrespecificationFileName(given);
    TextFileReader file;
    if (!file.Open(name)) {
        ShowWarning(s, "Cannot open file " + name);
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    // Reading stops one line past the limit, which is enough for the parser to refuse the file
    // without holding all of a huge one.
    while (lines.size() <= MostCells && file.ReadLine(line))
        lines.push_back(line);
    const bool failed = file.Failed();
    file.Close();
    if (failed) {
        ShowWarning(s, "Cannot read file " + name);
        return false;
    }
    std::vector<std::string> rows;
    if (const std::optional<std::string> refused = ParsePrespecification(lines, rows)) {
        ShowWarning(s, "File " + name + " is not a prespecification file.\n" + *refused);
        return false;
    }
    // Emptying comes after the last possible refusal. Cells given as "." then need no further
    // work.
    grid.Fill("");
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            if (rows[i][j] != '.')
                grid.SetCell(static_cast<int>(j) + 1, static_cast<int>(i) + 1,
                             std::string(1, rows[i][j]));
    return true;
}

bool SaveSignedModel(Session& s, const PrespecificationGrid& grid, const std::string& given) {
    const std::string name = PrespecificationFileName(given);
    TextFileWriter file;
    bool ok = file.Open(name, {TextEncoding::Ansi, LineEnd::CrLf});
    for (int row = 1; ok && row < grid.RowCount(); ++row) {
        std::string line;
        for (int col = 1; col < grid.ColCount(); ++col) {
            const std::string& cell = grid.Cell(col, row);
            line += cell.empty() ? std::string(".") : cell;
        }
        ok = file.WriteLine(line);
    }
    // Closing counts as part of the writing, so a failure there is reported like a failed line.
    if (ok && file.Close())
        return true;
    file.Abandon();
    ShowWriteFailure(s, name);
    return false;
}

} // namespace vanzo
