// Network > Create Random Network > Scale Free. The model keeps its last
// parameters in its menu items' Tags and Hints.
#include "mainwindow/menus/generator_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/extended_model.h"
#include "transform/generated_network.h"
#include "transform/scale_free.h"
#include "transform/simple_random_networks.h"
#include "transform/small_world.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vanzo {

namespace {

void ShowNetwork(TForm1& f) {
    // Needs a current network, so it is called only after a successful generation.
    ShowNewObject(f.Relations, f.S().CurrentNetwork->vsebina);
}

} // namespace

// The scale-free dialog: kind 1 directed, 2 undirected, 3 acyclic.
bool ScaleFreeNetworkCommand(TForm1& f, int kind) {
    Session& s = f.S();
    // The three kinds share one set of remembered values, spread over four items: ScaleFree1 holds
    // the vertices and the degree, Undirected3 the lines and the initial probability, Directed2
    // the initial size and Alpha, Acyclic3 Beta.
    MenuItem& top = f.Item("ScaleFree1");
    MenuItem& undirected = f.Item("Undirected3");
    MenuItem& directed = f.Item("Directed2");
    MenuItem& acyclic = f.Item("Acyclic3");
    const int adding = f.Remembered.ScaleFreeFree ? 1 : 2;
    std::vector<std::string> prompts = {
        "Number of Vertices (0 - no constraint)", "Number of Lines (0 - no constraint)",
        "Average Degree of Vertices", "Number of Vertices in Initial Erdos-Renyi Network",
        "Initial Probability of Lines (0..1)"};
    // In the order of the prompts, because the two lists are paired by index below. Both end up
    // with six entries for kind 2 and seven for the others.
    std::vector<std::string> values = {IntToString(top.Tag),
                                       IntToString(undirected.Tag),
                                       RealToString(StoredReal(top), 0, 6),
                                       IntToString(directed.Tag),
                                       RealToString(StoredReal(undirected), 0, 6),
                                       RealToString(StoredReal(directed), 0, 6)};
    if (kind == 2) {
        prompts.push_back("Alpha [0..0.5]");
    } else {
        prompts.push_back("Alpha [0..1]");
        prompts.push_back("Beta [0..1-Alpha]");
        values.push_back(RealToString(StoredReal(acyclic), 0, 6));
    }
    std::vector<InputField> inputs;
    for (std::size_t i = 0; i < prompts.size(); ++i)
        inputs.push_back({prompts[i], values[i], nullptr});
    ScaleFreeParameters p;
    p.kind = kind;
    p.adding = adding;
    // The fields are checked together, in the order of the dialog.
    inputs[0].check = [&](const std::string&) -> std::optional<std::string> {
        // This one check reads all the fields from DialogValues and fills p as it goes, so p is
        // complete only when it returns no message.
        const auto v = ParseWholeNumber<std::int64_t>(s.DialogValues[0]);
        const auto m = ParseWholeNumber<std::int64_t>(s.DialogValues[1]);
        if (!v || *v < 0 || *v >= Infinity - 1 || !m || *m < 0 || *v + *m <= 0)
            return "Constraint must be set to Number of Vertices or/and Number of Lines.";
        // Zero means no limit and becomes Infinity; the sum test above has already refused zero
        // for both.
        p.nMax = *v == 0 ? Infinity : *v;
        p.mMax = *m == 0 ? Infinity : *m;
        // The degree can exceed neither the number of other vertices nor the number of lines: 100
        // vertices and 0 lines give a limit of 99, 100 vertices and 40 lines give 40.
        const std::int64_t most = std::min<std::int64_t>(p.nMax - 1, p.mMax);
        const auto d = ParseRealNumber(s.DialogValues[2]);
        if (!d || *d < 0.00001 || *d > static_cast<double>(most))
            return "Input Average Degree of Vertices (0.." + IntToString(most) + "].";
        p.d = *d;
        const auto k = ParseWholeNumber<std::int64_t>(s.DialogValues[3]);
        if (!k || *k < 1 || *k > p.nMax)
            return "Input Number of Vertices in Initial Erdos-Renyi Network [1.." +
                   IntToString(p.nMax) + "].";
        p.nInit = *k;
        const auto p0 = ParseRealNumber(s.DialogValues[4]);
        if (!p0 || *p0 < 0.00001 || *p0 > 0.99999999)
            return std::string("Input Initial Probability of Lines (0..1).");
        p.p0 = *p0;
        const auto a = ParseRealNumber(s.DialogValues[5]);
        if (kind == 2) {
            if (!a || *a < 0 || *a > 0.5)
                return std::string("Input Alpha [0..0.5].");
            // The undirected model has a single value for both, and its limit of 0.5 keeps their
            // sum within 1.
            p.alpha = p.beta = *a;
            return std::nullopt;
        }
        if (!a || *a < 0 || *a > 1)
            return std::string("Input Alpha [0..1].");
        p.alpha = *a;
        const auto b = ParseRealNumber(s.DialogValues[6]);
        // Alpha and Beta together may not exceed 1: with Alpha 0.3, Beta can be at most 0.7.
        if (!b || *b < 0 || *b > 1 - *a)
            return "Input Beta [0.." + RealToString(1 - *a, 0, 6) + "].";
        p.beta = *b;
        if (kind == 3 && p.alpha > 0 && p.beta > 0)
            return std::string("For acycling networks Alpha or Beta should be set to 0");
        return std::nullopt;
    };
    // The other fields accept anything by themselves, as the first field's check covers them.
    for (std::size_t i = 1; i < inputs.size(); ++i)
        inputs[i].check = [](const std::string&) { return std::optional<std::string>(); };
    if (!AskFieldsUntilValid(s, "Scale Free Random Network", inputs))
        return false;
    // Asked only with free adding and a sum close to 1, such as 0.6 and 0.4. Declining returns
    // before anything is generated or remembered.
    if (adding == 1 && p.alpha + p.beta > 0.999 &&
        !AskYesNo(s, "Your selection: adding=free and Alpha+Beta=" +
                         RealToString(p.alpha + p.beta, 0, 5) + ". Do you want to continue?"))
        return false;
    const bool made = GenerateScaleFreeRetrying(s, f.Rng, p);
    // The parameters are remembered even when generation fails. Infinity is turned back into 0, so
    // the dialog shows the "no constraint" value again.
    top.Tag = static_cast<int>(p.nMax >= Infinity ? 0 : p.nMax);
    undirected.Tag = static_cast<int>(p.mMax >= Infinity ? 0 : p.mMax);
    directed.Tag = static_cast<int>(p.nInit);
    top.Hint = RealToString(p.d, 0, 6);
    undirected.Hint = RealToString(p.p0, 0, 6);
    directed.Hint = RealToString(p.alpha, 0, 6);
    // After an undirected run this equals Alpha, so the next directed or acyclic dialog offers
    // that same number for Beta.
    acyclic.Hint = RealToString(p.beta, 0, 6);
    if (made)
        ShowNetwork(f);
    return made;
}

void Undirected3Click(TForm1& f, MenuItem&) {
    ScaleFreeNetworkCommand(f, 2);
}
void Directed2Click(TForm1& f, MenuItem&) {
    ScaleFreeNetworkCommand(f, 1);
}
void Acyclic3Click(TForm1& f, MenuItem&) {
    ScaleFreeNetworkCommand(f, 3);
}

} // namespace vanzo
