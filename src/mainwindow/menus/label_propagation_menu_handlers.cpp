// Network > Signed Network > Info > Structural Balance Inconsistency.
#include "mainwindow/menus/label_propagation_menu_handlers.h"

#include "analysis/partition_indices.h"
#include "communities/balance.h"
#include "communities/quality.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

void Str1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    // The size test keeps one class per vertex, and a dimen2 of 0 is what marks the network as
    // 1-mode.
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                          s.CurrentPartition->dimen == s.CurrentNetwork->dimen &&
                          s.CurrentNetwork->dimen2 == 0,
                      "1-Mode Network and Partition of equal size needed."))
        return;
    // The options keep Alpha as text, so it is converted here and offered as the default.
    double alpha = StringToSingle(s.Options.alpha);
    if (!InputRealInRange(s, "Importance of Neg/Pos Error (Alpha) [0.00..1.00]", 0, 1, alpha))
        return;
    PartitionByStructuralBalance(s, f.Rng, 0, alpha, 1);
    // Reached only when the dialog was accepted. The command has used Alpha as entered, while the
    // stored text keeps two decimals: 0.123 is remembered as 0.12.
    s.Options.alpha = RealToString(alpha, 0, 2);
    s.Options.Changed();
}

} // namespace vanzo
