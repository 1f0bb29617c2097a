#include "mainwindow/settings_file.h"

#include "core/command_frame.h"
#include "core/edition.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/report_services.h"
#include "core/session.h"
#include "core/text_helpers.h"
#include "core/tform4.h"
#include "core/token_readers.h"
#include "mainwindow/ini_key_table.h"
#include "platform/textfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace vanzo {

namespace {

constexpr TextWriteOptions IniFileOptions{TextEncoding::Ansi, LineEnd::CrLf};
constexpr int UserProgramLimit = 25;

std::string Fixed(double x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string t = buf;
    // snprintf follows the C locale, which the program never changes; keep
    // the point whatever it is.
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

Form* OwnerForm(SettingsWindows& w, IniOwner owner) {
    switch (owner) {
    case IniOwner::Main:
        return w.Main;
    case IniOwner::Options:
        return w.Options;
    case IniOwner::Report:
        return w.Report;
    default:
        return nullptr;
    }
}

// "m:Item.Prop" -> ("Item", "Prop").
std::pair<std::string, std::string> SplitTarget(std::string_view t) {
    t.remove_prefix(2);
    const auto dot = t.rfind('.');
    return {std::string(t.substr(0, dot)), std::string(t.substr(dot + 1))};
}

std::string* SessionText(Session& s, std::string_view name) {
    if (name == "Net_Dir")
        return &s.Net_Dir;
    if (name == "Export_Dir")
        return &s.Export_Dir;
    if (name == "Macro_Dir")
        return &s.Macro_Dir;
    if (name == "Model_Dir")
        return &s.Model_Dir;
    if (name == "FontName")
        return &s.FontName;
    if (name == "FontMonospacedName")
        return &s.FontMonospacedName;
    return nullptr;
}

int* SessionInt(Session& s, std::string_view name) {
    if (name == "FontSize")
        return &s.FontSize;
    if (name == "BlockMinDomFunReg1M")
        return &s.BlockMinDomFunReg1M;
    if (name == "BlockMinDomFunReg2M")
        return &s.BlockMinDomFunReg2M;
    if (name == "BlockRepetitions1M")
        return &s.BlockRepetitions1M;
    if (name == "BlockRepetitions2M")
        return &s.BlockRepetitions2M;
    return nullptr;
}

std::uint8_t* SessionByte(Session& s, std::string_view name) {
    if (name == "NetReadFilter")
        return &s.NetReadFilter;
    if (name == "NetWriteFilter")
        return &s.NetWriteFilter;
    if (name == "EpsFilter")
        return &s.EpsFilter;
    return nullptr;
}

double* SessionReal(Session& s, std::string_view name) {
    if (name == "BlockOutDensity1M")
        return &s.BlockOutDensity1M;
    if (name == "BlockDiaDensity1M")
        return &s.BlockDiaDensity1M;
    if (name == "BlockOutDensity2M")
        return &s.BlockOutDensity2M;
    return nullptr;
}

std::array<std::uint8_t, 40>* SessionPalette(Session& s, std::string_view name) {
    if (name == "PartitionColors")
        return &s.PartitionColors;
    if (name == "PartitionColors2")
        return &s.PartitionColors2;
    if (name == "RelationColors")
        return &s.RelationColors;
    return nullptr;
}

int FormProperty(Form& f, std::string_view p) {
    if (p == "Left")
        return f.Left;
    if (p == "Top")
        return f.Top;
    if (p == "Height")
        return f.Height;
    if (p == "Width")
        return f.Width;
    if (p == "ClientHeight")
        return f.ClientHeight();
    return f.ClientWidth();
}

void SetFormProperty(Form& f, std::string_view p, int v) {
    if (p == "Left")
        f.Left = v;
    else if (p == "Top")
        f.Top = v;
    else if (p == "Height")
        f.Height = v;
    else if (p == "Width")
        f.Width = v;
    else if (p == "ClientHeight")
        f.SetClientHeight(v);
    else
        f.SetClientWidth(v);
}

// The value of a bound row as its line writes it (flags "1" / "0"); nullopt
// when the row's window, item or control is not there.
std::optional<std::string> GetValue(SettingsWindows& w, const IniRow& r) {
    const std::string_view t = r.target;
    if (t.size() < 2)
        return std::nullopt;
    Session& s = w.s;
    if (t[0] == 's') {
        const std::string_view name = t.substr(2);
        if (auto* p = SessionText(s, name))
            return *p;
        if (auto* p = SessionInt(s, name))
            return IntToString(*p);
        if (auto* p = SessionByte(s, name))
            return IntToString(*p);
        if (auto* p = SessionReal(s, name))
            return Fixed(*p, 10);
        return std::nullopt;
    }
    Form* f = OwnerForm(w, r.owner);
    if (f == nullptr)
        return std::nullopt;
    if (t[0] == 'f')
        return IntToString(FormProperty(*f, t.substr(2)));
    const auto [name, prop] = SplitTarget(t);
    if (t[0] == 'm') {
        MenuItem* m = f->FindMenuItem(name);
        if (m == nullptr)
            return std::nullopt;
        if (prop == "Tag")
            return IntToString(m->Tag);
        if (prop == "Hint")
            return m->Hint;
        if (prop == "Caption")
            return m->Caption;
        // Hide Drawing Icons in the large editions: the standard edition's
        // choice passes through the item's Tag.
        if (LargeEdition && name == "HideDrawingButtons1")
            return std::string(m->Tag == 1 ? "1" : "0");
        return std::string(m->Checked ? "1" : "0");
    }
    Control* c = f->FindControl(name);
    if (c == nullptr)
        return std::nullopt;
    if (prop == "Text")
        return c->Text;
    if (prop == "Hint")
        return c->Hint;
    if (prop == "Hidden")
        return std::string(c->Visible ? "0" : "1");
    if (prop == "Color")
        return IntToString(static_cast<std::int32_t>(c->Color));
    if (prop == "FontColor")
        return IntToString(static_cast<std::int32_t>(c->Font.color));
    if (prop == "Bold")
        return std::string(c->Font.style.bold ? "1" : "0");
    if (prop == "Italic")
        return std::string(c->Font.style.italic ? "1" : "0");
    if (prop == "Checked") {
        if (auto* b = dynamic_cast<CheckBox*>(c))
            return std::string(b->Checked ? "1" : "0");
        return std::nullopt;
    }
    if (prop == "ItemIndex") {
        if (auto* g = dynamic_cast<RadioGroup*>(c))
            return IntToString(g->ItemIndex);
        if (auto* b = dynamic_cast<ComboBox*>(c))
            return IntToString(b->ItemIndex);
        return std::nullopt;
    }
    return std::nullopt;
}

// The eleven object selectors of the main window.
constexpr std::string_view Selectors[] = {"Relations",  "Druginet", "Clustering", "Drugipart",
                                          "TretjiPart", "Vector",   "Drugivekt",  "Permutation",
                                          "Drugiperm",  "Cluster",  "Hierarchy"};
constexpr std::string_view ObjectPanels[] = {"Panel6", "Panel5", "Panel3",
                                             "Panel7", "Panel1", "Panel2"};

template <class Fn> void ForControls(Form& f, std::span<const std::string_view> names, Fn fn) {
    for (auto n : names)
        if (Control* c = f.FindControl(std::string(n)))
            fn(*c);
}

// What setting some main window values does besides keeping them.
void MainWindowEffects(SettingsWindows& w, std::string_view key, const std::string& value) {
    Form& f = *w.Main;
    const auto colour = static_cast<Color>(StringToInt(value));
    auto setItemVisible = [&](const char* name, bool on) {
        if (MenuItem* m = f.FindMenuItem(name))
            m->Visible = on;
    };
    if (key == "Form1.amongconn1.checked") {
        setItemVisible("ReportMatrix1", false);
        setItemVisible("UpperTriangleonly1", false);
    } else if (key == "Form1.Windows7") {
        w.s.OldStyleDialogs = true;
    } else if (key == "Form1.AsciiDelimiter" || key == "Form1.UTF8Delimiter") {
        const bool ascii = key == "Form1.AsciiDelimiter";
        MenuItem* item = f.FindMenuItem(ascii ? "Ascii1" : "UTF81");
        MenuItem* names = f.FindMenuItem("Delimiter1");
        const int n = item->Tag;
        if (names != nullptr && n >= 1 && n <= 4 &&
            names->Hint.size() >= static_cast<std::size_t>(10 * n))
            item->Caption =
                std::string(ascii ? "ASCII: " : "UTF8: ") + names->Hint.substr(10 * n - 10, 10);
    } else if ((key == "Form1.PanelColors1" && Edition == 1) ||
               (key == "Form1.PanelColorsMox1" && Edition == 2) ||
               (key == "Form1.PanelColorsTox1" && Edition == 3)) {
        ForControls(f, ObjectPanels, [&](Control& c) { c.Color = colour; });
    } else if (key == "Form1.DropDownColors1") {
        ForControls(f, Selectors, [&](Control& c) { c.Color = colour; });
    } else if (key == "Form1.FontColors") {
        ForControls(f, Selectors, [&](Control& c) { c.Font.color = colour; });
    } else if (key == "Form1.ListBox1.Font.Color1") {
        ForControls(f, Selectors, [&](Control& c) { c.Font.color = colour; });
    }
}

// Sets a bound row from a read value (flags "1" / "0"); false when the
// row's window, item or control is not there.
bool SetValue(SettingsWindows& w, const IniRow& r, const std::string& value) {
    const std::string_view t = r.target;
    if (t.size() < 2)
        return false;
    Session& s = w.s;
    const bool isFlag =
        r.form == IniForm::FlagOn || r.form == IniForm::FlagOff || r.form == IniForm::OneZero;
    auto number = [&] {
        return std::max(r.minimum == 0 ? INT32_MIN : r.minimum, StringToInt(value));
    };
    if (t[0] == 's') {
        const std::string_view name = t.substr(2);
        if (auto* p = SessionText(s, name))
            *p = value;
        else if (auto* p = SessionInt(s, name))
            *p = number();
        else if (auto* p = SessionByte(s, name))
            *p = static_cast<std::uint8_t>(StringToInt(value));
        else if (auto* p = SessionReal(s, name))
            *p = StringToSingle(value);
        else
            return false;
        return true;
    }
    Form* f = OwnerForm(w, r.owner);
    if (f == nullptr)
        return false;
    if (t[0] == 'f') {
        SetFormProperty(*f, t.substr(2), StringToInt(value));
        return true;
    }
    const auto [name, prop] = SplitTarget(t);
    const bool on = value == "1";
    if (t[0] == 'm') {
        MenuItem* m = f->FindMenuItem(name);
        if (m == nullptr)
            return false;
        if (prop == "Tag")
            m->Tag = number();
        else if (prop == "Hint")
            m->Hint = value;
        else if (prop == "Caption")
            m->Caption = value;
        else if (LargeEdition && name == "HideDrawingButtons1")
            m->Tag = on ? 1 : m->Tag;
        else
            m->Checked = on;
    } else {
        Control* c = f->FindControl(name);
        if (c == nullptr)
            return false;
        if (prop == "Text")
            c->Text = value;
        else if (prop == "Hint")
            c->Hint = value;
        else if (prop == "Hidden")
            c->Visible = !on;
        else if (prop == "Color")
            c->Color = static_cast<Color>(StringToInt(value));
        else if (prop == "FontColor")
            c->Font.color = static_cast<Color>(StringToInt(value));
        else if (prop == "Bold")
            c->Font.style.bold = on;
        else if (prop == "Italic")
            c->Font.style.italic = on;
        else if (prop == "Checked") {
            auto* b = dynamic_cast<CheckBox*>(c);
            if (b == nullptr)
                return false;
            b->Checked = on;
        } else if (prop == "ItemIndex") {
            if (auto* g = dynamic_cast<RadioGroup*>(c))
                g->ItemIndex = StringToInt(value);
            else if (auto* b = dynamic_cast<ComboBox*>(c))
                b->ItemIndex = StringToInt(value);
            else
                return false;
        } else
            return false;
    }
    if (r.owner == IniOwner::Main && (!isFlag || on || r.form == IniForm::OneZero))
        MainWindowEffects(w, r.key, value);
    return true;
}

// ---- Writing

std::string KeptLine(const Session& s, std::string_view key) {
    auto it = s.KeptSettingLines.find(std::string(key));
    return it == s.KeptSettingLines.end() ? std::string() : it->second;
}

bool FlagWritten(const IniRow& r, const std::string& v) {
    return (r.form == IniForm::FlagOn && v == "1") || (r.form == IniForm::FlagOff && v == "0");
}

// The user program items of the Tools menu, "EP1" onwards, as many as the
// Tools item's hint says (25 at design).
std::vector<MenuItem*> UserProgramItems(Form* main) {
    std::vector<MenuItem*> items;
    if (main == nullptr)
        return items;
    MenuItem* tools = main->FindMenuItem("Tools1");
    int limit =
        tools != nullptr && !tools->Hint.empty() ? StringToInt(tools->Hint) : UserProgramLimit;
    limit = std::clamp(limit, 0, UserProgramLimit);
    for (int i = 1; i <= limit; ++i)
        if (MenuItem* m = main->FindMenuItem("EP" + IntToString(i)))
            items.push_back(m);
    return items;
}

void WriteUserPrograms(SettingsWindows& w, TextFileWriter& file) {
    const auto items = UserProgramItems(w.Main);
    if (items.empty()) {
        for (const auto& rec : w.s.KeptUserPrograms)
            for (const auto& line : rec)
                file.WriteLine(line);
        return;
    }
    for (MenuItem* m : items) {
        if (!m->Visible)
            break;
        file.WriteLine("Form1.EP " + std::string(Utf8Mid(m->Caption, 3, 197)));
        file.WriteLine(Utf8Left(m->Hint, 100));
        file.WriteLine(Utf8Length(m->Hint) > 100 ? std::string(Utf8Mid(m->Hint, 100, 200))
                                                 : std::string(" "));
    }
}

void WriteRow(SettingsWindows& w, TextFileWriter& file, const IniRow& r) {
    Session& s = w.s;
    std::string key(r.key);
    switch (r.form) {
    case IniForm::UserPrograms:
        WriteUserPrograms(w, file);
        return;
    case IniForm::Palette: {
        std::string line = key + " ";
        for (auto b : *SessionPalette(s, r.target.substr(2)))
            line += IntToString(b) + " ";
        file.WriteLine(line);
        return;
    }
    case IniForm::Symbols: {
        std::string line = key + " ";
        for (std::size_t i = 0; i < s.PartitionSymbols.size();)
            line += IntToString(static_cast<std::int64_t>(DecodeUtf8(s.PartitionSymbols, i))) + " ";
        file.WriteLine(line);
        return;
    }
    case IniForm::Recent: {
        if (w.Main != nullptr) {
            if (MenuItem* m =
                    w.Main->FindMenuItem(std::string(r.target.substr(2, r.target.size() - 10)))) {
                const std::string name = RecentFileName(*m);
                if (!name.empty())
                    file.WriteLine(key + " " + name);
                return;
            }
        }
        break;
    }
    default:
        break;
    }
    if (r.form == IniForm::FlagGroup) {
        // Only the first of the group that is on.
        const auto rows = IniRows();
        for (const IniRow& g : rows) {
            if (g.group != r.group)
                continue;
            const std::string line = KeptLine(s, g.key);
            if (!line.empty()) {
                if (&g == &r)
                    file.WriteLine(line);
                return;
            }
        }
        return;
    }
    const auto value = GetValue(w, r);
    if (!value) {
        const std::string line = KeptLine(s, r.key);
        if (!line.empty())
            file.WriteLine(line);
        return;
    }
    switch (r.form) {
    case IniForm::FlagOn:
    case IniForm::FlagOff:
        if (FlagWritten(r, *value))
            file.WriteLine(key);
        return;
    case IniForm::Token:
        // A token read back must not start with "." (it would be a quote).
        if (r.key == "Form1.LouvainCommunityDetectionAllPasses1" && !value->empty() &&
            (*value)[0] == '.')
            file.WriteLine(key + " 0" + *value);
        else
            file.WriteLine(key + " " + *value);
        return;
    default:
        file.WriteLine(key + " " + *value);
        return;
    }
}

// ---- Reading

// The key of a line: the first token, with "&" removed from the caption
// lines and the travelling-salesman captions.
std::string LineKey(std::string_view line, std::size_t& p) {
    p = 1;
    std::string key = ReadToken(line, p);
    if (!key.empty() && key[0] == '&')
        key.erase(0, 1);
    if (key.starts_with("TSP.&"))
        key.erase(4, 1);
    return key;
}

std::string RestOfLine(std::string_view line, std::size_t p) {
    return p <= line.size() ? std::string(line.substr(p)) : std::string();
}

void ReadPalette(std::array<std::uint8_t, 40>& row, std::string_view line, std::size_t p) {
    std::array<std::uint8_t, 40> read{};
    std::size_t n = 0;
    while (n < read.size()) {
        const std::string tok = ReadToken(line, p);
        if (tok.empty())
            break;
        read[n++] = static_cast<std::uint8_t>(StringToInt(tok));
    }
    row = n == read.size() ? read : Session::IdentityPaletteOrder();
}

void ReadSymbols(std::string& symbols, std::string_view line, std::size_t p) {
    symbols.clear();
    for (;;) {
        const std::string tok = ReadToken(line, p);
        if (tok.empty())
            break;
        const std::int64_t code = StringToInt64(tok);
        // Only real characters: a code that is none would spoil the text.
        if (code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
            AppendUtf8(symbols, static_cast<char32_t>(code));
    }
}

// One value line of a row that belongs to the reading window.
void ReadRowLine(SettingsWindows& w, const IniRow& r, const std::string& line, std::size_t p) {
    Session& s = w.s;
    std::string value;
    switch (r.form) {
    case IniForm::Palette:
        ReadPalette(*SessionPalette(s, r.target.substr(2)), line, p);
        return;
    case IniForm::Symbols:
        ReadSymbols(s.PartitionSymbols, line, p);
        return;
    case IniForm::Text:
        value = RestOfLine(line, p);
        break;
    case IniForm::Recent:
        value = RestOfLine(line, p);
        break;
    case IniForm::FlagOn:
        value = "1";
        break;
    case IniForm::FlagOff:
        value = "0";
        break;
    case IniForm::FlagGroup:
    case IniForm::CaptionLine:
    case IniForm::Tsp:
        value = line;
        break;
    default:
        value = ReadQuotedTokenSigned(line, p);
        break;
    }
    if (r.form == IniForm::Recent && w.Main != nullptr) {
        const std::string name(r.target.substr(2, r.target.size() - 10));
        if (MenuItem* m = w.Main->FindMenuItem(name)) {
            m->Visible = !value.empty();
            const std::string digit = name == "Prog10" ? "0" : name.substr(4);
            m->Caption = value.empty() ? value : digit + " " + value;
            return;
        }
    }
    if (r.form != IniForm::FlagGroup && r.form != IniForm::CaptionLine && r.form != IniForm::Tsp &&
        SetValue(w, r, value))
        return;
    s.KeptSettingLines[std::string(r.key)] = line;
}

// A "Form1.EP" line and the two lines after it.
void ReadUserProgram(SettingsWindows& w, TextFileReader& in, const std::string& line,
                     std::size_t p) {
    const auto items = UserProgramItems(w.Main);
    if (items.empty()) {
        std::array<std::string, 3> rec{line, "", ""};
        in.ReadLine(rec[1]);
        in.ReadLine(rec[2]);
        if (w.s.KeptUserPrograms.size() < UserProgramLimit)
            w.s.KeptUserPrograms.push_back(rec);
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuItem* m = items[i];
        if (m->Visible)
            continue;
        m->Visible = true;
        while (p <= line.size() && (line[p - 1] == ' ' || line[p - 1] == '\t'))
            ++p;
        m->Caption = IntToString(static_cast<std::int64_t>(i) + 1) + ". " +
                     std::string(Utf8Left(RestOfLine(line, p - 1), 200));
        std::string hint, more;
        in.ReadLine(hint);
        if (in.ReadLine(more) && more != " ")
            hint += more;
        m->Hint = hint;
        return;
    }
    // Every user program shown already: the following lines are read as
    // ordinary lines.
}

void ResetMainWindow(SettingsWindows& w) {
    Session& s = w.s;
    for (auto it = s.KeptSettingLines.begin(); it != s.KeptSettingLines.end();) {
        const IniRow* r = FindIniRow(it->first);
        it = r != nullptr && r->owner == IniOwner::Main ? s.KeptSettingLines.erase(it)
                                                        : std::next(it);
    }
    s.KeptUserPrograms.clear();
    s.OldStyleDialogs = false;
    for (const IniRow& r : IniRows())
        if (r.owner == IniOwner::Main && !r.reset.empty())
            SetValue(w, r, std::string(r.reset));
    if (w.Main == nullptr)
        return;
    for (MenuItem* m : UserProgramItems(w.Main))
        m->Visible = false;
    for (const char* name : {"ReportMatrix1", "UpperTriangleonly1"})
        if (MenuItem* m = w.Main->FindMenuItem(name))
            m->Visible = true;
    if (!LargeEdition)
        if (MenuItem* m = w.Main->FindMenuItem("HideDrawingButtons1"))
            m->Checked = false;
}

CheckBox* OptionsCheckBox(SettingsWindows& w, const char* name) {
    return w.Options == nullptr ? nullptr : dynamic_cast<CheckBox*>(w.Options->FindControl(name));
}

// Whether a flag row's option is on: its check box, or the kept line.
bool OptionOn(SettingsWindows& w, std::string_view key) {
    const IniRow* r = FindIniRow(key);
    if (const auto v = GetValue(w, *r))
        return *v == "1";
    const bool present = w.s.KeptSettingLines.count(std::string(key)) != 0;
    return r->form == IniForm::FlagOff ? !present : present;
}

// The Options window's options before its keys are read.
void ResetOptions(SettingsWindows& w) {
    if (w.Options == nullptr)
        return;
    Form& f = *w.Options;
    auto check = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (auto* b = dynamic_cast<CheckBox*>(f.FindControl(n)))
                b->Checked = on;
    };
    auto show = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (Control* c = f.FindControl(n))
                c->Visible = on;
    };
    check({"IgnoreMissing",
           "SaveUnicode",
           "CheckBox2",
           "CheckBox17",
           "CheckBox9",
           "CheckBox19",
           "CheckBox10",
           "CheckBox8",
           "CheckBox4",
           "CheckBox6",
           "CheckBox16",
           "CheckBox7",
           "CheckBox14",
           "CheckBox15",
           "CheckBox20",
           "RelaxedBalance",
           "RelPrespec",
           "OnlyBlackBorders1",
           "DifferentShapeforNegativeValues1",
           "WidthofBoundaryLine1",
           "LargeSquaresDiamonds1",
           "UsePartitionColorsforVertexLabels1",
           "DiamondsinGrayScale1",
           "LongLabelsonTopRight1",
           "DendroSVGPDF"},
          false);
    check({"CheckBox1", "CheckBox12", "EqualVertexLabelsCheck", "EqualLineLabelsCheck", "CheckBox3",
           "CheckBox5", "CheckBox11", "CheckBox13", "ProdHier", "withBom"},
          true);
    show({"withBom", "ProdHier", "CheckBox20"}, false);
    show({"CheckBox14"}, true);
    show({"Label18", "Label19", "Edit13", "Edit14", "CheckBox18", "RadioGroup2", "RelPrespec",
          "StringGrid1"},
         false);
}

// What the Options window's flags show and hide, and the session values
// that mirror them.
void ApplyOptionEffects(SettingsWindows& w) {
    Session& s = w.s;
    s.AutoReport = OptionOn(w, "Form9.CheckBox2");
    s.SaveUnicode = OptionOn(w, "Form9.SaveUnicode");
    s.withBom = OptionOn(w, "Form9.withoutBom");
    s.ScientificFormat = OptionOn(w, "Form9.ScientificFormat");
    s.IgnoreMissing = OptionOn(w, "Form9.IgnoreMissing");
    if (w.Options == nullptr)
        return;
    Form& f = *w.Options;
    auto show = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (Control* c = f.FindControl(n))
                c->Visible = on;
    };
    if (s.SaveUnicode)
        show({"withBom"}, true);
    if (OptionOn(w, "Form9.RelaxedBalance"))
        show({"Label18", "Label19", "Edit13", "Edit14", "CheckBox18", "RelPrespec"}, true);
    if (!OptionOn(w, "Form9.CheckBox5"))
        show({"CheckBox20"}, true);
    if (!OptionOn(w, "Form9.CheckBox11"))
        show({"CheckBox14"}, false);
    if (!OptionOn(w, "Form9.CheckBox13"))
        show({"ProdHier"}, true);
}

// Reads the rows of the given windows; the keys of others are passed by.
bool ReadOwnedRows(SettingsWindows& w, const std::string& path,
                   std::initializer_list<IniOwner> owners) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return false;
    // The window's options go back to their defaults first.
    auto& kept = w.s.KeptSettingLines;
    auto owned = [&](IniOwner o) {
        return std::find(owners.begin(), owners.end(), o) != owners.end();
    };
    if (!owned(IniOwner::Main))
        for (auto it = kept.begin(); it != kept.end();) {
            const IniRow* r = FindIniRow(it->first);
            it = r != nullptr && owned(r->owner) ? kept.erase(it) : std::next(it);
        }
    std::string line;
    while (in.ReadLine(line)) {
        std::size_t p = 1;
        const std::string key = LineKey(line, p);
        if (key == "Form9.ProdHier" && owned(IniOwner::Options)) {
            if (CheckBox* b = OptionsCheckBox(w, "ProdHier"))
                b->Checked = false;
            continue;
        }
        const IniRow* r = FindIniRow(key);
        if (r == nullptr || !owned(r->owner))
            continue;
        if (r->form == IniForm::UserPrograms)
            ReadUserProgram(w, in, line, p);
        else
            ReadRowLine(w, *r, line, p);
        if (r->owner == IniOwner::Options && w.AfterOptionRead)
            w.AfterOptionRead(r->key);
    }
    return true;
}

} // namespace

void WriteIniFile(SettingsWindows& w, TextFileWriter& file, bool withReport) {
    if (withReport)
        BeginCommand(w.s, "Saving INI File");
    for (const IniRow& r : IniRows())
        WriteRow(w, file, r);
    if (withReport)
        EndCommandWithTime(w.s);
}

bool SaveIniFile(SettingsWindows& w, const std::string& path, bool withReport) {
    TextFileWriter file;
    if (file.Open(path, IniFileOptions)) {
        WriteIniFile(w, file, withReport);
        if (file.Close())
            return true;
    }
    ShowWriteFailure(w.s, path);
    return false;
}

bool ReadMainWindowSettings(SettingsWindows& w, const std::string& path) {
    {
        TextFileReader probe;
        if (!probe.Open(path, TextEncoding::Ansi))
            return false;
    }
    ResetMainWindow(w);
    ReadOwnedRows(w, path, {IniOwner::Main});
    if (w.AfterMainWindowRead)
        w.AfterMainWindowRead();
    return true;
}

bool LoadOptions(SettingsWindows& w, const std::string& path) {
    {
        TextFileReader probe;
        if (!probe.Open(path, TextEncoding::Ansi))
            return false;
    }
    ResetOptions(w);
    if (w.AfterOptionsReset)
        w.AfterOptionsReset();
    ReadOwnedRows(w, path, {IniOwner::Options});
    ApplyOptionEffects(w);
    return true;
}

bool ReadDrawSettings(SettingsWindows& w, const std::string& path) {
    return ReadOwnedRows(w, path, {IniOwner::Draw});
}

bool LoadExportDefaults(SettingsWindows& w, const std::string& path) {
    return ReadOwnedRows(w, path, {IniOwner::Export});
}

bool LoadBlockModelWindow1M(SettingsWindows& w, const std::string& path) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return false;
    std::string line;
    while (in.ReadLine(line)) {
        std::size_t p = 1;
        const std::string key = LineKey(line, p);
        if (key == "Form1m.Width" || key == "Form1m.Height")
            w.s.KeptSettingLines[key] = line;
    }
    return true;
}

bool LoadBlockModelWindow2M(SettingsWindows& w, const std::string& path) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Ansi))
        return false;
    w.s.KeptSettingLines.erase("Form2m.IgnoreDiagonal");
    std::string line;
    while (in.ReadLine(line)) {
        std::size_t p = 1;
        const std::string key = LineKey(line, p);
        if (key == "Form2m.Width" || key == "Form2m.Height" || key == "Form2m.IgnoreDiagonal")
            w.s.KeptSettingLines[key] = line;
    }
    return true;
}

bool LoadIniFile(SettingsWindows& w, const std::string& path, bool logLine) {
    Session& s = w.s;
    BeginCommand(s, "Loading INI File");
    if (w.Options != nullptr)
        w.Options->Close();
    const bool ok = ReadMainWindowSettings(w, path);
    if (ok) {
        LoadOptions(w, path);
        ReadDrawSettings(w, path);
        LoadExportDefaults(w, path);
        if (w.Report != nullptr)
            LoadReportWindowSettings(*w.Report, path);
        else
            ReadOwnedRows(w, path, {IniOwner::Report});
    }
    if (!ok)
        ShowWarning(s, "Cannot open file " + path);
    else if (logLine)
        s.Hooks.Log("LOADINI \"" + path + "\"");
    EndCommandWithTime(s);
    if (ok)
        s.Hooks.RecentFile(path);
    return ok;
}

bool LoadIniFile(Session& s, const std::string& path, bool logLine) {
    if (s.IniWindows != nullptr)
        return LoadIniFile(*s.IniWindows, path, logLine);
    SettingsWindows none(s);
    return LoadIniFile(none, path, logLine);
}

bool SaveIniFile(Session& s, const std::string& path, bool withReport) {
    if (s.IniWindows != nullptr)
        return SaveIniFile(*s.IniWindows, path, withReport);
    SettingsWindows none(s);
    return SaveIniFile(none, path, withReport);
}

} // namespace vanzo
