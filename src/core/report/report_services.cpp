/*
 * Texts are cut and padded by their UTF-8 length, not their byte count. The recent-file list has
 * no store besides the menu captions, so AddRecentFile reads each name back through RecentFileName
 * before it overwrites the caption.
 */
#include "core/report/report_services.h"

#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/text/number_text.h"
#include "core/text/postscript_text.h"
#include "core/text/text_helpers.h"
#include "platform/textfile.h"
#include "platform/ui/menu_item.h"
#include "platform/utf8.h"

namespace vanzo {

std::string PadVertexLabelToWidth(const Session& s, vint v, int w) {
    const net1* net = s.CurrentNetwork;
    std::string label;
    // The range test must come before the index into vd; an empty slot falls back to the number
    // too.
    if (net != nullptr && v >= 1 && static_cast<std::size_t>(v) < net->vd.size() &&
        net->vd[static_cast<std::size_t>(v)])
        label = net->vd[static_cast<std::size_t>(v)]->id;
    else
        label = IntToString(v);
    if (w <= 0)
        return std::string();
    std::string out(Utf8Left(label, static_cast<std::size_t>(w)));
    out += Spaces(w - static_cast<std::int64_t>(Utf8Length(out)));
    return out;
}

std::string PostScriptTextLine(int y, const std::string& text, int labelLength) {
    const std::size_t length = labelLength > 0 ? static_cast<std::size_t>(labelLength) : 0;
    std::string cut(Utf8Left(text, length));
    // Length 10 and a text of 4 characters give 11 - 4 = 7 blanks. They are counted before
    // PostScriptStringText converts the text.
    const std::int64_t pad =
        static_cast<std::int64_t>(length + 1) - static_cast<std::int64_t>(Utf8Length(cut));
    return IntToStringWidth(0, 5) + " " + IntToString(y) + " moveto  (" + Spaces(pad) +
           PostScriptStringText(cut) + ") show ";
}

bool WritePostScriptText(const Session& s, TextFileWriter& file, int y, const std::string& text) {
    return file.WriteLine(PostScriptTextLine(y, text, s.Options.LabelLength()));
}

void SetDefaultSymbols(Session& s) {
    s.PartitionSymbols = "\u25A0\u25CF\u25C6\u2605\u273E\u263A\u2749\u263C\u2640\u2642";
}

std::string RecentFileName(const MenuItem& item) {
    const std::string& c = item.Caption;
    // Skips the digit and blank that AddRecentFile puts in front; a caption of two characters or
    // fewer gives an empty name.
    return RemoveChar(c.size() > 2 ? std::string_view(c).substr(2) : std::string_view(), U'&');
}

void AddRecentFile(RecentFileItems& items, const std::string& name) {
    if (RecentFileName(*items[0]) == name)
        return;
    std::string moving = RecentFileName(*items[0]);
    items[0]->Caption = "1 " + name;
    items[0]->Visible = true;
    // With A, B, C listed and B opened, B goes first, A moves to the second item and the loop
    // stops there, leaving C in place.
    for (std::size_t k = 1; k < items.size(); ++k) {
        const std::string old = RecentFileName(*items[k]);
        // k = 1 gives "2", k = 8 gives "9", and the tenth item shows "0".
        const char digit = k == 9 ? '0' : static_cast<char>('1' + k);
        items[k]->Caption = std::string(1, digit) + " " + moving;
        // An empty name comes from an unused item, so the item that receives it stays hidden.
        items[k]->Visible = !moving.empty();
        if (old == name)
            break;
        moving = old;
    }
}

} // namespace vanzo
