// Readers that cut a line of a text file into tokens. Each takes the line
// and a 1-based byte position p, skips separators from p, returns the token
// and moves p; nothing survives between calls. Separators are ASCII, so a
// byte of a multi-byte UTF-8 character is never one. The separator sets
// decide how files are read: "-5" read with ReadToken is the token "5".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vanzo {

// Separators TAB, blank, "(", ")", ",", "-", "/", "[", "]" and "|". The token
// runs up to the next separator; p := the position of that separator, or
// length + 1. Only separators left: an empty token and p := length + 1.
std::string ReadToken(std::string_view line, std::size_t& p);
// ReadToken and ReadWord as views into line, for readers of large files.
std::string_view ReadTokenView(std::string_view line, std::size_t& p);
std::string_view ReadWordView(std::string_view line, std::size_t& p);
// As ReadToken, but "-" is not a separator (so "-5" stays a negative number).
std::string ReadTokenKeepDash(std::string_view line, std::size_t& p);
// As ReadToken with TAB and blank as the only separators.
std::string ReadWord(std::string_view line, std::size_t& p);

// Skips blanks and TABs. An item that starts with an ASCII letter or digit is
// a word up to the next blank or TAB (p := that position). Any other
// character is the item's quote: the item is the text after it up to the next
// occurrence of the same character or the end of the line, and p := the
// position after the closing quote. A non-ASCII quote is its whole UTF-8
// sequence. At the end of the line the item is empty.
std::string ReadQuotedToken(std::string_view line, std::size_t& p);
// As ReadQuotedToken; "-" also begins a word, so a signed number is one word.
std::string ReadQuotedTokenSigned(std::string_view line, std::size_t& p);
// As ReadQuotedToken; "-" and "?" also begin a word.
std::string ReadQuotedTokenWild(std::string_view line, std::size_t& p);

// The second word (TAB and blank separated) of the line; p := 1 first and
// ends just after the second word.
std::string SecondWord(std::string_view line, std::size_t& p);
// From position start: the first word found is dropped and the next one is
// returned. Started just after a line's first word, it gives the third word.
std::string SecondWordFrom(std::string_view line, std::size_t start);
// Reads the first word and sets p just after it; true when the second word
// begins with "@" (a GEDCOM line whose second word is a record identifier and
// whose third word names the record kind).
bool IsPlainGedcomLine(std::string_view line, std::size_t& p);

// A file name a log line ends with: the rest of the line after position p
// (as a reader left it) up to its last " (" (the count that follows), blanks
// around it dropped, so that names with folders and blanks read back as they
// were written.
std::string NameUpToCount(std::string_view line, std::size_t p);

} // namespace vanzo
