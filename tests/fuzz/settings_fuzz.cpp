// libFuzzer target: any bytes as the settings file ("vanzo.ini"), loaded
// as File > Ini File > Load does into the program's windows and saved again.
#include "fuzz_session.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    ProgramWindows windows(run.s, run.dialogs);
    const std::string path = fuzz::PutInput("input.ini", fuzz::Bytes(data, size));
    if (!path.empty() && LoadIniFile(run.s, path, false))
        SaveIniFile(run.s, JoinPath(fuzz::Folder(), "out.ini"), false);
    return 0;
}
