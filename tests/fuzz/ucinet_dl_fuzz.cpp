// libFuzzer target: any bytes as a UCINET DL file (".dat").
#include "foreign_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vanzo::fuzz::ReadNetworkInput(vanzo::fuzz::Bytes(data, size), "input.dat");
    return 0;
}
