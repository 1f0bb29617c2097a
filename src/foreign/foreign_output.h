// Where the writers of the foreign network formats put their text: the
// network writer's current output, seen through one function, so that the
// writers neither open nor close files.
#pragma once

#include "core/text/xml_refs.h"

#include <functional>
#include <string>
#include <string_view>

namespace vanzo {

struct ForeignOutput {
    std::function<void(std::string_view)> write;
    // UTF-8 output; otherwise texts from the user go through EncodeXmlRefs.
    bool utf8 = false;

    void Text(std::string_view text) const { write(text); }
    void Line(std::string_view text) const {
        write(text);
        write("\r\n");
    }
    std::string Encode(std::string_view text) const { return EncodeFileText(text, utf8); }
};

} // namespace vanzo
