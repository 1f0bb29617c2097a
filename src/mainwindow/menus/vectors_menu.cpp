// The Vectors menu: the first vector with the second.
#include "core/frame/log_codes.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/vector_menu_command.h"

namespace vanzo {

namespace {

constexpr MenuRow Rows[] = {
    Item(1, "AddVectors1", "Add (First+Second)").Runs(&OnVectors<AddVectors1Click>, AddvVCode),
    Item(1, "Subtract1", "Subtract (First-Second)").Runs(&OnVectors<Subtract1Click>, SubvVCode),
    Item(1, "MultiplyVectors1", "Multiply (First*Second)")
        .Runs(&OnVectors<MultiplyVectors1Click>, MulvVCode),
    Item(1, "DivideFirstbySecond1", "Divide (First/Second)")
        .Runs(&OnVectors<DivideFirstbySecond1Click>, DivvVCode),
    Item(1, "MinV1V21", "Min (First, Second)").Runs(&OnVectors<MinV1V21Click>, MinvVCode),
    Item(1, "MaxV1V21", "Max (First, Second)").Runs(&OnVectors<MaxV1V21Click>, MaxvVCode),
    Item(1, "FuseVectors1", "Fuse Vectors").Runs(&OnVectors<FuseVectors1Click>, FuseVCode),
    Separator(1, "VecsMenuSep1"),
    Item(1, "LinearRegression1", "Linear Regression")
        .Runs(&OnVectors<LinearRegression1Click>, LinRegCode),
    Item(1, "Transform3", "Transform"),
    Item(2, "CartesianPolar2", "Cartesian -> Polar")
        .Runs(&OnVectors<CartesianPolar2Click>, CartPolCode),
    Item(2, "PolarCartesian1", "Polar -> Cartesian")
        .Runs(&OnVectors<PolarCartesian1Click>, PolCartCode),
    Separator(1, "VecsMenuSep2"),
    Item(1, "MissingValues2", "Missing Values").Runs(&OpenMissingValues).When(&OptionsConnected),
    Item(1, "Info2", "Info").Runs(&OnVectors<Info2Click>, Info2VecCode),
};

} // namespace

std::span<const MenuRow> VectorsMenuRows() {
    return Rows;
}

} // namespace vanzo
