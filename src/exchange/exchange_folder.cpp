#include "exchange/exchange_folder.h"

#include "core/outside_programs.h"
#include "core/session.h"

namespace vanzo {

std::string ExchangeFolder(const Session& s) {
    if (!s.Net_Dir.empty() && !IsFolderWriteProtected(s.Net_Dir))
        return s.Net_Dir;
    return s.WorkingFolder;
}

} // namespace vanzo
