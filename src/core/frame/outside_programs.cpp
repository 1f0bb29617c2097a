/*
 * Probes the outside world by trying it: a folder by creating a file there, Inkscape by running it
 * and sorting its answer into a version class.
 */
#include "core/frame/outside_programs.h"

#include "core/text/text_case.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/tempfile.h"
#include "platform/utf8.h"

#include <unistd.h>

namespace vanzo {

bool IsFolderWriteProtected(const std::string& folder) {
    int fd = -1;
    const std::string probe = CreateTempFile(folder, "rwro", "", fd);
    if (probe.empty())
        return true;
    ::close(fd);
    // A probe that can be made but not removed also counts as write-protected.
    return !DeleteFile(probe);
}

int InkscapeVersionClass(const std::string& firstLine) {
    // Characters 10 to 12: the version after "Inkscape ".
    const std::string version(Utf8Mid(firstLine, 9, 3));
    // Compared as text, highest class first: "Inkscape 1.3.2" gives "1.3", which is below "1.4"
    // and yields 13.
    if (version >= "1.4")
        return 14;
    if (version >= "1.3")
        return 13;
    if (!version.empty() && version[0] == '1')
        return 10;
    return 0;
}

int InkscapeVersion(const std::string& exe, std::string& lineBuffer) {
    if (UpperCase(FileNameOf(exe)).find("PORTABLE") != std::string::npos) {
        lineBuffer = "Inkscape Portable";
        return 14;
    }
    std::string output;
    if (RunAndCapture({exe, "-V"}, output) < 0) {
        lineBuffer.clear();
        return 0;
    }
    const std::size_t end = output.find_first_of("\r\n");
    // Without a line break, end is npos and the whole output is taken.
    lineBuffer = output.substr(0, end);
    return InkscapeVersionClass(lineBuffer);
}

} // namespace vanzo
