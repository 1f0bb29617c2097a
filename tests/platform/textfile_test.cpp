/*
 * Tests the text file layer on real files: conversion between Windows-1252 and UTF-8, reading by
 * lines, writing, appending and the detection of UTF-8. The reader hands out UTF-8 whatever the
 * file holds and the writer takes UTF-8, so the tests compare raw bytes on the file's side and
 * UTF-8 on the caller's. A save runs from Open through the writes to Close, and only a successful
 * Close puts the new content in place. Files live in a folder made for the single test, so
 * counting its entries shows whether a temporary file was left over.
 */
#include "platform/cp1252.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace vanzo {

namespace {

// GoogleTest builds a new fixture object for each test, so dir_ is not shared and files may have
// the same names in different tests.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = CreateTempFolder(TempFolder(), "vanzo_textfile_"); }
    void TearDown() override { DeleteFolderTree(dir_); }

    std::string Put(const std::string& name, const std::string& bytes) {
        const std::string path = JoinPath(dir_, name);
        // Binary mode keeps CR and LF as given. The temporary stream closes at the end of the
        // statement, so the file is complete when its path is returned; an existing file is
        // overwritten.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Collects the lines as the reader delivers them, in UTF-8. withoutBom matters only for a file
    // that does not start with a byte order mark.
    static std::vector<std::string> Lines(const std::string& path,
                                          TextEncoding withoutBom = TextEncoding::Ansi) {
        TextFileReader r;
        EXPECT_TRUE(r.Open(path, withoutBom));
        std::vector<std::string> lines;
        std::string line;
        while (r.ReadLine(line)) {
            lines.push_back(line);
        }
        EXPECT_TRUE(r.Eof());
        return lines;
    }

    std::string dir_;
};

} // namespace

TEST(Cp1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        // Built with an explicit length, so the byte 0 is a string of one character and not an
        // empty one.
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Utf8FromCp1252(byte);
        EXPECT_EQ(Cp1252FromUtf8(utf8), byte) << b;
    }
    // 0x80 and 0x9F are printable characters in Windows-1252, not the control codes of Latin-1.
    // 0x81 has no character there and passes through as U+0081, which is how even such bytes find
    // their way back.
    EXPECT_EQ(Utf8FromCp1252("\x80\x9F\xE9\x81"), "\u20AC\u0178\u00E9\u0081");
}

TEST(Cp1252, CharactersOutsideBecomeQuestionMarks) {
    // A character that does not fit becomes a single question mark, however many UTF-8 bytes it
    // had; the emoji has four. The expected text is split because the d would otherwise be read as
    // part of the escape \xF3.
    EXPECT_EQ(Cp1252FromUtf8("\u20AC \u0141\u00F3d\u017A \U0001F600"), "\x80 ?\xF3"
                                                                       "d? ?");
    EXPECT_EQ(Cp1252FromUtf8("a\xFF"
                             "b"),
              "a?b"); // a byte that is not UTF-8
}

TEST_F(TextFileTest, LineEndsAndLastLineWithoutNewline) {
    struct Row {
        const char* bytes;
        std::vector<std::string> lines;
    };
    // CR LF is one line end but LF CR is two, so "a\n\rb" has an empty line in the middle. A line
    // end closes a line and does not open another: "\n" is one empty line, while an empty file has
    // none.
    const Row rows[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"last", {"last"}},
        {"", {}},
        {"\n", {""}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Lines(Put("l.txt", r.bytes)), r.lines) << r.bytes;
    }
}

TEST_F(TextFileTest, LongLinesAcrossBufferBoundaries) {
    // A CR LF split by the read buffer still counts as one line end.
    const std::string longLine(64 * 1024 - 1, 'x');
    // After 65535 x the CR is the last byte of the first 64 KiB and the LF the first byte of the
    // next.
    const auto lines = Lines(Put("long.txt", longLine + "\r\n" + longLine + "y\r\nz"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], longLine);
    EXPECT_EQ(lines[1], longLine + "y");
    EXPECT_EQ(lines[2], "z");
}

// A block reader takes lines from a large Unread, then gives the room back:
// the lines not taken still follow, whether more or fewer bytes are left
// than the normal buffer holds.
TEST_F(TextFileTest, ShrinkBufferKeepsTheUnreadBytes) {
    std::string text;
    std::vector<std::string> lines;
    for (int k = 0; k < 40000; ++k) {
        lines.push_back("line " + std::to_string(k));
        text += lines.back() + "\r\n";
    }
    const std::string path = Put("many.txt", text);
    for (const std::size_t taken : {std::size_t{1000}, std::size_t{39990}}) {
        SCOPED_TRACE(taken);
        TextFileReader r;
        ASSERT_TRUE(r.Open(path));
        // Asking for the whole length makes the reader hold the entire text at once, which is the
        // enlarged state that ShrinkBuffer has to undo.
        const std::string_view unread = r.Unread(text.size());
        ASSERT_EQ(unread.size(), text.size());
        std::size_t bytes = 0;
        for (std::size_t k = 0; k < taken; ++k)
            bytes += lines[k].size() + 2;
        // The sum counts two bytes of CR LF for each line, so reading resumes exactly at the start
        // of the line with index taken.
        r.Skip(bytes);
        r.ShrinkBuffer();
        std::string line;
        for (std::size_t k = taken; k < lines.size(); ++k) {
            ASSERT_TRUE(r.ReadLine(line));
            ASSERT_EQ(line, lines[k]);
        }
        EXPECT_FALSE(r.ReadLine(line));
        EXPECT_TRUE(r.Eof());
    }
}

TEST_F(TextFileTest, BomDecidesUtf8OtherwiseCallersChoice) {
    const std::string bom = Put("bom.txt", "\xEF\xBB\xBF"
                                           "caf\xC3\xA9\r\n");
    TextFileReader r;
    // The mark in the file overrides the Ansi passed here, and it does not appear in the first
    // line.
    ASSERT_TRUE(r.Open(bom, TextEncoding::Ansi));
    EXPECT_TRUE(r.HadBom());
    EXPECT_EQ(r.Encoding(), TextEncoding::Utf8Bom);
    std::string line;
    ASSERT_TRUE(r.ReadLine(line));
    EXPECT_EQ(line, "caf\xC3\xA9");
    EXPECT_FALSE(r.ReadLine(line));

    const std::string plain = Put("plain.txt", "caf\xC3\xA9");
    // Read as Ansi, C3 and A9 are two characters, and each takes two bytes in UTF-8: C3 83 and C2
    // A9.
    EXPECT_EQ(Lines(plain, TextEncoding::Ansi), std::vector<std::string>{"caf\xC3\x83\xC2\xA9"});
    EXPECT_EQ(Lines(plain, TextEncoding::Utf8), std::vector<std::string>{"caf\xC3\xA9"});
    EXPECT_EQ(Lines(Put("ansi.txt", "caf\xE9"), TextEncoding::Utf8),
              std::vector<std::string>{"caf\xEF\xBF\xBD"}); // bad UTF-8 repaired
    EXPECT_EQ(Lines(Put("onlybom.txt", "\xEF\xBB\xBF")), std::vector<std::string>{});
    // Two of the three bytes do not make a mark, so they are content and are converted like other
    // Ansi characters.
    EXPECT_EQ(Lines(Put("short.txt", "\xEF\xBB")), std::vector<std::string>{"\xC3\xAF\xC2\xBB"});
    EXPECT_TRUE(FileHasUtf8Bom(bom));
    EXPECT_FALSE(FileHasUtf8Bom(plain));
}

TEST_F(TextFileTest, MissingFileDoesNotOpen) {
    TextFileReader r;
    EXPECT_FALSE(r.Open(JoinPath(dir_, "none.txt")));
    EXPECT_FALSE(r.Open(dir_));
    std::string line;
    // A reader that did not open behaves like one at the end of its file, so a loop over ReadLine
    // simply does not run.
    EXPECT_FALSE(r.ReadLine(line));
    EXPECT_TRUE(r.Eof());
}

TEST_F(TextFileTest, WriterEncodingsAndLineEnds) {
    struct Row {
        TextWriteOptions options;
        std::string bytes;
    };
    // The euro sign exists in Windows-1252 as 0x80; the other letter does not and becomes a
    // question mark. Only Utf8Bom puts the mark in front.
    const Row rows[] = {
        {{TextEncoding::Utf8, LineEnd::CrLf}, "\xE2\x82\xAC\xC5\x81\r\nb\r\n"},
        {{TextEncoding::Utf8Bom, LineEnd::CrLf}, "\xEF\xBB\xBF\xE2\x82\xAC\xC5\x81\r\nb\r\n"},
        {{TextEncoding::Ansi, LineEnd::CrLf}, "\x80?\r\nb\r\n"},
        {{TextEncoding::Ansi, LineEnd::Lf}, "\x80?\nb\n"},
    };
    for (const Row& r : rows) {
        // The rows share one name, so from the second row on the save replaces an existing file
        // and nothing of the longer content before may remain.
        const std::string path = JoinPath(dir_, "w.txt");
        TextFileWriter w;
        ASSERT_TRUE(w.Open(path, r.options));
        // Write adds no line end, so this character and the next one stand on the same line.
        EXPECT_TRUE(w.Write("\u20AC"));
        EXPECT_TRUE(w.WriteLine("\u0141"));
        EXPECT_TRUE(w.WriteLine("b"));
        EXPECT_TRUE(w.Close());
        EXPECT_EQ(Bytes(path), r.bytes);
    }
    EXPECT_EQ(TextWriteOptions{}.lineEnd, LineEnd::CrLf);
}

TEST_F(TextFileTest, WriterReplacesOnlyWhenComplete) {
    const std::string path = Put("target.net", "old content\r\n");
    {
        TextFileWriter w;
        ASSERT_TRUE(w.Open(path));
        w.WriteLine("new");
        EXPECT_EQ(Bytes(path), "old content\r\n"); // nothing truncated while writing
        // Destroyed without Close: the writer failed midway.
    }
    EXPECT_EQ(Bytes(path), "old content\r\n");
    EXPECT_EQ(Lines(path).size(), 1u);
    {
        SafeFileWriter s;
        ASSERT_TRUE(s.Open(path));
        s.Write("half");
        // Giving up explicitly has the same outcome as destruction without Close: the old bytes
        // stay.
        s.Abandon();
    }
    EXPECT_EQ(Bytes(path), "old content\r\n");
    TextFileWriter w;
    ASSERT_TRUE(w.Open(path));
    w.WriteLine("new");
    ASSERT_TRUE(w.Close());
    EXPECT_EQ(Bytes(path), "new\r\n");
    // No temporary file is left behind.
    const std::string tree = dir_;
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tree)) {
        ++files;
    }
    // Three writers were opened on this name, two of them without finishing, and target.net must
    // still be the only entry.
    EXPECT_EQ(files, 1);
}

// Beyond the file-size limit a save fails (no SIGXFSZ ends the program),
// the old file stays and no temporary file is left behind.
TEST_F(TextFileTest, WriterBeyondTheFileSizeLimitFailsCleanly) {
    const std::string path = Put("big.txt", "old\r\n");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise the soft
    // one again afterwards.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    TextFileWriter w;
    // Results are kept in variables while the limit is in force. A fatal assertion here would
    // leave the test before the limit is restored, and the limit holds for the whole process, so
    // later tests would fail too.
    bool opened = w.Open(path);
    bool written = opened && w.Write(std::string(1 << 20, 'x'));
    bool closed = opened && w.Close();
    const bool appended = AppendLineToFile(path, std::string(8192, 'y'));
    setrlimit(RLIMIT_FSIZE, &before);
    ASSERT_TRUE(opened);
    // The failure may show in Write or only in Close, when buffered bytes go out, so the two
    // together are what must not succeed.
    EXPECT_FALSE(written && closed);
    EXPECT_FALSE(appended);
    EXPECT_EQ(Bytes(path).substr(0, 5), "old\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_))
        ++files;
    EXPECT_EQ(files, 1);
}

// Input that may never end is refused before anything is read: a pipe
// without writer, a device, a folder. A line beyond the limit stops reading.
TEST_F(TextFileTest, ReaderRefusesWhatIsNotARegularFileAndBoundsLines) {
    const std::string fifo = JoinPath(dir_, "fifo.net");
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that opened
    // first and checked later would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir_}) {
        SCOPED_TRACE(path);
        TextFileReader r;
        EXPECT_FALSE(r.Open(path));
        EXPECT_FALSE(FileIsNonAsciiUtf8(path));
        EXPECT_FALSE(FileHasUtf8Bom(path));
    }
    TextFileReader r;
    ASSERT_TRUE(r.Open(Put("long.txt", "short\n" + std::string(100, 'x'))));
    r.SetLineLimit(16);
    std::string line;
    EXPECT_TRUE(r.ReadLine(line));
    EXPECT_FALSE(r.ReadLine(line));
    // For a line that is too long ReadLine and Eof give the same answers as at the real end of the
    // file. Only LineTooLong tells the two apart, so a caller who needs the whole file has to ask
    // it.
    EXPECT_TRUE(r.LineTooLong());
    EXPECT_TRUE(r.Eof());
    // The limit itself is allowed, one byte more is not, with or without a
    // line end after it.
    for (const char* end : {"", "\r\n"}) {
        for (std::size_t length : {16, 17}) {
            SCOPED_TRACE(std::to_string(length) + (*end ? " with line end" : ""));
            TextFileReader atLimit;
            ASSERT_TRUE(atLimit.Open(Put("limit.txt", std::string(length, 'x') + end)));
            atLimit.SetLineLimit(16);
            EXPECT_EQ(atLimit.ReadLine(line), length == 16);
            EXPECT_EQ(atLimit.LineTooLong(), length == 17);
        }
    }
}

TEST_F(TextFileTest, WriterFailsInMissingFolder) {
    TextFileWriter w;
    EXPECT_FALSE(w.Open(JoinPath(dir_, "no/such/file.txt")));
    // After a failed Open the later calls fail as well, so a caller that checks only Close still
    // learns of it.
    EXPECT_FALSE(w.WriteLine("x"));
    EXPECT_FALSE(w.Close());
}

// A name the user gave is saved through its links (a relative link counts
// from its own folder, a chain is followed to its end): the file at the end
// gets the content, in one rename beside it, and the links stay.
TEST_F(TextFileTest, WriterSavesThroughLinksToTheirTarget) {
    std::filesystem::create_directory(JoinPath(dir_, "data"));
    const std::string real = Put("data/target.net", "old\r\n");
    const std::string link = JoinPath(dir_, "link.net");
    const std::string chain = JoinPath(dir_, "chain.net");
    std::filesystem::create_symlink("data/target.net", link);
    // Two steps lead to the file: chain.net names link.net, and that names data/target.net.
    std::filesystem::create_symlink("link.net", chain);
    for (const std::string& name : {link, chain}) {
        SCOPED_TRACE(name);
        TextFileWriter w;
        ASSERT_TRUE(w.Open(name));
        // The text contains the name used, so the second pass cannot succeed on content left by
        // the first.
        w.WriteLine("new " + FileNameOf(name));
        ASSERT_TRUE(w.Close());
        EXPECT_TRUE(std::filesystem::is_symlink(name));
        EXPECT_EQ(Bytes(real), "new " + FileNameOf(name) + "\r\n");
    }
    // The temporary file is made beside the real one, so a leftover would be a second entry in
    // this folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(JoinPath(dir_, "data")),
                            std::filesystem::directory_iterator()),
              1);
    // A link to a read-only file or to a folder is refused like the file itself.
    ASSERT_TRUE(SetReadOnly(real, true));
    TextFileWriter refused;
    EXPECT_FALSE(refused.Open(link));
    SetReadOnly(real, false);
    std::filesystem::create_directory_symlink(JoinPath(dir_, "data"), JoinPath(dir_, "d.net"));
    EXPECT_FALSE(refused.Open(JoinPath(dir_, "d.net")));
    // A loop of links is refused.
    std::filesystem::create_symlink("loop2.net", JoinPath(dir_, "loop1.net"));
    // Each link names the other, so following them never arrives at a file.
    std::filesystem::create_symlink("loop1.net", JoinPath(dir_, "loop2.net"));
    EXPECT_FALSE(refused.Open(JoinPath(dir_, "loop1.net")));
}

// The program's fixed-name files replace a symbolic link at their name; the
// file it pointed to keeps its content, whether saved or appended to.
TEST_F(TextFileTest, WriterKeepsReadOnlyFilesAndReplacesLinksOfFixedNames) {
    const std::string real = Put("real.txt", "old\r\n");
    const std::string link = JoinPath(dir_, "link.txt");
    std::filesystem::create_symlink(real, link);
    TextFileWriter w;
    // With Replace the rename lands on the link's own name, so the link becomes a regular file and
    // real.txt is not touched.
    ASSERT_TRUE(w.Open(link, {}, LinkPolicy::Replace));
    w.WriteLine("new");
    ASSERT_TRUE(w.Close());
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Bytes(link), "new\r\n");
    EXPECT_EQ(Bytes(real), "old\r\n");

    const std::string appended = JoinPath(dir_, "appended.log");
    std::filesystem::create_symlink(real, appended);
    // Appending neither follows a link nor replaces it; it fails.
    EXPECT_FALSE(AppendLineToFile(appended, "x"));
    EXPECT_EQ(Bytes(real), "old\r\n");

    ASSERT_TRUE(SetReadOnly(real, true));
    // A rename needs write permission only on the folder, so the read-only state of the file has
    // to be checked separately for the save to be refused.
    EXPECT_FALSE(w.Open(real));
    EXPECT_EQ(Bytes(real), "old\r\n");
    SetReadOnly(real, false);
}

TEST_F(TextFileTest, AppendOneLineAtATime) {
    const std::string path = JoinPath(dir_, "log1.log");
    // The first call creates the file. Without options a line is stored in Windows-1252 with CR
    // LF, which is why the accented letter is the single byte E9 below.
    ASSERT_TRUE(AppendLineToFile(path, "% caf\u00E9"));
    ASSERT_TRUE(AppendLineToFile(path, "N 1 RDN \"a.net\" (3)"));
    EXPECT_EQ(Bytes(path), "% caf\xE9\r\nN 1 RDN \"a.net\" (3)\r\n");
    const std::string u = JoinPath(dir_, "u.txt");
    ASSERT_TRUE(AppendLineToFile(u, "a", {TextEncoding::Utf8Bom, LineEnd::CrLf}));
    // The file already exists, so no second mark is written between the lines.
    ASSERT_TRUE(AppendLineToFile(u, "b", {TextEncoding::Utf8Bom, LineEnd::CrLf}));
    EXPECT_EQ(Bytes(u), "\xEF\xBB\xBF"
                        "a\r\nb\r\n");
    EXPECT_FALSE(AppendLineToFile(JoinPath(dir_, "no/log.log"), "x"));
}

TEST_F(TextFileTest, Utf8Detection) {
    struct Row {
        std::string bytes;
        bool truncated;
        bool expected;
    };
    // With truncated set the bytes are taken as the start of a longer text, so a sequence cut off
    // at the end is forgiven: the row ending in E2 82 is accepted, while the one ending in C3
    // without the flag is not. Pure ASCII gives false, since it is the same in both encodings.
    const Row rows[] = {
        {"plain ascii", false, false},
        {"caf\xC3\xA9", false, true},
        {"caf\xE9", false, false},
        {"caf\xC3", false, false},
        {"caf\xC3\xA9 \xE2\x82", true, true},
        {"\xE2\x82\xAC", true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsNonAsciiUtf8(r.bytes, r.truncated), r.expected) << r.bytes;
    }
    // Whole file, with a sequence split across the 64 KiB read chunks.
    const std::string big = std::string(64 * 1024 - 1, 'a') + "\xC3\xA9";
    // C3 is the last byte of the first chunk and A9 the first of the second, so the end of a chunk
    // must not be taken for the end of the text.
    EXPECT_TRUE(FileIsNonAsciiUtf8(Put("big.txt", big)));
    // One valid sequence does not settle the matter: the lone E9 after it makes the whole file
    // fail.
    EXPECT_FALSE(FileIsNonAsciiUtf8(Put("big2.txt", big + "\xE9")));
    // A leading sample that ends inside a sequence.
    EXPECT_TRUE(FileIsNonAsciiUtf8(Put("s.txt", "\xC3\xA9\xE2\x82\xAC"), 4));
    EXPECT_FALSE(FileIsNonAsciiUtf8(Put("s1.txt", "ab\xC3\xA9"), 3)); // nothing whole above 127
    EXPECT_TRUE(FileIsNonAsciiUtf8(Put("s3.txt", "ab\xC3\xA9"), 4));
    EXPECT_FALSE(FileIsNonAsciiUtf8(Put("s2.txt", "abcd\xE9"), 4)); // sample is ASCII
    EXPECT_FALSE(FileIsNonAsciiUtf8(Put("cut.txt", "ab\xC3")));     // whole file ends cut
    EXPECT_FALSE(FileIsNonAsciiUtf8(JoinPath(dir_, "missing.txt")));
}

} // namespace vanzo
