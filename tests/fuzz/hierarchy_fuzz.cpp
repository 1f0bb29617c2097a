// libFuzzer target: any bytes as a hierarchy file (".hie"); what is read is
// written back and read again.
#include "fuzz_session.h"
#include "objects/hierarchy_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    Session& s = run.s;
    const std::string path = fuzz::PutInput("input.hie", fuzz::Bytes(data, size));
    if (!path.empty() && ReadHierarchyFile(s, s.HierarchyList, path, s.CurrentHierarchy)) {
        const std::string out = JoinPath(fuzz::Folder(), "out.hie");
        if (WriteHierarchyFile(s, *s.CurrentHierarchy, out))
            ReadHierarchyFile(s, s.HierarchyList, out, s.CurrentHierarchy);
    }
    return 0;
}
