/*
 * Sets up the Draw window's model and answers questions about what it shows. The constructor ties
 * the scroll bars, resizing and closing to the window's handlers. Second and third partitions come
 * from the program's hooks, or from the session when no hook is set, and are used only when their
 * size matches the current network. The log line and the caption are both put together from the
 * session's current objects and the window's shown flags, so those flags must be set before either
 * is made.
 */
#include "draw/draw_window.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "draw/draw_codes.h"
#include "draw/layout_info.h"
#include "export/export_defaults.h"
#include "layout/layout_transforms.h"
#include "platform/dialogs.h"
#include "platform/utf8.h"

#include <cmath>

namespace vanzo {

// Members are initialised in the order the class declares them, and s_ comes after the menus. Code
// that makes the menu items must therefore not use the session yet.
TForm8::TForm8(Session& s) : Form("Form8"), s_(s) {
    Caption = "Draw";
    Width = 640;
    Height = 640;
    AcceptsDrops = true;
    for (ScrollBar* b : {&ScrollBar1, &ScrollBar2}) {
        b->Visible = false;
        b->Min = 0;
        b->Max = 10000;
        b->Position = 5000;
        b->SmallChange = 100;
        b->LargeChange = 2000;
    }
    ScrollBar2.Orientation = ScrollBarKind::Vertical;
    ConnectDrops();
    OnResize = [this] { FormResize(); };
    // A one-line step towards the start of a bar is -1, towards its end 1,
    // any other move 0.
    for (ScrollBar* b : {&ScrollBar1, &ScrollBar2}) {
        // Each bar's handler keeps its own last position, starting from the 5000 set above, so
        // this loop must follow the first. From 5000, a move to 4900 gives -1, to 5100 gives 1,
        // and a page to 7000 gives 0.
        b->OnChange = [this, b, last = b->Position]() mutable {
            const int diff = b->Position - last;
            last = b->Position;
            const int code = diff == -b->SmallChange ? -1 : diff == b->SmallChange ? 1 : 0;
            if (b == &ScrollBar1)
                ScrollBar1Scroll(code);
            else
                ScrollBar2Scroll(code);
        };
    }
    // Without this a FishEye mode in force would outlast the closing of the window.
    OnClose = [this] {
        if (Options.FishEyeMode != FishEyeKind::Off)
            ExitFishEyeMode();
    };
}

// These sizes repeat the initial values in the class; keep the two in step.
void TForm8::DefaultSizes() {
    SizeofVertices = 8;
    SizeofLines = 1;
    SizeofArrows = 7;
    SizeofFont = 8;
    SizeofVertexBorder = 1;
    SizeofSymbol = 1;
    Options.BoldLabels = true;
    Options.BoldSymbols = false;
}

// The theme indexes the table directly, so it must be 0 to 3. Theme 0 has the same colours as the
// class's initial values.
void TForm8::ApplyTheme(int theme) {
    struct Theme {
        vanzo::Color back, vertex, edge, arc, font, fontLines, border;
    };
    // Each row is filled by position, in the order of the struct's fields.
    static const Theme themes[] = {
        {RgbColor(244, 238, 221), RgbColor(255, 205, 100), RgbColor(133, 163, 167),
         RgbColor(174, 174, 174), RgbColor(128, 0, 0), RgbColor(128, 0, 0), RgbColor(227, 153, 0)},
        {RgbColor(0, 0, 64), RgbColor(147, 0, 147), RgbColor(119, 187, 187),
         RgbColor(112, 151, 254), RgbColor(255, 255, 145), RgbColor(255, 128, 64),
         RgbColor(111, 111, 111)},
        {RgbColor(255, 255, 255), RgbColor(216, 216, 216), RgbColor(128, 128, 128),
         RgbColor(128, 128, 128), RgbColor(0, 0, 0), RgbColor(0, 0, 0), RgbColor(0, 0, 0)},
        {RgbColor(0, 0, 0), RgbColor(51, 51, 51), RgbColor(192, 192, 192), RgbColor(192, 192, 192),
         RgbColor(255, 255, 255), RgbColor(255, 255, 255), RgbColor(255, 255, 255)},
    };
    const Theme& t = themes[theme];
    BackGroundColor = t.back;
    VertexColor = t.vertex;
    EdgeColor = t.edge;
    ArcColor = t.arc;
    FontColor = t.font;
    FontLinesColor = t.fontLines;
    VertexBorderColor = t.border;
    // Colours taken from the file or from relation numbers would otherwise still be chosen over
    // the theme's.
    Options.VertexColorsFromFile = Options.VertexBorderColorsFromFile = false;
    Options.EdgeColorsFrom = Options.ArcColorsFrom = LineColorSource::Select;
}

void TForm8::ReportPartitionSymbols(const std::string& title) {
    BeginCommandWithoutWorking(s_, title);
    const std::string& sym = s_.PartitionSymbols;
    // Here k counts characters and i counts bytes; DecodeUtf8 moves i past one character. If the
    // first takes two bytes, i goes from 0 to 2 and the line numbered 0 shows both bytes.
    for (std::size_t i = 0, k = 0; k < Utf8Length(sym); ++k) {
        const std::size_t start = i;
        DecodeUtf8(sym, i);
        ReportLine(s_, IntToStringWidth(static_cast<std::int64_t>(k), 5) + ". " +
                           sym.substr(start, i - start));
    }
    EndCommand(s_);
}

// A hook that is set decides alone: when it returns null, the session's partition is not tried.
clu1* TForm8::ShownSecondPartition() const {
    const net1* net = s_.CurrentNetwork;
    clu1* p = LookUpSecondPartition ? LookUpSecondPartition() : s_.SecondPartition;
    return net != nullptr && p != nullptr && p->dimen == net->dimen ? p : nullptr;
}

clu1* TForm8::ShownThirdPartition() const {
    const net1* net = s_.CurrentNetwork;
    clu1* p = LookUpThirdPartition ? LookUpThirdPartition() : s_.ThirdPartition;
    return net != nullptr && p != nullptr && p->dimen == net->dimen ? p : nullptr;
}

bool TForm8::SecondPartitionWanted() const {
    return Options.MarkSecondPartitionClusters || Options.MarkSecondPartitionSymbols ||
           Options.FontColorBySecondPartition;
}

bool TForm8::ThirdPartitionWanted() const {
    return Options.FontSizeByThirdPartition || Options.SymbolColorByThirdPartition;
}

void TForm8::LogDrawCommand() {
    const net1* net = s_.CurrentNetwork;
    if (net == nullptr)
        return;
    auto number = [](const auto* o) {
        return o != nullptr ? IntToString(o->oznaka_tabele) : std::string("0");
    };
    // A partition no option asks for is logged as 0, even when one is selected and matches.
    const clu1* second = SecondPartitionWanted() ? ShownSecondPartition() : nullptr;
    const clu1* third = ThirdPartitionWanted() ? ShownThirdPartition() : nullptr;
    // The numbers follow the order of the DRAW grammar, with 0 for none. With partition 2 shown,
    // no vector shown and no further partitions wanted, the network's number is followed by 2 0 0
    // 0.
    AppendLogLine(s_, DrawCode.Head(IntToString(net->oznaka_tabele)) +
                          (PartitionShown ? number(s_.CurrentPartition) : "0") + " " +
                          (VectorShown ? number(s_.CurrentVector) : "0") + " " +
                          (VectorShown ? number(SecondVector) : "0") + " " + number(second) + " " +
                          number(third));
}

// The period is remembered as text, which the caption repeats unchanged; only this test turns it
// into a number.
bool TForm8::RefreshesWhileDrawing() const {
    return StringToDouble(Remembered.RefreshPeriod) > 0;
}

void TForm8::ShowRefreshPeriod() {
    RenderingRefreshPeriod.Caption =
        RefreshesWhileDrawing()
            ? "Rendering Refresh Period: " + Remembered.RefreshPeriod + " seconds"
            : "Rendering Refresh Period: without Refreshes";
}

std::int64_t TForm8::MaxNumber() const {
    return Remembered.MaxNumber;
}

double TForm8::SecondsToWait() const {
    return Remembered.SecondsToWait;
}

double TForm8::SpinStep() const {
    return Remembered.SpinStep;
}

// Network "a", partition "b" and vector "c" give "a / Cb / Vc". Without a network the old caption
// stays.
void TForm8::SetCaptionFromObjects() {
    const net1* net = s_.CurrentNetwork;
    if (net == nullptr)
        return;
    std::string caption = net->vsebina;
    if (PartitionShown && s_.CurrentPartition != nullptr)
        caption += " / C" + s_.CurrentPartition->vsebina;
    if (VectorShown && s_.CurrentVector != nullptr)
        caption += " / V" + s_.CurrentVector->vsebina;
    Caption = caption;
    Changed();
}

const ExportDefaults& TForm8::ExportDefaultsUsed() const {
    // Static, so the returned reference stays valid after the call.
    static const ExportDefaults defaults;
    return ExportValues != nullptr ? *ExportValues : defaults;
}

} // namespace vanzo
