// libFuzzer target: any bytes as a time-events file (".tim"); the network
// read is written back as time events and read again.
#include "core/frame/session.h"
#include "fuzz_session.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vanzo;
    fuzz::Run run;
    Session& s = run.s;
    const std::string path = fuzz::PutInput("input.tim", fuzz::Bytes(data, size));
    if (!path.empty() && ReadTimeEventsFile(s, path)) {
        const std::string out = JoinPath(fuzz::Folder(), "out.tim");
        if (WriteTimeEventsFile(s, out))
            ReadTimeEventsFile(s, out);
    }
    return 0;
}
