/*
 * Tests parameter values against their ranges, words the refusals and fits parameters to a
 * session. A typed text goes through RefuseText to Refused, which parses it first; values that are
 * already numbers go through FirstRefusal to FirstRefused, which stops at the first bad one. Both
 * paths share High, InRange and Refusal. A null session means that the callbacks are passed over
 * and only the parameter's own fields count.
 */
#include "core/frame/command_definition.h"

#include "core/text/number_check.h"
#include "core/text/number_text.h"

#include <limits>

namespace vanzo {

namespace {

// The upper end comes from highOf first, then highFor, then the fixed high. Only highFor sees the
// earlier values.
double High(const Session* s, const CommandParam& p, std::span<const double> before) {
    if (s != nullptr && p.highOf != nullptr)
        return p.highOf(*s);
    return s != nullptr && p.highFor != nullptr ? p.highFor(*s, before) : p.high;
}

// Both ends are accepted. A NaN fails the comparisons, so a ranged parameter refuses it.
bool InRange(const Session* s, const CommandParam& p, double x, std::span<const double> before) {
    return !p.ranged || (p.low <= x && x <= High(s, p, before));
}

std::string Refusal(const Session* s, const CommandParam& p, std::span<const double> before) {
    if (s != nullptr && p.highOf != nullptr)
        return RangedRefusal(InSession(*s, p));
    return s != nullptr && p.refusalFor != nullptr ? p.refusalFor(*s, before)
                                                   : std::string(p.refusal);
}

std::optional<std::string> Refused(const Session* s, const CommandParam& p, const std::string& text,
                                   std::span<const double> before) {
    std::optional<double> value;
    // The kind decides how the text must parse: a Whole32 has to be a 32-bit whole number even
    // when the parameter has no range. Whole numbers are compared as doubles, which are exact up
    // to 2^53.
    if (p.kind == ParamKind::Whole32) {
        if (const std::optional<std::int32_t> n = ParseWholeNumber<std::int32_t>(text))
            value = static_cast<double>(*n);
    } else if (p.kind == ParamKind::Whole || p.kind == ParamKind::Flag) {
        if (const std::optional<std::int64_t> n = ParseWholeNumber<std::int64_t>(text))
            value = static_cast<double>(*n);
    } else {
        value = ParseRealNumber(text);
    }
    if (!value || !InRange(s, p, *value, before))
        return Refusal(s, p, before);
    // The size test skips this check when the earlier value was not passed, as in the RefuseText
    // without a session. With before = {5} and notBelow = 0, a 3 is refused and a 5 is accepted.
    if (p.notBelow >= 0 && static_cast<std::size_t>(p.notBelow) < before.size() &&
        *value < before[static_cast<std::size_t>(p.notBelow)])
        return Refusal(s, p, before);
    // Runs last, so the callback is given only a value that has parsed and passed the range and
    // notBelow tests.
    if (s != nullptr && p.refuses != nullptr)
        return p.refuses(*s, before, *value);
    return std::nullopt;
}

// The earlier values are not known here, so a highFor callback is called with an empty span and
// must cope with that. Fractional ends are cut toward zero.
std::pair<std::int64_t, std::int64_t> Bounds(const Session* s, const CommandParam& p) {
    if (p.ranged)
        return {static_cast<std::int64_t>(p.low), static_cast<std::int64_t>(High(s, p, {}))};
    if (p.kind == ParamKind::Whole32)
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    return {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
}

// values needs at least one entry for each parameter, in the same order; further entries are
// ignored. lineUnranged switches off the range, notBelow and refuses alike, yet the value still
// counts as an earlier one for the parameters after it.
std::optional<std::string> FirstRefused(const Session* s, std::span<const CommandParam> params,
                                        std::span<const double> values) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        const CommandParam& p = params[i];
        const std::span<const double> before = values.first(i);
        if (!p.lineUnranged &&
            (!InRange(s, p, values[i], before) ||
             (p.notBelow >= 0 && values[i] < values[static_cast<std::size_t>(p.notBelow)])))
            return Refusal(s, p, before);
        if (s != nullptr && p.refuses != nullptr && !p.lineUnranged)
            if (std::optional<std::string> refusal = p.refuses(*s, before, values[i]))
                return refusal;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RefuseText(const CommandParam& p, const std::string& text) {
    return Refused(nullptr, p, text, {});
}

std::optional<std::string> RefuseText(const Session& s, const CommandParam& p,
                                      const std::string& text, std::span<const double> before) {
    return Refused(&s, p, text, before);
}

// Only converts and refuses nothing, so a typed text should have passed RefuseText before. The
// Yes/No kinds share the last line with Real32.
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
    return Bounds(nullptr, p);
}

std::pair<std::int64_t, std::int64_t> WholeNumberBounds(const Session& s, const CommandParam& p) {
    return Bounds(&s, p);
}

std::optional<std::string> FirstRefusal(const CommandDefinition& d,
                                        std::span<const double> values) {
    return FirstRefused(nullptr, d.params, values);
}

std::optional<std::string> FirstRefusal(const Session& s, const CommandDefinition& d,
                                        std::span<const double> values) {
    return FirstRefused(&s, d.params, values);
}

// Works on a copy, so the shared definition keeps its own high. A highFor bound is not filled in,
// since it needs the earlier values.
CommandParam InSession(const Session& s, const CommandParam& p) {
    CommandParam q = p;
    if (p.highOf != nullptr)
        q.high = p.highOf(s);
    return q;
}

// Takes the ends as they stand in the parameter, so a highOf bound must have been put in by
// InSession first. With low 1 and high 12 the refusal ends in "[1..12].".
std::string RangedRefusal(const CommandParam& inSession) {
    return std::string(inSession.refusal) + "[" +
           IntToString(static_cast<std::int64_t>(inSession.low)) + ".." +
           IntToString(static_cast<std::int64_t>(inSession.high)) + "].";
}

std::optional<std::string> FirstRefusal(std::span<const CommandParam> params,
                                        std::span<const double> values) {
    return FirstRefused(nullptr, params, values);
}

std::optional<std::string> FirstRefusal(const Session& s, std::span<const CommandParam> params,
                                        std::span<const double> values) {
    return FirstRefused(&s, params, values);
}

// Changes only the copies of parameters that have sizedHigh; one with highOf passes through as it
// stands.
SizedParams::SizedParams(const Session& s, std::span<const CommandParam> params)
    : params_(params.begin(), params.end()) {
    for (CommandParam& p : params_) {
        if (p.sizedHigh == nullptr)
            continue;
        const std::int64_t high = p.sizedHigh(s);
        p.high = static_cast<double>(high);
        const auto sized = [&](std::string_view text) {
            std::string t(text);
            // The 6 is the length of "{high}". With a high of 40, "1..{high}" becomes "1..40"; the
            // digits put in cannot match again, so the loop ends.
            for (std::size_t at = t.find("{high}"); at != std::string::npos;
                 at = t.find("{high}", at))
                t.replace(at, 6, IntToString(high));
            // The parameters hold views into these strings. A deque does not move its elements
            // when it grows at the end, whereas a vector could move short strings and leave
            // earlier views dangling.
            return std::string_view(texts_.emplace_back(std::move(t)));
        };
        p.prompt = sized(p.prompt);
        p.refusal = sized(p.refusal);
        p.reaskPrompt = sized(p.reaskPrompt);
    }
}

} // namespace vanzo
