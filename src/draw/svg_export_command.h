// The pieces of Export > 2D > SVG's run (draw/picture_commands.h: SVG): the
// name of the picture, the lines a kind needs, the partition that groups the
// vertices, and the series of pictures of "Current and all Subsequent". The
// picture itself is the SVG writer's (export/picture_export.h); without one
// the commands stay disabled.
#pragma once

#include "export/picture_export.h"

#include <cstdint>
#include <string>

namespace vanzo {

class TForm8;
struct clu1;
struct net1;

// The name handed to the writer: ".svg" appended when none of the three
// characters before the last one is a full stop, then a name ending in
// ".htm" (case-sensitive) gets ".svg" in place of it.
std::string SvgPictureName(const std::string& chosen);
// Picture k of a series: the name without its last four characters, k with
// four digits and ".svg".
std::string SvgSeriesName(const std::string& name, int k);
// The line-value style of the three options (1 to 6).
std::uint8_t SvgLineValueStyle(bool colors, bool grey, bool widths);
// The text of a network whose line values are all equal, or empty when
// they differ; "There are no lines in network." without lines.
std::string EqualLineValuesText(const net1& net);

// The partition that gives the classes: the second partition for the class
// pictures (classes, nested classes, classes with semi-lines) when it has the network's size and
// neither font option is ticked, else the first.
const clu1* SvgClassPartition(const TForm8& draw, PictureKind kind);

// Why the picture of a kind cannot be drawn of the network, or empty: the
// line-value kinds of classes need lines whose values differ
// (EqualLineValuesText), the multiple relations kind needs lines.
std::string SvgLinesRefusal(const net1& net, PictureKind kind);

// The menu's pictures of the view with `a`'s settings to the name chosen: one,
// or with "Current and all Subsequent" the series; the cluster marks built
// for each. False when the one picture could not be written.
bool WriteSvgPictures(TForm8& draw, PictureExportArgs a, const std::string& name);

} // namespace vanzo
