// Regular expressions (PCRE2, UTF-8 mode) behind a small interface. Patterns
// and subject texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vanzo {

struct RegexOptions {
    bool caseless = false;
    // An empty match does not count as a match.
    bool notEmpty = false;
    // The most backtracking steps one search may take (0: the library's
    // default); a search that needs more fails and LimitReached tells so.
    std::uint32_t matchLimit = 0;
};

struct RegexMatch {
    std::size_t position = 0; // byte offset of the match in the text
    std::size_t length = 0;   // length in bytes
};

class Regex {
public:
    explicit Regex(std::string_view pattern, RegexOptions options = {});
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool IsValid() const { return code_ != nullptr; }
    // The compiler's message and the byte offset in the pattern where it
    // stopped; empty / 0 when the pattern compiled.
    const std::string& ErrorText() const { return errorText_; }
    std::size_t ErrorOffset() const { return errorOffset_; }

    // True when the pattern matches somewhere in the text (false for an
    // invalid pattern, or a text that is not valid UTF-8).
    bool Matches(std::string_view text) const;
    // As Matches, and gives the first match.
    bool Find(std::string_view text, RegexMatch& match) const;
    // Whether the last search stopped at the match limit.
    bool LimitReached() const { return limitReached_; }

private:
    struct Code;
    std::unique_ptr<Code> code_;
    RegexOptions options_;
    std::string errorText_;
    std::size_t errorOffset_ = 0;
    mutable bool limitReached_ = false;
};

// True when the pattern compiles.
bool IsValidRegexPattern(std::string_view pattern, RegexOptions options = {});

} // namespace vanzo
