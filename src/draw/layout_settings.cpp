// The settings keys of the Draw window's layout options: the interrupt
// caption, the Fruchterman-Reingold factor, the starting positions, Given z,
// Stop after First Interrupt, the layers' moves, and the numbers the Pivot
// MDS and VOS mapping dialogs propose.
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"

namespace vanzo {

// These values are what a missing line stands for: LayoutKeyLines writes the on/off options only
// when they differ from them. Changing a default here means changing which state gets written
// there.
void TForm8::ResetLayoutSettings() {
    Options.StopAfterFirstInterrupt = false;
    Options.Start = StartingPosition::Random;
    Options.GivenZ = false;
    Options.UseAlsoMovings = true;
}

// True means the key belongs to the layout options and was dealt with; false leaves it to the
// caller. p is a copy, so the caller's position stays put.
bool TForm8::ReadLayoutKey(const std::string& key, const std::string& line, std::size_t p) {
    auto whole = [&] { return StringToInt64(ReadQuotedTokenSigned(line, p)); };
    if (key == "Every" || key == "&Every") {
        std::string caption = line;
        if (!caption.empty() && caption[0] == '&')
            caption.erase(0, 1);
        L.InterruptEvery1.Caption = caption;
        // The caption is the whole line, so the first read only steps over the word Every and the
        // second gives the period: "Every 10 seconds" gives 10.
        std::size_t q = 1;
        ReadToken(caption, q);
        L.InterruptPeriod = StringToInt64(ReadToken(caption, q));
        return true;
    }
    if (key == "FruchtFaktor") {
        L.FruchtFaktor = StringToDouble(ReadQuotedTokenSigned(line, p));
        L.Factor1.Caption = "Factor: " + RealToString(L.FruchtFaktor, 0, 2);
        return true;
    }
    // The key's presence is the value; nothing after it is read.
    if (key == "Form8.Stopafterfirstinterrupt1" || key == "Form8.Givenz1") {
        (key == "Form8.Givenz1" ? Options.GivenZ : Options.StopAfterFirstInterrupt) = true;
        return true;
    }
    if (key == "Form8.Random1" || key == "Form8.Circular1" || key == "Form8.Given1") {
        Options.Start = key == "Form8.Random1"     ? StartingPosition::Random
                        : key == "Form8.Circular1" ? StartingPosition::Circular
                                                   : StartingPosition::Given;
        return true;
    }
    // The sense is reversed: the option is on by default, so its line records that it was turned
    // off.
    if (key == "Form8.AlsoMovings1") {
        Options.UseAlsoMovings = false;
        return true;
    }
    if (key == "Form8.RandomPivots1") {
        Remembered.RandomPivots = whole();
        return true;
    }
    if (key == "Form8.VOSMapping1" || key == "Form8.N2D7") {
        // Counts below 1 become 1: 0 and -3 both give 1, while 5 stays 5.
        const std::int64_t k = whole();
        (key == "Form8.N2D7" ? Remembered.VosRestarts : Remembered.VosIterations) = k > 0 ? k : 1;
        return true;
    }
    if (key == "Form8.LocateVOSMAPEXE1.Hint") {
        // The rest of the line is taken, not one token, so a path with spaces stays whole. The
        // length test keeps substr from starting past the end when the key stands alone.
        Remembered.VosMappingProgram =
            line.size() > key.size() + 1 ? line.substr(key.size() + 1) : "";
        return true;
    }
    return false;
}

bool TForm8::LayoutKeyLines(const std::string& key, std::vector<std::string>& out) const {
    // Returns true even when nothing is written, so an option that is off still counts as a known
    // key.
    auto flag = [&](bool on) {
        if (on)
            out.push_back(key);
        return true;
    };
    auto value = [&](const std::string& v) {
        out.push_back(key + " " + v);
        return true;
    };
    if (key == "Every") {
        // Written without the key in front, because the caption itself begins with Every and so
        // serves as key and value.
        out.push_back(L.InterruptEvery1.Caption);
        return true;
    }
    if (key == "FruchtFaktor")
        return value(RealToString(L.FruchtFaktor, 0, 2));
    if (key == "Form8.Stopafterfirstinterrupt1")
        return flag(Options.StopAfterFirstInterrupt);
    if (key == "Form8.Givenz1")
        return flag(Options.GivenZ);
    if (key == "Form8.Random1")
        return flag(Options.Start == StartingPosition::Random);
    if (key == "Form8.Circular1")
        return flag(Options.Start == StartingPosition::Circular);
    if (key == "Form8.Given1")
        return flag(Options.Start == StartingPosition::Given);
    if (key == "Form8.AlsoMovings1")
        return flag(!Options.UseAlsoMovings);
    if (key == "Form8.RandomPivots1")
        return value(IntToString(Remembered.RandomPivots));
    if (key == "Form8.VOSMapping1")
        return value(IntToString(Remembered.VosIterations));
    if (key == "Form8.N2D7")
        return value(IntToString(Remembered.VosRestarts));
    // An empty path writes no line, yet the key is still reported as known.
    if (key == "Form8.LocateVOSMAPEXE1.Hint") {
        if (!Remembered.VosMappingProgram.empty())
            out.push_back(key + " " + Remembered.VosMappingProgram);
        return true;
    }
    return false;
}

} // namespace vanzo
