// Plugs the partition, permutation, vector, cluster and hierarchy windows
// into the main window: the View/Edit items and buttons open their editors,
// the selectors' double clicks their viewers.
#pragma once

namespace vanzo {

class TForm1;
class TForm3;
class TForm5;
class TForm6;
class TForm7;
class TForm12;

struct ObjectWindows {
    TForm3& Form3;
    TForm5& Form5;
    TForm6& Form6;
    TForm7& Form7;
    TForm12& Form12;
};

void ConnectObjectWindows(TForm1& form, const ObjectWindows& windows);

} // namespace vanzo
