#include "exchange/excel_exchange.h"

#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "exchange/delimited_exchange.h"
#include "exchange/exchange_folder.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/tempfile.h"

namespace vanzo {

namespace {

// The spreadsheet program the system offers when the located one does not
// start.
constexpr const char* SystemSpreadsheet = "localc";

} // namespace

bool SendToExcel(Session& s, const std::string& excelPath, std::string& fileName, bool utf8,
                 int codeUtf8, int codeAnsi, bool withBom, int what) {
    if (excelPath.empty()) {
        DialogsOf(s).ShowMessage("Cannot run program Excel. Locate the program first.");
        return false;
    }
    const std::string folder = ExchangeFolder(s);
    // A file still open in the spreadsheet from an earlier call may not be
    // replaceable, so the first number whose file can be made is taken.
    int k = 1;
    for (; k <= 1000; ++k) {
        fileName = JoinPath(folder, "excel" + IntToString(k) + ".txt");
        ObjectFileOutput probe;
        if (probe.Open(fileName, false, false, 1) && probe.Close())
            break;
    }
    if (k > 1000) {
        DialogsOf(s).ShowMessage("Cannot create file " + JoinPath(folder, "excel1001.txt"));
        return false;
    }
    const int code = utf8 ? codeUtf8 : codeAnsi + 10;
    if (what == 1)
        return s.CurrentNetwork != nullptr &&
               WriteDelimitedNetwork(s, *s.CurrentNetwork, fileName, code, withBom);
    static const int Selection[] = {0, 0, 0, 1, -1, 0, 1, -1, -1};
    static const int Kinds[] = {0, 0, 1, 1, 1, 2, 2, 2, 0};
    if (what < 2 || what > 8)
        return false;
    return WriteDelimitedPartitionsVectors(s, fileName, Selection[what], Kinds[what], 2, code,
                                           withBom);
}

bool OpenInExcel(Session& s, const std::string& excelPath, const std::string& fileName) {
    const bool started = (!excelPath.empty() && StartProgram({excelPath, fileName})) ||
                         StartProgram({SystemSpreadsheet, fileName});
    if (!started) {
        DialogsOf(s).ShowMessage("Problems calling Excel. Check \"Tools / Excel / Locate Excel\"");
        return false;
    }
    AppendLogLine(s, "EXCEL \"" + excelPath + "\" \"" + fileName + "\"");
    return true;
}

} // namespace vanzo
