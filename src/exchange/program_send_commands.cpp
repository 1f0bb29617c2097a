/*
 * Passes the session's current objects to the R and SPSS writers, with the choice of objects in
 * values[0] and the kinds as bits in values[1]. A kind that is not sent goes as null. Both runs
 * return true whatever the writer did.
 */
#include "exchange/program_send_commands.h"

#include "core/frame/session.h"

namespace vanzo {

namespace {

// Kinds 5 is 1 + 4, so the network and the vectors are sent and the partitions are not.
bool Sends(std::span<const double> values, int kind) {
    return (static_cast<int>(values[1]) & kind) != 0;
}

} // namespace

bool RunSendToR(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    SendToR(s, Sends(values, SentNetwork) ? s.CurrentNetwork : nullptr,
            Sends(values, SentVectors) ? s.CurrentVector : nullptr, static_cast<int>(values[0]),
            r.programPath);
    return true;
}

bool RunSendToSpss(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    SendToSpss(s, Sends(values, SentNetwork) ? s.CurrentNetwork : nullptr,
               Sends(values, SentPartitions) ? s.CurrentPartition : nullptr,
               Sends(values, SentVectors) ? s.CurrentVector : nullptr, static_cast<int>(values[0]),
               r.programPath);
    return true;
}

bool HasNetworkOrVector(const Session& s) {
    return s.CurrentNetwork != nullptr || s.CurrentVector != nullptr;
}

} // namespace vanzo
