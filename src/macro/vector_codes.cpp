// The V lines of the vector arithmetic, scalars, statistics and coordinate
// transforms: each row reads and maps what its line carries and calls the
// procedure that made the line.
#include "macro/vector_codes.h"
#include "core/frame/log_codes.h"

#include "analysis/object_info_commands.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/command_table.h"
#include "macro/defined_rows.h"
#include "macro/macro_arguments.h"
#include "objects/vector_making_commands.h"
#include "objects/vector_pair_commands.h"
#include "objects/vector_scalars.h"
#include "objects/vector_transforms.h"
#include "objects/vector_value_commands.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// All rows use plain DefinedRow, with no role or picking function, so the form of a line and the
// procedure behind it are settled in the command's own definition. Variants are separate commands
// with separate rows: normalizing has one each for sum, maximum, dimension and dimension minus 1,
// and both polar conversions have a plain and a normalized row. Adding a variant therefore means a
// new definition and a new row, not a switch inside an existing one. The rows are built at compile
// time, so nothing has to be set up before the table is first read.
constexpr MacroCommandRow Rows[] = {
    DefinedRow<MultiplyVectorCommand>(),
    DefinedRow<DivideVectorCommand>(),
    DefinedRow<AddConstantToVectorCommand>(),
    DefinedRow<AbsoluteVectorCommand>(),
    DefinedRow<CumulateVectorCommand>(),
    DefinedRow<InvertVectorCommand>(),
    DefinedRow<ExpVectorCommand>(),
    DefinedRow<LnVectorCommand>(),
    DefinedRow<PowerVectorCommand>(),
    DefinedRow<SqrtAbsVectorCommand>(),
    DefinedRow<TruncateVectorCommand>(),
    DefinedRow<NormalizeBySumCommand>(),
    DefinedRow<NormalizeByMaxCommand>(),
    DefinedRow<NormalizeByDimensionCommand>(),
    DefinedRow<NormalizeByDimensionMinus1Command>(),
    DefinedRow<StandardizeVectorCommand>(),
    DefinedRow<MinScalarCommand>(),
    DefinedRow<MaxScalarCommand>(),
    DefinedRow<NumberScalarCommand>(),
    DefinedRow<SumScalarCommand>(),
    DefinedRow<MeanScalarCommand>(),
    DefinedRow<MedianScalarCommand>(),
    DefinedRow<StdDevScalarCommand>(),
    DefinedRow<IthScalarCommand>(),
    DefinedRow<ReorderVectorCommand>(),
    DefinedRow<AddVectorsCommand>(),
    DefinedRow<SubtractVectorsCommand>(),
    DefinedRow<MultiplyVectorsCommand>(),
    DefinedRow<DivideVectorsCommand>(),
    DefinedRow<MinOfVectorsCommand>(),
    DefinedRow<MaxOfVectorsCommand>(),
    DefinedRow<FuseVectorsCommand>(),
    DefinedRow<LinearRegressionCommand>(),
    DefinedRow<CartesianToPolarCommand>(),
    DefinedRow<CartesianToPolarNormalizedCommand>(),
    DefinedRow<PolarToCartesianCommand>(),
    DefinedRow<PolarToCartesianNormalizedCommand>(),
    DefinedRow<PearsonCorrelationCommand>(),
    DefinedRow<IdentityVectorCommand>(),
    DefinedRow<ConstantVectorCommand>(),
    DefinedRow<InfoVectorCommand>(),
};

} // namespace

// Hands out a view of the constant array without copying it. The rows cannot be changed through
// it, and it stays valid for the whole run.
std::span<const MacroCommandRow> VectorArithmeticRows() {
    return Rows;
}

} // namespace vanzo
