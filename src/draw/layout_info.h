// Read-only measurements of a layout: the Info menu's report of closest
// vertices, smallest angle, shortest and longest line, crossings and the
// vertex closest to a line (marked in a new partition), and the correlation
// of layout distances with graph distances per weak component.
#pragma once

namespace vanzo {

struct Session;
class TForm8;

struct LayoutInfoFlags {
    bool closest = false;
    bool angle = false;
    bool shortestLongest = false;
    bool crossings = false;
    bool closestToLine = false;
    bool all = false;
};

// Makes the marking partition (current afterwards) and writes the report.
void ReportLayoutInfo(Session& s, const LayoutInfoFlags& flags);
// The Info items: the report, the partition titled and shown in the window.
void ShowLayoutInfo(TForm8& form, const LayoutInfoFlags& flags);
// "Correlation (Layout, Geodesics)*" for networks of 4 to 49999 vertices.
void LayoutGeodesicCorrelation(Session& s);

} // namespace vanzo
