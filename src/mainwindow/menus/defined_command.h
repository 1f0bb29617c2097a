// A menu item that runs a command through its definition: the definition's
// needs, then the item's own ones; the dialog of the asked parameters,
// proposed from their remembered values and checked in order until valid;
// the accepted values kept for the next run; the definition's run; the new
// object shown in its selector.
#pragma once

#include "core/frame/command_definition.h"

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace vanzo {

class TForm1;
class MenuItem;
struct net1;

struct MenuCommand {
    const CommandDefinition* definition = nullptr;
    // Tested after the definition's needs (a menu that sends the user to a
    // twin command).
    std::span<const Need> menuNeeds{};
    // The first `asked` parameters are asked; the next `fixedCount` take the
    // item's fixed values (a direction: Input, Output, All; a weight, a
    // measure and its direction); the others run with their remembered
    // values.
    std::size_t asked = std::numeric_limits<std::size_t>::max();
    std::array<double, 3> fixed{};
    std::size_t fixedCount = 0;
    // In place of the definition's: the dialog's caption, and where the
    // item remembers its first asked value (items of one command that keep
    // their own values).
    std::string_view caption{};
    std::string_view keptFirst{};
    // Asked after the needs, before the parameters: false ends the item
    // without a word (a long computation on a large network).
    bool (*confirmed)(Session&) = nullptr;
    // Asked next: the definition the item runs in place of `definition`, a
    // twin of the same parameters that the user picks; nullptr ends the item
    // without a word.
    const CommandDefinition* (*picked)(Session&) = nullptr;
    // The first fixed value is a direction that becomes the session's
    // DirectionMode before the needs are tested; it stays after a refusal.
    bool directionFirst = false;
    // In place of the definition's needs (an item whose message has always
    // differed from its twins').
    std::span<const Need> needsInstead{};
    // When set: the item ends without a word when its values (as the run
    // would get them) are not accepted, as Divide by ends on 0.
    bool (*accepts)(std::span<const double> values) = nullptr;
    // Asked after `picked`: the item the window's options (and a question)
    // choose among the item's twins, the given one included; it runs with
    // the chosen item's definition and fixed values.
    const MenuCommand& (*pickedItem)(TForm1& f, const MenuCommand& given) = nullptr;
    // Called after a successful run, before the result is shown, with the
    // network that was current before it: the item's own question that goes
    // on from the result (Arcs->Edges > All asks whether to remove the
    // multiple lines it made).
    void (*afterRun)(Session&, const net1& networkBefore) = nullptr;
    // In place of the definition's `failedWarning`: the warning as the state
    // after the failed run words it (Add Source and Sink names a cycle only
    // when there is one).
    std::string (*failedWarningFor)(const Session&) = nullptr;
    // Shown in a plain message box when the run fails without a word of its
    // own (nothing to remove: "No multiple lines.").
    std::string_view failedMessage{};
    // `picked` is asked after the parameters, not before them.
    bool pickedAfterAsking = false;
    // Called with the values the run would get, after the parameters and
    // selections: the item's own questions that set values the line carries
    // (the rows of the vectors a cluster chooses to save); false ends the
    // item (having said why).
    bool (*asksValues)(Session&, std::span<double> values) = nullptr;
    // `picked` is asked after the parameters' Yes/No questions too.
    bool pickedAfterQuestions = false;
    // As `asksValues`, given the networks the command works on (the shapes
    // of the two networks of a product decide its type).
    bool (*asksValuesFor)(Session&, std::span<net1* const> networks,
                          std::span<double> values) = nullptr;
    // When 0 or more: the direction mode the item sets before its needs are
    // tested, a direction its command does not take (the vector
    // dissimilarities' items set All, as the other dissimilarities' items
    // set theirs).
    int setsDirection = -1;
    // When set: an item that draws in the Draw window. Called first, before
    // the needs: the item's own checks (false ends it, having said why) and
    // the view it sets, the objects the window then shows; the run gets the
    // window as its layout window (the Draw menu's items).
    bool (*setsDrawView)(TForm1& f) = nullptr;
    // The item asks its fields before its needs are tested (fields that do
    // not depend on the objects, whose Cancel ends the item before any check
    // of them: the corrected dissimilarities' p); what it asks before its
    // fields (`confirmed`, files) comes before the needs too.
    bool asksBeforeNeeds = false;
    // `pickedItem` is asked first, before anything else; the item it gives
    // runs as a whole: its needs, its questions, its run (the network-based
    // dissimilarities by the cluster or by the lines, as Among all linked
    // Vertices only says).
    bool pickedItemFirst = false;
    // With NewNetworkChoice: the item makes a new network without asking.
    bool makesNewNetwork = false;
    // Called after a successful run, once its result is shown: the window's
    // next command, which goes on from the result (the dissimilarities of the
    // cluster's vertices go on to hierarchical clustering of the new network).
    void (*goesOnWith)(TForm1& f) = nullptr;
};

// An item that asks every parameter.
constexpr MenuCommand AsksAll(const CommandDefinition& d) {
    return {.definition = &d};
}
// An item that tests its own needs too and asks the first `asked` parameters.
constexpr MenuCommand Asks(const CommandDefinition& d, std::span<const Need> menuNeeds,
                           std::size_t asked) {
    return {.definition = &d, .menuNeeds = menuNeeds, .asked = asked};
}
// An item that asks nothing and runs with this fixed value.
constexpr MenuCommand Fixed(const CommandDefinition& d, double value) {
    return {.definition = &d, .asked = 0, .fixed = {value}, .fixedCount = 1};
}
// An item that asks nothing and runs with these two fixed values.
constexpr MenuCommand Fixed(const CommandDefinition& d, double first, double second) {
    return {.definition = &d, .asked = 0, .fixed = {first, second}, .fixedCount = 2};
}
// An item that asks nothing and runs with these three fixed values.
constexpr MenuCommand Fixed(const CommandDefinition& d, double first, double second, double third) {
    return {.definition = &d, .asked = 0, .fixed = {first, second, third}, .fixedCount = 3};
}

// An item that asks the first `asked` parameters and gives the next one this
// fixed value.
constexpr MenuCommand AsksThenFixed(const CommandDefinition& d, std::size_t asked, double value) {
    return {.definition = &d, .asked = asked, .fixed = {value}, .fixedCount = 1};
}

// An item that asks the first parameter under its own caption, remembers it
// in its own place and gives the next one this fixed value.
constexpr MenuCommand AsksOwn(const CommandDefinition& d, std::string_view caption,
                              std::string_view kept, double value) {
    return {.definition = &d,
            .asked = 1,
            .fixed = {value},
            .fixedCount = 1,
            .caption = caption,
            .keptFirst = kept};
}
// As AsksOwn, for a command of one parameter.
constexpr MenuCommand AsksOwn(const CommandDefinition& d, std::string_view caption,
                              std::string_view kept) {
    return {.definition = &d, .asked = 1, .caption = caption, .keptFirst = kept};
}

// The item asks `confirmed` first.
constexpr MenuCommand AsksFirst(MenuCommand c, bool (*confirmed)(Session&)) {
    c.confirmed = confirmed;
    return c;
}

// The item asks `picked` which of two twins it runs, after the needs of
// the command's own definition.
constexpr MenuCommand AsksWhich(MenuCommand c, const CommandDefinition* (*picked)(Session&)) {
    c.picked = picked;
    return c;
}

// As AsksWhich, the question asked after the parameters.
constexpr MenuCommand AsksWhichAfter(MenuCommand c, const CommandDefinition* (*picked)(Session&)) {
    c.picked = picked;
    c.pickedAfterAsking = true;
    return c;
}

// As AsksWhich, the question asked after the parameters and their Yes/No
// questions (Make Hierarchy: single vertices first, then which kind).
constexpr MenuCommand AsksWhichLast(MenuCommand c, const CommandDefinition* (*picked)(Session&)) {
    c.picked = picked;
    c.pickedAfterQuestions = true;
    return c;
}

// An item that sets its direction first, then asks the first `asked`
// parameters; the direction is the next one.
constexpr MenuCommand AsksAfterDirection(const CommandDefinition& d, std::size_t asked,
                                         double direction) {
    return {.definition = &d,
            .asked = asked,
            .fixed = {direction},
            .fixedCount = 1,
            .directionFirst = true};
}

// The item sets the direction mode to `direction` first.
constexpr MenuCommand SettingDirection(MenuCommand c, int direction) {
    c.setsDirection = direction;
    return c;
}

// The item, with its own needs in place of the definition's.
constexpr MenuCommand WithOwnNeeds(MenuCommand c, std::span<const Need> needsInstead) {
    c.needsInstead = needsInstead;
    return c;
}

// An item that asks every parameter and ends without a word on values it
// does not accept.
constexpr MenuCommand AsksAllAccepting(const CommandDefinition& d,
                                       bool (*accepts)(std::span<const double>)) {
    return {.definition = &d, .accepts = accepts};
}

// The item asks `pickedItem` which of its twins it runs.
constexpr MenuCommand PicksItem(MenuCommand c,
                                const MenuCommand& (*pickedItem)(TForm1&, const MenuCommand&)) {
    c.pickedItem = pickedItem;
    return c;
}

// The item asks `pickedItem` which of its twins runs before anything else.
constexpr MenuCommand
PicksItemFirst(MenuCommand c, const MenuCommand& (*pickedItem)(TForm1&, const MenuCommand&)) {
    c.pickedItem = pickedItem;
    c.pickedItemFirst = true;
    return c;
}

// The item asks its fields before its needs are tested.
constexpr MenuCommand AskingBeforeNeeds(MenuCommand c) {
    c.asksBeforeNeeds = true;
    return c;
}

// The item makes a new network without asking.
constexpr MenuCommand MakingNewNetwork(MenuCommand c) {
    c.makesNewNetwork = true;
    return c;
}

// The item goes on with the window's `goesOnWith` after a successful run.
constexpr MenuCommand GoesOnWith(MenuCommand c, void (*goesOnWith)(TForm1&)) {
    c.goesOnWith = goesOnWith;
    return c;
}

// The item goes on with `afterRun` after a successful run.
constexpr MenuCommand ThenAsks(MenuCommand c, void (*afterRun)(Session&, const net1&)) {
    c.afterRun = afterRun;
    return c;
}

// The item warns in these words when the run fails.
constexpr MenuCommand FailsWith(MenuCommand c, std::string (*failedWarningFor)(const Session&)) {
    c.failedWarningFor = failedWarningFor;
    return c;
}

// The item says this in a plain box when the run fails.
constexpr MenuCommand FailsSaying(MenuCommand c, std::string_view failedMessage) {
    c.failedMessage = failedMessage;
    return c;
}

// The item sets values of its own with `asksValues`.
constexpr MenuCommand AsksValues(MenuCommand c, bool (*asksValues)(Session&, std::span<double>)) {
    c.asksValues = asksValues;
    return c;
}

// The item sets values of its own with `asksValuesFor`, from the networks.
constexpr MenuCommand AsksValuesFor(MenuCommand c,
                                    bool (*asksValuesFor)(Session&, std::span<net1* const>,
                                                          std::span<double>)) {
    c.asksValuesFor = asksValuesFor;
    return c;
}

// An item that sets the Draw window's view with `setsDrawView`, then runs.
constexpr MenuCommand SettingDrawView(const CommandDefinition& d, bool (*setsDrawView)(TForm1&)) {
    return {.definition = &d, .setsDrawView = setsDrawView};
}

void RunMenuCommand(TForm1& f, const MenuCommand& c);
// The click handler of a row that runs a definition (MenuRow::Runs(MenuCommand)).
void RunDefinedItem(TForm1& f, MenuItem& item);

} // namespace vanzo
