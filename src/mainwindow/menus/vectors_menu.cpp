// The Vectors menu: the first vector with the second.
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/menu_questions.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "objects/vector_pair_commands.h"

namespace vanzo {

namespace {

constexpr MenuCommand AddVectors = AsksAll(AddVectorsCommand);
// The order of the operands matters here and in DivideVectors, unlike in the sum, product, minimum
// and maximum: for 5 in the first vector and 3 in the second the caption promises 2, not -2.
constexpr MenuCommand SubtractVectors = AsksAll(SubtractVectorsCommand);
constexpr MenuCommand MultiplyVectors = AsksAll(MultiplyVectorsCommand);
constexpr MenuCommand DivideVectors = AsksAll(DivideVectorsCommand);
constexpr MenuCommand MinOfVectors = AsksAll(MinOfVectorsCommand);
constexpr MenuCommand MaxOfVectors = AsksAll(MaxOfVectorsCommand);
constexpr MenuCommand FuseVectors = AsksAll(FuseVectorsCommand);
constexpr MenuCommand LinearRegression = AsksAll(LinearRegressionCommand);
// Runs from the row captioned Info, so Info in this menu is about the pair of vectors, not about
// one vector as VectorInfo is in the Vector menu.
constexpr MenuCommand PearsonCorrelation = AsksAll(PearsonCorrelationCommand);
// The item asks whether the vectors are taken to or from the Draw window's square.
constexpr MenuCommand CartesianToPolar =
    AsksWhich(AsksAll(CartesianToPolarCommand), &CartesianToPolarPicked);
// Has its own picker, so the two directions can be changed independently of each other.
constexpr MenuCommand PolarToCartesian =
    AsksWhich(AsksAll(PolarToCartesianCommand), &PolarToCartesianPicked);

// Item names differ from those of the Vector menu even where captions agree: MissingValues2 here,
// MissingValues1 there. Handlers look items up by name through TForm1::Item, so a new row needs a
// name no other menu uses.
constexpr MenuRow VectorsMenuTable[] = {
    Item(1, "AddVectors1", "Add (First+Second)").Runs(AddVectors),
    Item(1, "Subtract1", "Subtract (First-Second)").Runs(SubtractVectors),
    Item(1, "MultiplyVectors1", "Multiply (First*Second)").Runs(MultiplyVectors),
    Item(1, "DivideFirstbySecond1", "Divide (First/Second)").Runs(DivideVectors),
    Item(1, "MinV1V21", "Min (First, Second)").Runs(MinOfVectors),
    Item(1, "MaxV1V21", "Max (First, Second)").Runs(MaxOfVectors),
    Item(1, "FuseVectors1", "Fuse Vectors").Runs(FuseVectors),
    Separator(1, "VecsMenuSep1"),
    Item(1, "LinearRegression1", "Linear Regression").Runs(LinearRegression),
    Item(1, "Transform3", "Transform"),
    Item(2, "CartesianPolar2", "Cartesian -> Polar").Runs(CartesianToPolar),
    Item(2, "PolarCartesian1", "Polar -> Cartesian").Runs(PolarToCartesian),
    Separator(1, "VecsMenuSep2"),
    Item(1, "MissingValues2", "Missing Values").Runs(&OpenMissingValues).When(&OptionsConnected),
    Item(1, "Info2", "Info").Runs(PearsonCorrelation),
};

} // namespace

std::span<const MenuRow> VectorsMenuRows() {
    return VectorsMenuTable;
}

} // namespace vanzo
