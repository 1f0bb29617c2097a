// The state the readers of the foreign network formats (Ketra, molecule
// lists, Ball-and-stick, MDL MOL, UCINET DL, GEDCOM) share with the network
// file reader that calls them: the input, the line counter, the sizes, the
// network being filled and how a read failed. The network file reader keeps
// the command frame, the title and the log line; these readers only read.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// The file a foreign reader reads, one line at a time.
class ForeignLineSource {
public:
    virtual ~ForeignLineSource() = default;
    // The next line into `line`; false (line empty) at the end of the file.
    virtual bool ReadLine(std::string& line) = 0;
    virtual bool Eof() = 0;
    // Opens the file again at its start (the formats that are read twice);
    // false when it cannot be opened.
    virtual bool Restart() = 0;
};

struct ForeignReadState {
    ForeignReadState(Session& session, ForeignLineSource& input) : s(session), in(input) {}

    Session& s;
    ForeignLineSource& in;
    // The name as the caller gave it (titles) and with its extension (the
    // header lines of molecule files end with its last four characters).
    std::string fileName;
    std::string path;
    // The size of the file in bytes, -1 when not known. Header counts that
    // the file cannot hold are refused before anything is allocated.
    std::int64_t fileBytes = -1;
    // 8-bit file: labels have their "&#...;" references decoded.
    bool decode = true;
    // "Threshold": a matrix value is a line only when its absolute value is above it.
    double lineReadingThreshold = 0;

    std::string line;             // the last line read
    std::int64_t lineCounter = 1; // as the Report's "lines read" counts them
    vint n = 0;                   // vertices
    vint n1 = 0;                  // first-mode vertices, 0 for one-mode
    net1* net = nullptr;          // the network being filled
    // Put between the file name and " (" in the network's title (GEDCOM).
    std::string titleSuffix;

    bool failed = false;
    std::string warning;     // shown when the read failed
    std::string lineMessage; // a second message box after it, or empty

    // Writes the progress line; the network file reader sets it.
    std::function<void()> progress;

    bool ReadLine() { return in.ReadLine(line); }
    // Records the first failure; the read stops.
    void Fail(std::string text, std::string secondText = {});
    void Progress() const {
        if (progress)
            progress();
    }
    // The message when a count read from the file is more than it can hold.
    static constexpr const char* ErrorReadingFile = "Error reading file!";
};

} // namespace vanzo
