// The Draw window's keys of the settings file: the reset before a file is
// read, the reading of one key and the lines written for it.
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"

#include <map>
#include <string_view>

namespace vanzo {

namespace {

// Turns the Draw window's state into keyed lines of the settings file and back. ResetDrawSettings
// sets the starting values, ReadDrawKey then applies one line at a time, and DrawKeyLines appends
// what belongs to one key when the file is written. A flag's line is written only while its state
// holds, so a missing line leaves the reset value in place, and the reset has to come before the
// reading. The three share the OptionKeys table; keys outside it are handled separately in the
// reader and the writer and have to match. Keys not handled here go on to the layout and export
// menu handlers.
std::string Real10(double x) {
    return RealToString(x, 0, 10);
}

// The options of DrawOptions the settings file keeps, each key standing for
// one value of a field: the key is written while the field has that value,
// and reading the key gives the field that value; before a file is read the
// field gets its default. A flag has one key, for on or for off; a choice
// has a key for each of its values.
struct OptionKey {
    // Views a string literal of the OptionKeys table, so it stays valid for the whole run.
    std::string_view key;
    // Tells whether the field has this key's value now; DrawKeyLines writes the line only then.
    bool (*holds)(const DrawOptions&);
    void (*give)(DrawOptions&);
    // Gives the field its default, not the key's value, so several entries of one choice can reset
    // the same field in turn with the same result.
    void (*reset)(DrawOptions&);
};
// Builds an entry from a member pointer and a value fixed at compile time. The lambdas capture
// nothing, so they convert to plain function pointers and the table can be constexpr.
// KeyOf<&DrawOptions::BoldLabels, false>, for example, holds while BoldLabels is false, so its
// line in the file means that bold is off.
template <auto Field, auto Value> constexpr OptionKey KeyOf(std::string_view key) {
    return {key, [](const DrawOptions& o) -> bool { return o.*Field == Value; },
            [](DrawOptions& o) { o.*Field = Value; },
            [](DrawOptions& o) { o.*Field = DrawOptions{}.*Field; }};
}
// A key may stand here only once, since FindOptionKey stops at the first match. Entries that share
// a field exclude one another when written, because the field has one value; when read, the last
// such line in the file wins.
constexpr OptionKey OptionKeys[] = {
    KeyOf<&DrawOptions::VertexColorsFromFile, true>("Form8.DefinedonInputFile1"),
    KeyOf<&DrawOptions::VertexBorderColorsFromFile, true>("Form8.AsDefinedonInputFile1"),
    KeyOf<&DrawOptions::VertexSizesFromFile, true>("Form8.realsizes1"),
    KeyOf<&DrawOptions::FontColorBySecondPartition, true>("Form8.SecondPartitionforFont1"),
    KeyOf<&DrawOptions::MarkClusterOnly, true>("Form8.SelectedGroup1"),
    KeyOf<&DrawOptions::BoldSymbols, true>("Form8.BoldFace2"),
    KeyOf<&DrawOptions::LabelsCentered, true>("CenterLabels"),
    KeyOf<&DrawOptions::HideVertexZero, true>("Drawvertex1"),
    KeyOf<&DrawOptions::LabelsAsTooltips, true>("LabelsasTooltips1"),
    KeyOf<&DrawOptions::MarkVectorValues, true>("MarkUsingVector"),
    KeyOf<&DrawOptions::BoldLabels, false>("Form8.BoldFace1"),
    KeyOf<&DrawOptions::TransparentLabels, false>("LabelswithTransparentBackGround1"),
    KeyOf<&DrawOptions::DifferentWidths, true>("Form8.DifferentWidths2"),
    KeyOf<&DrawOptions::ArrowsInTheMiddle, true>("Arrowsinthemiddle1"),
    KeyOf<&DrawOptions::HideAttachedLines, true>("Drawattachedlines1"),
    KeyOf<&DrawOptions::GreyScale, true>("Greyscale1"),
    KeyOf<&DrawOptions::MarkLines, LineMarks::Labels>("Form8.withLabels1"),
    KeyOf<&DrawOptions::MarkLines, LineMarks::Values>("Form8.withValues1"),
    KeyOf<&DrawOptions::LineValues, LineValueKind::Forget>("Form8.Forget2"),
    KeyOf<&DrawOptions::LineValues, LineValueKind::Similarities>("Form8.Similarities2"),
    KeyOf<&DrawOptions::LineValues, LineValueKind::Dissimilarities>("Form8.Dissimilarities1"),
    KeyOf<&DrawOptions::RestoreAfterMoving, true>("RestoreCoordinatesafterMoving1"),
    KeyOf<&DrawOptions::RealProportions, true>("RealProportions1"),
    KeyOf<&DrawOptions::RedrawDuringMoving, false>("Redrawduringmoving1"),
    KeyOf<&DrawOptions::RedrawAfterMoving, false>("Redrawaftermoving1"),
    KeyOf<&DrawOptions::RedrawOnPaint, false>("Redrawonpaint1"),
    KeyOf<&DrawOptions::RedrawOnResize, false>("RedrawonResized1"),
    KeyOf<&DrawOptions::LayoutAfterStep, StepLayout::KamadaKawai>("Form8.KamadaKawai1"),
    KeyOf<&DrawOptions::LayoutAfterStep, StepLayout::Fruchterman2D>("Form8.FruchtRein2D1"),
    KeyOf<&DrawOptions::LayoutAfterStep, StepLayout::Fruchterman3D>("Form8.FruchtRein3D1"),
    KeyOf<&DrawOptions::LayoutAfterStep, StepLayout::No>("Form8.No2"),
    KeyOf<&DrawOptions::Stepped, SteppedObjects::Network>("Form8.Network3"),
    KeyOf<&DrawOptions::Stepped, SteppedObjects::Partition>("Form8.Partition3"),
    KeyOf<&DrawOptions::Stepped, SteppedObjects::Vector>("Form8.Vector3"),
    KeyOf<&DrawOptions::Stepped, SteppedObjects::NetworkPartition>("Form8.NetworkPartition1"),
    KeyOf<&DrawOptions::Stepped, SteppedObjects::NetworkVector>("Form8.NetworkVector1"),
    KeyOf<&DrawOptions::Stepped, SteppedObjects::PartitionVector>("Form8.PartitionVector1"),
    KeyOf<&DrawOptions::Stepped, SteppedObjects::NetworkPartitionVector>(
        "Form8.NetworkPartitionVector1"),
};

// Compares whole keys, case included. The pointer leads into the constant table, so callers need
// not free it or worry about its lifetime.
const OptionKey* FindOptionKey(const std::string& key) {
    for (const OptionKey& o : OptionKeys)
        if (o.key == key)
            return &o;
    return nullptr;
}

} // namespace

void TForm8::ResetDrawSettings() {
    // The options come first, and the captions and visibilities below are then brought in line
    // with them.
    for (const OptionKey& o : OptionKeys)
        o.reset(Options);
    // The options whose keys are read on their own.
    for (bool DrawOptions::*off :
         {&DrawOptions::AutoVertexSize, &DrawOptions::MarkSecondPartitionClusters,
          &DrawOptions::MarkSecondPartitionSymbols, &DrawOptions::FontSizeByThirdPartition,
          &DrawOptions::SymbolColorByThirdPartition})
        Options.*off = false;
    // Undoes the "(AutoSize)" caption that ReadDrawKey sets together with AutoVertexSize.
    ofVertices1.Caption = "of Vertices";
    Options.EdgeColorsFrom = Options.ArcColorsFrom = LineColorSource::Select;
    // The three visibilities are the reverse of those ReadDrawKey sets for MarkUsingPartition and
    // MarkUsingSymbols, so a file without these keys shows the menu for unmarked second
    // partitions.
    SecondPartitionforFont1.Visible = true;
    UseThirdPartitionforFontSize1.Visible = true;
    UseThirdPartitionforColorofSymbols1.Visible = false;
    // Goes with LabelsAsTooltips, whose key turns ShowHint on again in ReadDrawKey.
    ShowHint = false;
    ResetLayoutSettings();
    ResetExportMenuSettings();
    Options.MarkVerticesUsing = MarkMode::Labels;
}

// Applies one line whose key was already split off; p is where the value starts in the line.
// Returns true when the key was known, whatever its value, and false when neither this method nor
// the layout and export menu readers know it.
bool TForm8::ReadDrawKey(const std::string& key, const std::string& line, std::size_t p) {
    // The readers are lambdas so that the value is parsed only once a key has matched. A flag's
    // line has no value, and an unknown key must reach the handlers at the end with p unchanged.
    auto word = [&] { return ReadQuotedTokenSigned(line, p); };
    auto whole = [&] { return static_cast<int>(StringToInt(word())); };
    auto real = [&] { return StringToDouble(word()); };
    std::map<std::string, MenuItem*> flagOn{};
    std::map<std::string, MenuItem*> flagOff{};
    std::map<std::string, MenuItem*> clicks{};
    // Maps a key to the address of its field, so one lookup replaces a branch for each size.
    // DrawKeyLines has a map with the same keys; a size added to one must be added to the other.
    std::map<std::string, double*> reals{
        {"Form8.SizeofVertices", &SizeofVertices},
        {"Form8.SizeofLines", &SizeofLines},
        {"Form8.SizeofVertexBorder", &SizeofVertexBorder},
        {"Form8.SizeofArrows", &SizeofArrows},
        {"Form8.SizeofFont", &SizeofFont},
        {"Form8.SizeofSymbol", &SizeofSymbol},
    };
    std::map<std::string, vanzo::Color*> colors{
        {"Form8.BackGroundColor", &BackGroundColor},
        {"Form8.VertexColor", &VertexColor},
        {"Form8.VertexBorder", &VertexBorderColor},
        {"Form8.ArcColor", &ArcColor},
        {"Form8.EdgeColor", &EdgeColor},
        {"Form8.FontColor", &FontColor},
        {"Form8.FontLinesColor", &FontLinesColor},
    };
    if (auto it = flagOn.find(key); it != flagOn.end()) {
        it->second->Checked = true;
        return true;
    }
    if (auto it = flagOff.find(key); it != flagOff.end()) {
        it->second->Checked = false;
        return true;
    }
    if (const OptionKey* o = FindOptionKey(key)) {
        o->give(Options);
        // The window's hint switch is not part of Options, so it has to be turned on beside the
        // option.
        if (key == "LabelsasTooltips1")
            ShowHint = true;
        return true;
    }
    if (auto it = clicks.find(key); it != clicks.end()) {
        it->second->OnClick();
        return true;
    }
    if (auto it = reals.find(key); it != reals.end()) {
        *it->second = real();
        return true;
    }
    if (auto it = colors.find(key); it != colors.end()) {
        *it->second = static_cast<vanzo::Color>(whole());
        // The window paints with its own Color, which must follow the stored background.
        if (key == "Form8.BackGroundColor")
            Color = BackGroundColor;
        return true;
    }
    // These two lines are menu captions as a whole. The caption is kept as it stands and
    // DrawKeyLines writes it back, while the number is taken out of it from a fixed position. The
    // wording before the number must therefore keep its length.
    if (key == "Max." || key == "Seconds") {
        std::string caption = line;
        // A leading '&' is dropped first, as it would shift the fixed positions by one.
        if (!caption.empty() && caption[0] == '&')
            caption.erase(0, 1);
        if (key == "Seconds") {
            Wait1.Caption = caption;
            std::size_t q = 18;
            // A negative number of seconds becomes 0, which means no wait.
            Remembered.SecondsToWait = std::max(0.0, StringToDouble(ReadToken(caption, q)));
            return true;
        }
        Maxnumber1.Caption = caption;
        std::size_t n = 14;
        // At least one step is kept, so a 0 in the caption gives 1.
        Remembered.MaxNumber = std::max<std::int64_t>(1, StringToInt64(ReadToken(caption, n)));
        std::size_t q = 14;
        const std::int64_t k = StringToInt64(ReadQuotedTokenSigned(caption, q));
        // Only more than one step is shown in the item names: 4 gives "Next(4)" and "Previous(4)",
        // while 1 leaves the names alone.
        if (k > 1) {
            Next1.Caption = "Next(" + IntToString(k) + ")";
            Previous1.Caption = "Previous(" + IntToString(k) + ")";
        }
        return true;
    }
    // One key stands for two flags. DrawKeyLines decides by FontSizeByThirdPartition, so the two
    // must be changed together for the file to give both back.
    if (key == "Form8.UseThirdPartitionforFontSize1") {
        Options.FontSizeByThirdPartition = Options.SymbolColorByThirdPartition = true;
        return true;
    }
    if (key == "MarkUsingPartition" || key == "MarkUsingSymbols") {
        (key == "MarkUsingPartition" ? Options.MarkSecondPartitionClusters
                                     : Options.MarkSecondPartitionSymbols) = true;
        // Marking by the second partition swaps the menu: the item for the symbols' color appears
        // and the two font items go. ResetDrawSettings swaps them back.
        UseThirdPartitionforColorofSymbols1.Visible = true;
        SecondPartitionforFont1.Visible = false;
        UseThirdPartitionforFontSize1.Visible = false;
        return true;
    }
    if (key == "ofVertices1") {
        Options.AutoVertexSize = true;
        ofVertices1.Caption = "of Vertices (AutoSize)";
        return true;
    }
    if (key == "Form8.Left") {
        Left = whole();
        return true;
    }
    if (key == "Form8.Top") {
        Top = whole();
        return true;
    }
    if (key == "Form8.Height") {
        Height = whole();
        return true;
    }
    if (key == "Form8.Width") {
        Width = whole();
        return true;
    }
    if (key == "Form8.ClientHeight") {
        SetClientHeight(whole());
        return true;
    }
    if (key == "Form8.ClientWidth") {
        SetClientWidth(whole());
        return true;
    }
    if (key == "Form8.LabelStart") {
        // Read as 64 bits, where whole() would narrow the number to int.
        LabelStart = StringToInt64(word());
        return true;
    }
    if (key == "Form8.LabelStop") {
        LabelStop = StringToInt64(word());
        return true;
    }
    if (key == "DecimalPlaces") {
        DecimalPlaces = whole();
        return true;
    }
    if (key == "Form8.MarkVerticesUsing") {
        // Goes through one byte, as the writer does, so just the low 8 bits count: 258 would be
        // read as 2.
        Options.MarkVerticesUsing = static_cast<MarkMode>(static_cast<std::uint8_t>(whole()));
        return true;
    }
    // Despite its name, the Lines1 key holds the source of the arc colors; Edges1 holds that of
    // the edges.
    if (key == "Form8.Edges1.Tag" || key == "Form8.Lines1.Tag") {
        (key == "Form8.Edges1.Tag" ? Options.EdgeColorsFrom : Options.ArcColorsFrom) =
            static_cast<LineColorSource>(whole());
        return true;
    }
    if (key == "Form8.Fisheye") {
        // Kept as text and not as a number, so the file gets back the same digits it gave.
        Remembered.FishEyeAmount = word();
        Factor2.Caption = "Factor: " + Remembered.FishEyeAmount;
        return true;
    }
    if (key == "Form8.RenderingRefreshPeriod") {
        Remembered.RefreshPeriod = word();
        ShowRefreshPeriod();
        return true;
    }
    if (key == "Form8.CompressionQuality1") {
        Remembered.JpegQuality = whole();
        return true;
    }
    if (key == "Form8.ResizeClusters1") {
        Remembered.ResizeClustersMillionths = whole();
        return true;
    }
    // The export menu reader is asked only when the layout reader does not know the key.
    return ReadLayoutKey(key, line, p) || ReadExportMenuKey(key, line, p);
}

// Appends the lines of one key to out. The result tells whether the key is known, not whether a
// line was added: a flag that is off returns true and leaves out unchanged.
bool TForm8::DrawKeyLines(const std::string& key, std::vector<std::string>& out) const {
    auto flag = [&](bool on) {
        if (on)
            out.push_back(key);
        return true;
    };
    // Writes the key, one space and the value, so a JpegQuality of 75 gives
    // "Form8.CompressionQuality1 75".
    auto value = [&](const std::string& v) {
        out.push_back(key + " " + v);
        return true;
    };
    const std::map<std::string, const MenuItem*> flagOn{};
    const std::map<std::string, const MenuItem*> flagOff{};
    const std::map<std::string, double> reals{
        {"Form8.SizeofVertices", SizeofVertices},
        {"Form8.SizeofLines", SizeofLines},
        {"Form8.SizeofVertexBorder", SizeofVertexBorder},
        {"Form8.SizeofArrows", SizeofArrows},
        {"Form8.SizeofFont", SizeofFont},
        {"Form8.SizeofSymbol", SizeofSymbol},
    };
    const std::map<std::string, vanzo::Color> colors{
        {"Form8.BackGroundColor", BackGroundColor},
        {"Form8.VertexColor", VertexColor},
        {"Form8.VertexBorder", VertexBorderColor},
        {"Form8.ArcColor", ArcColor},
        {"Form8.EdgeColor", EdgeColor},
        {"Form8.FontColor", FontColor},
        {"Form8.FontLinesColor", FontLinesColor},
    };
    // Fields of different widths are widened to 64 bits here, so one lookup and one IntToString
    // serve them all. The enums are written as their numbers, which ReadDrawKey casts back;
    // renumbering them would change the meaning of existing files.
    const std::map<std::string, std::int64_t> wholes{
        {"Form8.Left", Left},
        {"Form8.Top", Top},
        {"Form8.Height", Height},
        {"Form8.Width", Width},
        {"Form8.ClientHeight", ClientHeight()},
        {"Form8.ClientWidth", ClientWidth()},
        {"Form8.LabelStart", LabelStart},
        {"Form8.LabelStop", LabelStop},
        {"DecimalPlaces", DecimalPlaces},
        {"Form8.MarkVerticesUsing", static_cast<std::uint8_t>(Options.MarkVerticesUsing)},
        {"Form8.Edges1.Tag", static_cast<int>(Options.EdgeColorsFrom)},
        {"Form8.Lines1.Tag", static_cast<int>(Options.ArcColorsFrom)},
        {"Form8.CompressionQuality1", Remembered.JpegQuality},
        {"Form8.ResizeClusters1", Remembered.ResizeClustersMillionths},
    };
    if (auto it = flagOn.find(key); it != flagOn.end())
        return flag(it->second->Checked);
    if (auto it = flagOff.find(key); it != flagOff.end())
        return flag(!it->second->Checked);
    if (const OptionKey* o = FindOptionKey(key))
        return flag(o->holds(Options));
    if (key == "MarkUsingPartition")
        return flag(Options.MarkSecondPartitionClusters);
    if (key == "MarkUsingSymbols")
        return flag(Options.MarkSecondPartitionSymbols);
    if (key == "ofVertices1")
        return flag(Options.AutoVertexSize);
    if (key == "Form8.UseThirdPartitionforFontSize1")
        return flag(Options.FontSizeByThirdPartition);
    if (auto it = reals.find(key); it != reals.end())
        return value(Real10(it->second));
    if (auto it = colors.find(key); it != colors.end())
        return value(IntToString(static_cast<std::int64_t>(it->second)));
    if (auto it = wholes.find(key); it != wholes.end())
        return value(IntToString(it->second));
    // The caption is the whole line, without the key in front, so it must itself begin with the
    // text ReadDrawKey is given as key.
    if (key == "Max.") {
        out.push_back(Maxnumber1.Caption);
        return true;
    }
    if (key == "Seconds") {
        out.push_back(Wait1.Caption);
        return true;
    }
    if (key == "Form8.Fisheye")
        return value(Remembered.FishEyeAmount);
    if (key == "Form8.RenderingRefreshPeriod")
        return value(Remembered.RefreshPeriod);
    return LayoutKeyLines(key, out) || ExportMenuKeyLines(key, out);
}

} // namespace vanzo
