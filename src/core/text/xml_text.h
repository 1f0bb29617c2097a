// Text for XML documents the program writes (GraphML): well-formed in any
// encoding, since everything outside printable ASCII is a reference.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

// "&", "<", ">", double quote and apostrophe, and every character from 128
// up as "&#", its code and ";"; control characters that XML 1.0 does not
// allow become blanks. Fit for element content and attribute values.
std::string EncodeXmlText(std::string_view text);

// True for the characters XML 1.0 allows in a document: tab, LF, CR, and
// from blank up, without the surrogates, U+FFFE and U+FFFF.
bool XmlAllowsChar(char32_t cp);

// Text for inside an XML comment: as EncodeXmlText, and no "--" (which
// would end or break the comment): a blank goes between the dashes.
std::string EncodeXmlComment(std::string_view text);

} // namespace vanzo
