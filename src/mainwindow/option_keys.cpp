/*
 * Translates between option names and members of OptionsModel, in both directions: a name gives
 * text for writing, a name with text sets a value when reading. Five numeric options are tested by
 * name first, as they have text forms or number types of their own. The others are found by a
 * linear search through three tables, for flags, item indexes and texts, where pointers to members
 * let one loop serve a whole table. Names are compared exactly, case included.
 */
#include "mainwindow/option_keys.h"

#include "core/frame/options_model.h"
#include "core/text/number_text.h"

namespace vanzo {

namespace {

// Pairs a name with a pointer to a bool member. In m.*f.option the dot binds tighter than .*, so
// it reads as m.*(f.option). A row added to the table is written, read and reset without further
// code.
struct FlagOption {
    std::string_view name;
    bool OptionsModel::*option;
};

// In the order of the settings file's rows.
constexpr FlagOption Flags[] = {
    {"PGraphLabels", &OptionsModel::PGraphLabels},
    {"OreSexRelations", &OptionsModel::OreSexRelations},
    {"OreGodparent", &OptionsModel::OreGodparent},
    {"GedcomPGraph", &OptionsModel::GedcomPGraph},
    {"BipartitePGraph", &OptionsModel::BipartitePGraph},
    {"SaveVertexCoordinates", &OptionsModel::SaveVertexCoordinates},
    {"AutoReport", &OptionsModel::AutoReport},
    {"SaveCompleteVertexDescription", &OptionsModel::SaveCompleteVertexDescription},
    {"CheckBox5", &OptionsModel::CheckBox5},
    {"CheckBox4", &OptionsModel::CheckBox4},
    {"CheckBox6", &OptionsModel::CheckBox6},
    {"CheckBox16", &OptionsModel::CheckBox16},
    {"CheckBox7", &OptionsModel::CheckBox7},
    {"CheckBox11", &OptionsModel::CheckBox11},
    {"CheckBox13", &OptionsModel::CheckBox13},
    {"CheckBox14", &OptionsModel::CheckBox14},
    {"CheckBox15", &OptionsModel::CheckBox15},
    {"CheckBox20", &OptionsModel::CheckBox20},
    {"ScientificFormat", &OptionsModel::ScientificFormat},
    {"EqualVertexLabelsCheck", &OptionsModel::EqualVertexLabelsCheck},
    {"EqualLineLabelsCheck", &OptionsModel::EqualLineLabelsCheck},
    {"SaveUnicode", &OptionsModel::SaveUnicode},
    {"withBom", &OptionsModel::withBom},
    {"IgnoreMissing", &OptionsModel::IgnoreMissing},
    {"OnlyBlackBorders1", &OptionsModel::OnlyBlackBorders1},
    {"DifferentShapeforNegativeValues1", &OptionsModel::DifferentShapeforNegativeValues1},
    {"WidthofBoundaryLine1", &OptionsModel::WidthofBoundaryLine1},
    {"LargeSquaresDiamonds1", &OptionsModel::LargeSquaresDiamonds1},
    {"UsePartitionColorsforVertexLabels1", &OptionsModel::UsePartitionColorsforVertexLabels1},
    {"DiamondsinGrayScale1", &OptionsModel::DiamondsinGrayScale1},
    {"LongLabelsonTopRight1", &OptionsModel::LongLabelsonTopRight1},
    {"DendroSVGPDF", &OptionsModel::DendroSVGPDF},
    {"ReadSaveVertexLabels", &OptionsModel::ReadSaveVertexLabels},
    {"ProdHier", &OptionsModel::ProdHier},
    {"RelaxedBalance", &OptionsModel::RelaxedBalance},
    {"RelPrespec", &OptionsModel::RelPrespec},
    {"CheckBox18", &OptionsModel::CheckBox18},
};

struct IndexOption {
    std::string_view name;
    int OptionsModel::*option;
};

// RadioGroup3, method and Strategy hold the position of the chosen item in the Options window's
// groups. A stored 2 for method means "Average", the third item, so reordering a group's items
// changes what existing settings files select.
constexpr IndexOption Indexes[] = {
    {"RadioGroup3", &OptionsModel::RadioGroup3},
    {"method", &OptionsModel::method},
    {"Strategy", &OptionsModel::Strategy},
    {"RadioGroup2", &OptionsModel::RadioGroup2},
};

struct TextOption {
    std::string_view name;
    std::string OptionsModel::*option;
};

// The dendrogram texts can hold the word "Default" as well as a number, so these values pass
// unparsed in both directions.
constexpr TextOption Texts[] = {
    {"Edit3", &OptionsModel::Edit3},   {"Edit4", &OptionsModel::Edit4},
    {"Edit5", &OptionsModel::Edit5},   {"Edit6", &OptionsModel::Edit6},
    {"Edit7", &OptionsModel::Edit7},   {"Edit8", &OptionsModel::Edit8},
    {"Edit9", &OptionsModel::Edit9},   {"Edit15", &OptionsModel::Edit15},
    {"alpha", &OptionsModel::alpha},   {"Edit10", &OptionsModel::Edit10},
    {"Edit11", &OptionsModel::Edit11}, {"Edit12", &OptionsModel::Edit12},
    {"Edit13", &OptionsModel::Edit13}, {"Edit14", &OptionsModel::Edit14},
};

} // namespace

// The first match ends the search, so a name must stand in one table only; a second row with the
// same name would not be reached.
std::optional<std::string> OptionValueText(const OptionsModel& m, std::string_view name) {
    if (name == "LineReadingThreshold")
        return ThresholdText(m.LineReadingThreshold);
    if (name == "MaxVerticesToDraw")
        return LimitText(m.MaxVerticesToDraw);
    if (name == "LargeNetworkLimit")
        return LimitText(m.LargeNetworkLimit);
    if (name == "DivideByZeroResult")
        return ResultText(m.DivideByZeroResult);
    if (name == "ZeroByZeroResult")
        return ResultText(m.ZeroByZeroResult);
    for (const FlagOption& f : Flags)
        if (f.name == name)
            return std::string(m.*f.option ? "1" : "0");
    for (const IndexOption& i : Indexes)
        if (i.name == name)
            return IntToString(m.*i.option);
    for (const TextOption& t : Texts)
        if (t.name == name)
            return m.*t.option;
    return std::nullopt;
}

// The five special names leave the if chain for the shared true at the end, while table names
// return from inside the loops. The function assigns and does no more: it does not call the
// options' OnChange, so showing the new value is up to the caller.
bool SetOptionFromText(OptionsModel& m, std::string_view name, const std::string& value) {
    if (name == "LineReadingThreshold")
        m.LineReadingThreshold = StringToDouble(value);
    else if (name == "MaxVerticesToDraw")
        m.MaxVerticesToDraw = static_cast<vint>(StringToInt64(value));
    else if (name == "LargeNetworkLimit")
        m.LargeNetworkLimit = static_cast<vint>(StringToInt64(value));
    else if (name == "DivideByZeroResult")
        m.DivideByZeroResult = StringToDouble(value);
    else if (name == "ZeroByZeroResult")
        m.ZeroByZeroResult = StringToDouble(value);
    else {
        for (const FlagOption& f : Flags)
            if (f.name == name) {
                // Only the exact text "1" sets a flag; "true", " 1" or an empty text clears it.
                m.*f.option = value == "1";
                return true;
            }
        for (const IndexOption& i : Indexes)
            if (i.name == name) {
                // A text that does not convert gives 0, the first item of the group.
                m.*i.option = StringToInt(value);
                return true;
            }
        for (const TextOption& t : Texts)
            if (t.name == name) {
                m.*t.option = value;
                return true;
            }
        return false;
    }
    return true;
}

void ResetOptionFlags(OptionsModel& m) {
    // "Use Scientific format" keeps its state unless the file names it.
    const OptionsModel defaults;
    // Pointers to members can be compared, so the one flag to be kept is recognised without its
    // name. The values come from a newly made OptionsModel, so changing an initial value there
    // changes the reset as well.
    for (const FlagOption& f : Flags)
        if (f.option != &OptionsModel::ScientificFormat)
            m.*f.option = defaults.*f.option;
}

} // namespace vanzo
