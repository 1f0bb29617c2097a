// The lines of the exchange files for R, SPSS and spreadsheets: WRITER,
// WRITESPSSNET and WTABNET (N rows), WTABCLUVEC (C and V rows) and
// WRITESPSSVECPAR (V rows). A line names the program it was sent to, but
// a replay starts only the program located in the Tools menu now. The
// delimited files' rows are their definitions'.
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "exchange/delimited_export_commands.h"
#include "exchange/r_exchange.h"
#include "exchange/spss_exchange.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

std::string Located(const MacroCall& c, OutsideProgram program) {
    return c.ctx.services.LocatedProgram ? c.ctx.services.LocatedProgram(program) : std::string();
}

// A program that was not started is no fault of the line: the writer has
// told the user, and the run goes on.
bool WriteR(MacroCall& c) {
    SendToR(c.s, c.s.CurrentNetwork, c.s.CurrentVector, 2, Located(c, OutsideProgram::R));
    return true;
}

bool WriteSpssNet(MacroCall& c) {
    SendToSpss(c.s, c.s.CurrentNetwork, nullptr, nullptr, 0, Located(c, OutsideProgram::Spss));
    return true;
}

bool WriteSpssVecPar(MacroCall& c) {
    SendToSpss(c.s, nullptr, c.s.CurrentPartition, c.s.CurrentVector, 2,
               Located(c, OutsideProgram::Spss));
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {WriteRCode.word, CodeMatch::Whole, 0, "rest200", NoRole, &WriteR},
    {WriteSpssNetCode.word, CodeMatch::Whole, 0, "net rest200", NoRole, &WriteSpssNet},
    DefinedRowOn<WriteDelimitedNetworkCommand, MacroRole::FirstNetwork>(),
};
constexpr MacroCommandRow PartitionRows[] = {
    DefinedRowOn<WriteDelimitedPartitionsCommand, MacroRole::FirstPartition>(),
};
constexpr MacroCommandRow VectorRows[] = {
    {WriteSpssVecParCode.word, CodeMatch::Whole, 0, "rest200", NoRole, &WriteSpssVecPar},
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
