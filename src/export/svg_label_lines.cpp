#include "export/svg_label_lines.h"

#include "platform/utf8.h"

namespace vanzo {

std::vector<std::string> SvgLabelLines(const std::string& text) {
    std::vector<std::string> out;
    std::string rest = text;
    for (std::size_t at = rest.find("\\n"); at != std::string::npos; at = rest.find("\\n")) {
        out.push_back(rest.substr(0, at));
        rest = std::string(Utf8Left(std::string_view(rest).substr(at + 2), 1000));
        // A reference cut short would break the document: drop its start.
        const std::size_t amp = rest.rfind('&');
        if (amp != std::string::npos && rest.find(';', amp) == std::string::npos)
            rest.resize(amp);
    }
    out.push_back(rest);
    return out;
}

} // namespace vanzo
