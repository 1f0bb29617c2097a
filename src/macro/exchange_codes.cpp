// The lines of the exchange files for R, SPSS and spreadsheets: WRITER,
// WRITESPSSNET and WTABNET (N rows), WTABCLUVEC (C and V rows) and
// WRITESPSSVECPAR (V rows), each its definition's. A line names the
// program it was sent to, but a replay starts only the program located in
// the Tools menu.
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "exchange/delimited_export_commands.h"
#include "exchange/program_send_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow NetworkRows[] = {
    DefinedRow<SendToRCommand>(),
    DefinedRow<SendNetworkToSpssCommand>(),
    DefinedRowOn<WriteDelimitedNetworkCommand, MacroRole::FirstNetwork>(),
};
constexpr MacroCommandRow PartitionRows[] = {
    DefinedRowOn<WriteDelimitedPartitionsCommand, MacroRole::FirstPartition>(),
};
constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<SendPartitionsVectorsToSpssCommand>(),
    DefinedRowOn<WriteDelimitedVectorsCommand, MacroRole::FirstVector>(),
};

} // namespace

std::span<const MacroCommandRow> ExchangeRows(char kind) {
    switch (kind) {
    case 'N':
        return NetworkRows;
    case 'C':
        return PartitionRows;
    case 'V':
        return VectorRows;
    default:
        return {};
    }
}

} // namespace vanzo
