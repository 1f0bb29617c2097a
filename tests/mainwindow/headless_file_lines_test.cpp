// Settings and project files reached from a played log: LOADINI and SAVEINI
// logged once, as read; WRVNZ and RDVNZ write and read every object.
#include "mainwindow/headless_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace vanzo {
namespace {

class HeadlessFileLines : public TempFolderTest {
protected:
    static std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The log's lines other than comments and the header's object lines.
    static std::vector<std::string> Commands(const std::string& log) {
        std::vector<std::string> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '%')
                lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(HeadlessFileLines, ProjectAndSettingsLinesReachTheirFiles) {
    std::ofstream("in.net") << "*Vertices 3\n1 \"a\"\n2 \"b\"\n3 \"c\"\n*Arcs\n1 2 1\n2 3 2\n";
    std::ofstream("job.log") << "N 1 RDN \"in.net\"\n"
                                "V 1 CONSTANTVEC 2.0000 (3)\n"
                                "N 9999 WRVNZ \"run.vnz\"\n"
                                "N 9999 RDVNZ \"run.vnz\"\n"
                                "SAVEINI \"my.ini\"\n"
                                "LOADINI \"my.ini\"\n"
                                "N 1 WN \"first.net\" 0\n"
                                "N 2 WN \"again.net\" 0\n"
                                "EXIT\n";
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({"job.log"}, nullptr, err), 0);
    EXPECT_EQ(err.str(), "");

    // The project holds the network and the vector; read back they are
    // objects 2 of their kinds, the network unchanged.
    const std::string project = Read("run.vnz");
    EXPECT_NE(project.find("*Vertices 3"), std::string::npos) << project;
    EXPECT_NE(project.find("*Vector"), std::string::npos) << project;
    EXPECT_EQ(Read("again.net"), Read("first.net"));
    EXPECT_NE(Read("again.net").find("\"c\""), std::string::npos);
    EXPECT_FALSE(Read("my.ini").empty());

    std::vector<std::string> commands;
    for (const std::string& line : Commands(Read("log1.log")))
        if (line.find("WRVNZ") != std::string::npos || line.find("RDVNZ") != std::string::npos ||
            line.find("INI ") != std::string::npos)
            commands.push_back(line);
    EXPECT_EQ(commands,
              (std::vector<std::string>{"N 9999 WRVNZ \"run.vnz\"", "N 9999 RDVNZ \"run.vnz\"",
                                        "SAVEINI \"my.ini\"", "LOADINI \"my.ini\""}));
}

TEST_F(HeadlessFileLines, AProjectThatCannotBeReadFailsTheLine) {
    std::ofstream("job.log") << "N 9999 RDVNZ \"missing.vnz\"\n";
    std::ostringstream err;
    EXPECT_NE(RunHeadless({"job.log"}, nullptr, err), 0);
}

} // namespace
} // namespace vanzo
