/*
 * Takes a recognised kind of file through count, network and content. The count sets st.n,
 * MakeNetwork allocates from it, and the format's reader then fills st.net, so these steps cannot
 * change places. Where the count has used up the input, Restart comes between them. The steps are
 * chained so that the first one to return false stops the rest.
 */
#include "foreign/foreign_network_reader.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "foreign/ball_and_stick_reader.h"
#include "foreign/mdl_mol_reader.h"
#include "foreign/ucinet_dl_reader.h"

namespace vanzo {

namespace {

bool Restart(ForeignReadState& st) {
    if (st.in.Restart())
        return true;
    st.Fail("Cannot open file " + st.path);
    return false;
}

bool MakeNetwork(ForeignReadState& st) {
    // Returns false without calling Fail, which lets the caller tell a file with no vertices from
    // a failed read.
    if (st.n <= 0)
        return false;
    NewCurrentNetwork(st.s, st.n, st.n1);
    st.net = st.s.CurrentNetwork;
    return true;
}

bool ReadKetraGraph(ForeignReadState& st) {
    if (!Restart(st) || !MakeNetwork(st))
        return false;
    st.line.clear();
    while (!st.failed && st.ReadLine()) {
        ++st.lineCounter;
        // This test ends the graph, while the one below only passes over a line, so their order
        // decides for a line that both would accept.
        if (IsBlankOrSectionLine(st.line))
            break;
        if (st.lineCounter % 1000000 == 0)
            st.Progress();
        if (st.line[0] == '*' || st.line[0] == '%')
            continue;
        ReadKetraLine(st, st.line);
    }
    return !st.failed;
}

// A molecule whose header line is in st.line.
bool ReadMolecule(ForeignReadState& st, std::uint8_t& kind) {
    if (!ReadMoleculeCount(st)) {
        // Changed through the reference, so the caller also sees that the file is now handled as
        // an MDL MOL file.
        kind = 7;
        CountMdlMolAtoms(st, 1);
        return MakeNetwork(st) && ReadMdlMolFile(st);
    }
    if (st.failed || !MakeNetwork(st))
        return false;
    return ReadMoleculeAtoms(st);
}

} // namespace

bool ReadForeignNetwork(ForeignReadState& st, std::uint8_t& kind, const KetraCount& ketra,
                        const GedcomSettings& gedcom) {
    // MakeNetwork passes n1 on, so a value left from before would give a one-mode file a first
    // mode.
    st.n1 = 0;
    switch (kind) {
    case 2:
        // Checked before the count becomes st.n and so the size of the network.
        if (!ketra.Plausible()) {
            st.Fail(ForeignReadState::ErrorReadingFile);
            return false;
        }
        st.n = ketra.largest;
        return ReadKetraGraph(st);
    case 3:
        return ReadMolecule(st, kind);
    case 4:
        CountBallAndStickAtoms(st);
        // The file is reopened first, so that no network is made when this fails.
        if (!Restart(st) || !MakeNetwork(st))
            return false;
        return ReadBallAndStickFile(st);
    case 5: {
        // MakeNetwork is not called here, because the GEDCOM readers make their own network.
        const GedcomCount count = CountGedcomIndividuals(st, gedcom);
        if (st.failed || count.individuals <= 0)
            return false;
        return ReadGedcomFile(st, gedcom, count);
    }
    case 6:
        if (!CountUcinetDl(st)) {
            // The general message is used only when the count gave no reason of its own.
            if (!st.failed)
                st.Fail(DlFormatNotUnderstood);
            return false;
        }
        return MakeNetwork(st) && ReadUcinetDlFile(st);
    case 7:
        CountMdlMolAtoms(st, 0);
        return MakeNetwork(st) && ReadMdlMolFile(st);
    default:
        return false;
    }
}

bool ReadNextMolecule(ForeignReadState& st) {
    if (!FindNextMoleculeHeader(st))
        return false;
    // Unlike for the first molecule there is no turning to MDL MOL here: a header was found, so an
    // unreadable count is an error.
    if (!ReadMoleculeCount(st) || st.failed) {
        if (!st.failed)
            st.Fail(ForeignReadState::ErrorReadingFile);
        return false;
    }
    return MakeNetwork(st) && ReadMoleculeAtoms(st);
}

void TitleForeignNetwork(ForeignReadState& st, int moleculeIndex) {
    std::string& t = st.net->vsebina;
    // Network 3 read from "a.bs" with 12 vertices gets "3. a.bs (12)", and molecule index 2 adds "
    // [2]".
    t = IntToString(st.net->oznaka_tabele) + ". " + st.fileName + st.titleSuffix + " (" +
        IntToString(st.n) + ")";
    if (moleculeIndex > 0)
        t += " [" + IntToString(moleculeIndex) + "]";
}

} // namespace vanzo
