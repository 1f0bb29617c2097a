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
// Binds the objects of a picture line (partition, vector, second vector and,
// with `partitions`, second and third partition; 0 or a number that does
// not map: none), sets the window's partition and vector flags by them and
// keeps the second vector the line set (SecondVectorSource::Line).
void PictureObjects(MacroCall& c, TForm8& w, bool partitions = true);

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

// A picture of what the window shows: the line sets the view from the
// objects it names (PictureObjects; `Partitions`: it names the second and
// third partition too), then runs the definition, which draws or writes
// the view as the window shows it, as its menu item does. Without the
// window, and in the large editions, the line does nothing and holds.
template <const CommandDefinition& D, bool Partitions> bool RunPictureLine(MacroCall& c) {
    TForm8* w = c.ctx.services.DrawWindow;
    if (!FullVertexData || w == nullptr)
        return true;
    PictureObjects(c, *w, Partitions);
    return RunDefinedLine(c, D);
}
template <const CommandDefinition& D, bool Partitions = true>
constexpr MacroCommandRow DefinedPictureRow() {
    return {D.code.word, CodeMatch::Whole, 0,
            D.grammar,   std::nullopt,     &RunPictureLine<D, Partitions>};
}

} // namespace vanzo
