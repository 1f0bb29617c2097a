/*
 * Fills the callbacks that tie two blockmodeling windows to the main window and to macro replay.
 * Both windows get the same wiring through their common base, while the menu commands pick one of
 * them by the twoMode flag. The lambdas hold references, so the main window and both blockmodeling
 * windows must outlive the callbacks stored here.
 */
#include "mainwindow/blockmodeling_wiring.h"

#include "macro/macro_context.h"
#include "macro/object_selectors.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"

namespace vanzo {

void ConnectBlockmodelingWindows(TForm1& f, TForm1m& one, Tform2m& two) {
    for (BlockmodelingWindow* w :
         {static_cast<BlockmodelingWindow*>(&one), static_cast<BlockmodelingWindow*>(&two)}) {
        w->Rng = &f.Rng;
        // The three settings are read when the callback runs, so a change made in the main window
        // after the wiring still reaches the next run.
        w->RunSettings = [&f] {
            const RememberedValues& r = f.Remembered;
            return BlockRunSettings{r.BlockmodelRandomStart, r.BlockmodelShortReport,
                                    r.BlockmodelRestricted};
        };
        w->TakeColours = [&f](BlockmodelingWindow& b) {
            b.Color = f.Relations.Color;
            for (Control* c : std::initializer_list<Control*>{&b.MConstraints, &b.AConstraints,
                                                              &b.ListBox2, &b.ListBox1, &b.ListBox3,
                                                              &b.StringGrid1, &b.ComboBox1}) {
                c->Color = f.ListBox1.Color;
                c->Font.color = f.Relations.Font.color;
            }
            b.Changed();
        };
        w->ShowMadeObjects = [&f] { ShowMadeObjects(f.S(), MainWindowSelectors(f)); };
    }
    f.Commands.OpenBlockmodeling = [&one, &two](bool twoMode, bool randomStart) {
        // The casts are needed because the two windows are of different types, and a conditional
        // expression needs one common type.
        BlockmodelingWindow& shown = twoMode ? static_cast<BlockmodelingWindow&>(two)
                                             : static_cast<BlockmodelingWindow&>(one);
        BlockmodelingWindow& other = twoMode ? static_cast<BlockmodelingWindow&>(one)
                                             : static_cast<BlockmodelingWindow&>(two);
        // The other window is hidden before the model is loaded into the chosen one.
        other.Hide();
        other.Changed();
        shown.LoadBlockModel(randomStart, ModelFileSource::None);
    };
    f.Commands.RunBlockModel = [&one, &two](bool twoMode) {
        return twoMode ? two.Run() : one.Run();
    };
    f.UpdateCommandItems();
}

void ConnectBlockmodelingMacro(MacroContext& macro, TForm1m& one, Tform2m& two) {
    // Macro replay calls the same Run as the menu command, so it works with whatever state that
    // window holds.
    macro.services.RunBlockModel = [&one, &two](bool twoMode) {
        return twoMode ? two.Run() : one.Run();
    };
}

} // namespace vanzo
