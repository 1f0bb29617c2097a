#include "core/frame/command_definition.h"

#include "core/text/number_check.h"
#include "core/text/number_text.h"

#include <limits>

namespace vanzo {

namespace {

bool InRange(const CommandParam& p, double x) {
    return !p.ranged || (p.low <= x && x <= p.high);
}

} // namespace

std::optional<std::string> RefuseText(const CommandParam& p, const std::string& text) {
    if (p.kind == ParamKind::Whole32) {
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
        return {static_cast<std::int64_t>(p.low), static_cast<std::int64_t>(p.high)};
    if (p.kind == ParamKind::Whole32)
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
}

std::optional<std::string> FirstRefusal(const CommandDefinition& d,
                                        std::span<const double> values) {
    return FirstRefusal(d.params, values);
}

std::optional<std::string> FirstRefusal(std::span<const CommandParam> params,
                                        std::span<const double> values) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        const CommandParam& p = params[i];
        if ((!p.lineUnranged && !InRange(p, values[i])) ||
            (p.notBelow >= 0 && values[i] < values[static_cast<std::size_t>(p.notBelow)]))
            return std::string(p.refusal);
    }
    return std::nullopt;
}

SizedParams::SizedParams(const Session& s, std::span<const CommandParam> params)
    : params_(params.begin(), params.end()) {
    for (CommandParam& p : params_) {
        if (p.highOf == nullptr)
            continue;
        const std::int64_t high = p.highOf(s);
        p.high = static_cast<double>(high);
        const auto sized = [&](std::string_view text) {
            std::string t(text);
            for (std::size_t at = t.find("{high}"); at != std::string::npos;
                 at = t.find("{high}", at))
                t.replace(at, 6, IntToString(high));
            return std::string_view(texts_.emplace_back(std::move(t)));
        };
        p.prompt = sized(p.prompt);
        p.refusal = sized(p.refusal);
        p.reaskPrompt = sized(p.reaskPrompt);
    }
}

} // namespace vanzo
