// A line beyond the readers' limit (TextFileReader::MaxLineBytes) in a
// cluster, hierarchy, settings or macro file: the reader stops there with
// its message instead of ending quietly with what came before.
#include "../objects/object_test_support.h"
#include "macro/macro_context.h"
#include "mainwindow/open_file_by_extension.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class OverlongLinesTest : public ObjectFileTest {
protected:
    SelectorWindow selectors;
    MacroContext macro{s};
};

TEST_F(OverlongLinesTest, ReadersStopWithTheirMessage) {
    const std::string overlong(TextFileReader::MaxLineBytes + 1, '1');
    struct Case {
        const char* file;
        std::string before;     // the lines before the long one
        const char* lineOfText; // how the message names the line ("" when it does not)
    };
    const std::vector<Case> cases = {
        {"c.cls", "1\r\n2\r\n", ""},
        {"h.hie", " +\"Root\" 0 0.000 1 \"\"\r\n   *         1\r\n   *         ", ""},
        {"s.ini", "[Form1]\r\n", ""},
        {"m.mcr", "MSG first\r\nMSG ", "\nLine 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        warnings.clear();
        dialogs.ClearRecords();
        const std::string path = Put(c.file, c.before + overlong + "\r\n");
        EXPECT_FALSE(OpenFileByExtension(s, dialogs, selectors.Selectors(), &macro, path));
        std::vector<std::string> told = warnings;
        for (const std::string& b : Boxes())
            told.push_back(b);
        EXPECT_EQ(told, std::vector<std::string>{std::string(LineTooLongText) + c.lineOfText});
    }
    EXPECT_EQ(s.ClusterList, nullptr);
    EXPECT_EQ(s.HierarchyList, nullptr);
}

} // namespace
} // namespace vanzo
