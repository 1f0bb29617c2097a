// The bipartite p-graph of a GEDCOM file: the individuals 1..n, then the
// families; arcs from a family to its husband and wife and from each child
// to its family.
#include "core/frame/session.h"
#include "foreign/gedcom_scan.h"

#include <memory>
#include <unordered_map>

namespace vanzo {

// Reads the file once and numbers vertices in order of appearance: with 5 individuals and 2
// families, the families become 6 and 7. Family members are looked up among the individuals
// already passed, so individual records have to come before the families that name them.
bool ReadGedcomAsBipartitePGraph(ForeignReadState& st, const GedcomSettings& settings,
                                 const GedcomCount& count, GedcomObjects& objects) {
    GedcomScanner scan(st);
    if (!scan.Restart())
        return false;
    const vint individuals = count.individuals;
    const vint n = individuals + count.families;
    st.n = n;
    net1& net = NewGedcomNetwork(st, n);
    net.mulnet = "*1* Son *2* Daughter";
    vec* births = objects.NewYearVector(". Year of Birth in N", net, n);
    vec* marriages = objects.NewYearVector(". Year of Marriage in N", net, n);
    vec* deaths = objects.NewYearVector(". Year of Death in N", net, n);
    GedcomIndividualLines individualLines(st, scan, *births, *deaths);
    if (FullVertexData) {
        // All family vertices share this one string, so it must not be changed through a single
        // vertex.
        const auto box = std::make_shared<std::string>(" box");
        for (vint v = individuals + 1; v <= n; ++v) {
            net.vd[v]->opis = box;
            // The husband's label is later put in front and the wife's behind, which gives "A &
            // B". With only a wife it stays " & B".
            net.vd[v]->id = " & ";
        }
    }

    std::unordered_map<std::int64_t, vint> vertexOf;
    enum class Record { None, Individual, Family } record = Record::None;
    // Families are numbered on from the last individual, hence the start value of nextFamily.
    vint individual = 0, nextIndividual = 0, family = 0, nextFamily = individuals;
    bool memberRead = false;
    auto label = [&](vint v) -> std::string {
        if (FullVertexData)
            return net.vd[v]->id;
        return std::string();
    };
    // The relation also serves as the line value: 1 is drawn solid and 2 dotted. `person` is the
    // individual at either end of the arc, whose label is written on it if the settings ask for
    // labels.
    auto addArc = [&](vint from, vint to, std::int32_t relation, vint person) {
        const std::string style = relation == 1 ? " p Solid " : " p Dots ";
        if (settings.PGraphWithLabels)
            AddLine(st.s, net, from, to, -1, relation, relation, false,
                    " l \"" + label(person) + "\"" + style);
        else
            AddLine(st.s, net, from, to, 1, relation, relation, false, style);
    };

    GedcomLine line;
    while (!st.failed && scan.Next(line)) {
        if (line.record) {
            record = Record::None;
            std::int64_t number = 0;
            if (line.type == "INDI") {
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                // Records beyond the counted number get 0 and their lines are skipped, which keeps
                // indexes within the network and the vectors. Families are treated the same way
                // below.
                individual = nextIndividual < individuals ? ++nextIndividual : 0;
                if (individual != 0)
                    vertexOf[number] = individual;
                record = Record::Individual;
            } else if (line.type == "FAM") {
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                family = nextFamily < n ? ++nextFamily : 0;
                // Reset for each family, so that members of the previous one do not let a marriage
                // year through.
                memberRead = false;
                record = Record::Family;
            }
            continue;
        }
        std::int64_t year = 0;
        if (record == Record::Individual && individual != 0) {
            individualLines.Read(line, individual);
        } else if (record == Record::Family && family != 0) {
            const bool member = line.tag == "HUSB" || line.tag == "WIFE" || line.tag == "CHIL";
            if (member) {
                std::int64_t number = 0;
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                // Looked up with find, so an unknown number is not inserted. Such a member gets no
                // arc and does not set memberRead.
                const auto it = vertexOf.find(number);
                const vint v = it == vertexOf.end() ? 0 : it->second;
                if (v == 0)
                    continue;
                memberRead = true;
                if (line.tag == "HUSB") {
                    if (FullVertexData)
                        net.vd[family]->id = label(v) + net.vd[family]->id;
                    addArc(family, v, 1, v);
                } else if (line.tag == "WIFE") {
                    if (FullVertexData)
                        net.vd[family]->id += label(v);
                    addArc(family, v, 2, v);
                } else {
                    bool son = false;
                    // The sex is taken from the shape already stored for the child. Only "
                    // triangle" gives relation 1; another shape, or none, gives 2.
                    if (FullVertexData)
                        son = net.vd[v]->opis && *net.vd[v]->opis == " triangle";
                    addArc(v, family, son ? 1 : 2, v);
                }
            } else if (line.tag == "MARR" && scan.DateYear(year) && memberRead) {
                // Reached only if a known member came earlier in this family record. A second
                // dated marriage in the record replaces the first year.
                marriages->p[family] = static_cast<double>(year);
            }
        }
    }
    // The loop also ends on a failure, so this keeps a partly read network from being reported as
    // complete.
    if (st.failed)
        return false;
    st.titleSuffix = " [bipartite p-graph]";
    return true;
}

} // namespace vanzo
