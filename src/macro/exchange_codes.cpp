// The lines of the exchange files for R, SPSS and spreadsheets: WRITER,
// WRITESPSSNET and WTABNET (N rows), WTABCLUVEC (C and V rows) and
// WRITESPSSVECPAR (V rows). A line names the program it was sent to, but
// a replay starts only the program located in the Tools menu now.
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "exchange/delimited_exchange.h"
#include "exchange/r_exchange.h"
#include "exchange/spss_exchange.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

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

bool WTabNet(MacroCall& c) {
    std::string name = c.arg(0).text;
    return WriteDelimitedNetwork(c.s, *c.s.CurrentNetwork, name, static_cast<int>(c.arg(1).whole),
                                 c.arg(2).whole == 1);
}

bool WTabCluVec(MacroCall& c) {
    std::string name = c.arg(0).text;
    return WriteDelimitedPartitionsVectors(
        c.s, name, static_cast<int>(c.arg(1).whole), static_cast<int>(c.arg(2).whole),
        static_cast<int>(c.arg(3).whole), static_cast<int>(c.arg(4).whole), c.arg(5).whole == 1);
}

constexpr MacroCommandRow NetworkRows[] = {
    {WriteRCode.word, CodeMatch::Whole, 0, "rest200", None, &WriteR},
    {WriteSpssNetCode.word, CodeMatch::Whole, 0, "net rest200", None, &WriteSpssNet},
    {WTabNetCode.word, CodeMatch::Whole, 0, "file sint sint", MacroRole::FirstNetwork, &WTabNet},
};
constexpr MacroCommandRow PartitionRows[] = {
    {WTabCluVecCode.word, CodeMatch::Whole, 0, "file sint sint sint sint sint",
     MacroRole::FirstPartition, &WTabCluVec},
};
constexpr MacroCommandRow VectorRows[] = {
    {WriteSpssVecParCode.word, CodeMatch::Whole, 0, "rest200", None, &WriteSpssVecPar},
    {WTabCluVecVCode.word, CodeMatch::Whole, 0, "file sint sint sint sint sint",
     MacroRole::FirstVector, &WTabCluVec},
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
