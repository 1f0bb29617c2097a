/*
 * Compiles a pattern once with PCRE2 and searches texts with the result. The constructor leaves
 * either compiled code or an error text and offset, and Find checks for the code before it
 * searches. Matches is Find with the position thrown away, and IsValidRegexPattern compiles a
 * pattern just to see whether that works.
 */
#include "platform/regex.h"

// Must stand before the include: it makes the plain pcre2_ names mean the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace vanzo {

namespace {

// PCRE2 wants a non-null pointer even for an empty text.
PCRE2_SPTR Units(std::string_view s) {
    static const char empty[] = "";
    return reinterpret_cast<PCRE2_SPTR>(s.empty() ? empty : s.data());
}

} // namespace

struct Regex::Code {
    pcre2_code* code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern, RegexOptions options) : options_(options) {
    uint32_t flags = PCRE2_UTF;
    if (options.caseless) {
        flags |= PCRE2_CASELESS;
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code =
        pcre2_compile(Units(pattern), pattern.size(), flags, &errorCode, &errorOffset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR buffer[256];
        const int n = pcre2_get_error_message(errorCode, buffer, sizeof buffer);
        // The length excludes the closing zero; a negative value means no message could be had,
        // hence the fixed text.
        errorText_ =
            n > 0 ? std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n))
                  : std::string("invalid regular expression");
        errorOffset_ = errorOffset;
        return;
    }
    code_ = std::make_unique<Code>();
    code_->code = code;
}

// Defaulted here, not in the header, because unique_ptr needs the complete Code to delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::Matches(std::string_view text) const {
    RegexMatch m;
    return Find(text, m);
}

// On failure match keeps its old contents. A negative result covers both no match and errors such
// as invalid UTF-8.
bool Regex::Find(std::string_view text, RegexMatch& match) const {
    if (!code_) {
        return false;
    }
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
    if (data == nullptr) {
        return false;
    }
    // This steers the search rather than filtering its result: a* on "ba" then finds the "a" at 1
    // instead of the empty match at 0.
    const uint32_t flags = options_.notEmpty ? PCRE2_NOTEMPTY : 0;
    pcre2_match_context* context = nullptr;
    if (options_.matchLimit > 0) {
        context = pcre2_match_context_create(nullptr);
        if (context != nullptr)
            pcre2_set_match_limit(context, options_.matchLimit);
    }
    const int rc = pcre2_match(code_->code, Units(text), text.size(), 0, flags, data, context);
    pcre2_match_context_free(context);
    limitReached_ = rc == PCRE2_ERROR_MATCHLIMIT;
    const bool found = rc >= 0;
    if (found) {
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
        // Offsets are start and end: b+ in "abbc" gives 1 and 3, so position 1, length 2. They
        // live in data, so they are copied before it is freed.
        match.position = ov[0];
        // \K inside a lookahead can put the start after the end; the unsigned difference would
        // then wrap to a huge length.
        match.length = ov[1] >= ov[0] ? ov[1] - ov[0] : 0;
    }
    pcre2_match_data_free(data);
    return found;
}

bool IsValidRegexPattern(std::string_view pattern, RegexOptions options) {
    return Regex(pattern, options).IsValid();
}

} // namespace vanzo
