// The two steps the Draw window's E codes end or begin with, and the rows of
// the Draw window's commands that have a definition.
#pragma once

#include "core/base/edition.h"
#include "core/frame/command_definition.h"
#include "macro/command_table.h"
#include "macro/defined_rows.h"
#include "macro/macro_context.h"

namespace vanzo {

struct MacroCall;
class TForm8;

// Shows the window and paints it (mark mode held at 10), unless DRAWWINDOW
// OFF is in force.
void ShowAndRedraw(MacroCall& c);
// Shows the window before a layout that paints it itself.
void ShowDrawWindowFirst(MacroCall& c);
// Binds the objects of a picture line (partition, vector, second vector,
// second and third partition; 0 none) and sets the window's partition and
// vector flags by them.
void PictureObjects(MacroCall& c, TForm8& w);

// The large editions keep no vertex records: there a Draw window line does
// nothing and holds; a layout line does the same without the Draw window.
template <const CommandDefinition& D, bool NeedsWindow> bool RunDrawLine(MacroCall& c) {
    if (!FullVertexData || (NeedsWindow && c.ctx.services.DrawWindow == nullptr))
        return true;
    return RunDefinedLine(c, D);
}

// A move of the layout, which works without the Draw window too.
template <const CommandDefinition& D> constexpr MacroCommandRow DefinedDrawRow() {
    return {D.code.word, CodeMatch::Whole, 0, D.grammar, std::nullopt, &RunDrawLine<D, false>};
}
// A layout, which needs the Draw window; a prefix code's row matches its
// prefix (LAYERS, whose letters choose the variant).
template <const CommandDefinition& D> constexpr MacroCommandRow DefinedLayoutRow() {
    return {D.code.word,    D.prefixLength != 0 ? CodeMatch::Prefix : CodeMatch::Whole,
            D.prefixLength, D.grammar,
            std::nullopt,   &RunDrawLine<D, true>};
}

} // namespace vanzo
