#include "exchange/excel_exchange.h"

#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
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

bool MakeExcelFile(Session& s, const std::string& excelPath, std::string& fileName) {
    if (excelPath.empty()) {
        DialogsOf(s).ShowMessage("Cannot run program Excel. Locate the program first.");
        return false;
    }
    const std::string folder = ExchangeFolder(s);
    // A file still open in the spreadsheet from an earlier call may not be
    // replaceable, so the first number whose file can be made is taken.
    for (int k = 1; k <= 1000; ++k) {
        fileName = JoinPath(folder, "excel" + IntToString(k) + ".txt");
        ObjectFileOutput probe;
        if (probe.Open(fileName, false, false, 1) && probe.Close())
            return true;
    }
    DialogsOf(s).ShowMessage("Cannot create file " + JoinPath(folder, "excel1001.txt"));
    return false;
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
