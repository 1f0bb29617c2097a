// libFuzzer target: any bytes as a project file (".vnz"); when it is read,
// every object is written to a project file again and that is read.
#include "fuzz_session.h"
#include "networkfiles/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    const std::string path = fuzz::PutInput("input.vnz", fuzz::Bytes(data, size));
    if (!path.empty() && ReadProjectFile(run.s, path)) {
        const std::string out = JoinPath(fuzz::Folder(), "out.vnz");
        if (WriteProjectFile(run.s, out))
            ReadProjectFile(run.s, out);
    }
    return 0;
}
