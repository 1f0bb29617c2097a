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
#include "objects/vector_coordinates.h"
#include "objects/vector_pairs.h"
#include "objects/vector_scalars.h"
#include "objects/vector_statistics.h"
#include "objects/vector_transforms.h"
#include "objects/vector_value_commands.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// The vector of a mapped number; nullptr when there is none.
vec* VectorNumbered(Session& s, std::int64_t number) {
    for (vec* v = s.VectorList; v != nullptr; v = v->nasl)
        if (v->oznaka_tabele == number)
            return v;
    return nullptr;
}

// The line's dimension; in MacroMode asked again as a number.
bool Dimension(MacroCall& c, std::size_t arg, const char* caption, vint& n) {
    std::int64_t d = c.arg(arg).whole;
    if (c.s.MacroMode && !InputInteger(c.s, caption, "Dimension of Vector", d))
        return false;
    n = static_cast<vint>(d);
    return true;
}

bool IthScalar(MacroCall& c) {
    return IthValueScalar(c.s, static_cast<vint>(c.arg(1).whole));
}

// The first vector (mapped first) and the second (current after mapping).
bool Pair(MacroCall& c, vec*& first, vec*& second) {
    first = VectorNumbered(c.s, c.arg(0).whole);
    second = VectorNumbered(c.s, c.arg(1).whole);
    return first != nullptr && second != nullptr;
}

const char* const ElementwiseRefusal =
    "Vectors must be of same dimensions\n(or one Vector and one Scalar).";
const char* const EqualRefusal = "Vectors must be of same dimensions!";

bool Elementwise(MacroCall& c, int operation) {
    vec* a = nullptr;
    vec* b = nullptr;
    if (!Pair(c, a, b) || !ElementwiseOperands(*a, *b)) {
        ShowWarning(c.s, ElementwiseRefusal);
        return false;
    }
    switch (operation) {
    case 1:
        AddVectors(c.s, *a, *b);
        break;
    case 2:
        SubtractVectors(c.s, *a, *b);
        break;
    case 3:
        MultiplyVectors(c.s, *a, *b);
        break;
    case 4:
        DivideVectors(c.s, *a, *b);
        break;
    case 5:
        MinMaxOfVectors(c.s, *a, *b, MinMaxKind::Min);
        break;
    default:
        MinMaxOfVectors(c.s, *a, *b, MinMaxKind::Max);
        break;
    }
    return true;
}
template <int Operation> bool ElementwiseRow(MacroCall& c) {
    return Elementwise(c, Operation);
}

bool FuseV(MacroCall& c) {
    vec* a = nullptr;
    vec* b = nullptr;
    if (!Pair(c, a, b))
        return false;
    FuseVectors(c.s, *a, *b);
    return true;
}

// The codes that need two vectors of one dimension.
bool EqualPair(MacroCall& c, vec*& a, vec*& b) {
    if (Pair(c, a, b) && a->dimen == b->dimen)
        return true;
    ShowWarning(c.s, EqualRefusal);
    return false;
}

bool LinReg(MacroCall& c) {
    vec* a = nullptr;
    vec* b = nullptr;
    return EqualPair(c, a, b) && LinearRegression(c.s, *a, *b);
}
bool Info2Vec(MacroCall& c) {
    vec* a = nullptr;
    vec* b = nullptr;
    if (!EqualPair(c, a, b))
        return false;
    PearsonCorrelation(c.s, *a, *b);
    return true;
}
// Character 8 of the code chooses the normalized form.
bool Normalized(const MacroCall& c) {
    return c.code.size() >= 8 && c.code[7] == 'N';
}
bool CartPol(MacroCall& c) {
    vec* a = nullptr;
    vec* b = nullptr;
    if (!EqualPair(c, a, b))
        return false;
    CartesianToPolar(c.s, *a, *b, Normalized(c));
    return true;
}
bool PolCart(MacroCall& c) {
    vec* a = nullptr;
    vec* b = nullptr;
    if (!EqualPair(c, a, b))
        return false;
    PolarToCartesian(c.s, *a, *b, Normalized(c));
    return true;
}

bool IdVec(MacroCall& c) {
    vint n = 0;
    if (!Dimension(c, 0, "Create Identity Vector", n))
        return false;
    return CreateConstantVector(c.s, n, 1.0);
}
bool ConstantVec(MacroCall& c) {
    vint n = 0;
    if (!Dimension(c, 1, "Create Constant Vector", n))
        return false;
    return CreateConstantVector(c.s, n, c.arg(0).real);
}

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

constexpr std::optional<MacroRole> None = std::nullopt;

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
    {IthScalarCode.word, CodeMatch::Whole, 0, "vec sint", None, &IthScalar},
    DefinedRow<ReorderVectorCommand>(),
    {AddvVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &ElementwiseRow<1>},
    {SubvVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &ElementwiseRow<2>},
    {MulvVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &ElementwiseRow<3>},
    {DivvVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &ElementwiseRow<4>},
    {MinvVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &ElementwiseRow<5>},
    {MaxvVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &ElementwiseRow<6>},
    {FuseVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &FuseV},
    {LinRegCode.word, CodeMatch::Whole, 0, "vec vec2", None, &LinReg},
    {CartPolCode.word, CodeMatch::Whole, 0, "vec vec2", None, &CartPol},
    {CartpolnVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &CartPol},
    {PolCartCode.word, CodeMatch::Whole, 0, "vec vec2", None, &PolCart},
    {PolcartnVCode.word, CodeMatch::Whole, 0, "vec vec2", None, &PolCart},
    {Info2VecCode.word, CodeMatch::Whole, 0, "vec vec2", None, &Info2Vec},
    {IdVecCode.word, CodeMatch::Whole, 0, "dim", None, &IdVec},
    {ConstantVecCode.word, CodeMatch::Whole, 0, "sreal dim", None, &ConstantVec},
    {InfoVecCode.word, CodeMatch::Prefix, 7, "vec", None, &InfoVec},
};

} // namespace

std::span<const MacroCommandRow> VectorArithmeticRows() {
    return Rows;
}

} // namespace vanzo
