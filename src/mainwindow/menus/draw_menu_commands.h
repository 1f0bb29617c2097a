// The Draw menu and the network panel's Draw Network button: the drawn
// objects are checked against the network and the largest network the
// Options window allows to draw, the view is set (the zoom, the drawing
// modes, the second vector's source, the second and third partitions), and
// the Draw window paints and logs it through the drawing's definition
// (draw/picture_commands.h: DRAW), as a replayed DRAW line does.
#pragma once

#include "draw/draw_kinds.h"
#include "draw/draw_view_commands.h"
#include "mainwindow/menus/defined_command.h"

namespace vanzo {

class TForm1;

// What a drawing shows besides the network.
enum class DrawnObjects : unsigned char {
    Network,
    Partition,
    Vectors,
    PartitionAndVectors,
    // A new partition of zeros, the vectors as the last drawing showed them.
    NullPartition,
};

bool DrawWindowConnected(const TForm1& f);

// The view of a drawing: the menu items show the Draw window first when a
// network exists that it may draw (one above the drawing limit leaves no
// empty window behind the warning); the button does not.
template <DrawnObjects What, SecondVectorSource Second, bool ShowsFirst>
bool SetsDrawView(TForm1& f);

template <DrawnObjects What, SecondVectorSource Second, bool ShowsFirst = true>
inline constexpr MenuCommand DrawItem = SettingDrawView(DrawViewCommand,
                                                        &SetsDrawView<What, Second, ShowsFirst>);

void NetButton1Click(TForm1& f);

} // namespace vanzo
