/*
 * Gives the current object of a kind a new title and logs the rename. Each Run function picks the
 * current object and its log code and passes them to Rename; vectors go through RenameVector,
 * because a scalar's title shows a value in place of the dimension. The name comes in r.texts[0],
 * already encoded on a macro line and plain when typed, and both forms are worked out before the
 * title and the log line are written.
 */
#include "objects/object_name_commands.h"

#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/xml_refs.h"
#include "objects/vector_texts.h"

namespace vanzo {

namespace {

// The name for the title and the name for the log: a line's name stands as
// the log wrote it, a typed one is encoded for the log.
struct Names {
    std::string title;
    std::string logged;
};
// Just one form is converted and the other is the input as it came, so a name from a line returns
// to the log unchanged and is not encoded a second time.
Names NamesOf(const std::string& name, bool asLogged) {
    if (asLogged)
        return {DecodeXmlRefs(name), name};
    return {name, EncodeXmlRefs(name)};
}
bool AsLogged(const CommandRun& r) {
    return !r.fromMenu;
}

// Object 3 of dimension 50 renamed to "Groups" gets the title "3. Groups (50)". The number and
// dimension are read from the object, so a rename changes the name part alone.
template <class Object> void Rename(CommandRun& r, CommandCode code, Object& o) {
    const Names names = NamesOf(r.texts[0], AsLogged(r));
    const std::string number = IntToString(o.oznaka_tabele);
    o.vsebina = number + ". " + names.title + " (" + IntToString(o.dimen) + ")";
    AppendLogLine(r.s, code.Head(number) + names.logged);
}

// The null test lets a description be asked for when there is no current object; it is then empty.
template <class Object> std::string DescriptionOf(const Object* o) {
    return o != nullptr ? CaptionDescription(o->vsebina) : std::string();
}

} // namespace

// The current object is dereferenced untested here and in the other renames: the command's needs
// must have been checked first.
bool RunRenameNetwork(CommandRun& r, std::span<const double>) {
    Rename(r, NetNameCode, *r.s.CurrentNetwork);
    return true;
}
bool RunRenamePartition(CommandRun& r, std::span<const double>) {
    Rename(r, CluNameCode, *r.s.CurrentPartition);
    return true;
}
bool RunRenamePermutation(CommandRun& r, std::span<const double>) {
    Rename(r, PerNameCode, *r.s.CurrentPermutation);
    return true;
}
bool RunRenameCluster(CommandRun& r, std::span<const double>) {
    Rename(r, ClsNameCode, *r.s.CurrentCluster);
    return true;
}
bool RunRenameHierarchy(CommandRun& r, std::span<const double>) {
    Rename(r, HieNameCode, *r.s.CurrentHierarchy);
    return true;
}
bool RunRenameVector(CommandRun& r, std::span<const double>) {
    RenameVector(r.s, r.texts[0], AsLogged(r));
    return true;
}

// A scalar shows its value in its title: a line's plainly, a typed name's
// as the report writes values.
void RenameVector(Session& s, const std::string& name, bool asLogged) {
    vec& v = *s.CurrentVector;
    const Names names = NamesOf(name, asLogged);
    const std::string number = IntToString(v.oznaka_tabele);
    if (v.dimen < 2) {
        // Values are stored from index 1, so p[1] is the scalar's value. A vector of dimension 0
        // shows 0 instead of reading an element.
        const double x = v.dimen >= 1 ? v.p[1] : 0.0;
        v.vsebina = number + ". " + names.title + " (Scalar, " +
                    (asLogged ? ScalarPlainText(x) : FormatReal(s, x, 0, 6, 8, 0.000001)) + ")";
    } else {
        v.vsebina = number + ". " + names.title + " (" + IntToString(v.dimen) + ")";
    }
    AppendLogLine(s, VecNameCode.Head(number) + names.logged);
}

std::string NetworkDescription(const Session& s) {
    return DescriptionOf(s.CurrentNetwork);
}
std::string PartitionDescription(const Session& s) {
    return DescriptionOf(s.CurrentPartition);
}
std::string PermutationDescription(const Session& s) {
    return DescriptionOf(s.CurrentPermutation);
}
std::string ClusterDescription(const Session& s) {
    return DescriptionOf(s.CurrentCluster);
}
std::string HierarchyDescription(const Session& s) {
    return DescriptionOf(s.CurrentHierarchy);
}
std::string VectorDescription(const Session& s) {
    return DescriptionOf(s.CurrentVector);
}

namespace object_name_params {

bool HasVectorToRename(const Session& s) {
    return s.CurrentVector != nullptr;
}

} // namespace object_name_params

} // namespace vanzo
