// Send to Excel: a delimited file "excel<k>.txt" in the exchange folder,
// opened by the located spreadsheet program.
#pragma once

#include <string>

namespace vanzo {

struct Session;

// what: 1 current network, 2 current partition, 3 partitions selected by
// cluster, 4 all partitions, 5 current vector, 6 vectors selected by
// cluster, 7 all vectors, 8 all partitions and vectors. fileName gets the
// file written. True when it was written.
bool SendToExcel(Session& s, const std::string& excelPath, std::string& fileName, bool utf8,
                 int codeUtf8, int codeAnsi, bool withBom, int what);

// Starts the spreadsheet program on the file (the located one, else the
// system's); logs EXCEL. False, with a message, when none started.
bool OpenInExcel(Session& s, const std::string& excelPath, const std::string& fileName);

} // namespace vanzo
