// libFuzzer target: any bytes as a blockmodel model file (".mdl"), read as a
// one-mode model or, first byte odd, a two-mode model. A model read is
// written back and read again, which must give the same text.
#include "blockmodel/model_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    if (size == 0)
        return 0;
    const bool twoMode = (data[0] & 1) != 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    BlockModel model;
    ModelFileRead read;
    std::string message;
    const auto readModel = [&](const std::string& text) {
        return twoMode ? ReadModelFile2M(text, model, read, message)
                       : ReadModelFile1M(text, model, read, message);
    };
    if (!readModel(bytes))
        return 0;
    const int rows = twoMode ? (read.empty ? 2 : read.clusters) : model.ModelSize;
    const int cols = twoMode ? (read.empty ? 2 : read.colClusters) : model.ModelSize;
    const auto write = [&] {
        return twoMode ? ModelFileText2M(model, rows, cols, LastBlockType2M)
                       : ModelFileText1M(model, rows, LastBlockType1M);
    };
    const std::string first = write();
    if (!readModel(first) || write() != first)
        std::abort();
    return 0;
}
