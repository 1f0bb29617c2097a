/*
 * Picks the folder afresh at each call; an empty Net_Dir counts as unusable, and WorkingFolder is
 * returned untested.
 */
#include "exchange/exchange_folder.h"

#include "core/frame/outside_programs.h"
#include "core/frame/session.h"

namespace vanzo {

std::string ExchangeFolder(const Session& s) {
    if (!s.Net_Dir.empty() && !IsFolderWriteProtected(s.Net_Dir))
        return s.Net_Dir;
    return s.WorkingFolder;
}

} // namespace vanzo
