/*
 * Makes the network that a GEDCOM read fills and applies single lines of an individual's record to
 * it. Read writes labels and shapes through st.net, so NewGedcomNetwork must come first, and for
 * BIRT and DEAT it may move the scanner one line on.
 */
#include "foreign/gedcom_scan.h"

#include "core/frame/session.h"

namespace vanzo {

net1& NewGedcomNetwork(ForeignReadState& st, vint n) {
    NewCurrentNetwork(st.s, n, 0);
    st.net = st.s.CurrentNetwork;
    return *st.net;
}

void GedcomIndividualLines::Read(const GedcomLine& line, vint individual) {
    std::int64_t year = 0;
    if (line.tag == "NAME") {
        if (FullVertexData)
            st_.net->vd[individual]->id = GedcomName(st_, line);
    } else if (line.tag == "SEX") {
        if (FullVertexData)
            st_.net->vd[individual]->opis = GedcomFemale(st_, line) ? female_ : male_;
    } else if (line.tag == "BIRT") {
        if (scan_.DateYear(year))
            births_.p[individual] = static_cast<double>(year);
    } else if (line.tag == "DEAT") {
        if (scan_.DateYear(year))
            deaths_.p[individual] = static_cast<double>(year);
    }
}

} // namespace vanzo
