// Windows-1252, the 8-bit "ANSI" text of the program's files, converted to
// and from the internal UTF-8. The five bytes that 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value,
// as Windows itself does, so every byte survives a round trip.
#pragma once

#include <string>
#include <string_view>

namespace vanzo {

char32_t CodePointFromCp1252(unsigned char byte);
// The 1252 byte of cp; false when 1252 has no byte for it.
bool Cp1252FromCodePoint(char32_t cp, unsigned char& byte);

std::string Utf8FromCp1252(std::string_view bytes);
// Characters that 1252 cannot hold (and bytes that are not UTF-8) become
// the replacement byte.
std::string Cp1252FromUtf8(std::string_view text, char replacement = '?');

} // namespace vanzo
