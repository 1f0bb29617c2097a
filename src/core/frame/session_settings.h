// What the settings file ("vanzo.ini") keeps from one run to the next: the
// Options window's options, the folders, the fonts, the palette orders, the
// blockmodeling defaults, the file filters and the remembered values. Session
// holds one; the settings file's reader and writer fill it and save it.
#pragma once

#include "core/frame/options_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vanzo {

struct SettingsWindows;

struct SessionSettings {
    // The Options window's options, in every run (the window is a view of them).
    OptionsModel Options;
    // The folder the object open dialogs start in.
    std::string Net_Dir;
    std::string PartitionSymbols;
    std::string Export_Dir;
    std::string Macro_Dir;
    std::string Model_Dir;
    std::uint8_t NetReadFilter = 1;
    std::uint8_t NetWriteFilter = 1;
    std::uint8_t EpsFilter = 1;
    // The delimiters of the delimited text files, 8-bit and UTF-8 (1 Tab,
    // 2 Semicolon, 3 Comma, 4 Space): Tools > Delimited File Properties.
    int AsciiDelimiter = 1;
    int Utf8Delimiter = 2;
    int FontSize = 12;
    std::string FontName = "Arial";
    std::string FontMonospacedName = "Courier New";
    bool OldStyleDialogs = false;
    // The cluster palette orders: vertices, symbols and fonts, relations.
    std::array<std::uint8_t, 40> PartitionColors = IdentityPaletteOrder();
    std::array<std::uint8_t, 40> PartitionColors2 = IdentityPaletteOrder();
    std::array<std::uint8_t, 40> RelationColors = IdentityPaletteOrder();
    // Blockmodeling defaults (densities hold single-precision values).
    double BlockOutDensity1M = 0.5;
    double BlockDiaDensity1M = 0.75;
    double BlockOutDensity2M = 0.75;
    int BlockMinDomFunReg1M = 1;
    int BlockMinDomFunReg2M = 1;
    int BlockRepetitions1M = 100;
    int BlockRepetitions2M = 100;
    // Settings lines of windows and items the program does not hold yet,
    // by key, written back unchanged; user program records likewise.
    std::map<std::string, std::string> KeptSettingLines;
    std::vector<std::array<std::string, 3>> KeptUserPrograms;
    // The windows the settings file reads and writes (set by the program).
    SettingsWindows* IniWindows = nullptr;

    static constexpr std::array<std::uint8_t, 40> IdentityPaletteOrder() {
        std::array<std::uint8_t, 40> a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<std::uint8_t>(i);
        return a;
    }
};

} // namespace vanzo
