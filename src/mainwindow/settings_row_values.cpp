/*
 * Carries a single value between a row of the key table and the place that holds it. The first
 * letter of the row's target selects the kind of place: o for options, r for remembered values, s
 * for session fields, f for a form's own size and position, m for menu items, and other letters
 * for controls. GetRowValue turns the value into text and SetRowValue does the reverse, so a
 * target or property added to one needs its match in the other. For main window rows, SetRowValue
 * stores first and then calls MainWindowEffects, which relies on the stored value.
 */
#include "mainwindow/settings_row_values.h"

#include "core/base/edition.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/report/report_window.h"
#include "core/text/number_text.h"
#include "exchange/delimited_exchange.h"
#include "mainwindow/option_keys.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <algorithm>
#include <cstdio>

namespace vanzo {

namespace {

// Writes a fixed number of decimals: 0.5 with ten gives "0.5000000000".
std::string Fixed(double x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string t = buf;
    // snprintf follows the C locale, which the program never changes; keep
    // the point whatever it is.
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

// "m:Item.Prop" -> ("Item", "Prop").
std::pair<std::string, std::string> SplitTarget(std::string_view t) {
    // Drops the letter and colon, then splits at the last dot, so an item name may itself contain
    // dots: "m:Prog1.Caption" gives "Prog1" and "Caption". Without a dot both parts are the whole
    // name, which for a menu item ends up as its check mark.
    t.remove_prefix(2);
    const auto dot = t.rfind('.');
    return {std::string(t.substr(0, dot)), std::string(t.substr(dot + 1))};
}

// One of four lookups, one per field type. Null means the name is not of this type, and the
// callers then try the next, so a name should stand in one lookup only.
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

// Fields found here are held to the row's minimum by SetRowValue when they are set.
int* SessionInt(Session& s, std::string_view name) {
    if (name == "FontSize")
        return &s.FontSize;
    if (name == "AsciiDelimiter")
        return &s.AsciiDelimiter;
    if (name == "Utf8Delimiter")
        return &s.Utf8Delimiter;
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

// Kept apart from the whole numbers because the field is one byte wide; a pointer to int would
// write over its neighbours.
std::uint8_t* SessionByte(Session& s, std::string_view name) {
    if (name == "NetReadFilter")
        return &s.NetReadFilter;
    if (name == "NetWriteFilter")
        return &s.NetWriteFilter;
    if (name == "EpsFilter")
        return &s.EpsFilter;
    return nullptr;
}

// Written with ten decimals but read back through StringToSingle, so a value returns in single
// precision.
double* SessionReal(Session& s, std::string_view name) {
    if (name == "BlockOutDensity1M")
        return &s.BlockOutDensity1M;
    if (name == "BlockDiaDensity1M")
        return &s.BlockDiaDensity1M;
    if (name == "BlockOutDensity2M")
        return &s.BlockOutDensity2M;
    return nullptr;
}

// A name that matches none of the tests is taken as the client width, here and in SetFormProperty,
// so a misspelt target is not reported.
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

// The counterpart of FormProperty. The client sizes go through setters, while the other four are
// plain fields.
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

// The eleven object selectors of the main window.
constexpr std::string_view Selectors[] = {"Relations",  "Druginet", "Clustering", "Drugipart",
                                          "TretjiPart", "Vector",   "Drugivekt",  "Permutation",
                                          "Drugiperm",  "Cluster",  "Hierarchy"};
// The panels that take the panel colour together.
constexpr std::string_view ObjectPanels[] = {"Panel6", "Panel5", "Panel3",
                                             "Panel7", "Panel1", "Panel2"};

// Calls fn for the controls that exist and passes over names the form does not have.
template <class Fn> void ForControls(Form& f, std::span<const std::string_view> names, Fn fn) {
    for (auto n : names)
        if (Control* c = f.FindControl(std::string(n)))
            fn(*c);
}

// What setting some main window values does besides keeping them.
void MainWindowEffects(SettingsWindows& w, std::string_view key, const std::string& value) {
    // Needs a main window; SetRowValue makes sure of one before each call.
    Form& f = *w.Main;
    // Worked out for every key, though only the colour branches use it.
    const auto colour = static_cast<Color>(StringToInt(value));
    auto setItemVisible = [&](const char* name, bool on) {
        if (MenuItem* m = f.FindMenuItem(name))
            m->Visible = on;
    };
    if (key == "Form1.amongconn1.checked") {
        // Hides the items without looking at the value, so the caller has to hold back a flag that
        // is off. ResetMainWindow shows them again.
        setItemVisible("ReportMatrix1", false);
        setItemVisible("UpperTriangleonly1", false);
    } else if (key == "Form1.Windows7") {
        w.s.OldStyleDialogs = true;
    } else if (key == "Form1.AsciiDelimiter" || key == "Form1.UTF8Delimiter") {
        const bool ascii = key == "Form1.AsciiDelimiter";
        MenuItem* item = f.FindMenuItem(ascii ? "Ascii1" : "UTF81");
        // The name comes from the session, not from the value passed in, so the delimiter must be
        // stored before this runs. A delimiter without a name leaves the caption as it is.
        const std::string_view name = DelimiterName(ascii ? w.s.AsciiDelimiter : w.s.Utf8Delimiter);
        if (item != nullptr && !name.empty())
            item->Caption = std::string(ascii ? "ASCII: " : "UTF8: ") + std::string(name);
    } else if ((key == "Form1.PanelColors1" && Edition == 1) ||
               (key == "Form1.PanelColorsMox1" && Edition == 2) ||
               (key == "Form1.PanelColorsTox1" && Edition == 3)) {
        // Each edition has its own key. Those of the other two editions reach no branch here and
        // leave the panels alone.
        ForControls(f, ObjectPanels, [&](Control& c) { c.Color = colour; });
    } else if (key == "Form1.DropDownColors1") {
        ForControls(f, Selectors, [&](Control& c) { c.Color = colour; });
    } else if (key == "Form1.FontColors") {
        ForControls(f, Selectors, [&](Control& c) { c.Font.color = colour; });
    } else if (key == "Form1.ListBox1.Font.Color1") {
        // Same effect as the font colour key above; when the file has both, the later line
        // decides.
        ForControls(f, Selectors, [&](Control& c) { c.Font.color = colour; });
    }
}

} // namespace

// Draw, Export and Blockmodel rows get null. SetRowValue therefore refuses their form, menu and
// control targets, and GetRowValue picks the blockmodel window for itself.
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

// Returns a pointer into the session, so a reader can replace the palette in place.
std::array<std::uint8_t, 40>* SessionPalette(Session& s, std::string_view name) {
    if (name == "PartitionColors")
        return &s.PartitionColors;
    if (name == "PartitionColors2")
        return &s.PartitionColors2;
    if (name == "RelationColors")
        return &s.RelationColors;
    return nullptr;
}

// The value of a bound row as its line writes it (flags "1" / "0"); nullopt
// when the row's window, item or control is not there.
std::optional<std::string> GetRowValue(SettingsWindows& w, const IniRow& r) {
    const std::string_view t = r.target;
    // A target needs at least a letter and a colon; a shorter one marks a row that is bound to
    // nothing.
    if (t.size() < 2)
        return std::nullopt;
    Session& s = w.s;
    // Options and remembered values need no window, so they are answered before a form is looked
    // up. Options get the bare name, while RememberedText gets the target with its prefix.
    if (t[0] == 'o')
        return OptionValueText(s.Options, t.substr(2));
    if (t[0] == 'r')
        return w.Remembered != nullptr ? RememberedText(*w.Remembered, t) : std::nullopt;
    if (t[0] == 's') {
        const std::string_view name = t.substr(2);
        // Tries the field types in the same order as SetRowValue.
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
    // The blockmodel rows share one owner but have two windows; the start of the key tells them
    // apart.
    Form* f = r.owner == IniOwner::Blockmodel
                  ? (r.key.starts_with("Form1m.") ? w.OneMode : w.TwoMode)
                  : OwnerForm(w, r.owner);
    if (f == nullptr)
        return std::nullopt;
    if (t[0] == 'f')
        return IntToString(FormProperty(*f, t.substr(2)));
    const auto [name, prop] = SplitTarget(t);
    if (t[0] == 'm') {
        MenuItem* m = f->FindMenuItem(name);
        if (m == nullptr)
            return std::nullopt;
        // Any property other than these three falls through to the check mark at the end.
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
    // Reached by every letter not handled above.
    Control* c = f->FindControl(name);
    if (c == nullptr)
        return std::nullopt;
    if (prop == "Text")
        return c->Text;
    if (prop == "Hint")
        return c->Hint;
    // The flag says hidden, so it is the reverse of Visible.
    if (prop == "Hidden")
        return std::string(c->Visible ? "0" : "1");
    // The colour goes out as a signed number: one with its top bit set is written as negative,
    // 0x80000005 as -2147483643.
    if (prop == "Color")
        return IntToString(static_cast<std::int32_t>(c->Color));
    if (prop == "FontColor")
        return IntToString(static_cast<std::int32_t>(c->Font.color));
    if (prop == "Bold")
        return std::string(c->Font.style.bold ? "1" : "0");
    if (prop == "Italic")
        return std::string(c->Font.style.italic ? "1" : "0");
    if (prop == "Checked") {
        // Only a CheckBox has the mark read here; another control under that name counts as no
        // value.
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

// Sets a bound row from a read value (flags "1" / "0"); false when the
// row's window, item or control is not there.
bool SetRowValue(SettingsWindows& w, const IniRow& r, const std::string& value) {
    const std::string_view t = r.target;
    if (t.size() < 2)
        return false;
    Session& s = w.s;
    // The forms whose value is "1" or "0". Their effects on other items depend on whether the flag
    // is on.
    const bool isFlag =
        r.form == IniForm::FlagOn || r.form == IniForm::FlagOff || r.form == IniForm::OneZero;
    // A minimum of 0 in the table means no lower limit. With minimum 6 the text "3" gives 6; with
    // minimum 0 the text "-3" stays -3.
    auto number = [&] {
        return std::max(r.minimum == 0 ? INT32_MIN : r.minimum, StringToInt(value));
    };
    if (t[0] == 'o')
        return SetOptionFromText(s.Options, t.substr(2), value);
    if (t[0] == 'r') {
        if (w.Remembered == nullptr)
            return false;
        // Whole numbers are raised to the minimum and turned back into text before they are
        // remembered. They return here, so the menu mark and effects below do not apply to them.
        if (RememberedWholeField(*w.Remembered, t.substr(2)) != nullptr)
            return Remember(*w.Remembered, t, IntToString(number()));
        // Other remembered values are passed on as text. A refusal returns false, which makes the
        // reader keep the line.
        if (!Remember(*w.Remembered, t, value))
            return false;
        // A remembered flag is shown by the main window's check item of the
        // key's name.
        if (isFlag && w.Main != nullptr && r.key.starts_with("Form1."))
            if (MenuItem* m = w.Main->FindMenuItem(std::string(r.key.substr(6))))
                m->Checked = value == "1";
        // A flag that is on may change other items (Among all linked
        // Vertices only hides two).
        if (isFlag && value == "1" && r.owner == IniOwner::Main && w.Main != nullptr)
            MainWindowEffects(w, r.key, value);
        return true;
    }
    if (t[0] == 's') {
        const std::string_view name = t.substr(2);
        // The else branches share the name p but each has its own type. The minimum applies to the
        // int fields alone.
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
        // The delimiters show in their items' captions.
        if (r.owner == IniOwner::Main && w.Main != nullptr)
            MainWindowEffects(w, r.key, value);
        return true;
    }
    // From here on a window is needed. False tells ReadRowLine to keep the line in the session.
    Form* f = OwnerForm(w, r.owner);
    if (f == nullptr)
        return false;
    if (t[0] == 'f') {
        // Sizes and positions are taken as read, without the row's minimum.
        SetFormProperty(*f, t.substr(2), StringToInt(value));
        return true;
    }
    const auto [name, prop] = SplitTarget(t);
    // Anything but exactly "1" counts as off.
    const bool on = value == "1";
    if (t[0] == 'm') {
        MenuItem* m = f->FindMenuItem(name);
        if (m == nullptr)
            return false;
        // In the large editions HideDrawingButtons1 is kept in the item's Tag: an on value sets it
        // to 1, an off value leaves the Tag unchanged, and the check mark is not touched.
        // GetRowValue reads the same Tag back.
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
        // An unknown property or a control of the wrong type gives false with nothing changed, so
        // the line is kept.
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
            // ItemIndex belongs to two unrelated control types, so each is tried in turn.
            if (auto* g = dynamic_cast<RadioGroup*>(c))
                g->ItemIndex = StringToInt(value);
            else if (auto* b = dynamic_cast<ComboBox*>(c))
                b->ItemIndex = StringToInt(value);
            else
                return false;
        } else
            return false;
    }
    // A flag that is off has no effects unless its form is OneZero, which calls them for both
    // values. The form is known to exist here, and for this owner it is the main window.
    if (r.owner == IniOwner::Main && (!isFlag || on || r.form == IniForm::OneZero))
        MainWindowEffects(w, r.key, value);
    return true;
}

// The user program items of the Tools menu, EP11, EP21, ... (captions "EP1"
// onwards at design), as many as the Tools item's hint says (25).
std::vector<MenuItem*> UserProgramItems(const Form* main) {
    // An empty list also covers a missing window; ReadUserProgram takes it as the sign to keep the
    // programs as lines.
    std::vector<MenuItem*> items;
    if (main == nullptr)
        return items;
    MenuItem* tools = main->FindMenuItem("Tools1");
    int limit =
        tools != nullptr && !tools->Hint.empty() ? StringToInt(tools->Hint) : UserProgramLimit;
    // The hint is plain text and may hold any number: 40 becomes 25, and a negative one gives no
    // items.
    limit = std::clamp(limit, 0, UserProgramLimit);
    // The item's number stands between "EP" and a closing 1, so the first is EP11 and the
    // twenty-fifth EP251. Missing items are skipped, so a position in the list can be lower than
    // the number in the name.
    for (int i = 1; i <= limit; ++i)
        if (MenuItem* m = main->FindMenuItem("EP" + IntToString(i) + "1"))
            items.push_back(m);
    return items;
}

} // namespace vanzo
