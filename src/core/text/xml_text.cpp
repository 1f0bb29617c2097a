/*
 * Escapes text for XML output so that markup characters and non-ASCII characters appear as decimal
 * references. EncodeXmlComment builds on EncodeXmlText and then breaks up the dashes;
 * XmlAllowsChar is a separate test that neither of them calls.
 */
#include "core/text/xml_text.h"

#include "core/text/number_text.h"
#include "platform/utf8.h"

namespace vanzo {

std::string EncodeXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 128) {
            ++i;
            switch (c) {
            case '&':
                // Escaped even before "#", unlike in EncodeXmlRefs, so a typed "&#65;" shows up in
                // the document as those five characters.
                out += "&#38;";
                break;
            case '<':
                out += "&#60;";
                break;
            case '>':
                out += "&#62;";
                break;
            case '"':
                out += "&#34;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                // LF and CR become blanks too; of the control characters just the tab is kept.
                out += (c < 32 && c != '\t') || c == 127 ? ' ' : static_cast<char>(c);
            }
            continue;
        }
        const char32_t cp = DecodeUtf8(text, i);
        // Narrower than XmlAllowsChar: 0x80 to 0x9F are left out and become blanks.
        const bool allowed = (cp >= 0xA0 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
                             (cp >= 0x10000 && cp <= 0x10FFFF);
        if (allowed)
            out += "&#" + IntToString(static_cast<std::int64_t>(cp)) + ";";
        else
            out += ' ';
    }
    return out;
}

bool XmlAllowsChar(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

std::string EncodeXmlComment(std::string_view text) {
    std::string out = EncodeXmlText(text);
    // The search resumes at the same dash, so runs are split completely: "---" becomes "- --" and
    // then "- - -".
    for (std::size_t at = out.find("--"); at != std::string::npos; at = out.find("--", at))
        out.insert(at + 1, " ");
    // A last dash would join the closing "-->" to make "--->", which XML forbids.
    if (!out.empty() && out.back() == '-')
        out += ' ';
    return out;
}

} // namespace vanzo
