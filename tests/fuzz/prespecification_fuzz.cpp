// libFuzzer target: any bytes as a prespecification file (".sml"); a grid
// that was read is written back and read again.
#include "communities/prespecification_file.h"
#include "core/frame/session.h"
#include "fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    Session& s = run.s;
    PrespecificationGrid& grid = s.Options.StringGrid1;
    const std::string path = fuzz::PutInput("input.sml", fuzz::Bytes(data, size));
    if (!path.empty() && LoadSignedModel(s, grid, path)) {
        const std::string out = JoinPath(fuzz::Folder(), "out.sml");
        if (SaveSignedModel(s, grid, out))
            LoadSignedModel(s, grid, out);
    }
    return 0;
}
