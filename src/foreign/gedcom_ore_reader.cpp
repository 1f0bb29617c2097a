// The Ore graph of a GEDCOM file: one vertex per individual, marriage edges
// (relation 3) and arcs from each parent to each child.
#include "core/frame/session.h"
#include "core/text/token_readers.h"
#include "foreign/gedcom_scan.h"

#include <memory>
#include <unordered_map>

namespace vanzo {

namespace {

// None covers the records that are neither individuals nor families; their lines are read and
// ignored.
enum class Record { None, Individual, Family };

// The defaults serve the case without sex relations: no line styles, and mothers share relation 1
// with fathers.
struct OreStyles {
    std::string father, mother;
    std::int32_t motherRelation = 1;
};

// The arcs from each individual to its godparents (ASSO ... TYPE INDI),
// read from the start of the file up to its first family record.
bool ReadGodparents(ForeignReadState& st, GedcomScanner& scan, const GedcomSettings& settings,
                    const std::unordered_map<std::int64_t, vint>& vertexOf,
                    std::int64_t maxNumber) {
    // A second pass is needed because an individual may name a godparent whose record comes later.
    // By now vertexOf holds the numbers of the whole file.
    if (!scan.Restart())
        return false;
    net1& net = *st.net;
    vint current = 0;
    bool inIndividual = false;
    GedcomLine line;
    while (!st.failed && scan.Next(line)) {
        if (line.record) {
            if (line.type == "FAM")
                break;
            inIndividual = line.type == "INDI";
            // Cleared at each record, so that an association is never added to the individual
            // before it.
            current = 0;
            if (inIndividual) {
                std::int64_t number = 0;
                if (!GedcomNumber(st, line, st.n, maxNumber, number))
                    return false;
                const auto it = vertexOf.find(number);
                current = it == vertexOf.end() ? 0 : it->second;
            }
            continue;
        }
        if (!inIndividual || line.tag != "ASSO")
            continue;
        // The number has to be taken before the next line is fetched, since that replaces st.line.
        std::int64_t number = 0;
        if (!GedcomNumber(st, line, st.n, maxNumber, number))
            return false;
        GedcomLine next;
        if (!scan.Next(next))
            break;
        std::size_t p = next.afterTag;
        // The association counts only if the very next line is TYPE INDI. Here st.line is already
        // that next line, and afterTag is the place where its value begins.
        if (next.record || next.tag != "TYPE" || ReadWord(st.line, p) != "INDI") {
            // The line looked at may start a record or be another ASSO, so it is handed back for
            // the main loop to read.
            scan.PushBack();
            continue;
        }
        const auto it = vertexOf.find(number);
        const vint associated = it == vertexOf.end() ? 0 : it->second;
        if (current == 0 || associated == 0)
            continue;
        std::int32_t relation = 4;
        // Relation 5 needs sex relations switched on and the shape " ellipse" on the godparent;
        // otherwise the arc keeps 4.
        if (FullVertexData)
            if (settings.OreSexRelations && net.vd[associated]->opis &&
                *net.vd[associated]->opis == " ellipse")
                relation = 5;
        AddLine(st.s, net, current, associated, 1, relation, relation, false);
    }
    return !st.failed;
}

} // namespace

// Builds the graph in one pass, with a family adding lines between individuals but no vertex of
// its own. Husband, wife and latest child are remembered while a family is read, and each new
// member is joined to those already known. Godparents and the gender partition follow at the end,
// since they need all individuals.
bool ReadGedcomAsOreGraph(ForeignReadState& st, const GedcomSettings& settings,
                          const GedcomCount& count, GedcomObjects& objects) {
    GedcomScanner scan(st);
    if (!scan.Restart())
        return false;
    const vint n = count.individuals;
    net1& net = NewGedcomNetwork(st, n);
    OreStyles styles;
    if (settings.OreSexRelations) {
        net.mulnet = "*1* Father *2* Mother *3* Spouse";
        styles.father = " p Solid ";
        styles.mother = " p Dots ";
        styles.motherRelation = 2;
    } else {
        net.mulnet = "*1* Parent *3* Spouse";
    }
    clu1* siblings = objects.NewPartition(n);
    vec* indiNumbers = objects.NewYearVector(". INDI Numbers in N", net, n);
    vec* births = objects.NewYearVector(". Year of Birth in N", net, n);
    vec* marriages = objects.NewYearVector(". Year of Marriage in N", net, n);
    vec* deaths = objects.NewYearVector(". Year of Death in N", net, n);
    GedcomIndividualLines individualLines(st, scan, *births, *deaths);
    // Built only after the styles are set: with sex relations it is " k1 -4 p Solid ", without
    // them just " k1 -4".
    const std::string marriageLabel = " k1 -4" + styles.father;

    std::unordered_map<std::int64_t, vint> vertexOf;
    Record record = Record::None;
    vint individual = 0, next = 0;
    vint husband = 0, wife = 0, child = 0;
    std::int64_t family = 0;
    // Returns 0 for a number with no vertex, which the helpers below take as a missing person.
    // Using find keeps unknown numbers out of the map.
    auto vertex = [&](std::int64_t number) {
        const auto it = vertexOf.find(number);
        return it == vertexOf.end() ? vint{0} : it->second;
    };
    // Does nothing while either end is 0, so it can be called from a HUSB line before any child
    // was read.
    auto fatherArc = [&](vint to) {
        if (husband != 0 && to != 0)
            AddLine(st.s, net, husband, to, 1, 1, 1.0, false, styles.father);
    };
    auto motherArc = [&](vint to) {
        if (wife != 0 && to != 0)
            AddLine(st.s, net, wife, to, 1, styles.motherRelation, styles.motherRelation, false,
                    styles.mother);
    };
    // Called for both HUSB and WIFE. With one of each, the first call finds the other side still
    // 0, so the edge is added once, whichever comes first.
    auto marriage = [&]() {
        if (husband != 0 && wife != 0)
            AddLine(st.s, net, husband, wife, 1, 3, 3.0, true, marriageLabel);
    };

    GedcomLine line;
    while (!st.failed && scan.Next(line)) {
        if (line.record) {
            record = Record::None;
            if (line.type == "INDI") {
                std::int64_t number = 0;
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                individual = 0;
                // Individuals after the first family record were not counted.
                if (next < n) {
                    // Vertices follow file order, not the file's own numbers. If the first
                    // individual has number 57, it becomes vertex 1 and element 1 of indiNumbers
                    // holds 57.
                    individual = ++next;
                    vertexOf[number] = individual;
                    indiNumbers->p[individual] = static_cast<double>(number);
                }
                record = Record::Individual;
            } else if (line.type == "FAM") {
                if (!GedcomNumber(st, line, n, count.maxNumber, family))
                    return false;
                // Without this reset, the members of one family would be joined to those of the
                // next.
                husband = wife = child = 0;
                record = Record::Family;
            }
            continue;
        }
        if (record == Record::Individual) {
            if (individual == 0)
                continue;
            individualLines.Read(line, individual);
        } else if (record == Record::Family) {
            std::int64_t number = 0;
            std::int64_t year = 0;
            if (line.tag == "HUSB") {
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                // The order of the steps matters: husband must be set before marriage and
                // fatherArc read it. The WIFE branch works the same way.
                husband = vertex(number);
                marriage();
                fatherArc(child);
            } else if (line.tag == "WIFE") {
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                wife = vertex(number);
                marriage();
                motherArc(child);
            } else if (line.tag == "CHIL") {
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                child = vertex(number);
                fatherArc(child);
                motherArc(child);
                // The class is the family's number in the file, so children of one family share
                // it. A child listed in several families keeps the last one read.
                if (child != 0)
                    siblings->p[child] = static_cast<vint>(family);
            } else if (line.tag == "MARR") {
                if (scan.DateYear(year)) {
                    // The year goes to the spouses known so far, so it depends on HUSB and WIFE
                    // lines coming before MARR. For someone with several dated marriages the last
                    // one read stays.
                    if (husband != 0)
                        marriages->p[husband] = static_cast<double>(year);
                    if (wife != 0)
                        marriages->p[wife] = static_cast<double>(year);
                }
            }
        }
    }
    if (st.failed)
        return false;
    // Has to wait until the main loop is done, because that fills vertexOf and the shapes on which
    // the choice of relation 5 rests.
    if (settings.OreGodparents) {
        net.mulnet += settings.OreSexRelations ? " *4* Godfather *5* Godmother" : " *4* Godparent";
        if (!ReadGodparents(st, scan, settings, vertexOf, count.maxNumber))
            return false;
    }
    st.titleSuffix = " [Ore-graph]";
    objects.TitlePartition(*siblings, ". Brothers/sisters partition of N", net);
    clu1* gender = objects.NewPartition(n);
    // Gender is derived from the vertex shape: a description containing "ellipse" gives class 2.
    // Individuals with another shape or none get 1, as does everyone in editions without full
    // vertex data.
    for (vint v = 1; v <= n; ++v) {
        bool isFemale = false;
        if (FullVertexData)
            isFemale = net.vd[v]->opis && net.vd[v]->opis->find("ellipse") != std::string::npos;
        gender->p[v] = isFemale ? 2 : 1;
    }
    objects.TitlePartition(*gender, ". Gender partition of N", net);
    return true;
}

} // namespace vanzo
