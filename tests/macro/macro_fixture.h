// The session fixture with the selectors and a macro context, helpers that
// make objects of a dimension, and the files a macro reads and writes.
#pragma once

#include "macro/macro_context.h"
#include "macro/object_selectors.h"
#include "platform/textfile.h"
#include "support/session_fixture.h"
#include "transform/network_lifecycle.h"

#include <string>
#include <vector>

namespace vanzo {

class MacroTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ctx.selectors = window.Selectors();
    }

    // Objects of dimension n with every value 0, titled as the fixture titles them.
    net1* AddNetwork(vint n = 5) { return &Network(n); }
    clu1* AddPartition(vint n = 5) {
        return &Partition(std::vector<vint>(static_cast<std::size_t>(n), 0));
    }
    clu1* AddPermutation(vint n = 5) {
        return &Permutation(std::vector<vint>(static_cast<std::size_t>(n), 0));
    }
    skupina* AddCluster() { return &Cluster({}); }
    hier* AddHierarchy() { return &Hierarchy(); }
    vec* AddVector(vint n = 5) {
        return &Vector(std::vector<double>(static_cast<std::size_t>(n), 0.0));
    }

    void WriteFile(const std::string& name, const std::vector<std::string>& lines) {
        TextFileWriter w;
        ASSERT_TRUE(w.Open(Path(name), {TextEncoding::Ansi, LineEnd::CrLf}));
        for (const std::string& l : lines)
            w.WriteLine(l);
        ASSERT_TRUE(w.Close());
    }
    std::vector<std::string> ReadLines(const std::string& path) {
        std::vector<std::string> lines;
        TextFileReader in;
        if (!in.Open(path, TextEncoding::Ansi))
            return lines;
        std::string l;
        while (in.ReadLine(l))
            lines.push_back(l);
        return lines;
    }
    // The log's command and macro lines (comments and empty lines left out).
    std::vector<std::string> LogBody() {
        std::vector<std::string> body;
        for (std::string& l : ReadLines(s.LogFileName))
            if (!l.empty() && l[0] != '%')
                body.push_back(l);
        return body;
    }

    SelectorWindow window;
    MacroContext ctx{s};
};

} // namespace vanzo
