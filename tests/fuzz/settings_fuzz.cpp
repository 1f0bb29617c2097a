// libFuzzer target: any bytes as the settings file ("vanzo.ini"), loaded
// as File > Ini File > Load does into the program's windows and saved again.
// The windows are made once: making them takes a hundred times longer than
// a load, and every load resets the keys it reads first.
#include "fuzz_session.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/settings_file.h"

namespace {

struct Program : vanzo::fuzz::RunState {
    vanzo::ProgramWindows windows{s, dialogs};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    static Program program;
    fuzz::Scratch here;
    program.dialogs.ClearRecords();
    program.windows.Form4.Memo1.Lines.clear();
    const std::string path = fuzz::PutInput("input.ini", fuzz::Bytes(data, size));
    if (!path.empty() && LoadIniFile(program.s, path, false))
        SaveIniFile(program.s, JoinPath(fuzz::Folder(), "out.ini"), false);
    return 0;
}
