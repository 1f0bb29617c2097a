// The fields of a vertex line of a network file, and the sharing of equal
// vertex descriptions, as the network reader and the label commands read
// them: «5 "e" 0.1 0.2 0.3 0.4 0.5 box» is vertex 5 labelled «e» at
// (0.1, 0.2, 0.3) with the further coordinates 0.4 and 0.5 and the
// description « box».
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vanzo {

struct VertexLineFields {
    std::string label;
    bool hasLabelItem = false; // an item followed the vertex number ("" counts)
    double x = 0, y = 0, z = 0.5;
    std::vector<double> koord;
    // The rest of the line after the last item read, with its separating blank.
    std::string_view rest;
};

// Reads a vertex label from position p as ReadQuotedToken does, except that
// a label beginning with a character above 127 that does not occur again on
// the line is a word (other programs write «über» without quotes).
std::string ReadVertexLabel(std::string_view line, std::size_t& p);

// Reads the label, the coordinates and the rest of a vertex line from
// position p (1-based, just after the vertex number). With decodeRefs the
// label's "&#...;" references are decoded (8-bit files).
void ReadVertexLineFields(std::string_view line, std::size_t p, bool decodeRefs,
                          VertexLineFields& fields);

// The descriptions of the vertex lines of one network: a line whose rest has
// fewer than 2 characters or only blanks and TABs takes over the previous
// line's description. With sharing on, equal descriptions are one string.
class VertexDescriptions {
public:
    explicit VertexDescriptions(bool share);
    // The description of a vertex line whose rest is `rest`.
    std::shared_ptr<std::string> Take(std::string_view rest);
    // Remembers a description without storing it for a vertex (a line the
    // label commands pass over); the next short line takes it over.
    void SetPrevious(std::string_view text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::shared_ptr<std::string> Store(std::string_view text);

    bool share_;
    std::shared_ptr<std::string> previous_;
    std::unordered_map<std::string, std::shared_ptr<std::string>, Hash, std::equal_to<>> distinct_;
};

// True when a description text is too short to stand: fewer than 2
// characters, or only blanks and TABs.
bool IsMissingDescription(std::string_view rest);

} // namespace vanzo
