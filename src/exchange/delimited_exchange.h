// Delimited text files of partitions, vectors and networks, for
// spreadsheets (Tools > Export to Delimited File, Send to Excel).
#pragma once

#include "core/model/network.h"
#include "core/model/objects.h"

#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// code: below 10 UTF-8 (withBom: with the byte-order mark), else 8-bit
// text; code % 10 is the delimiter: 1 TAB, 2 ";", 3 ",", 4 blank.
char DelimiterOfCode(int code);
// The code of the session's settings: the UTF-8 delimiter when files are
// saved as UTF-8, else 10 + the 8-bit delimiter.
int DelimitedFormatCode(const Session& s);
// The name of delimiter 1..4 in a field of 10 characters ("Semicolon "), as
// the Delimited File Properties items show it after "ASCII: " or "UTF8: ";
// empty for another number.
std::string_view DelimiterName(int delimiter);

// selection 0 the current objects, above 0 those in the current cluster,
// below 0 all; kinds 0 both, 1 partitions, 2 vectors; header 1 "C"/"V" and
// the number, 2 the titles. fileName gets ".txt" when it has no extension
// of three letters. False when the file could not be written.
bool WriteDelimitedPartitionsVectors(Session& s, std::string& fileName, int selection, int kinds,
                                     int header, int code, bool withBom);
// Rows and columns of the vertices (first-mode rows, second-mode columns);
// an entry is the sum of the values of the lines from row to column.
bool WriteDelimitedNetwork(Session& s, const net1& net, std::string& fileName, int code,
                           bool withBom);

} // namespace vanzo
