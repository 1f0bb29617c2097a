// libFuzzer target: any bytes opened as a file of the kind the first byte
// chooses, through the program's open-by-extension path (command-line,
// dropped and recent files), which picks the reader by the name's last
// three characters. Logs and macro files holding a path separator are
// passed over (their lines could write files elsewhere).
#include "fuzz_session.h"
#include "macro/macro_context.h"
#include "mainwindow/macro_file_services.h"
#include "mainwindow/open_file_by_extension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    if (size == 0)
        return 0;
    static const char* const names[] = {"in.net", "in.mat", "in.dat", "in.ktr", "in.ged",
                                        "in.mac", "in.mol", "in.bs",  "in.log", "in.mcr",
                                        "in.vnz", "in.clu", "in.vec", "in.per", "in.cls",
                                        "in.hie", "in.tim", "in.ini", "in.NeT", "in.txt"};
    const std::string name = names[data[0] % (sizeof names / sizeof names[0])];
    const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
    const std::string key = ExtensionKey(name);
    if ((key == "LOG" || key == "MCR") && bytes.find_first_of("/\\") != std::string_view::npos)
        return 0;
    fuzz::Run run;
    SelectorWindow selectors;
    MacroContext macro(run.s);
    macro.selectors = selectors.Selectors();
    ConnectMacroFileServices(macro);
    const std::string path = fuzz::PutInput(name, bytes);
    if (!path.empty())
        OpenFileByExtension(run.s, run.dialogs, macro.selectors, &macro, path);
    return 0;
}
