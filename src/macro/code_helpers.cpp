#include "macro/code_helpers.h"

#include "core/log_line.h"
#include "core/number_text.h"
#include "core/xml_refs.h"
#include "macro/command_table.h"

namespace vanzo {

void RenameFromLine(MacroCall& call, std::string& title, long long number, long long dimension) {
    const std::string& raw = call.arg(0).text;
    title = IntToString(number) + ". " + DecodeXmlRefs(raw) + " (" + IntToString(dimension) + ")";
    AppendLogLine(call.s,
                  call.line.substr(0, 1) + " " + IntToString(number) + " " + call.code + " " + raw);
}

void LogLineAsRead(MacroCall& call) {
    AppendLogLine(call.s, call.line);
}

} // namespace vanzo
