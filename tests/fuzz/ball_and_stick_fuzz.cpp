// libFuzzer target: any bytes as a Ball-and-stick file (".bs") or, by the
// first byte, as a molecule list (".mac") or an MDL MOL file (".mol").
#include "foreign_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const char* const names[] = {"input.bs", "input.mac", "input.mol"};
    vanzo::fuzz::ReadNetworkInput(vanzo::fuzz::Bytes(data + 1, size - 1), names[data[0] % 3]);
    return 0;
}
