// The keys of the settings file "vanzo.ini" in the order they are written,
// with the form of their value, the window that reads them and where the
// value lives.
#pragma once

#include <span>
#include <string_view>

namespace vanzo {

enum class IniForm {
    Text,         // rest of the line
    Token,        // one quoted or plain token
    Int,          // integer token
    Real10,       // real, single precision, written with 10 decimals
    Real2,        // real written with 2 decimals
    FlagOn,       // the key alone, written when on
    FlagOff,      // the key alone, written when off
    FlagGroup,    // the key alone, only the first one on of its group
    OneZero,      // "1" or "0"
    Palette,      // 40 numbers, each followed by a blank
    Symbols,      // character codes, each followed by a blank
    CaptionLine,  // a whole menu caption, found by its first word
    UserPrograms, // three lines per user program
    Tsp,          // "TSP." and a caption
    Recent,       // a recent file name
};

// The reader that takes the key.
enum class IniOwner { Main, Blockmodel, Options, Draw, Export, Report };

struct IniRow {
    std::string_view key;
    IniForm form;
    IniOwner owner;
    // Where the value lives: "s:Name" a session value, "o:Name" an option of
    // the run's options (Session::Options, option_keys.h), "r:Name" a
    // remembered value of the main window (core/frame/remembered_values.h),
    // "f:Prop" the owner's
    // window (Left, Top, Height, Width, ClientHeight, ClientWidth),
    // "m:Item.Prop" a menu item (Tag, Hint, Checked), "c:Control.Prop" a
    // control (Text, Checked, ItemIndex, Hint, Hidden, Color, FontColor,
    // Bold, Italic). Empty: kept as read.
    std::string_view target = {};
    // The state the main window's reader resets it to; empty: none.
    std::string_view reset = {};
    // For integers: the smallest value the reader stores (0: no limit).
    int minimum = 0;
    // Flag groups: rows of one group share the number.
    int group = 0;
};

std::span<const IniRow> IniRows();

// The row of a key read from a file (keys compared exactly), or nullptr.
const IniRow* FindIniRow(std::string_view key);

} // namespace vanzo
