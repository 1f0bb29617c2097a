// The p-graph of a GEDCOM file: a vertex per couple (family record) and per
// single (an individual who is a spouse in no family), and arcs from each
// person's vertices to the couple of the person's parents.
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "foreign/gedcom_scan.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace vanzo {

namespace {

// None also covers record types other than INDI and FAM, whose lines both passes skip.
enum class Record { None, Individual, Family };

// What the first pass finds.
struct PGraphLayout {
    std::unordered_map<std::int64_t, vint> coupleOf; // family record number -> vertex
    std::vector<vint> singles;                       // vertex of each single, in file order
    vint vertices = 0;
    std::int64_t families = 0; // with both a husband and a wife
    std::int64_t multipleMarriages = 0;
};

// Numbers the vertices from 1 as the records come: a couple at its FAM line, a single when its
// record ends, since only then is it sure that no FAMS line follows. A single, a spouse and a
// family in that order give vertex 1 to the single and 2 to the couple. The second pass relies on
// this order to find the singles again.
bool FirstPass(ForeignReadState& st, GedcomScanner& scan, const GedcomCount& count,
               PGraphLayout& layout) {
    Record record = Record::None;
    int famsLines = 0;
    bool husband = false, wife = false, warned = false;
    auto close = [&]() {
        if (record == Record::Individual) {
            if (famsLines == 0)
                layout.singles.push_back(++layout.vertices);
            else
                layout.multipleMarriages += famsLines - 1;
        } else if (record == Record::Family && husband && wife) {
            ++layout.families;
        }
        // Keeps the lines of a following record of another type from being counted for this person
        // or family.
        record = Record::None;
    };
    GedcomLine line;
    while (!st.failed && scan.Next(line)) {
        if (line.record) {
            close();
            if (line.type == "INDI") {
                std::int64_t number = 0;
                if (!GedcomNumber(st, line, count.maxNumber, count.maxNumber, number))
                    return false;
                record = Record::Individual;
                famsLines = 0;
            } else if (line.type == "FAM") {
                std::int64_t number = 0;
                if (!GedcomNumber(st, line, count.maxNumber, count.maxNumber, number))
                    return false;
                // When two FAM records share a number, the later one takes over the map entry,
                // though each has used up a vertex.
                layout.coupleOf[number] = ++layout.vertices;
                record = Record::Family;
                husband = wife = false;
                // The identifier's digits must reach its closing at-sign.
                std::size_t q = 1;
                // Only the first run of digits becomes the number, so "@F12A@" and "@F12B@" would
                // both be read as 12. The test looks at the character before the closing "@": the
                // 2 of "@F12@" passes, the A of "@F12A@" does not. The warning is given once per
                // read.
                const std::string id = SecondWord(st.line, q);
                const std::size_t last = id.empty() ? 0 : id.size() - 1;
                const bool closed =
                    id.size() >= 2 && id[last] == '@' && id[last - 1] >= '0' && id[last - 1] <= '9';
                if (!closed && !warned) {
                    warned = true;
                    st.s.Hooks.Warn(
                        "Family identifiers must be single integers! Genealogy could be wrong!");
                }
            }
            continue;
        }
        if (record == Record::Individual && line.tag == "FAMS")
            ++famsLines;
        else if (record == Record::Family && line.tag == "HUSB")
            husband = true;
        else if (record == Record::Family && line.tag == "WIFE")
            wife = true;
    }
    close();
    return !st.failed;
}

// The facts of one INDI record, held back until it ends, because an arc needs the sex, the name
// and both kinds of family lines together.
struct Person {
    bool active = false;
    bool female = false;
    bool hadFams = false;
    std::string name;
    std::int64_t indiNumber = 0;
    // With several FAMC lines the last defined family gives famcNumber, while childOf keeps them
    // all.
    std::optional<std::int64_t> famcNumber, birth, death;
    std::vector<std::pair<vint, std::int64_t>> spouseOf; // couple vertex, family number
    std::vector<vint> childOf;                           // parents' couple vertices
};

} // namespace

bool ReadGedcomAsPGraph(ForeignReadState& st, const GedcomSettings& settings,
                        const GedcomCount& count, GedcomObjects& objects) {
    GedcomScanner scan(st);
    if (!scan.Restart())
        return false;
    PGraphLayout layout;
    if (!FirstPass(st, scan, count, layout))
        return false;
    // When each couple has its two FAMS lines, this is the number of singles: for 5 individuals,
    // among them one man married to two women, it is 5 + 1 - 2 * 2 = 2.
    st.s.Hooks.Report(
        IntToStringWidth(count.individuals + layout.multipleMarriages - 2 * layout.families, 10) +
        " individuals.");
    st.s.Hooks.Report(IntToStringWidth(layout.families, 10) + " families.");
    st.s.Hooks.Report(IntToStringWidth(layout.multipleMarriages, 10) + " multiple marriages.");

    const vint n = layout.vertices;
    st.n = n;
    net1& net = NewGedcomNetwork(st, n);
    net.mulnet = "*1* Son *2* Daughter";
    // A couple's vertex stands for a man and a woman at once, so each personal value needs a
    // vector per sex. Entries that no person fills stay missing.
    vec* birthMen = objects.NewYearVector(". Year of Birth of Men in N", net, n);
    vec* birthWomen = objects.NewYearVector(". Year of Birth of Women in N", net, n);
    vec* marriage = objects.NewYearVector(". Year of Marriage in N", net, n);
    vec* deathMen = objects.NewYearVector(". Year of Death of Men in N", net, n);
    vec* deathWomen = objects.NewYearVector(". Year of Death of Women in N", net, n);
    vec* indiMen = objects.NewYearVector(". INDI Number of Men in N", net, n);
    vec* indiWomen = objects.NewYearVector(". INDI Number of Women in N", net, n);
    vec* famcMen = objects.NewYearVector(". FAMC Number of Men in N", net, n);
    vec* famcWomen = objects.NewYearVector(". FAMC Number of Women in N", net, n);
    vec* famsNumber = objects.NewYearVector(". FAMS Number in N", net, n);

    if (!scan.Restart())
        return false;
    Person person;
    std::size_t nextSingle = 0;
    // Enters the finished person at each of its defined couple vertices, or at its own vertex if
    // single. A man with two marriages and one FAMC line thus gives two arcs to his parents'
    // couple. If all his FAMS lines name undefined families, there is no target and he leaves no
    // arc or value.
    auto complete = [&]() {
        if (!person.active)
            return;
        // Called at each record line, so a run of FAM records must not enter the last person
        // again.
        person.active = false;
        std::vector<std::pair<vint, std::int64_t>> targets = person.spouseOf;
        // Singles come in the same order as in the first pass, so a running index finds the
        // vertex; -1 says that there is no family number to store.
        if (!person.hadFams && nextSingle < layout.singles.size())
            targets.emplace_back(layout.singles[nextSingle], -1);
        if (!person.hadFams)
            ++nextSingle;
        // A person without a SEX line counts as a man.
        const bool f = person.female;
        const std::int32_t relation = f ? 2 : 1;
        const std::string style = f ? " p Dots " : " p Solid ";
        for (const auto& [t, fams] : targets) {
            if (FullVertexData)
                if (!person.hadFams)
                    net.vd[t]->id = person.name;
            if (person.birth)
                (f ? birthWomen : birthMen)->p[t] = static_cast<double>(*person.birth);
            if (person.death)
                (f ? deathWomen : deathMen)->p[t] = static_cast<double>(*person.death);
            (f ? indiWomen : indiMen)->p[t] = static_cast<double>(person.indiNumber);
            if (person.famcNumber)
                (f ? famcWomen : famcMen)->p[t] = static_cast<double>(*person.famcNumber);
            if (fams >= 0)
                famsNumber->p[t] = static_cast<double>(fams);
            for (const vint b : person.childOf) {
                // The label stands in double quotes; GedcomName has turned those of the NAME line
                // into "-", as they would end the label early.
                if (settings.PGraphWithLabels)
                    AddLine(st.s, net, t, b, -1, relation, relation, false,
                            " l \"" + person.name + "\"" + style);
                else
                    AddLine(st.s, net, t, b, 1, relation, relation, false, style);
            }
        }
    };
    auto undefined = [&](std::int64_t number, const char* tag) {
        st.s.Hooks.Report("Family with ID " + IntToString(number) + " not defined. Used as " + tag +
                          " in GEDCOM file, line " + IntToStringWidth(st.lineCounter - 1, 10) +
                          ".");
    };

    Record record = Record::None;
    vint couple = 0;
    GedcomLine line;
    while (!st.failed && scan.Next(line)) {
        if (line.record) {
            // The previous person has to be entered before the reset below discards it.
            complete();
            record = Record::None;
            if (line.type == "INDI") {
                person = Person();
                person.active = true;
                if (!GedcomNumber(st, line, count.maxNumber, count.maxNumber, person.indiNumber))
                    return false;
                record = Record::Individual;
            } else if (line.type == "FAM") {
                std::int64_t number = 0;
                if (!GedcomNumber(st, line, n, count.maxNumber, number))
                    return false;
                const auto it = layout.coupleOf.find(number);
                // Vertices start at 1, so 0 can say that there is no couple to date.
                couple = it == layout.coupleOf.end() ? 0 : it->second;
                record = Record::Family;
            }
            continue;
        }
        std::int64_t year = 0;
        if (record == Record::Family) {
            // DateYear moves on to the next line, so it may be asked only once the tag is known to
            // be MARR.
            if (line.tag == "MARR" && scan.DateYear(year) && couple != 0)
                marriage->p[couple] = static_cast<double>(year);
            continue;
        }
        if (record != Record::Individual)
            continue;
        if (line.tag == "SEX") {
            person.female = GedcomFemale(st, line);
        } else if (line.tag == "NAME") {
            person.name = GedcomName(st, line);
        } else if (line.tag == "BIRT") {
            if (scan.DateYear(year))
                person.birth = year;
        } else if (line.tag == "DEAT") {
            if (scan.DateYear(year))
                person.death = year;
        } else if (line.tag == "FAMS" || line.tag == "FAMC") {
            const bool spouse = line.tag == "FAMS";
            std::int64_t number = 0;
            if (!GedcomNumber(st, line, n, count.maxNumber, number))
                return false;
            // Must precede the lookup. If an undefined family left this unset, the person would
            // take the vertex of the next single and shift all later ones, because the first pass
            // counts every FAMS line.
            if (spouse)
                person.hadFams = true;
            const auto it = layout.coupleOf.find(number);
            if (it == layout.coupleOf.end()) {
                undefined(number, spouse ? "FAMS" : "FAMC");
                continue;
            }
            const vint v = it->second;
            if (!spouse) {
                person.childOf.push_back(v);
                person.famcNumber = number;
                continue;
            }
            person.spouseOf.emplace_back(v, number);
            if (FullVertexData) {
                std::string& label = net.vd[v]->id;
                // On vertex 7 the label "v7" means that no spouse has been named yet. The husband
                // goes first whichever record comes first: John then Mary, or Mary then John, both
                // give "John & Mary". Name and sex are those read so far, so NAME and SEX count
                // here only when they stand before the FAMS line.
                if (label == "v" + IntToString(v))
                    label = person.name;
                else if (person.female)
                    label += " & " + person.name;
                else
                    label = person.name + " & " + label;
            }
        }
    }
    // The last individual would be lost without this when no record line follows it.
    complete();
    if (st.failed)
        return false;
    st.titleSuffix = " [p-graph]";
    return true;
}

} // namespace vanzo
