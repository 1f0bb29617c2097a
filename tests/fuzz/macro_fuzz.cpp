// libFuzzer target: any bytes as a macro or log file, played line by line
// by the runner (with the dispatchers' argument readers and the settings and
// project file services) against a small session: a network, a partition,
// a vector, a permutation, a cluster and a hierarchy of 4 vertices, and the
// files in.net, in.clu and in.vec that the seeds (the end-to-end cases)
// read. Inputs that hold a path separator are passed over, so that the files
// the lines write stay in the scratch folder, and so are inputs that repeat a
// line more than 100 times (OBJECTS): a million passes of any real command
// are work asked for, not a hang.
#include "fuzz_session.h"
#include "macro/macro_context.h"
#include "macro/macro_runner.h"
#include "mainwindow/macro_file_services.h"
#include "networkfiles/project_file.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace {

const char* const SmallSession =
    "*Network small\r\n*Vertices 4\r\n1 \"a\" 0.1 0.2 0.5\r\n2 \"b\"\r\n"
    "3 \"c\"\r\n4 \"d\"\r\n*Arcs\r\n1 2 1\r\n2 3 2.5\r\n*Edges\r\n"
    "3 4 1\r\n4 1 -1\r\n\r\n"
    "*Partition p (4)\r\n*Vertices 4\r\n1\r\n2\r\n1\r\n0\r\n\r\n"
    "*Vector v (4)\r\n*Vertices 4\r\n0.5\r\n1.25\r\n-2\r\n7\r\n\r\n"
    "*Permutation order (4)\r\n*Vertices 4\r\n3\r\n1\r\n2\r\n4\r\n\r\n"
    "*Cluster pair (2)\r\n1\r\n3\r\n\r\n"
    "*Hierarchy tree (4)\r\n"
    " +\"Root\" 0 0.000 4 \"\"\r\n"
    "   +\"a\" 1 1.250 1 \"\"\r\n"
    "     *         2\r\n"
    "   *         1\r\n"
    "   *         3\r\n"
    "   *         4\r\n\r\n";

const char* const InNet = "*Vertices 4\r\n1 \"a\"\r\n2 \"b\"\r\n3 \"c\"\r\n4 \"d\"\r\n*Arcs\r\n"
                          "1 2 1\r\n2 3 2.5\r\n*Edges\r\n3 4 1\r\n";
const char* const InClu = "*Vertices 4\r\n1\r\n1\r\n2\r\n2\r\n";
const char* const InVec = "*Vertices 4\r\n0.5\r\n-1\r\n2\r\n3.25\r\n";

// True when some OBJECTS line asks for more than 100 repetitions.
bool RepeatsMuch(std::string_view bytes) {
    std::string upper(bytes);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t at = upper.find("OBJECTS"); at != std::string::npos;
         at = upper.find("OBJECTS", at + 1)) {
        std::size_t p = at + 7;
        while (p < upper.size() && upper[p] != ' ' && upper[p] != '\t' && upper[p] != '\n')
            ++p;
        while (p < upper.size() && (upper[p] == ' ' || upper[p] == '\t'))
            ++p;
        std::size_t digits = 0;
        std::int64_t count = 0;
        while (p < upper.size() && std::isdigit(static_cast<unsigned char>(upper[p])) &&
               digits < 6) {
            count = count * 10 + (upper[p++] - '0');
            ++digits;
        }
        if (count > 100)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    const std::string_view bytes = fuzz::Bytes(data, size);
    if (bytes.find_first_of("/\\") != std::string_view::npos || RepeatsMuch(bytes))
        return 0;
    fuzz::Run run;
    SelectorWindow selectors;
    MacroContext macro(run.s);
    macro.selectors = selectors.Selectors();
    ConnectMacroFileServices(macro);
    const std::string project = fuzz::PutInput("small.vnz", SmallSession);
    if (project.empty() || !ReadProjectFile(run.s, project))
        std::abort(); // the session the inputs play against is always there
    fuzz::PutInput("in.net", InNet);
    fuzz::PutInput("in.clu", InClu);
    fuzz::PutInput("in.vec", InVec);
    const std::string path = fuzz::PutInput("input.mcr", bytes);
    if (!path.empty())
        PlayMacroFile(macro, path, (size & 1) != 0);
    return 0;
}
