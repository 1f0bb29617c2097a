// The Vector and Vectors menus of the main window.
#include "mainwindow/tform1.h"
#include "mainwindow/vector_menu_handlers.h"

namespace vanzo {

// Gives the Vector menu its item states, shortcuts and click actions. The table below pairs each
// working item with its handler, the loop after it wires them, and the last loop disables the
// items that have no handler here. An item belongs in the table or in that last list, not in both,
// since the last loop would switch off what the table had just bound.
void TForm1::BuildVectorMenus() {
    CreateNullVector1.Tag = 100;
    CreateNullVector1.Hint = "1";
    Selectithvalue1.Tag = 1;
    MakeCluster2.Hint = "0";
    byTruncating1.ShortCut = "F6";
    Vector3.ShortCut = "F9";
    // Hidden but still bound in the table below, so making it visible needs no new wiring.
    Median3.Visible = false;

    struct Binding {
        MenuItem* item;
        void (*handler)(VectorMenuContext&);
    };
    const Binding bindings[] = {
        {&CreateNullVector1, CreateNullVector1Click},
        {&Min9, Min9Click},
        {&Max10, Max10Click},
        {&Number1, Number1Click},
        {&Sum4, Sum4Click},
        {&Average1, Average1Click},
        {&Median3, Median3Click},
        {&Standarddeviation1, Standarddeviation1Click},
        {&Selectithvalue1, Selectithvalue1Click},
        {&Multiplyby1, Multiplyby1Click},
        {&Divideby1, Divideby1Click},
        {&AddConstant2, AddConstant2Click},
        {&Abs1, Abs1Click},
        {&Sqrt1, Sqrt1Click},
        {&Truncate1, Truncate1Click},
        {&Invert1, Invert1Click},
        {&Cumulatives1, Cumulatives1Click},
        {&Exp1, Exp1Click},
        {&Ln1, Ln1Click},
        {&Power1, Power1Click},
        {&Sum1, Sum1Click},
        {&Max1, Max1Click},
        {&NumberofVertices1, NumberofVertices1Click},
        {&NumberofVertices11, NumberofVertices11Click},
        {&Standardize1, Standardize1Click},
        {&AddVectors1, AddVectors1Click},
        {&Subtract1, Subtract1Click},
        {&MultiplyVectors1, MultiplyVectors1Click},
        {&DivideFirstbySecond1, DivideFirstbySecond1Click},
        {&MinV1V21, MinV1V21Click},
        {&MaxV1V21, MaxV1V21Click},
        {&FuseVectors1, FuseVectors1Click},
        {&Info2, Info2Click},
        {&LinearRegression1, LinearRegression1Click},
        {&CartesianPolar2, CartesianPolar2Click},
        {&PolarCartesian1, PolarCartesian1Click},
        {&SelectedThresholds2, SelectedThresholds2Click},
        {&FirstThresholdandStep1, FirstThresholdandStep1Click},
        {&Vector3, Vector3Click},
    };
    for (const Binding& b : bindings) {
        // The pointer is copied because b refers to the local table, which is gone once this
        // method returns, while the click comes later.
        auto handler = b.handler;
        b.item->OnClick = [this, handler] {
            // The context is built anew at each click, so S() is asked then and not while the
            // menus are set up.
            VectorMenuContext c{S(),       Vector, Drugivekt, CreateNullVector1, Selectithvalue1,
                                Clustering};
            handler(c);
        };
    }
    // Commands that come with other parts of the program, and the submenus
    // that hold nothing else.
    for (MenuItem* m : {&byTruncating1, &MakePermutation2, &MakeCluster2, &lowerthan2, &higherthan2,
                        &Make2ModeNetwork1, &Row1, &col1, &MissingValues1, &MissingValues2}) {
        // This also covers byTruncating1, although it was given F6 above.
        m->Enabled = false;
    }
}

} // namespace vanzo
