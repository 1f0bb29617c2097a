// Line-value arithmetic: every line's value rewritten by one formula, on
// the current network or on its copy.
#pragma once

#include "core/base/command_code.h"

#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode MultiplyLineValuesCode{'N', "MULLINVAL"};
inline constexpr CommandCode DivideLineValuesCode{'N', "DIVLINVAL"};
inline constexpr CommandCode AddToLineValuesCode{'N', "ADDLINVAL"};
inline constexpr CommandCode MinWithConstantCode{'N', "MINCONSTLINVAL"};
inline constexpr CommandCode MaxWithConstantCode{'N', "MAXCONSTLINVAL"};
inline constexpr CommandCode AbsoluteLineValuesCode{'N', "ABSLINVAL"};
inline constexpr CommandCode LineValuesToOneCode{'N', "SETLINEVAL1"};
inline constexpr CommandCode SignedLineValuesToOneCode{'N', "SETLINEVALSIGNED1"};
inline constexpr CommandCode AbsSqrtLineValuesCode{'N', "ABSSQRTLINVAL"};
inline constexpr CommandCode TruncateLineValuesCode{'N', "TRUNCLINVAL"};
inline constexpr CommandCode ExpLineValuesCode{'N', "EXPLINVAL"};
inline constexpr CommandCode LnLineValuesCode{'N', "LNLINVAL"};
inline constexpr CommandCode PowerLineValuesCode{'N', "POWERLINVAL"};
inline constexpr CommandCode NormalizeSumCode{'N', "NORSUMLINVAL"};
inline constexpr CommandCode NormalizeMaxCode{'N', "NORMAXLINVAL"};

void MultiplyLineValues(Session& s, double x, bool asNewNetwork);
// x = 0 (only from a replayed line; the menu ignores it) gives every line
// the Options' "x / 0 =" result, or "0 / 0 =" for a value 0.
void DivideLineValues(Session& s, double x, bool asNewNetwork);
void AddConstantToLineValues(Session& s, double x, bool asNewNetwork);
void MinOfLineValuesAndConstant(Session& s, double x, bool asNewNetwork);
void MaxOfLineValuesAndConstant(Session& s, double x, bool asNewNetwork);
void AbsoluteLineValues(Session& s, bool asNewNetwork);
// Every value 1, or (signed) the sign of every value.
void SetLineValuesToOne(Session& s, bool asNewNetwork, bool isSigned);
void AbsSqrtLineValues(Session& s, bool asNewNetwork);
// False, with a warning and nothing done, when a value is too large for
// its integer part to be taken.
bool TruncateLineValues(Session& s, bool asNewNetwork);
// False, with the Part's warnings and nothing done, for values out of range.
bool ExpLineValues(Session& s, bool asNewNetwork);
bool LnLineValues(Session& s, bool asNewNetwork);
bool PowerLineValues(Session& s, double x, bool asNewNetwork);
// kind "Sum" or "Max": every value divided by the sum or the largest value.
void NormalizeLineValues(Session& s, const std::string& kind, bool asNewNetwork);

} // namespace vanzo
