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
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        if ((!p.lineUnranged && !InRange(p, values[i])) ||
            (p.notBelow >= 0 && values[i] < values[static_cast<std::size_t>(p.notBelow)]))
            return std::string(p.refusal);
    }
    return std::nullopt;
}

CommandParam InSession(const Session& s, const CommandParam& p) {
    CommandParam q = p;
    if (p.highOf != nullptr)
        q.high = p.highOf(s);
    return q;
}

std::string RangedRefusal(const CommandParam& inSession) {
    return std::string(inSession.refusal) + "[" +
           IntToString(static_cast<std::int64_t>(inSession.low)) + ".." +
           IntToString(static_cast<std::int64_t>(inSession.high)) + "].";
}

std::optional<std::string> RefuseText(const Session& s, const CommandParam& p,
                                      const std::string& text) {
    if (p.highOf == nullptr)
        return RefuseText(p, text);
    const CommandParam q = InSession(s, p);
    if (RefuseText(q, text))
        return RangedRefusal(q);
    return std::nullopt;
}

std::optional<std::string> FirstRefusal(const Session& s, const CommandDefinition& d,
                                        std::span<const double> values) {
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam q = InSession(s, d.params[i]);
        if ((!q.lineUnranged && !InRange(q, values[i])) ||
            (q.notBelow >= 0 && values[i] < values[static_cast<std::size_t>(q.notBelow)]))
            return q.highOf != nullptr ? RangedRefusal(q) : std::string(q.refusal);
    }
    return std::nullopt;
}

} // namespace vanzo
