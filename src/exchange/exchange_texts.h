// Texts from the user (labels, titles, file names) as the exchange files
// for R, SPSS and spreadsheets hold them: always inside a string of the
// target language, whatever characters they contain, so that no label can
// end its string and add code of its own.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// The inside of an R string in double quotes: "\" and "\"" escaped, line
// ends and other control characters as R escapes.
std::string RStringText(std::string_view text);

// The inside of an SPSS string in double quotes: a double quote written
// twice, line ends and other control characters as blanks (a string may not
// span lines).
std::string SpssStringText(std::string_view text);

// A label on a line of its own between BEGIN DATA and END DATA, already
// passed through EncodeXmlRefs (no character above 127 is left, so no
// space of another script can separate words): control characters as
// blanks (a line end would shift every later record), and a "_" before a
// text that a reader could take for END DATA, which would end the data and
// run the lines after it as commands.
std::string SpssDataText(std::string_view text);

// A cell of a delimited file: in double quotes (inner quotes written twice)
// when it holds a blank, the delimiter, a quote or a line end, else as it is.
std::string DelimitedCell(std::string_view text, char delimiter);
// The same, always in double quotes.
std::string QuotedDelimitedCell(std::string_view text);

} // namespace vanzo
