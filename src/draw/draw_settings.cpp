// The Draw window's keys of the settings file: the reset before a file is
// read, the reading of one key and the lines written for it.
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"

#include <map>

namespace vanzo {

namespace {

std::string Real10(double x) {
    return RealToString(x, 0, 10);
}

// The options whose key the file holds while they are on, and those whose key
// it holds while they are off. Read from and written to the same fields.
using OptionKeys = std::map<std::string, bool DrawOptions::*>;

const OptionKeys& OptionsKeptOn() {
    static const OptionKeys keys{
        {"Form8.DefinedonInputFile1", &DrawOptions::VertexColorsFromFile},
        {"Form8.AsDefinedonInputFile1", &DrawOptions::VertexBorderColorsFromFile},
        {"Form8.realsizes1", &DrawOptions::VertexSizesFromFile},
        {"Form8.SecondPartitionforFont1", &DrawOptions::FontColorBySecondPartition},
        {"Form8.SelectedGroup1", &DrawOptions::MarkClusterOnly},
        {"Form8.BoldFace2", &DrawOptions::BoldSymbols},
        {"CenterLabels", &DrawOptions::LabelsCentered},
        {"Drawvertex1", &DrawOptions::HideVertexZero},
        {"Drawattachedlines1", &DrawOptions::HideLinesOfVertexZero},
        {"LabelsasTooltips1", &DrawOptions::LabelsAsTooltips},
        {"MarkUsingVector", &DrawOptions::MarkVectorValues},
    };
    return keys;
}

const OptionKeys& OptionsKeptOff() {
    static const OptionKeys keys{
        {"Form8.BoldFace1", &DrawOptions::BoldLabels},
        {"LabelswithTransparentBackGround1", &DrawOptions::TransparentLabels},
    };
    return keys;
}

} // namespace

void TForm8::ResetDrawSettings() {
    for (MenuItem* m : {&Redrawduringmoving1, &aftermoving1, &onpaint1, &onResized1})
        m->Checked = true;
    for (MenuItem* m : {&RestoreCoordinatesafterMoving1, &RealProportions1, &Arrowsinthemiddle1,
                        &DifferentWidths2, &Greyscale1, &withLabels1, &withValues1})
        m->Checked = false;
    for (bool DrawOptions::*on : {&DrawOptions::TransparentLabels, &DrawOptions::BoldLabels})
        Options.*on = true;
    for (bool DrawOptions::*off :
         {&DrawOptions::LabelsCentered, &DrawOptions::AutoVertexSize, &DrawOptions::HideVertexZero,
          &DrawOptions::HideLinesOfVertexZero, &DrawOptions::VertexSizesFromFile,
          &DrawOptions::BoldSymbols, &DrawOptions::MarkVectorValues,
          &DrawOptions::MarkSecondPartitionClusters, &DrawOptions::MarkSecondPartitionSymbols,
          &DrawOptions::FontColorBySecondPartition, &DrawOptions::FontSizeByThirdPartition,
          &DrawOptions::SymbolColorByThirdPartition, &DrawOptions::LabelsAsTooltips,
          &DrawOptions::MarkClusterOnly, &DrawOptions::VertexColorsFromFile,
          &DrawOptions::VertexBorderColorsFromFile})
        Options.*off = false;
    No3.Checked = true;
    ofVertices1.Caption = "of Vertices";
    SetLineColorSource(true, LineColorSource::Select);
    SetLineColorSource(false, LineColorSource::Select);
    LineValueMode = 'n';
    Forget2.Checked = true;
    Similarities2.Checked = Dissimilarities1.Checked = false;
    No2.OnClick();
    Network3.OnClick();
    SecondPartitionforFont1.Visible = true;
    UseThirdPartitionforFontSize1.Visible = true;
    UseThirdPartitionforColorofSymbols1.Visible = false;
    ShowHint = false;
    GreyScaleJpeg = false;
    ResetLayoutSettings();
    ResetExportMenuSettings();
    Options.MarkVerticesUsing = MarkMode::Labels;
}

bool TForm8::ReadDrawKey(const std::string& key, const std::string& line, std::size_t p) {
    auto word = [&] { return ReadQuotedTokenSigned(line, p); };
    auto whole = [&] { return static_cast<int>(StringToInt(word())); };
    auto real = [&] { return StringToDouble(word()); };
    std::map<std::string, MenuItem*> flagOn{
        {"Form8.DifferentWidths2", &DifferentWidths2},
        {"Arrowsinthemiddle1", &Arrowsinthemiddle1},
        {"RestoreCoordinatesafterMoving1", &RestoreCoordinatesafterMoving1},
        {"RealProportions1", &RealProportions1},
        {"Greyscale1", &Greyscale1},
        {"Form8.withLabels1", &withLabels1},
        {"Form8.withValues1", &withValues1},
    };
    std::map<std::string, MenuItem*> flagOff{
        {"Redrawduringmoving1", &Redrawduringmoving1},
        {"Redrawaftermoving1", &aftermoving1},
        {"Redrawonpaint1", &onpaint1},
        {"RedrawonResized1", &onResized1},
    };
    std::map<std::string, MenuItem*> clicks{
        {"Form8.Forget2", &Forget2},
        {"Form8.Similarities2", &Similarities2},
        {"Form8.Dissimilarities1", &Dissimilarities1},
        {"Form8.KamadaKawai1", &KamadaKawai1},
        {"Form8.FruchtRein2D1", &FruchtRein2D1},
        {"Form8.FruchtRein3D1", &FruchtRein3D1},
        {"Form8.No2", &No2},
        {"Form8.Network3", &Network3},
        {"Form8.Partition3", &Partition3},
        {"Form8.Vector3", &Vector3},
        {"Form8.NetworkPartition1", &NetworkPartition1},
        {"Form8.NetworkVector1", &NetworkVector1},
        {"Form8.PartitionVector1", &PartitionVector1},
        {"Form8.NetworkPartitionVector1", &NetworkPartitionVector1},
    };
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
    if (auto it = OptionsKeptOn().find(key); it != OptionsKeptOn().end()) {
        Options.*it->second = true;
        if (key == "LabelsasTooltips1")
            ShowHint = true;
        return true;
    }
    if (auto it = OptionsKeptOff().find(key); it != OptionsKeptOff().end()) {
        Options.*it->second = false;
        return true;
    }
    if (auto it = flagOn.find(key); it != flagOn.end()) {
        it->second->Checked = true;
        if (key == "Form8.withLabels1" || key == "Form8.withValues1")
            No3.Checked = false,
            (key == "Form8.withLabels1" ? withValues1 : withLabels1).Checked = false;
        return true;
    }
    if (auto it = flagOff.find(key); it != flagOff.end()) {
        it->second->Checked = false;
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
        if (key == "Form8.BackGroundColor")
            Color = BackGroundColor;
        return true;
    }
    if (key == "Max." || key == "Seconds") {
        std::string caption = line;
        if (!caption.empty() && caption[0] == '&')
            caption.erase(0, 1);
        if (key == "Seconds") {
            Wait1.Caption = caption;
            std::size_t q = 18;
            Remembered.SecondsToWait = std::max(0.0, StringToDouble(ReadToken(caption, q)));
            return true;
        }
        Maxnumber1.Caption = caption;
        std::size_t n = 14;
        Remembered.MaxNumber = std::max<std::int64_t>(1, StringToInt64(ReadToken(caption, n)));
        std::size_t q = 14;
        const std::int64_t k = StringToInt64(ReadQuotedTokenSigned(caption, q));
        if (k > 1) {
            Next1.Caption = "Next(" + IntToString(k) + ")";
            Previous1.Caption = "Previous(" + IntToString(k) + ")";
        }
        return true;
    }
    if (key == "Form8.UseThirdPartitionforFontSize1") {
        Options.FontSizeByThirdPartition = Options.SymbolColorByThirdPartition = true;
        return true;
    }
    if (key == "MarkUsingPartition" || key == "MarkUsingSymbols") {
        (key == "MarkUsingPartition" ? Options.MarkSecondPartitionClusters
                                     : Options.MarkSecondPartitionSymbols) = true;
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
        Options.MarkVerticesUsing = static_cast<MarkMode>(static_cast<std::uint8_t>(whole()));
        return true;
    }
    if (key == "Form8.Edges1.Tag" || key == "Form8.Lines1.Tag") {
        const int t = whole();
        const bool edges = key == "Form8.Edges1.Tag";
        if (t == 2 || t == 3)
            SetLineColorSource(edges, t);
        else
            (edges ? EdgeColorsFrom : ArcColorsFrom) = t;
        return true;
    }
    if (key == "Form8.Fisheye") {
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
    if (key == "Form8.GreyScaleJPG") {
        GreyScaleJpeg = true;
        return true;
    }
    if (key == "Form8.ResizeClusters1") {
        Remembered.ResizeClustersMillionths = whole();
        return true;
    }
    return ReadLayoutKey(key, line, p) || ReadExportMenuKey(key, line, p);
}

bool TForm8::DrawKeyLines(const std::string& key, std::vector<std::string>& out) const {
    auto flag = [&](bool on) {
        if (on)
            out.push_back(key);
        return true;
    };
    auto value = [&](const std::string& v) {
        out.push_back(key + " " + v);
        return true;
    };
    const std::map<std::string, const MenuItem*> flagOn{
        {"Form8.DifferentWidths2", &DifferentWidths2},
        {"Arrowsinthemiddle1", &Arrowsinthemiddle1},
        {"RestoreCoordinatesafterMoving1", &RestoreCoordinatesafterMoving1},
        {"RealProportions1", &RealProportions1},
        {"Greyscale1", &Greyscale1},
        {"Form8.withLabels1", &withLabels1},
        {"Form8.withValues1", &withValues1},
        {"Form8.Forget2", &Forget2},
        {"Form8.Similarities2", &Similarities2},
        {"Form8.Dissimilarities1", &Dissimilarities1},
        {"Form8.KamadaKawai1", &KamadaKawai1},
        {"Form8.FruchtRein2D1", &FruchtRein2D1},
        {"Form8.FruchtRein3D1", &FruchtRein3D1},
        {"Form8.No2", &No2},
        {"Form8.Network3", &Network3},
        {"Form8.Partition3", &Partition3},
        {"Form8.Vector3", &Vector3},
        {"Form8.NetworkPartition1", &NetworkPartition1},
        {"Form8.NetworkVector1", &NetworkVector1},
        {"Form8.PartitionVector1", &PartitionVector1},
        {"Form8.NetworkPartitionVector1", &NetworkPartitionVector1},
    };
    const std::map<std::string, const MenuItem*> flagOff{
        {"Redrawduringmoving1", &Redrawduringmoving1},
        {"Redrawaftermoving1", &aftermoving1},
        {"Redrawonpaint1", &onpaint1},
        {"RedrawonResized1", &onResized1},
    };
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
        {"Form8.Edges1.Tag", EdgeColorsFrom},
        {"Form8.Lines1.Tag", ArcColorsFrom},
        {"Form8.CompressionQuality1", Remembered.JpegQuality},
        {"Form8.ResizeClusters1", Remembered.ResizeClustersMillionths},
    };
    if (auto it = OptionsKeptOn().find(key); it != OptionsKeptOn().end())
        return flag(Options.*it->second);
    if (auto it = OptionsKeptOff().find(key); it != OptionsKeptOff().end())
        return flag(!(Options.*it->second));
    if (key == "MarkUsingPartition")
        return flag(Options.MarkSecondPartitionClusters);
    if (key == "MarkUsingSymbols")
        return flag(Options.MarkSecondPartitionSymbols);
    if (key == "ofVertices1")
        return flag(Options.AutoVertexSize);
    if (key == "Form8.UseThirdPartitionforFontSize1")
        return flag(Options.FontSizeByThirdPartition);
    if (auto it = flagOn.find(key); it != flagOn.end())
        return flag(it->second->Checked);
    if (auto it = flagOff.find(key); it != flagOff.end())
        return flag(!it->second->Checked);
    if (auto it = reals.find(key); it != reals.end())
        return value(Real10(it->second));
    if (auto it = colors.find(key); it != colors.end())
        return value(IntToString(static_cast<std::int64_t>(it->second)));
    if (auto it = wholes.find(key); it != wholes.end())
        return value(IntToString(it->second));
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
    if (key == "Form8.GreyScaleJPG")
        return flag(GreyScaleJpeg);
    return LayoutKeyLines(key, out) || ExportMenuKeyLines(key, out);
}

} // namespace vanzo
