// libFuzzer target: any bytes as a network file. The reader must end every
// input with a network or with a message, never with a crash, a leak or an
// allocation the input alone decides; what it reads is written back in two
// layouts and read again.
#include "core/frame/session.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "platform/tempfile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::string Folder() {
    static const std::string folder = vanzo::CreateTempFolder(vanzo::TempFolder(), "netfuzz");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    const std::string path = Folder() + "/input.net";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    Session s;
    NetworkFileSettings settings;
    settings.VertexMemoryBudget = 64 << 20; // keeps huge headers out of the fuzzer's memory
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (ReadNetworkFile(s, path, kind, n1, settings) && s.CurrentNetwork->dimen <= 2000) {
        const std::string out = Folder() + "/output.net";
        for (int format : {FormatArcsEdges, FormatArcsEdgesList}) {
            WriteNetworkFile(s, *s.CurrentNetwork, out, format, true, settings);
            ReadNetworkFile(s, out, kind, n1, settings);
        }
        unlink(out.c_str());
    }
    unlink(path.c_str());
    return 0;
}
