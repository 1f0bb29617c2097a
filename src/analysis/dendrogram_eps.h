// The EPS picture of the dendrogram of a hierarchical clustering.
#pragma once

#include "analysis/hierarchical_clustering.h"

#include <string>
#include <vector>

namespace vanzo {

class TextFileWriter;

struct DendrogramPicture {
    const Session& s;
    const net1& net;
    const std::vector<MergeStep>& merges;
    const DendrogramSettings& settings;
    std::string methodText;
    bool labels;      // vertex labels, else vertex numbers
    bool svg = false; // for Inkscape: the program's font, bare numbers
};

// "/Helvetica " in EPS; for Inkscape "/" + the program's font name with its
// blanks as "-" + " ".
std::string DendrogramFont(const Session& s, bool svg);

// Writes the picture; the leaves in the order written (top to bottom).
std::vector<vint> WriteDendrogramEps(const DendrogramPicture& picture, TextFileWriter& file);

// "mm-dd-yyyy, hh:mm:ss" of the session's clock, in local time.
std::string PictureCreationDate(const Session& s);

} // namespace vanzo
