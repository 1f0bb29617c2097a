// Texts from a network or a settings file written into PostScript: inside a
// string "( ... )", as a name ("/Helvetica") and inside a comment line.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// The text for use between "(" and ")": backslashes and parentheses get a
// backslash in front, control characters become octal escapes, so a label
// can never end the string early or run PostScript of its own.
std::string PostScriptStringText(std::string_view text);

// The text for use after "/" as a name (a font name): blanks become "-",
// and white space, control characters and the delimiters ()<>[]{}/% are
// dropped, so the name can neither end early nor start code of its own. A
// name left empty becomes "Helvetica".
std::string PostScriptNameText(std::string_view text);

// The text for a comment line: line breaks and other control characters
// become blanks, so the text cannot leave the comment.
std::string PostScriptCommentText(std::string_view text);

} // namespace vanzo
