// libFuzzer target: any bytes as a vector file (".vec"); the first vector
// read is written back and read again.
#include "fuzz_session.h"
#include "objects/vector_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    Session& s = run.s;
    const std::string path = fuzz::PutInput("input.vec", fuzz::Bytes(data, size));
    if (!path.empty() && ReadVectorFile(s, s.VectorList, path, s.CurrentVector)) {
        const std::string out = JoinPath(fuzz::Folder(), "out.vec");
        if (WriteVectorFile(s, *s.CurrentVector, out, 0))
            ReadVectorFile(s, s.VectorList, out, s.CurrentVector);
    }
    return 0;
}
