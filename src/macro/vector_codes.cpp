// The V lines of the vector arithmetic, scalars, statistics and coordinate
// transforms: each row reads and maps what its line carries and calls the
// procedure that made the line.
#include "macro/vector_codes.h"
#include "core/frame/log_codes.h"

#include "analysis/vector_info.h"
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

// INFOVEC1 (character 8 "1") names the network after the vector; every
// other variant names none. The rest of the line is the intervals of the
// frequency table, "#1" (none) when empty.
bool InfoVec(MacroCall& c) {
    const vec* v = c.s.CurrentVector;
    if (v == nullptr)
        return false;
    if (c.code.size() >= 8 && c.code[7] == '1') {
        const std::int64_t net = c.Resolve(MacroRole::FirstNetwork, ReadIntArg(c.line, c.cursor));
        if (net == 0 || c.s.CurrentNetwork == nullptr || c.s.CurrentNetwork->dimen != v->dimen) {
            DialogsOf(c.s).ShowMessage("Network of same dimension as vector must be selected!");
            return false;
        }
    }
    const std::int64_t a = ReadSIntArg(c.line, c.cursor);
    const std::int64_t b = ReadSIntArg(c.line, c.cursor);
    const std::string intervals = ReadRestArg(c.line, c.cursor, 300);
    c.s.LineBuffer = intervals.empty() ? "#1" : intervals;
    VectorInfoCommand(c.s, *v, static_cast<int>(a), static_cast<int>(b));
    return true;
}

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
    {InfoVecCode.word, CodeMatch::Prefix, 7, "vec", NoRole, &InfoVec},
};

} // namespace

std::span<const MacroCommandRow> VectorArithmeticRows() {
    return Rows;
}

} // namespace vanzo
