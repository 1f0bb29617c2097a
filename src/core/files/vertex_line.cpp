/*
 * Splits the text after a vertex number into label, coordinates and description, and hands out the
 * description strings. Positions are 1-based and the token readers move one shared p onward, so
 * label, coordinates and rest have to be read in that order. What Take returns for a short rest
 * depends on the calls before it, so lines must reach it in file order.
 */
#include "core/files/vertex_line.h"

#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "platform/utf8.h"

namespace vanzo {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Gives line.size() + 1 when only blanks are left, so callers test the result against line.size()
// before they index.
std::size_t SkipBlanks(std::string_view line, std::size_t p) {
    while (p <= line.size() && IsBlank(line[p - 1]))
        ++p;
    return p;
}

} // namespace

std::string ReadVertexLabel(std::string_view line, std::size_t& p) {
    const std::size_t q = SkipBlanks(line, p);
    if (q <= line.size() && static_cast<unsigned char>(line[q - 1]) >= 0x80) {
        // end is a 0-based index while q is 1-based; the search for a second occurrence starts
        // just after the first character.
        std::size_t end = q - 1;
        DecodeUtf8(line, end);
        const std::string_view first = line.substr(q - 1, end - (q - 1));
        if (line.find(first, end) == std::string_view::npos)
            return ReadWord(line, p);
    }
    return ReadQuotedToken(line, p);
}

void ReadVertexLineFields(std::string_view line, std::size_t p, bool decodeRefs,
                          VertexLineFields& fields) {
    fields.koord.clear();
    fields.x = 0;
    fields.y = 0;
    fields.z = 0.5;
    p = SkipBlanks(line, p);
    fields.hasLabelItem = p <= line.size();
    fields.label = ReadVertexLabel(line, p);
    if (fields.label.find('&') != std::string::npos)
        fields.label = DecodeFileText(fields.label, !decodeRefs);
    std::size_t q = SkipBlanks(line, p);
    // A description such as "box" fails this test, so x and y stay 0, z stays 0.5 and p still
    // stands before the separating blank.
    if (q <= line.size() && (line[q - 1] == '-' || (line[q - 1] >= '0' && line[q - 1] <= '9'))) {
        fields.x = LeadingReal(ReadQuotedTokenSigned(line, p));
        fields.y = LeadingReal(ReadQuotedTokenSigned(line, p));
        // z and the further coordinates: items as long as they are numbers.
        std::size_t before = p;
        double value = 0;
        if (TryStringToReal(ReadQuotedTokenSigned(line, p), value)) {
            fields.z = value;
            for (;;) {
                before = p;
                if (!TryStringToReal(ReadQuotedTokenSigned(line, p), value))
                    break;
                fields.koord.push_back(value);
            }
        }
        // Gives back the token that was no number: after "0.1 0.2 0.3 box", p returns to just
        // behind 0.3 and rest is " box".
        p = before;
    }
    fields.rest = p <= line.size() ? line.substr(p - 1) : std::string_view();
}

bool IsMissingDescription(std::string_view rest) {
    if (rest.size() < 2 || Utf8Length(rest) < 2)
        return true;
    for (char c : rest)
        if (!IsBlank(c))
            return false;
    return true;
}

VertexDescriptions::VertexDescriptions(bool share)
    : share_(share), previous_(std::make_shared<std::string>()) {}

std::shared_ptr<std::string> VertexDescriptions::Store(std::string_view text) {
    if (!share_)
        return std::make_shared<std::string>(text);
    auto found = distinct_.find(text);
    if (found != distinct_.end())
        return found->second;
    auto made = std::make_shared<std::string>(text);
    distinct_.emplace(std::string(text), made);
    return made;
}

std::shared_ptr<std::string> VertexDescriptions::Take(std::string_view rest) {
    if (IsMissingDescription(rest)) {
        // Without sharing each vertex gets a copy of its own, so changing one description leaves
        // the others alone.
        if (!share_)
            previous_ = std::make_shared<std::string>(*previous_);
        return previous_;
    }
    previous_ = Store(rest);
    return previous_;
}

void VertexDescriptions::SetPrevious(std::string_view text) {
    previous_ = Store(text);
}

} // namespace vanzo
