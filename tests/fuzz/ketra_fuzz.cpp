// libFuzzer target: any bytes as a Ketra graph (".ktr").
#include "foreign_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vanzo::fuzz::ReadNetworkInput(vanzo::fuzz::Bytes(data, size), "input.ktr");
    return 0;
}
