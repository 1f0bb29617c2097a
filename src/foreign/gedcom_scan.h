// The line scanner the three GEDCOM readers share: lines read as level,
// tag or record identifier and record type, with one line of look-ahead for
// the DATE line after BIRT, DEAT and MARR.
#pragma once

#include "core/model/objects.h"
#include "foreign/foreign_read_state.h"
#include "foreign/gedcom_reader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {

struct GedcomLine {
    bool record = false; // the second word is an identifier "@...@"
    std::string type;    // record type of a record line ("INDI", "FAM", ...)
    std::string tag;     // tag of any other line
    std::size_t afterLevel = 1;
    std::size_t afterTag = 1; // position just after the tag
};

class GedcomScanner {
public:
    explicit GedcomScanner(ForeignReadState& st) : st_(st) {}
    // Opens the file again and counts its lines from 1; when it cannot be
    // opened, fails the read with "Error reading file!".
    bool Restart();
    // The next line into st.line and `line`; false at the end of the file.
    bool Next(GedcomLine& line);
    // The next call of Next gives the current line again.
    void PushBack() { pushedBack_ = true; }
    // After BIRT, DEAT or MARR: the year of the following DATE line. A line
    // that is no DATE line is left for the next call of Next.
    bool DateYear(std::int64_t& year);

private:
    ForeignReadState& st_;
    GedcomLine current_;
    bool pushedBack_ = false;
};

// The objects a GEDCOM reader makes besides its network, disposed again
// when the read fails.
class GedcomObjects {
public:
    explicit GedcomObjects(Session& s) : s_(s) {}
    // A vector of n missing values, titled with its number, text, the
    // network's number, " (", n and ")".
    vec* NewYearVector(const std::string& text, const net1& net, vint n);
    clu1* NewPartition(vint n);
    void TitlePartition(clu1& c, const std::string& text, const net1& net);
    void DisposeAll();

private:
    Session& s_;
    std::vector<vec*> vectors_;
    std::vector<clu1*> partitions_;
};

// The record number of a line, failing the read with the value-too-big
// messages when it is above the bound.
bool GedcomNumber(ForeignReadState& st, const GedcomLine& line, std::int64_t fallback,
                  std::int64_t maximum, std::int64_t& number);

// The NAME of an individual: the rest of the line after the tag, double
// quotes replaced by "-", references decoded in an 8-bit file.
std::string GedcomName(const ForeignReadState& st, const GedcomLine& line);
// The SEX value is "F".
bool GedcomFemale(const ForeignReadState& st, const GedcomLine& line);

// The network of n vertices a GEDCOM reader makes: the session's new current
// network, also the read's network.
net1& NewGedcomNetwork(ForeignReadState& st, vint n);

// The lines of an individual's record that the Ore graph and the bipartite
// p-graph read alike: NAME gives the label, SEX the shape (ellipse for
// women, triangle for men), BIRT and DEAT the years of birth and death.
class GedcomIndividualLines {
public:
    GedcomIndividualLines(ForeignReadState& st, GedcomScanner& scan, vec& births, vec& deaths)
        : st_(st), scan_(scan), births_(births), deaths_(deaths) {}
    void Read(const GedcomLine& line, vint individual);

private:
    ForeignReadState& st_;
    GedcomScanner& scan_;
    vec& births_;
    vec& deaths_;
    const std::shared_ptr<std::string> female_ = std::make_shared<std::string>(" ellipse");
    const std::shared_ptr<std::string> male_ = std::make_shared<std::string>(" triangle");
};

bool ReadGedcomAsOreGraph(ForeignReadState& st, const GedcomSettings& settings,
                          const GedcomCount& count, GedcomObjects& objects);
bool ReadGedcomAsPGraph(ForeignReadState& st, const GedcomSettings& settings,
                        const GedcomCount& count, GedcomObjects& objects);
bool ReadGedcomAsBipartitePGraph(ForeignReadState& st, const GedcomSettings& settings,
                                 const GedcomCount& count, GedcomObjects& objects);

} // namespace vanzo
