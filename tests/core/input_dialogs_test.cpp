/*
 * Drives the input dialogs with scripted answers and checks the values read, the texts proposed
 * and how often a dialog asks. Answers are queued before a call and used up in order; a call that
 * rejects an answer asks again and takes the next one. Records of the dialogs shown stay until
 * ClearRecords, so counts add up over several calls in a test. Dividing values also pass through
 * s.LineBuffer, which must be empty for their dialog to appear.
 */
#include "core/frame/input_dialogs.h"

#include "core/model/network.h"
#include "support/session_fixture.h"

namespace vanzo {
namespace {

using FrameTest = SessionTest;

using Lines = std::vector<std::string>;

class InputDialogsTest : public FrameTest {
protected:
    // A network of n vertices with the given labels (the rest "v<i>").
    void MakeNetwork(vint n, const Lines& labels = {}) {
        NewCurrentNetwork(s, n, 0);
        SetDefaultVertexData(*s.CurrentNetwork, "");
        for (std::size_t i = 0; i < labels.size(); ++i)
            s.CurrentNetwork->vd[i + 1]->id = labels[i];
    }
    // The texts the input dialogs proposed, in order.
    Lines Proposed() const {
        Lines out;
        for (const DialogRecord& r : dialogs.Records()) {
            // Message boxes are recorded in the same list and are left out here.
            if (r.kind == DialogKind::Input)
                out.push_back(r.caption + "|" + r.text);
        }
        return out;
    }
    int InputCount() const { return static_cast<int>(Proposed().size()); }
};

TEST_F(InputDialogsTest, IntegerAsksUntilWhole) {
    int v = 3;
    dialogs.AddAnswers({"12x", "12"});
    EXPECT_TRUE(InputInteger(s, "C", "P", v));
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InputCount(), 2);

    dialogs.ClearRecords();
    dialogs.AddAnswers({"12x", "<cancel>"});
    EXPECT_FALSE(InputIntegerAlt(s, "C", "P", v));
    EXPECT_EQ(InputCount(), 2);

    vint w = 0;
    dialogs.AddAnswers({"-4", "<ok>"});
    EXPECT_TRUE(InputIntegerAlt2(s, "C", "P", w));
    EXPECT_EQ(w, -4);
    EXPECT_TRUE(InputInteger(s, "C", "P", w)); // the proposed text unchanged
    EXPECT_EQ(w, -4);
}

TEST_F(InputDialogsTest, IntegerInRange) {
    int v = 5;
    // 11 and 0 lie outside 1 to 10; the bound 10 itself is allowed.
    dialogs.AddAnswers({"11", "0", "10"});
    EXPECT_TRUE(InputIntegerInRange(s, "C", "P", v, 1, 10));
    EXPECT_EQ(v, 10);
    EXPECT_EQ(InputCount(), 3);
    dialogs.AddAnswer("<cancel>");
    EXPECT_FALSE(InputIntegerInRange2(s, "C", "P", v, 1, 10));
}

TEST_F(InputDialogsTest, IntegerPair) {
    struct Case {
        const char* answer;
        std::int32_t a, b;
    };
    // The number larger in size goes first and takes any minus sign: -2 5 gives -5 and 2, and 4 -7
    // gives -7 and 4. A missing or unreadable second number gives 1.
    const Case cases[] = {{"3", 3, 1}, {"-2 5", -5, 2}, {"4 -7", -7, 4},
                          {"0", 0, 1}, {"x\t9", 0, 0},  {"2\tz", 2, 1}};
    for (const Case& c : cases) {
        std::int32_t a = 0, b = 0;
        dialogs.AddAnswer(c.answer);
        if (std::string(c.answer) == "x\t9") {
            // Not a whole number first: asked again, then cancelled; the pair
            // rule still runs.
            dialogs.AddAnswer("<cancel>");
            EXPECT_FALSE(InputIntegerPair(s, "C", "P", a, b));
            // The starting pair 0 0 has become 0 1.
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 1);
            continue;
        }
        EXPECT_TRUE(InputIntegerPair(s, "C", "P", a, b)) << c.answer;
        EXPECT_EQ(a, c.a) << c.answer;
        EXPECT_EQ(b, c.b) << c.answer;
    }
}

TEST_F(InputDialogsTest, Reals) {
    double x = 0.5;
    dialogs.AddAnswers({"<ok>"});
    EXPECT_TRUE(InputRealInRange(s, "R", 0, 1, x));
    EXPECT_EQ(Proposed().back(), "R|Real number between 0.00 and 1.00");
    EXPECT_EQ(dialogs.Records().back().answer, "<ok>");
    EXPECT_EQ(x, 0.5);

    // 1.5 is out of range, abc is no number and inf is refused as well, so the fourth answer
    // counts.
    dialogs.AddAnswers({"1.5", "abc", "inf", "0.25"});
    EXPECT_TRUE(InputRealInRangeWithPrompt(s, "R", "Between", 0, 1, x));
    EXPECT_EQ(x, 0.25);

    dialogs.AddAnswers({"1e3"});
    EXPECT_TRUE(InputReal(s, "R", "P", x, 2));
    EXPECT_EQ(x, 1000.0);
    float f = 1.25f;
    dialogs.AddAnswers({"x", "-2.5"});
    EXPECT_TRUE(InputSingle(s, "R", "P", f));
    EXPECT_EQ(f, -2.5f);
    dialogs.AddAnswer("<cancel>");
    EXPECT_FALSE(InputReal(s, "R", "P", x, 2));
}

// The proposed texts are what a dialog shows before the user types.
class ProposingDialogs : public ScriptedDialogs {
public:
    Lines seen;

protected:
    bool DoInputQuery(const std::string& caption, const std::vector<std::string>& prompts,
                      std::vector<std::string>& values) override {
        std::string joined;
        for (const std::string& v : values)
            joined += (joined.empty() ? "" : "|") + v;
        // Recorded before the base class runs, since it may put the answer into values.
        seen.push_back(joined);
        return ScriptedDialogs::DoInputQuery(caption, prompts, values);
    }
};

TEST_F(InputDialogsTest, ProposedTexts) {
    ProposingDialogs proposing;
    s.dialogs = &proposing;
    double x = 0.5;
    float f = 0.125f;
    int v = 42;
    // A vertex of Infinity is proposed as an empty text, not as a number.
    vint vertex = Infinity;
    proposing.AddAnswers({"<ok>", "<ok>", "<ok>", "<cancel>", "<cancel>"});
    // Five decimals for a real in a range, four for a single; InputReal takes the number of
    // decimals from its last argument, so 3 gives 0.500.
    InputRealInRange(s, "R", 0, 1, x);
    InputSingle(s, "S", "P", f);
    InputReal(s, "R", "P", x, 3);
    InputInteger(s, "I", "P", v);
    MakeNetwork(3);
    InputVertexNumber(s, vertex, "V");
    EXPECT_EQ(proposing.seen, (Lines{"0.50000", "0.1250", "0.500", "42", ""}));
}

TEST_F(InputDialogsTest, FindVertexExactMatchWinsWithoutABox) {
    // Bell is also part of the first label, but the whole label of vertex 2 wins and no box is
    // shown.
    MakeNetwork(3, {"Anna Bell", "Bell", "Cid"});
    std::string label;
    vint v = 0;
    int code = 9;
    EXPECT_TRUE(FindVertexByLabel(s, "Bell", label, v, code));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(label, "Bell");
    EXPECT_TRUE(dialogs.Records().empty());
    EXPECT_TRUE(FindVertexByLabel(s, "17", label, v, code));
    EXPECT_EQ(v, 17); // numbers are not range-checked here
    EXPECT_EQ(label, "");
    // A text found nowhere still returns true; code tells the failure, so callers need to look at
    // both.
    EXPECT_TRUE(FindVertexByLabel(s, "zz", label, v, code));
    EXPECT_NE(code, 0);
}

TEST_F(InputDialogsTest, FindVertexOffersPartMatches) {
    // Case is ignored: nn is in labels 1, 2, 4 and 5, so after Ann there are 3 more.
    MakeNetwork(5, {"Ann", "Joanne", "Bob", "ANNA", "Anne"});
    std::string label;
    vint v = 0;
    int code = 0;
    // All: the count of later hits, then the same vertex again; Retry: the
    // next one; OK takes it.
    dialogs.AddAnswers({"all", "retry", "ok"});
    EXPECT_TRUE(FindVertexByLabel(s, "nn", label, v, code));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(label, "Joanne");
    const auto& r = dialogs.Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].text, "NN\nAnn (1)");
    EXPECT_EQ(r[0].buttons, ButtonSet::OkCancelRetryAll);
    EXPECT_EQ(r[1].text, "3 more hits to come!");
    EXPECT_EQ(r[2].text, "NN\nAnn (1)");
    EXPECT_EQ(r[3].text, "NN\nJoanne (2)");
    EXPECT_EQ(report.Memo1.Lines, (Lines{"", "Input: NN", "Possible Matching: Ann (1)", "",
                                         "Input: NN", "Possible Matching: Ann (1)", "", "Input: NN",
                                         "Possible Matching: Joanne (2)"}));
    EXPECT_TRUE(report.Visible);

    dialogs.AddAnswer("cancel");
    EXPECT_FALSE(FindVertexByLabel(s, "nn", label, v, code));
    EXPECT_EQ(code, 2);
    // Four matches and four retries: running out of matches ends as a failure, like Cancel.
    dialogs.AddAnswers({"retry", "retry", "retry", "retry"});
    EXPECT_FALSE(FindVertexByLabel(s, "nn", label, v, code));
    EXPECT_NE(code, 0);
}

TEST_F(InputDialogsTest, VertexByLabelAsksAgainAfterACancelledMatch) {
    MakeNetwork(3, {"Ann", "Anne", "Bob"});
    std::string prompt = "Vertex:";
    vint v = 2;
    // The first "an" is given up at the match box, "zz" matches nothing, and the second "an"
    // passes over Ann to take Anne: three input dialogs.
    dialogs.AddAnswers({"an", "cancel", "zz", "an", "retry", "ok"});
    EXPECT_TRUE(InputVertexByLabel(s, "C", prompt, v));
    EXPECT_EQ(v, 2);
    // prompt is also an output: it comes back as the label found.
    EXPECT_EQ(prompt, "Anne");
    EXPECT_EQ(InputCount(), 3);
}

TEST_F(InputDialogsTest, VertexNumberInRange) {
    MakeNetwork(10);
    vint v = 1;
    // 0 and 11 fail the range check that FindVertexByLabel leaves to its callers, and the word
    // "nothing" matches no label.
    dialogs.AddAnswers({"0", "11", "nothing", "10"});
    EXPECT_TRUE(InputVertexNumber(s, v, "Vertex"));
    EXPECT_EQ(v, 10);
    EXPECT_EQ(InputCount(), 4);
    EXPECT_EQ(Proposed().front(), "Vertex|Number between 1 and 10 or part of vertex label:");
    dialogs.AddAnswer("v3");
    EXPECT_TRUE(InputVertexNumber(s, v, "Vertex"));
    EXPECT_EQ(v, 3);
}

TEST_F(InputDialogsTest, InitialAndTerminalVertex) {
    MakeNetwork(4, {"a", "b", "c", "d"});
    vint u = 1, v = 2;
    // One answer fills both fields, split at the tab. Vertex 9 does not exist in a network of 4, 1
    // and 1 are the same vertex, and the third answer mixes a label with a number.
    dialogs.AddAnswers({"9\t2", "1\t1", "c\t4"});
    EXPECT_TRUE(InputInitialTerminalVertex(s, 3, u, v));
    EXPECT_EQ(u, 3);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(s.DialogValues[0], "c");
    EXPECT_EQ(s.DialogValues[1], "4");
    EXPECT_EQ(dialogs.MessageTexts(),
              (Lines{"Initial Vertex:\nInput Vertex Number or (part of) Vertex Label.",
                     "Terminal Vertex:\nInput Vertex Number or (part of) Vertex Label.\nInitial "
                     "and Terminal Vertices must be different."}));
    EXPECT_EQ(Proposed().front(), "Maximum flow|Initial Vertex\nTerminal Vertex");
    dialogs.AddAnswer("<cancel>");
    // The number in the second argument picks the caption: 3 gives Maximum flow and 9 The shortest
    // path.
    EXPECT_FALSE(InputInitialTerminalVertex(s, 9, u, v));
    EXPECT_EQ(Proposed().back(), "The shortest path|Initial Vertex\nTerminal Vertex");
}

TEST_F(InputDialogsTest, SpinNormal) {
    double x = 0, y = 0, z = 0;
    // A zero vector has no direction, so the z axis 0 0 1 takes its place.
    dialogs.AddAnswer("0 0 0");
    EXPECT_TRUE(InputSpinNormal(s, x, y, z));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 1);
    // The result is scaled to length 1 and y changes sign: 0 2 0 gives 0 -1 0.
    dialogs.AddAnswer("0 2 0");
    EXPECT_TRUE(InputSpinNormal(s, x, y, z));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(z, 0);
    dialogs.AddAnswer("<ok>"); // "0.00 -1.00 0.00" unchanged: y turns again
    EXPECT_TRUE(InputSpinNormal(s, x, y, z));
    EXPECT_EQ(y, 1);
    EXPECT_EQ(Proposed().back(), "Spin|Normal (x y z)");
    dialogs.AddAnswer("<cancel>");
    EXPECT_FALSE(InputSpinNormal(s, x, y, z));
}

class ValueSeeingDialogs : public ScriptedDialogs {
public:
    Lines proposed;

protected:
    bool DoInputQuery(const std::string& caption, const std::vector<std::string>& prompts,
                      std::vector<std::string>& values) override {
        // Taken before the base class handles the call, so this is the proposal and not the
        // answer.
        proposed.push_back(prompts[0] + "|" + values[0]);
        return ScriptedDialogs::DoInputQuery(caption, prompts, values);
    }
};

TEST_F(InputDialogsTest, DividingValuesProposals) {
    ValueSeeingDialogs seeing;
    s.dialogs = &seeing;
    struct Case {
        std::vector<double> values;
        const char* proposed;
    };
    // The prompt shows the smallest and largest line value; both networks of two lines get #4
    // although their ranges differ widely.
    const Case cases[] = {
        {{1, 2, 5}, "1.00000 <= x1 <= x2 <= ... <= xn <= 5.00000|#5"},
        {{0.5, 3}, "0.50000 <= x1 <= x2 <= ... <= xn <= 3.00000|#4"},
        {{1, 200}, "1.00000 <= x1 <= x2 <= ... <= xn <= 200.00000|#4"},
    };
    for (const Case& c : cases) {
        MakeNetwork(2);
        for (double v : c.values)
            AddLine(*s.CurrentNetwork, 1, 2, 0, 1, v, false);
        double max = 0, min = 0;
        std::string text;
        seeing.AddAnswer("<ok>");
        // The round before left its text here, as the last check of the loop shows.
        s.LineBuffer.clear();
        EXPECT_TRUE(AskDividingValues(s, max, min, false, text));
        EXPECT_EQ(seeing.proposed.back(), c.proposed);
        EXPECT_EQ(s.LineBuffer, text);
    }
}

TEST_F(InputDialogsTest, DividingValuesRefusals) {
    double max = 0, min = 0;
    std::string text;
    // The fourth argument chooses the source: false reads the line values of the network, true the
    // current vector.
    MakeNetwork(2);
    EXPECT_FALSE(AskDividingValues(s, max, min, false, text));
    AddLine(*s.CurrentNetwork, 1, 2, 0, 1, 2.5, false);
    AddLine(*s.CurrentNetwork, 2, 1, 0, 1, 2.5, false);
    EXPECT_FALSE(AskDividingValues(s, max, min, false, text));
    auto* v = new vec;
    // p counts from 1, so the dimen values follow an unused p[0].
    v->dimen = 2;
    v->p = {0, 7, 7};
    v->oznaka_tabele = 1;
    s.VectorList = s.CurrentVector = v;
    EXPECT_FALSE(AskDividingValues(s, max, min, true, text));
    EXPECT_EQ(dialogs.MessageTexts(),
              (Lines{"There are no lines in network.", "All values of lines are equal to 2.5000.",
                     "All vector values are equal to 7.0000."}));
    EXPECT_EQ(dialogs.Records()[0].icon, MessageKind::Plain);
    // A missing value counts for the minimum only.
    v->p = {0, 7, double(MissingValue)};
    EXPECT_FALSE(AskDividingValues(s, max, min, true, text));
    s.Options.IgnoreMissing = true;
    dialogs.AddAnswer("<ok>");
    EXPECT_TRUE(AskDividingValues(s, max, min, true, text));
    EXPECT_EQ(max, double(MissingValue));
    EXPECT_EQ(min, 7);
    // An empty answer gives false.
    s.LineBuffer.clear();
    dialogs.AddAnswer("");
    EXPECT_FALSE(AskDividingValues(s, max, min, true, text));
}

TEST_F(InputDialogsTest, DividingValuesRead) {
    auto* v = new vec;
    v->dimen = 3;
    v->p = {0, 0, 10, 4};
    v->oznaka_tabele = 1;
    s.VectorList = s.CurrentVector = v;
    struct Case {
        const char* answer;
        bool ok;
        std::vector<double> values;
    };
    // #n gives n - 1 values from the minimum on, in steps of (max - min) / (n - 1), with the
    // maximum left out: #3 steps by 10 / 2 and gives 0 and 5, #5 steps by 10 / 4. #1 would leave
    // no values and is refused. Typed numbers are read up to the first text that is not a number,
    // so the 4 after a is dropped, and x at the start leaves nothing.
    const Case cases[] = {
        {"#3", true, {0, 5}}, {"#5", true, {0, 2.5, 5, 7.5}},
        {"#1", false, {}},    {"#0", false, {}},
        {"#x", false, {}},    {"1.5 2.5 a 4", true, {1.5, 2.5}},
        {"x 1", false, {}},
    };
    for (const Case& c : cases) {
        // Text left here would be taken in place of the scripted answer, which would then wait for
        // a later call.
        s.LineBuffer.clear();
        dialogs.AddAnswer(c.answer);
        std::int64_t count = -1;
        double max = 0, min = 0;
        std::vector<double> values;
        EXPECT_EQ(InputDividingValues(s, count, max, min, values, true), c.ok) << c.answer;
        if (c.ok) {
            EXPECT_EQ(values, c.values) << c.answer;
            EXPECT_EQ(count, std::int64_t(c.values.size()));
        }
    }
    // A logged answer in LineBuffer is taken without a dialog, "#4" too.
    dialogs.ClearRecords();
    s.LineBuffer = "#4";
    std::int64_t count = 0;
    double max = 0, min = 0;
    std::vector<double> values;
    EXPECT_TRUE(InputDividingValues(s, count, max, min, values, true));
    // With the same vector, #4 gives 0, 10 / 3 and 20 / 3.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(dialogs.Records().empty());
}

TEST_F(InputDialogsTest, SelectionTurnsBlanksIntoCommas) {
    std::string text = "[1]";
    dialogs.AddAnswer("1 3 5");
    EXPECT_TRUE(AskSelection(s, "Select", "Clusters", text));
    EXPECT_EQ(text, "1,3,5");
}

} // namespace
} // namespace vanzo
