/*
 * Carries out menu items that are described by data, a MenuCommand and its CommandDefinition.
 * RunMenuCommand looks up the window's objects, tests the needs, collects files, fields,
 * questions, selections and texts, calls the definition's run and lets ShowResult bring the
 * selectors in line with the session. Typed answers travel as texts until ValueOfText turns them
 * into the numbers that run receives by position. The current objects are noted just before the
 * run, because ShowResult finds new ones by comparing pointers. An unmet need ends the command
 * before the run, as does a cancelled dialog unless its text allows the proposal to stand.
 */
#include "mainwindow/menus/defined_command.h"

#include "core/frame/command_files.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/model/selection.h"
#include "core/report/object_combos.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/option_keys.h"
#include "objects/vector_object.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// A remembered value's text: "o:alpha" is the option, "r:<name>" a field of
// the main window's remembered values (a check item's option "1" or "0").
std::string RememberedOrThrow(TForm1& f, std::string_view target) {
    // "o:alpha" is looked up as "alpha". An option name that is not known falls through to the
    // remembered values, and the throw comes only when neither has it.
    if (target.starts_with("o:"))
        if (std::optional<std::string> option = OptionValueText(f.S().Options, target.substr(2)))
            return *option;
    if (std::optional<std::string> text = RememberedText(f.Remembered, target))
        return *text;
    // Places are named by the command tables, not by the user, so an unknown one is a programming
    // error and not a warning.
    throw std::logic_error("no remembered value " + std::string(target));
}

// The counterpart of RememberedOrThrow, but narrower: alpha is the one option written here, and
// any other target must be accepted by Remember or it throws. A definition may therefore read an
// option that it cannot store back.
void RememberOrThrow(TForm1& f, std::string_view target, const std::string& text) {
    if (target == "o:alpha") {
        f.S().Options.alpha = text;
        f.S().Options.Changed();
    } else if (!Remember(f.Remembered, target, text)) {
        throw std::logic_error("no remembered value " + std::string(target));
    }
}

// Where the item remembers parameter i: its own place for the first, else
// the definition's.
std::string_view KeptPlace(const MenuCommand& c, std::size_t i) {
    // Lets two items share a definition and still remember their first answers apart. An empty
    // result means that the parameter is not remembered at all.
    if (i == 0 && !c.keptFirst.empty())
        return c.keptFirst;
    return c.definition->params[i].kept;
}

std::string ProposedText(TForm1& f, const CommandParam& p, std::string_view place);

// The proposal that the state makes from the remembered one (the current
// objects' size).
std::string ProposedFor(TForm1& f, const CommandParam& p, std::string_view place) {
    // The proposal is parsed, adapted to the session by proposedFor and written as text again. A
    // whole-number parameter loses its fraction by truncation, so 4.8 is proposed as 4.
    std::string text = ProposedText(f, p, place);
    if (p.proposedFor == nullptr)
        return text;
    const double x = p.proposedFor(f.S(), ValueOfText(p, text));
    return IsReal(p.kind) ? RealToString(x, 0, p.proposedDecimals)
                          : IntToString(static_cast<std::int64_t>(x));
}

// The sources are tried in order: the number proposedBy gives, the definition's constant when
// there is no place, then the remembered text. With proposedBy set but giving nothing, the later
// sources still apply.
std::string ProposedText(TForm1& f, const CommandParam& p, std::string_view place) {
    if (p.proposedBy != nullptr)
        if (const std::optional<std::int64_t> given = p.proposedBy(f.S()))
            return IntToString(*given);
    if (place.empty())
        return IsReal(p.kind) ? RealToString(p.proposed, 0, p.proposedDecimals)
                              : IntToString(static_cast<std::int64_t>(p.proposed));
    // With highOf the remembered number is cut to the session's upper end: 50 remembered and an
    // end of 20 propose 20, and the remembered 50 itself stays.
    const std::string kept = RememberedOrThrow(f, place);
    // At most the upper end the network gives.
    if (p.highOf != nullptr)
        return IntToString(
            static_cast<std::int64_t>(std::min(ValueOfText(p, kept), InSession(f.S(), p).high)));
    // Negative proposedDecimals mean that the remembered text is proposed exactly as it was kept.
    if (p.proposedDecimals < 0)
        return kept;
    return RealToString(ValueOfText(p, kept), 0, p.proposedDecimals);
}

// The text to remember for an accepted answer: the parameter's own keptText first, then the typed
// text when keptDecimals is negative, else the number with that many decimals. A text that does
// not parse is kept as 0.
std::string KeptText(const Session& s, const CommandParam& p, const std::string& typed) {
    if (p.keptText != nullptr)
        return p.keptText(s, ValueOfText(p, typed));
    if (p.keptDecimals < 0)
        return typed;
    return RealToString(ParseRealNumber(typed).value_or(0), 0, p.keptDecimals);
}

// The new VertexIDs of the large editions.
void ShowNewVertexIds(TForm1& f, const clu1* idsBefore) {
    // A new object is told by its pointer, so idsBefore must have been noted before the run.
    const clu1* ids = f.S().CurrentPermutation;
    if (LargeEdition && ids != nullptr && ids != idsBefore)
        ShowNewObject(f.Permutation, ids->vsebina);
}

// The new partition, and the first of the two new vectors (the last but one)
// made current and shown.
void ShowFirstOfTwoNewVectors(TForm1& f) {
    Session& s = f.S();
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
    // The list links forward only, so the last but one is found by walking until the next element
    // is the current vector. This relies on the run leaving the second new vector current; if that
    // one heads the list, nothing changes.
    for (vec* v = s.VectorList; v != nullptr; v = v->nasl)
        if (v->nasl == s.CurrentVector) {
            s.CurrentVector = v;
            // Index of the last but one entry: with 5 vectors the two new ones stand at 3 and 4,
            // and 3 is chosen.
            f.Vector.ItemIndex = static_cast<int>(f.Vector.Items.size()) - 2;
            f.Vector.Text = v->vsebina;
            f.Vector.Owner().Changed();
            break;
        }
}

// The first of the two new partitions (the last but one) made current and
// shown.
void ShowFirstOfTwoNewPartitions(TForm1& f) {
    Session& s = f.S();
    // Here the run leaves the first new partition current, unlike the vectors above. The pointer
    // is held across the refill and put back, so the refill's own choice does not stand.
    clu1* first = s.CurrentPartition;
    FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    s.CurrentPartition = first;
    f.Clustering.Text = first->vsebina;
    f.Clustering.ItemIndex = static_cast<int>(f.Clustering.Items.size()) - 2;
}

// The tests all compare the same result, so each result takes its own branch and one without a
// branch leaves the selectors alone. ShowNewObject adds a title to a selector, the Fill functions
// rebuild it, and RefreshNetworkCombo is told by its last argument whether the network is new.
// Many branches read a current object unchecked, so a run may report such a result only when it
// has left that object set.
void ShowResult(TForm1& f, CommandResult result, bool asNew, const net1* networkBefore,
                const clu1* idsBefore, const clu1* partitionBefore, std::size_t vectorsBefore) {
    Session& s = f.S();
    if (result == CommandResult::NewHierarchy && s.CurrentHierarchy != nullptr)
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
    // One vector more than before is added as an entry: 3 before and 4 now. Any other count
    // refills the selector.
    if (result == CommandResult::NewVectors && ListLength(s.VectorList) == vectorsBefore + 1)
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
    else if (result == CommandResult::NewVectors)
        FillVectorCombo(s, s.CurrentVector, f.Vector);
    if (result == CommandResult::NewNetworkAndPartition) {
        ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
        // The large editions make the VertexIDs of the new network's vertices.
        ShowNewVertexIds(f, idsBefore);
    }
    // NetworkAsNew counts as new whatever the user answered, while Network follows asNew.
    if (result == CommandResult::Network || result == CommandResult::NetworkAsNew)
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations,
                            asNew || result == CommandResult::NetworkAsNew);
    // A run may succeed and leave the same network current; then no second entry is made for it.
    if (result == CommandResult::NewNetwork && s.CurrentNetwork != networkBefore) {
        ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
        ShowNewVertexIds(f, idsBefore);
    }
    if (result == CommandResult::NetworksRefilled) {
        FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        ShowNewVertexIds(f, idsBefore);
    }
    if (result == CommandResult::NewPartition && s.CurrentPartition != nullptr)
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    if (result == CommandResult::NewVector && s.CurrentVector != nullptr)
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
    if (result == CommandResult::NewPermutation && s.CurrentPermutation != nullptr)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
    // Which of the two was made is seen from the permutation's pointer: if it did not change, the
    // partition is shown.
    if (result == CommandResult::NewPermutationOrPartition)
        ShowNewObject(s.CurrentPermutation != idsBefore ? f.Permutation : f.Clustering,
                      s.CurrentPermutation != idsBefore ? s.CurrentPermutation->vsebina
                                                        : s.CurrentPartition->vsebina);
    if (result == CommandResult::NewCluster && s.CurrentCluster != nullptr)
        ShowNewObject(f.Cluster, s.CurrentCluster->vsebina);
    if (result == CommandResult::NewPartitionAndVectors) {
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
        FillVectorCombo(s, s.CurrentVector, f.Vector);
    }
    if (result == CommandResult::PartitionsRefilled)
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    if (result == CommandResult::VectorsRefilled)
        FillVectorCombo(s, s.CurrentVector, f.Vector);
    // No pointer test is needed here after a success, because RunMenuCommand skips this call when
    // the current partition stayed the same.
    if (result == CommandResult::NewPartitionWhenMade)
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    if (result == CommandResult::NewHierarchyAndPermutation) {
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
    }
    if (result == CommandResult::NewHierarchyAndNetwork) {
        ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
        ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    }
    if (result == CommandResult::NetworksAndVectorsRefilled) {
        FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        FillVectorCombo(s, s.CurrentVector, f.Vector);
    }
    if (result == CommandResult::NetworksRefilledAndNewVector) {
        FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
    }
    if (result == CommandResult::NewPartitionAndFirstOfTwoVectors)
        ShowFirstOfTwoNewVectors(f);
    if (result == CommandResult::FirstOfTwoNewPartitions)
        ShowFirstOfTwoNewPartitions(f);
    if (result == CommandResult::NetworkAndNewPartition) {
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
        ShowNewVertexIds(f, idsBefore);
    }
    if (result == CommandResult::NetworksAndPartitionsRefilled) {
        FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        // Permutations and partitions are both clu1 and share one fill function; its last argument
        // is false for the permutation selector and true for the partitions.
        if (LargeEdition)
            FillPartitionCombo(s, s.CurrentPermutation, f.Permutation, false);
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    }
    // RunMenuCommand also comes here after a failed run, so both objects are compared with those
    // noted before, and either, both or neither may be shown.
    if (result == CommandResult::NewNetworkOrPartitionEvenWhenFailed) {
        if (s.CurrentNetwork != networkBefore)
            ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
        if (s.CurrentPartition != partitionBefore)
            ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    }
    if (result == CommandResult::NetworksPartitionsAndHierarchiesRefilled) {
        FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
        FillHierarchyCombo(s, s.CurrentHierarchy, f.Hierarchy);
    }
    if (result == CommandResult::NewPartitionAndVectorWithNetwork) {
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
        // The same network needs a refresh too when its title no longer matches the selector's
        // text; the last argument then says that it is not new.
        if (s.CurrentNetwork != networkBefore || f.Relations.Text != s.CurrentNetwork->vsebina)
            RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations,
                                s.CurrentNetwork != networkBefore);
    }
    if (result == CommandResult::NetworksPartitionsAndVectorsRefilled) {
        FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
        FillVectorCombo(s, s.CurrentVector, f.Vector);
        ShowNewVertexIds(f, idsBefore);
    }
    if (result == CommandResult::PartitionsAndVectorsRefilledAndNewPermutation) {
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
        FillVectorCombo(s, s.CurrentVector, f.Vector);
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
    }
    if (result == CommandResult::NewPartitionAndMadeObjects) {
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
        // A hierarchy the run made is not in its selector yet.
        if (const hier* h = s.CurrentHierarchy;
            h != nullptr && std::find(f.Hierarchy.Items.begin(), f.Hierarchy.Items.end(),
                                      h->vsebina) == f.Hierarchy.Items.end())
            ShowNewObject(f.Hierarchy, h->vsebina);
        // Runs with this result may make different objects, so the vectors are refilled whether or
        // not one was added, and the network is added only when its pointer changed.
        FillVectorCombo(s, s.CurrentVector, f.Vector);
        if (s.CurrentNetwork != networkBefore)
            ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
        if (LargeEdition)
            FillPartitionCombo(s, s.CurrentPermutation, f.Permutation, false);
    }
    if (result == CommandResult::AllObjectsRefilled)
        f.RefreshSelectors();
    if (result == CommandResult::NetworksRead) {
        // One network more than the selector shows, such as 4 in the list against 3 entries, is
        // added alone. Any other difference rebuilds the selector.
        if (ListLength(s.NetworkList) == f.Relations.Items.size() + 1)
            RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, true);
        else
            FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
        // A file may bring partitions or vectors along with its networks. A sign of either refills
        // both selectors, and otherwise they keep their choices.
        if (s.CurrentPartition != partitionBefore || ListLength(s.VectorList) != vectorsBefore) {
            FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
            FillVectorCombo(s, s.CurrentVector, f.Vector);
        }
    }
    if (result == CommandResult::NetworkNewWhenMade)
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, s.CurrentNetwork != networkBefore);
    if (result == CommandResult::NetworkWithHierarchyPartitionAndVector) {
        // A hierarchy the run made has a title the selector does not show.
        if (s.CurrentHierarchy != nullptr && f.Hierarchy.Text != s.CurrentHierarchy->vsebina)
            ShowNewObject(f.Hierarchy, s.CurrentHierarchy->vsebina);
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
        FillVectorCombo(s, s.CurrentVector, f.Vector);
    }
    // The network's pointer decides for all: if it did not change, nothing is shown. Its
    // permutation and partition are then shown only where they are new themselves.
    if (result == CommandResult::NewNetworkWithItsObjects && s.CurrentNetwork != networkBefore) {
        ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
        if (s.CurrentPermutation != idsBefore && s.CurrentPermutation != nullptr)
            ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
        if (s.CurrentPartition != partitionBefore && s.CurrentPartition != nullptr)
            ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    }
}

// The selector of a renamed object refilled, its choice and the current
// object kept, showing the new title.
template <class T, class Fill> void ShowRenamed(T*& current, ComboBox& selector, Fill fill) {
    // Both are saved first because the refill may move the choice and the current pointer. Putting
    // the index back relies on the refilled selector listing the objects in the same order.
    const int kept = selector.ItemIndex;
    T* keptObject = current;
    fill();
    selector.ItemIndex = kept;
    current = keptObject;
    selector.Text = current->vsebina;
    selector.Owner().Changed();
}

// The letter comes from the code of the definition that ran and picks the selector; another letter
// shows nothing. C and P use the same fill function and differ in its last argument.
void ShowRenamed(TForm1& f, char kind) {
    Session& s = f.S();
    if (kind == 'N')
        ShowRenamed(s.CurrentNetwork, f.Relations,
                    [&] { FillNetworkCombo(s, s.CurrentNetwork, f.Relations); });
    if (kind == 'C')
        ShowRenamed(s.CurrentPartition, f.Clustering,
                    [&] { FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true); });
    if (kind == 'P')
        ShowRenamed(s.CurrentPermutation, f.Permutation,
                    [&] { FillPartitionCombo(s, s.CurrentPermutation, f.Permutation, false); });
    if (kind == 'S')
        ShowRenamed(s.CurrentCluster, f.Cluster,
                    [&] { FillClusterCombo(s, s.CurrentCluster, f.Cluster); });
    if (kind == 'H')
        ShowRenamed(s.CurrentHierarchy, f.Hierarchy,
                    [&] { FillHierarchyCombo(s, s.CurrentHierarchy, f.Hierarchy); });
    if (kind == 'V')
        ShowRenamed(s.CurrentVector, f.Vector,
                    [&] { FillVectorCombo(s, s.CurrentVector, f.Vector); });
}

// The fields of the texts asked in the form (`TextParam::inForm`), blank
// texts refused where the text has a refusal; a kept text is proposed.
std::vector<InputField> FormTextFields(TForm1& f, const CommandDefinition& d) {
    // Each check refers to its TextParam in the definition, so the definition must outlive the
    // fields. Texts that are not inForm get no field, so positions here count only those that are.
    std::vector<InputField> fields;
    for (const TextParam& p : d.texts)
        if (p.inForm)
            fields.push_back({std::string(p.prompt),
                              p.kept.empty() ? std::string() : RememberedOrThrow(f, p.kept),
                              [&p](const std::string& text) {
                                  // With blanksAccepted a text of spaces passes and only an empty
                                  // one counts as blank; without it, spaces and tabs alone are
                                  // blank too.
                                  const bool blank =
                                      p.blanksAccepted
                                          ? text.empty()
                                          : text.find_first_not_of(" \t") == std::string::npos;
                                  if (!p.refusal.empty() && blank)
                                      return std::optional<std::string>(p.refusal);
                                  return std::optional<std::string>();
                              }});
    return fields;
}

// The asked fields' texts as accepted, after the texts asked in the form
// first; false on Cancel.
bool AskFields(TForm1& f, const MenuCommand& c, std::span<const CommandParam> params,
               std::size_t asked, std::vector<InputField>& fields,
               std::vector<InputField>& textFields) {
    Session& s = f.S();
    // Fills `fields` with one entry for every asked parameter, shown or not, so that the caller
    // can read them by the parameter's index.
    const CommandDefinition& d = *c.definition;
    // The fields are checked in order: a value bound by an earlier one is
    // checked against that one as just accepted.
    std::vector<double> accepted(asked, 0);
    // The checks refer to the local `accepted`, so they may be called only while this method runs;
    // afterwards the caller reads just the texts.
    for (std::size_t i = 0; i < asked; ++i) {
        const CommandParam& p = params[i];
        fields.push_back({std::string(p.prompt), ProposedFor(f, p, KeptPlace(c, i)),
                          [&s, &p, &accepted, i](const std::string& text) {
                              // first(i) passes only the values before this field: the third
                              // field's check sees those of the first two.
                              std::optional<std::string> refusal = RefuseText(
                                  s, p, text, std::span<const double>(accepted).first(i));
                              if (refusal)
                                  return refusal;
                              accepted[i] = ValueOfText(p, text);
                              return refusal;
                          }});
    }
    if (fields.empty() && textFields.empty())
        return true;
    const std::string caption(c.caption.empty() ? d.caption : c.caption);
    // The dialog gets copies of the fields in display order, while `order` points to the originals
    // for copying back. Texts A (before) and B (after) with fields X and Y are shown as A, X, Y,
    // B. Neither source vector may change its size while these pointers are in use.
    if (d.dialog == CommandDialog::Form && !textFields.empty()) {
        // The texts asked before the fields, the fields, then the texts
        // asked after them (`TextParam::afterFields`).
        std::vector<InputField*> order;
        std::vector<InputField*> after;
        // Counts only the texts in the form, in step with FormTextFields, which made no field for
        // the others.
        std::size_t t = 0;
        for (const TextParam& p : d.texts)
            if (p.inForm)
                (p.afterFields ? after : order).push_back(&textFields[t++]);
        for (InputField& field : fields)
            order.push_back(&field);
        order.insert(order.end(), after.begin(), after.end());
        std::vector<InputField> form;
        for (const InputField* field : order)
            form.push_back(*field);
        if (!AskFieldsUntilValid(s, caption, form))
            return false;
        for (std::size_t i = 0; i < form.size(); ++i)
            order[i]->text = form[i].text;
        return true;
    }
    // The fields the state does not ask (`askedIn`) keep their proposals.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (params[i].askedIn == nullptr || params[i].askedIn(s))
            shown.push_back(i);
    if (d.dialog == CommandDialog::Form && shown.size() < fields.size()) {
        std::vector<InputField> form;
        for (const std::size_t i : shown)
            form.push_back(fields[i]);
        // When the state asks none of the fields, no dialog opens and the proposals count as
        // accepted.
        if (!form.empty() && !AskFieldsUntilValid(s, caption, form))
            return false;
        // Puts each answer back at its parameter's index: with fields 0 and 2 shown, form[1] goes
        // to fields[2].
        for (std::size_t k = 0; k < shown.size(); ++k)
            fields[shown[k]].text = form[k].text;
        return true;
    }
    if (d.dialog == CommandDialog::Form)
        return AskFieldsUntilValid(s, caption, fields);
    // The dialogs below ask a single number, so only the first parameter's answer is taken from
    // them.
    const CommandParam& p = params[0];
    if (d.dialog == CommandDialog::OneRealNumber) {
        double x = ValueOfText(p, fields[0].text);
        const std::string prompt(p.prompt);
        if (p.ranged ? !InputRealInRangeWithPrompt(s, caption, prompt, p.low, p.high, x)
                     : !InputReal(s, caption, prompt, x, p.proposedDecimals))
            return false;
        // The shortest text that reads back as the accepted value.
        std::array<char, 32> text{};
        // The shortest form of a double needs at most 24 characters, so the 32 are enough and the
        // error code is not tested.
        fields[0].text.assign(text.data(),
                              std::to_chars(text.data(), text.data() + text.size(), x).ptr);
        return true;
    }
    // The bounds are worked out from the session at this moment, not taken from the parameter
    // alone.
    const auto [low, high] = WholeNumberBounds(s, p);
    std::int64_t x = StringToInt64(fields[0].text);
    if (!InputWholeNumber(s, caption, std::string(p.prompt), x, low, high))
        return false;
    fields[0].text = IntToString(x);
    return true;
}

// The asked fields' values through the definition's own dialogs, proposed
// from their remembered values, as texts; false on Cancel.
bool AskedByDefinition(TForm1& f, const MenuCommand& c, std::size_t asked,
                       std::vector<InputField>& fields) {
    // Replaces AskFields for a definition with its own dialogs. The proposals come from
    // ProposedText, so proposedFor plays no part here.
    const CommandDefinition& d = *c.definition;
    std::vector<double> values;
    for (std::size_t i = 0; i < asked; ++i)
        values.push_back(ValueOfText(d.params[i], ProposedText(f, d.params[i], KeptPlace(c, i))));
    // The definition's dialogs change `values` in place, and the loop below reads the first
    // `asked` of them, so the list must not come back shorter.
    if (!d.asks(f.S(), values, false))
        return false;
    for (std::size_t i = 0; i < asked; ++i) {
        std::array<char, 32> text{};
        // The numbers become texts that read back as the same values, so RunMenuCommand can treat
        // them like typed fields. The check stays empty because the answers are already accepted.
        fields.push_back(
            {std::string(d.params[i].prompt),
             std::string(text.data(),
                         std::to_chars(text.data(), text.data() + text.size(), values[i]).ptr),
             {}});
    }
    return true;
}

// Serves partitions and permutations, which share the type clu1. A null result is passed on as it
// is, for the needs to test.
clu1* ObjectOfWindow(TForm1& f, CommandObject object) {
    Session& s = f.S();
    switch (object) {
    case CommandObject::Partition:
        return s.CurrentPartition;
    case CommandObject::SecondPartition:
        return FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text);
    case CommandObject::ThirdPartition:
        return FindThirdPartition(s, f.TretjiPart.Visible, f.TretjiPart.Text);
    case CommandObject::Permutation:
        return s.CurrentPermutation;
    case CommandObject::SecondPermutation:
        return FindSecondPermutation(s, f.Drugiperm.Visible, f.Drugiperm.Text);
    // Other editions get null here even when a second permutation is chosen.
    case CommandObject::SecondVertexIds:
        return LargeEdition ? FindSecondPermutation(s, f.Drugiperm.Visible, f.Drugiperm.Text)
                            : nullptr;
    // Vectors and networks have lookups of their own below. The cases are spelled out, without a
    // default, so a compiler can point to a new kind that is not handled.
    case CommandObject::VertexIdsOfToken2:
    case CommandObject::Vector:
    case CommandObject::SecondVector:
    case CommandObject::SecondVectorOrFirst:
    case CommandObject::Network:
    case CommandObject::SecondNetwork:
        break;
    }
    return nullptr;
}

vec* VectorOfWindow(TForm1& f, CommandObject object) {
    Session& s = f.S();
    if (object == CommandObject::Vector)
        return s.CurrentVector;
    if (object == CommandObject::SecondVector)
        return FindSecondVector(s, f.Drugivekt.Showing(), f.Drugivekt.Text);
    if (object == CommandObject::SecondVectorOrFirst) {
        // The second vector counts only when it matches the current one in size: with 50 entries
        // against 100 the current vector is used for both.
        vec* second = FindSecondVector(s, f.Drugivekt.Showing(), f.Drugivekt.Text);
        return second != nullptr && s.CurrentVector != nullptr &&
                       second->dimen == s.CurrentVector->dimen
                   ? second
                   : s.CurrentVector;
    }
    return nullptr;
}

// Any object that is not a network gives null, as in the two lookups above.
net1* NetworkOfWindow(TForm1& f, CommandObject object) {
    Session& s = f.S();
    if (object == CommandObject::Network)
        return s.CurrentNetwork;
    if (object == CommandObject::SecondNetwork)
        return FindSecondNetwork(s, f.Druginet.Visible, f.Druginet.Text);
    return nullptr;
}

} // namespace

void RunMenuCommand(TForm1& f, const MenuCommand& given) {
    if (given.pickedItemFirst) {
        // The picked twin runs as a whole, its own needs and questions.
        MenuCommand picked = given.pickedItem(f, given);
        // Both fields are cleared so that the nested call runs the picked command itself and does
        // not pick again without end.
        picked.pickedItem = nullptr;
        picked.pickedItemFirst = false;
        RunMenuCommand(f, picked);
        return;
    }
    Session& s = f.S();
    // A false answer ends the command before any need is tested or question asked.
    if (given.setsDrawView != nullptr && !given.setsDrawView(f))
        return;
    // Set before the needs and dialogs, so they already see the direction; it stays set when the
    // command is then cancelled. A setsDirection of 0 or more wins over the fixed value.
    if (given.directionFirst)
        s.DirectionMode = static_cast<std::uint8_t>(given.fixed[0]);
    if (given.setsDirection >= 0)
        s.DirectionMode = static_cast<std::uint8_t>(given.setsDirection);
    // These lists follow the definition's own order and keep null entries, so position i belongs
    // to the i-th declared object. They are made once from the given definition, and a twin picked
    // later is run with the same lists.
    std::vector<clu1*> objects;
    for (const ObjectParam& o : given.definition->objects)
        objects.push_back(ObjectOfWindow(f, o.object));
    std::vector<vec*> vectors;
    for (const ObjectParam& o : given.definition->vectors)
        vectors.push_back(VectorOfWindow(f, o.object));
    std::vector<net1*> networks;
    for (const ObjectParam& o : given.definition->networks)
        networks.push_back(NetworkOfWindow(f, o.object));
    // needsInstead takes the place of the definition's needs, while menuNeeds are tested in
    // addition and after them. The first missing need is reported and ends the test.
    const auto needsHold = [&] {
        for (std::span<const Need> needs :
             {given.needsInstead.empty() ? given.definition->needs : given.needsInstead,
              given.menuNeeds})
            if (const Need* missing = FirstMissingNeed(s, objects, vectors, networks, needs)) {
                if (missing->plain)
                    DialogsOf(s).ShowMessage(std::string(missing->message));
                else
                    Precondition(s, false, std::string(missing->message));
                return false;
            }
        return true;
    };
    // With asksBeforeNeeds the same test waits until the fields have been answered.
    if (!given.asksBeforeNeeds && !needsHold())
        return;
    if (given.confirmed != nullptr && !given.confirmed(s))
        return;
    // The copy may get another definition at one of three points: here, after the fields or after
    // the questions. A pick that gives null ends the command silently.
    MenuCommand c = given;
    if (given.picked != nullptr && !given.pickedAfterAsking && !given.pickedAfterQuestions &&
        (c.definition = given.picked(s)) == nullptr)
        return;
    if (given.pickedItem != nullptr) {
        c = given.pickedItem(f, given);
        // A twin of another definition tests its own needs too.
        if (c.definition != given.definition)
            if (const Need* missing =
                    FirstMissingNeed(s, objects, vectors, networks, c.definition->needs)) {
                Precondition(s, false, std::string(missing->message));
                return;
            }
    }
    // d stays the definition whose questions are asked, even when a later pick changes
    // c.definition; the one that is run is bound to `ran` further down. Twins picked late must
    // therefore take the same values in the same order.
    const CommandDefinition& d = *c.definition;
    // The item may name more than the definition has, so the count is cut to the parameters that
    // exist.
    const std::size_t asked = std::min(c.asked, d.params.size());
    bool asNew = false;
    // Asks about the definition that runs (a twin picked after the
    // parameters included).
    const auto askNewNetwork = [&] {
        const CommandDefinition& runs = *c.definition;
        // An item with makesNewNetwork skips the question. The other case reads the current
        // network's size, so a definition with this choice must have a network among its needs.
        if (runs.newNetwork != NewNetworkChoice::None)
            asNew = c.makesNewNetwork ||
                    NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit,
                                       runs.newNetwork == NewNetworkChoice::AskedEveryTime);
    };
    std::vector<std::string> files;
    std::vector<int> filterLines;
    const auto askFiles = [&] {
        for (const FileParam& p : d.files) {
            // A file that is not asked still gets an empty name and a filter line, so that
            // files[i] and filterLines[i] stay with d.files[i]: with the second of three not
            // asked, the third keeps index 2.
            if (p.askedWhen != nullptr && !p.askedWhen(s)) {
                files.emplace_back();
                filterLines.push_back(1);
                continue;
            }
            filterLines.push_back(1);
            std::optional<std::string> chosen = ChooseCommandFile(s, p, &filterLines.back());
            if (!chosen)
                return false;
            files.push_back(std::move(*chosen));
        }
        return true;
    };
    // The values the chosen filters give.
    const auto takeFilterValues = [&](std::vector<double>& values) {
        // Overwrites values that already exist, so it may be called only after the parameter loop
        // has filled the list.
        for (std::size_t i = 0; i < d.files.size(); ++i)
            if (!d.files[i].filterValues.empty())
                values[d.files[i].filterParam] = ValueOfFilter(d.files[i], filterLines[i]);
    };
    if (!d.filesAfterValues && !askFiles())
        return;
    if (d.asksNewNetworkFirst)
        askNewNetwork();
    // The dialog's fields, then the Yes/No questions.
    std::size_t inDialog = 0;
    // Counts the fields before the first Yes/No parameter: number, number, Yes/No gives 2. Asked
    // parameters after that point must be Yes/No too, since they get no entry in `fields`. A
    // definition with its own dialogs answers all of them.
    while (inDialog < asked && (d.asks != nullptr || !IsYesNo(d.params[inDialog].kind)))
        ++inDialog;
    std::vector<InputField> fields;
    std::vector<InputField> textFields = FormTextFields(f, d);
    // Holds the parameters as fitted to the session and must live as long as AskFields uses them.
    // The loop further down reads the definition's own parameters.
    const SizedParams sized(s, d.params);
    if (d.asks != nullptr ? !AskedByDefinition(f, c, asked, fields)
                          : !AskFields(f, c, sized.Params(), inDialog, fields, textFields))
        return;
    // Tests the objects looked up at the start, not what the window shows after the dialogs.
    if (given.asksBeforeNeeds && !needsHold())
        return;
    // A twin of the same parameters, picked now.
    if (given.picked != nullptr && given.pickedAfterAsking &&
        (c.definition = given.picked(s)) == nullptr)
        return;
    std::vector<double> values;
    // The accepted values kept after the run (`keptWhenRun`).
    std::vector<std::pair<std::string_view, std::string>> keptAfter;
    if (d.asksNewNetworkBeforeQuestions)
        askNewNetwork();
    // Appends exactly one value per parameter, whichever branch is taken, because run, askedWhen
    // and the filters find values by position.
    for (std::size_t i = 0; i < d.params.size(); ++i) {
        const CommandParam& p = d.params[i];
        // A parameter the state does not ask runs with its proposal, and nothing is remembered for
        // it.
        if (i < asked && p.askedIn != nullptr && !p.askedIn(s)) {
            values.push_back(ValueOfText(p, ProposedFor(f, p, KeptPlace(c, i))));
            continue;
        }
        if (i >= inDialog && i < asked && IsYesNo(p.kind) && d.asks == nullptr) {
            // askedWhen sees the values of the earlier parameters only. A question that is skipped
            // counts as No, value 0.
            const bool askedNow = p.askedWhen == nullptr || p.askedWhen(values);
            values.push_back(askedNow && AskYesNo(s, std::string(p.prompt)) ? 1 : 0);
            continue;
        }
        // Fixed values follow the asked ones: with 2 asked and 1 fixed, parameter 2 takes fixed[0]
        // and parameter 3 its remembered or proposed value.
        if (i >= asked && i - asked < c.fixedCount) {
            values.push_back(c.fixed[i - asked]);
            continue;
        }
        const std::string_view place = KeptPlace(c, i);
        if (place.empty()) {
            values.push_back(i < asked ? ValueOfText(p, fields[i].text) : p.proposed);
            continue;
        }
        // With keptWhenRun the answer waits in keptAfter, so a cancelled or failed command leaves
        // the remembered value as it was.
        if (i < asked && d.keptWhenRun) {
            keptAfter.emplace_back(place, KeptText(s, p, fields[i].text));
            // The kept text may be rounded. If 0.125 is typed and two decimals are kept, runsTyped
            // runs with 0.125 and otherwise the rounded number runs.
            values.push_back(
                ValueOfText(p, p.runsTyped ? fields[i].text : keptAfter.back().second));
            continue;
        }
        // Remembered at once, so the answer stays even if a later dialog is cancelled. The next
        // statement reads it back, which makes the run use the value as kept.
        if (i < asked)
            RememberOrThrow(f, place, KeptText(s, p, fields[i].text));
        values.push_back(ValueOfText(p, i < asked && p.runsTyped ? fields[i].text
                                                                 : RememberedOrThrow(f, place)));
    }
    if (!d.filesAfterValues)
        takeFilterValues(values);
    // A twin picked after the Yes/No questions as well.
    if (given.picked != nullptr && given.pickedAfterQuestions &&
        (c.definition = given.picked(s)) == nullptr)
        return;
    // From here on the definition is final: no later step changes c.definition.
    const CommandDefinition& ran = *c.definition;
    std::vector<std::string> selections;
    for (const SelectionParam& p : d.selections) {
        std::string text =
            p.proposedFrom.empty() ? std::string(p.proposed) : RememberedOrThrow(f, p.proposedFrom);
        if (!AskSelection(s, std::string(p.caption), std::string(p.prompt), text))
            return;
        if (p.storedBack && d.keptWhenRun)
            keptAfter.emplace_back(p.proposedFrom, text);
        else if (p.storedBack)
            RememberOrThrow(f, p.proposedFrom, text);
        // Brackets are added for the run only; the remembered text has none, so it can be proposed
        // again as it is. "1-3,6" runs as "[1-3,6]".
        selections.push_back("[" + text + "]");
    }
    // These two may also overwrite values without asking anything, as the Options pages do to put
    // their choices in. They come after the parameter loop because the list must be full.
    if (c.asksValues != nullptr && !c.asksValues(s, values))
        return;
    if (c.asksValuesFor != nullptr && !c.asksValuesFor(s, networks, values))
        return;
    if (d.filesAfterValues) {
        if (!askFiles())
            return;
        takeFilterValues(values);
    }
    std::vector<std::string> texts;
    // Steps only over the texts shown in the form, in the order in which FormTextFields made them.
    std::size_t inForm = 0;
    for (const TextParam& p : d.texts) {
        // A text that is not asked on the menu is passed empty, to keep the positions of those
        // after it.
        if (p.lineOnly) {
            texts.emplace_back();
            continue;
        }
        if (p.inForm) {
            std::string text = textFields[inForm++].text;
            // Done before the text is remembered, so the kept form has commas but not the brackets
            // added below.
            if (p.asSelection)
                SpacesToCommas(text);
            if (!p.kept.empty() && d.keptWhenRun)
                keptAfter.emplace_back(p.kept, text);
            else if (!p.kept.empty())
                RememberOrThrow(f, p.kept, text);
            if (p.asSelection)
                text = "[" + text + "]";
            texts.push_back(std::move(text));
            continue;
        }
        // A remembered text goes before proposedBy, which is used only when the text has no place.
        const std::string proposed = !p.kept.empty()           ? RememberedOrThrow(f, p.kept)
                                     : p.proposedBy != nullptr ? p.proposedBy(s)
                                                               : std::string();
        std::string text = proposed;
        // Asked again, the typed text proposed, while its check refuses it.
        for (;;) {
            if (p.asks != nullptr
                    ? !p.asks(s, text)
                    : !InputQueryValue(s, std::string(p.caption), std::string(p.prompt), text)) {
                // Cancel either ends the whole command or, with cancelKeepsProposed, goes on with
                // the proposal. The proposal is then not passed to the refusal check.
                if (!p.cancelKeepsProposed)
                    return;
                text = proposed;
                break;
            }
            const std::optional<std::string> refusal =
                p.refuses != nullptr ? p.refuses(text) : std::nullopt;
            if (!refusal)
                break;
            ShowWarning(s, *refusal);
        }
        if (!p.kept.empty())
            RememberOrThrow(f, p.kept, text);
        texts.push_back(std::move(text));
    }
    // The last look at the complete values; a refusal here ends the command without a message of
    // its own.
    if (c.accepts != nullptr && !c.accepts(values))
        return;
    if (!ran.asksNewNetworkFirst && !d.asksNewNetworkBeforeQuestions)
        askNewNetwork();
    // The answer becomes one extra value after the parameters: with three parameters it is
    // values[3]. It is there only for definitions with a new-network choice.
    if (ran.newNetwork != NewNetworkChoice::None)
        values.push_back(asNew ? 1 : 0);
    // Noted after the last dialog and right before the run, so any difference found later is the
    // run's doing.
    const net1* networkBefore = s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const clu1* partitionBefore = s.CurrentPartition;
    const std::size_t vectorsBefore = ListLength(s.VectorList);
    // Only items that set a drawing view hand the window to the run; for the others it is null.
    LayoutWindow* const drawWindow = c.setsDrawView != nullptr ? f.DrawWindow : nullptr;
    // The arguments go by position, so their order must follow CommandRun. The lists stay alive in
    // this method until the run is over.
    CommandRun run{s, f.Rng, objects, selections, vectors, drawWindow, networks, files, {}, texts};
    run.fromMenu = true;
    if (ran.startsProgram)
        run.programPath = ConfirmedProgramPath(f, *ran.startsProgram);
    if (!ran.menuFrame.empty())
        BeginCommand(s, std::string(ran.menuFrame));
    const bool succeeded = ran.run(run, values);
    // Closes the frame opened above whether or not the run succeeded, under the same condition, so
    // the two calls stay paired.
    if (!ran.menuFrame.empty())
        EndCommandWithTime(s);
    if (succeeded) {
        KeepCommandFileFolders(s, ran.files, files);
        // Only a successful run reaches the deferred answers, which is what keptWhenRun promises.
        for (const auto& [place, text] : keptAfter)
            RememberOrThrow(f, place, text);
        // Gets the network that was current before the run, not the new one. It is dereferenced
        // unchecked, so an item with afterRun must need a network.
        if (c.afterRun != nullptr)
            c.afterRun(s, *networkBefore);
        // A rename makes no object, so it refills the selector and keeps the choice. A
        // NewPartitionWhenMade result with an unchanged partition shows nothing.
        if (ran.result == CommandResult::Renamed)
            ShowRenamed(f, ran.code.kind);
        else if (ran.result != CommandResult::NewPartitionWhenMade ||
                 s.CurrentPartition != partitionBefore)
            ShowResult(f, ran.result, asNew, networkBefore, idsBefore, partitionBefore,
                       vectorsBefore);
    } else if (ran.result == CommandResult::NewNetworkOrPartitionEvenWhenFailed) {
        // What was made before the failure is still shown, and this result gives no failure
        // warning.
        ShowResult(f, ran.result, asNew, networkBefore, idsBefore, partitionBefore, vectorsBefore);
    } else if (c.failedWarningFor != nullptr) {
        // The first text that is set wins: the item's computed warning, the definition's warning,
        // then the item's plain message. With none, the failure is silent.
        ShowWarning(s, c.failedWarningFor(s));
    } else if (!ran.failedWarning.empty()) {
        ShowWarning(s, std::string(ran.failedWarning));
    } else if (!c.failedMessage.empty()) {
        DialogsOf(s).ShowMessage(std::string(c.failedMessage));
    }
    // Comes after the warning, for definitions whose failed runs may still have changed what the
    // selectors must show.
    if (!succeeded && ran.shownWhenFailed)
        ShowResult(f, ran.result, asNew, networkBefore, idsBefore, partitionBefore, vectorsBefore);
    // Comes last, when the selectors and remembered values already match the result that the next
    // step starts from.
    if (succeeded && c.goesOnWith != nullptr)
        c.goesOnWith(f);
}

void RunDefinedItem(TForm1& f, MenuItem& item) {
    // The shared click handler of items declared in the menu tables: the row found for the item
    // names the command. An item without one must not be bound here, so it throws rather than
    // doing nothing.
    const MenuRow* row = RowOf(f, item);
    if (row == nullptr || row->command == nullptr)
        throw std::logic_error("no command definition for " + item.Name());
    RunMenuCommand(f, *row->command);
}

} // namespace vanzo
