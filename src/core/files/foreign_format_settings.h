// The settings of the foreign formats that the run's options hold: the form
// in which GEDCOM files are read and the defaults of the GraphML keys. They
// sit below the readers and writers so that the option records need none of
// them.
#pragma once

#include <string>

namespace vanzo {

// The "Genealogies" options of the Options window.
struct GedcomSettings {
    bool GedcomAsPGraph = true;    // "GEDCOM - Pgraph"
    bool BipartitePGraph = false;  // "Bipartite Pgraph"
    bool OreSexRelations = false;  // "Ore: Different relations for male and female links"
    bool OreGodparents = false;    // "Ore: Generate Godparent relation"
    bool PGraphWithLabels = false; // "Pgraph+labels"
};

// The defaults of the complete form's keys: the export options window's
// settings, here with that window's initial values.
struct GraphMLKeyDefaults {
    std::string shape = "ellipse"; // a5
    std::string xFactor = "1.00";  // a6
    std::string yFactor = "1.00";  // a7
    std::string interiorColor = "LightOrange";
    std::string borderColor = "Brown";
    std::string borderWidth = "1";
    std::string labelColor = "Maroon";
    std::string labelAngle = "0";
    std::string labelRadius = "20";
    std::string labelPhi = "285";
    std::string fontSize = "15";
    std::string symbolSize = "1";
    std::string edgeWidth = "2";
    std::string edgeColor = "MidnightBlue";
    std::string edgePattern = "Solid";
    std::string arrowSize = "1";
    std::string angle1 = "0";
    std::string velocity1 = "1";
    std::string angle2 = "0";
    std::string velocity2 = "1";
    std::string arrowPosition = "0";
    std::string edgeLabelPosition = "0.5";
    std::string edgeLabelRadius = "10";
    std::string edgeLabelPhi = "90";
    std::string edgeLabelColor = "Black";
    std::string edgeLabelAngle = "0";
    std::string edgeFontSize = "15";
};

} // namespace vanzo
