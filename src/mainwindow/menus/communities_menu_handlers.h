// Operations > Network + Permutation > Numbering* > Travelling Salesman >
// Options.
#pragma once

namespace vanzo {

class TForm1;
class MenuItem;

// The options, in the order of their items.
enum class TspOptionKind { Diagonal, AdditionalVertices, AdditionalValue, ZeroValue };

// Asks the option and shows it after its item's caption text.
void AskTspOption(TForm1& f, TspOptionKind option);
template <TspOptionKind Option> void TspOptionItem(TForm1& f, MenuItem&) {
    AskTspOption(f, Option);
}

} // namespace vanzo
