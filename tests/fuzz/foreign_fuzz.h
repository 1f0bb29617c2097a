// The foreign network formats' fuzz targets: the input is read through the
// network reader under a file name of the format's extension (the reader
// tells the kind by the content, molecule lists also by the name), and a
// network read is written in the program's own format and read again.
#pragma once

#include "core/files/network_file_settings.h"
#include "core/model/network.h"
#include "fuzz_session.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"

namespace vanzo::fuzz {

inline void ReadNetworkInput(std::string_view bytes, const std::string& name,
                             const GedcomSettings& gedcom = {}) {
    Run run;
    const std::string path = PutInput(name, bytes);
    if (path.empty())
        return;
    NetworkFileSettings settings = NetworkFileSettingsOf(run.s);
    settings.Gedcom = gedcom;
    std::uint8_t kind = 0;
    vint n1 = 0;
    if (ReadNetworkFile(run.s, path, kind, n1, settings) && run.s.CurrentNetwork->dimen <= 2000) {
        const std::string out = JoinPath(Folder(), "output.net");
        WriteNetworkFile(run.s, *run.s.CurrentNetwork, out, FormatArcsEdges, true, settings);
        ReadNetworkFile(run.s, out, kind, n1, settings);
    }
}

} // namespace vanzo::fuzz
