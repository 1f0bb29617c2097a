/*
 * Decodes the address's character references, then compares its lower-cased scheme with three
 * refused ones.
 */
#include "core/text/link_address.h"

#include "core/text/xml_refs.h"

#include <string>

namespace vanzo {

bool IsSafeLinkAddress(std::string_view address) {
    const std::string decoded = DecodeXmlRefs(address);
    std::string scheme;
    for (const char c : decoded) {
        if (c == ':')
            break;
        // Without the unsigned cast, UTF-8 bytes could count as negative and be dropped like
        // blanks.
        if (static_cast<unsigned char>(c) > ' ')
            scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme != "javascript" && scheme != "vbscript" && scheme != "data";
}

} // namespace vanzo
