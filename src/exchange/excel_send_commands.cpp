#include "exchange/excel_send_commands.h"

#include "exchange/excel_exchange.h"

namespace vanzo {

namespace {

// The export's own run on the free file, then the spreadsheet opened on it.
bool WriteAndOpenInExcel(CommandRun& r, std::span<const double> values,
                         bool (*write)(CommandRun&, std::span<const double>)) {
    std::string file;
    if (!MakeExcelFile(r.s, r.programPath, file))
        return false;
    CommandRun written = r;
    written.files = {&file, 1};
    if (!write(written, values))
        return false;
    OpenInExcel(r.s, r.programPath, file);
    return true;
}

} // namespace

bool RunSendNetworkToExcel(CommandRun& r, std::span<const double> values) {
    return WriteAndOpenInExcel(r, values, &RunWriteDelimitedNetwork);
}

bool RunSendObjectsToExcel(CommandRun& r, std::span<const double> values) {
    return WriteAndOpenInExcel(r, values, &RunWriteDelimitedObjects);
}

} // namespace vanzo
