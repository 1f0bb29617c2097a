// The captions of a menu bar as the desktop shows them: each top-level item
// has a mnemonic (the letter after "&", opened with Alt and that letter).
// Captions that give their own keep it; the others get the first letter of
// theirs that no other caption of the bar has taken.
#pragma once

#include <QString>
#include <QStringList>

namespace vanzo {

QStringList WithMnemonics(const QStringList& captions);
// The caption without its mnemonic: a hidden item must not take the letter
// of a shown one.
QString WithoutMnemonic(const QString& caption);

} // namespace vanzo
