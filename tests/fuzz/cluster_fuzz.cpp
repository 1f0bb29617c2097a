// libFuzzer target: any bytes as a cluster file (".cls"); what is read is
// written back and read again.
#include "fuzz_session.h"
#include "objects/cluster_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    Session& s = run.s;
    const std::string path = fuzz::PutInput("input.cls", fuzz::Bytes(data, size));
    if (!path.empty() && ReadClusterFile(s, s.ClusterList, path, s.CurrentCluster)) {
        const std::string out = JoinPath(fuzz::Folder(), "out.cls");
        if (WriteClusterFile(s, *s.CurrentCluster, out))
            ReadClusterFile(s, s.ClusterList, out, s.CurrentCluster);
    }
    return 0;
}
