// Send to Excel: a delimited file "excel<k>.txt" in the exchange folder,
// opened by the located spreadsheet program.
#pragma once

#include <string>

namespace vanzo {

struct Session;

// Checks that a spreadsheet program is located and makes the empty file
// "excel<k>.txt" in the exchange folder for the first k from 1 to 1000 that
// can be made (a file still open in the spreadsheet is passed over);
// fileName gets it. False, with a message, when there is no program or no
// file could be made.
bool MakeExcelFile(Session& s, const std::string& excelPath, std::string& fileName);

// Starts the spreadsheet program on the file (the located one, else the
// system's); logs EXCEL. False, with a message, when none started.
bool OpenInExcel(Session& s, const std::string& excelPath, const std::string& fileName);

} // namespace vanzo
