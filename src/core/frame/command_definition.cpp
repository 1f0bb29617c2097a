#include "core/frame/command_definition.h"

#include "core/base/edition.h"

#include "core/text/number_check.h"
#include "core/text/number_text.h"

#include <limits>

namespace vanzo {

namespace {

bool InRange(const CommandParam& p, double x) {
    return !p.ranged || (p.low <= x && x <= HighOf(p));
}

} // namespace

double HighOf(const CommandParam& p) {
    return p.upToTop ? static_cast<double>(Infinity - 2) : p.high;
}

std::optional<std::string> RefuseText(const CommandParam& p, const std::string& text) {
    if (p.kind == ParamKind::Text) {
        if (!p.ranged || text.find_first_not_of(" \t") != std::string::npos)
            return std::nullopt;
    } else if (p.kind == ParamKind::Whole32) {
        const std::optional<std::int32_t> n = ParseWholeNumber<std::int32_t>(text);
        if (n && InRange(p, static_cast<double>(*n)))
            return std::nullopt;
    } else if (p.kind == ParamKind::Whole || p.kind == ParamKind::Flag) {
        const std::optional<std::int64_t> n = ParseWholeNumber<std::int64_t>(text);
        if (n && InRange(p, static_cast<double>(*n)))
            return std::nullopt;
    } else {
        const std::optional<double> x = ParseRealNumber(text);
        if (x && InRange(p, *x))
            return std::nullopt;
    }
    return std::string(p.refusal);
}

double ValueOfText(const CommandParam& p, std::string_view text) {
    if (p.kind == ParamKind::Text)
        return 0;
    if (p.kind == ParamKind::Whole32)
        return StringToInt(text);
    if (p.kind == ParamKind::Whole || p.kind == ParamKind::Flag)
        return static_cast<double>(StringToInt64(text));
    if (p.kind == ParamKind::Real)
        return StringToDouble(text);
    return StringToSingle(text);
}

std::pair<std::int64_t, std::int64_t> WholeNumberBounds(const CommandParam& p) {
    if (p.ranged)
        return {static_cast<std::int64_t>(p.low), static_cast<std::int64_t>(HighOf(p))};
    if (p.kind == ParamKind::Whole32)
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
}

std::string RefusalOf(const CommandParam& p, std::span<const double> values) {
    if (p.upTo < 0 && !p.upToTop)
        return std::string(p.refusal);
    const double bound =
        p.upTo >= 0 ? values[static_cast<std::size_t>(p.upTo)] - p.upToLess : HighOf(p);
    return std::string(p.refusal) + " [" + IntToString(static_cast<std::int64_t>(p.low)) + ".." +
           IntToString(static_cast<std::int64_t>(bound)) + "].";
}

std::optional<std::string> RefuseAgainstEarlier(std::span<const CommandParam> params, std::size_t i,
                                                std::span<const double> values) {
    const CommandParam& p = params[i];
    if (p.notBelow >= 0 && values[i] < values[static_cast<std::size_t>(p.notBelow)])
        return RefusalOf(p, values);
    if (p.upTo >= 0 && values[i] > values[static_cast<std::size_t>(p.upTo)] - p.upToLess)
        return RefusalOf(p, values);
    return std::nullopt;
}

std::optional<std::string> FirstRefusal(const CommandDefinition& d,
                                        std::span<const double> values) {
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        if (p.kind != ParamKind::Text && !p.lineUnranged && !InRange(p, values[i]))
            return RefusalOf(p, values);
        if (std::optional<std::string> refusal = RefuseAgainstEarlier(d.params, i, values))
            return refusal;
    }
    return std::nullopt;
}

bool NamesDimensionByLetter(std::string_view token) {
    return token == "N" || token == "C" || token == "P" || token == "V";
}

} // namespace vanzo
