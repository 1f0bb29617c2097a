/*
 * Turns a temporary EPS picture of a matrix into an SVG and then a PDF by running Inkscape twice.
 * EpsToSvgPdf drives the steps: the first run yields a raw SVG, whose lines are read, given the
 * real labels and written out under new header comments, and the second run reads that finished
 * SVG. The label step relies on the texts coming in drawing order: title, rows, columns. The file
 * names all derive from one base name, so the command builders and the driver must use the same
 * endings.
 */
#include "export/eps_to_svg_pdf.h"

#include "core/frame/command_frame.h"
#include "core/frame/eps_page_pdf.h"
#include "core/frame/last_report_line.h"
#include "core/frame/outside_programs.h"
#include "core/frame/session.h"
#include "core/text/xml_refs.h"
#include "export/eps_document.h"
#include "foreign/graphml_writer.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/textfile.h"

#include <chrono>

namespace vanzo {

namespace {

const std::string CheckInkscape = "Check: \"Tools / Inkscape\"";
// Stands in for the start of a text line: it supplies the x attribute and closes the opening tag
// begun on an earlier line.
const std::string PositionText = std::string(13, ' ') + "x=\"0\">";

// A text inside an XML comment: "--" may not stand there.
std::string SvgCommentText(std::string_view text) {
    // A blank goes between neighbouring hyphens, and one after a final hyphen, which would
    // otherwise touch the comment's closing mark: "a--b" gives "a- -b" and "a-" gives "a- ".
    std::string out;
    for (const char ch : EncodeXmlApostropheAmp(text)) {
        if (ch == '-' && !out.empty() && out.back() == '-')
            out += ' ';
        out += ch;
    }
    if (!out.empty() && out.back() == '-')
        out += ' ';
    return out;
}

// Appends to lines, and may have added some when a read error makes it return false.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    TextFileReader in;
    if (!in.Open(path, TextEncoding::Utf8))
        return false;
    std::string line;
    while (in.ReadLine(line))
        lines.push_back(line);
    return !in.Failed();
}

int RunInkscape(Session& s, const std::vector<std::string>& argv) {
    RunOptions options;
    options.quiet = true;
    options.whileWaiting = [&s] { LetMessagesThrough(s); };
    return RunAndWait(argv, options);
}

} // namespace

// The ampersands are encoded before the loop adds its own references; the other way round, the "&"
// of "&#60;" would be encoded again. For the same reason a text must pass through here only once.
std::string SvgLabelText(std::string_view text) {
    std::string out;
    for (const char ch : EncodeXmlApostropheAmp(text)) {
        if (ch == '<')
            out += "&#60;";
        else if (ch == '>')
            out += "&#62;";
        else if (ch == '"')
            out += "&#34;";
        else
            out += ch;
    }
    return out;
}

// Counts the lines that close a tspan and swaps their text by position. Number 0 is the title,
// then come the row labels from 1 to rows, then the column labels from columnStart to columnEnd.
// With rows 3, columnStart 4 and columnEnd 6, texts 1 to 3 are rows, 4 to 6 columns, and later
// ones stay as they are.
std::vector<std::string> RewriteMatrixSvgLines(const std::vector<std::string>& lines,
                                               const SvgLabelSource& labels, int versionClass,
                                               bool& textsFound) {
    textsFound = false;
    if (!labels.labels)
        return lines;
    std::vector<std::string> out;
    out.reserve(lines.size());
    vint i = -1;
    bool columns = false;
    // Only the position lines of texts go: an x of any other element stays.
    bool inText = false;
    for (const std::string& line : lines) {
        if (line.find("<text") != std::string::npos)
            inText = true;
        const std::size_t j = line.find("</tspan><");
        if (j == std::string::npos) {
            const bool position = inText && line.find(" x=\"") != std::string::npos;
            if (line.find("</text>") != std::string::npos)
                inText = false;
            // Below 14 each replaced text brings its own x through PositionText, so the original
            // position line must go or the attribute would appear twice.
            if (versionClass < 14 && position)
                continue;
            out.push_back(line);
            continue;
        }
        if (line.find("</text>") != std::string::npos)
            inText = false;
        ++i;
        if (i == 0) {
            textsFound = true;
            // The title keeps its own words: for older versions only what precedes "Vanzo" is
            // replaced by the position text.
            const std::size_t title = line.find("Vanzo");
            if (versionClass < 14 && title != std::string::npos)
                out.push_back(PositionText + line.substr(title, 200));
            else
                out.push_back(line);
            continue;
        }
        // More texts than labels: the rest is Inkscape's own.
        if (columns && i > labels.columnEnd) {
            out.push_back(line);
            continue;
        }
        const std::string t = SvgLabelText(labels.text(i, columns));
        // The label was fetched just above, so the last row still counts as a row. The counter is
        // set one below columnStart because the next text raises it first. columnStart must be at
        // least 1, or the first column would be taken for the title.
        if (!columns && i >= labels.rows) {
            i = labels.columnStart - 1;
            columns = true;
        }
        if (versionClass >= 14) {
            // Keeps the tag's own attributes up to its closing quote and bracket, provided they
            // end before the text does.
            const std::size_t close = line.find("\">");
            const std::string head =
                close != std::string::npos && close < j ? line.substr(0, close + 2) : "";
            out.push_back(head + t + line.substr(j, 200));
        } else {
            out.push_back(PositionText + t + line.substr(j, 200));
        }
    }
    return out;
}

// Version class 0 gets the older short options. The output name must match the tmpSvg that
// EpsToSvgPdf looks for.
std::vector<std::string> InkscapeEpsToSvgCommand(const std::string& exe, const std::string& eps,
                                                 const std::string& base, int versionClass) {
    const std::string svg = base + "tmp.svg";
    if (versionClass == 0)
        return {exe, "-z", "-f", eps, "-l", svg};
    std::vector<std::string> argv{exe, "--export-type=svg", "-l", eps, "--export-filename=" + svg};
    if (versionClass >= 13)
        argv.push_back("--pdf-font-strategy=substitute");
    return argv;
}

std::vector<std::string> InkscapeSvgToPdfCommand(const std::string& exe, const std::string& base,
                                                 int versionClass, bool popplerImport) {
    const std::string svg = base + ".svg";
    const std::string pdf = base + ".pdf";
    if (versionClass == 0)
        return {exe, "-z", "-f", svg, "-A", pdf};
    std::vector<std::string> argv{exe, "--export-type=pdf"};
    if (popplerImport)
        argv.push_back("--pdf-poppler");
    argv.push_back(svg);
    argv.push_back("--export-filename=" + pdf);
    return argv;
}

// Expects the picture in base + "tmp.eps" before the call. The result speaks for the SVG: a PDF
// that cannot be opened for writing is only reported, and the method still returns true.
bool EpsToSvgPdf(Session& s, const std::string& exe, const std::string& base,
                 const SvgLabelSource& labels, bool popplerImport, bool nonLatinLabels,
                 bool blockMatrix) {
    if (!IsRegularFile(exe)) {
        ShowWarning(s, exe + "\ndoes not exist. " + CheckInkscape);
        return false;
    }
    std::string answer;
    const int versionClass = InkscapeVersion(exe, answer);
    const std::string svgName = FileNameOf(base + ".svg");
    ReportLine(s, " Creating " + svgName + "...");
    const std::string tmpEps = base + "tmp.eps";
    const std::string tmpSvg = base + "tmp.svg";
    // A picture left from an earlier run must not pass for this one's.
    DeleteFile(tmpSvg);
    // Inkscape gets the picture as a PDF page when ghostscript can make one
    // (it imports that without a display), else the EPS itself.
    const std::string page = base + "tmp.pdf";
    const std::string picture = MakeEpsPagePdf(tmpEps, page) ? page : tmpEps;
    const int rc = RunInkscape(s, InkscapeEpsToSvgCommand(exe, picture, base, versionClass));
    // Only the run above needs the page, so it goes before the result is checked and no later exit
    // has to remember it.
    DeleteFile(page);
    std::vector<std::string> lines;
    if (rc < 0 || !FileExists(tmpSvg) || !ReadLines(tmpSvg, lines)) {
        ShowWarning(s, "Problems transforming EPS to SVG. " + CheckInkscape);
        DeleteFile(tmpEps);
        return false;
    }
    bool textsFound = false;
    // The first line, Inkscape's XML declaration, is left out because a new one is written below,
    // and a declaration may stand only at the very start. The test for empty keeps the range valid
    // when nothing was read.
    const std::vector<std::string> body = RewriteMatrixSvgLines(
        std::vector<std::string>(lines.begin() + (lines.empty() ? 0 : 1), lines.end()), labels,
        versionClass, textsFound);
    TextFileWriter svg;
    bool written = svg.Open(base + ".svg", {TextEncoding::Utf8, LineEnd::CrLf});
    const std::string title = s.CurrentNetwork != nullptr ? s.CurrentNetwork->vsebina : "";
    for (const std::string& line :
         {std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
          "<!-- Title: " + SvgCommentText(title) + " -->",
          std::string("<!-- Creator: Inkscape: https://inkscape.org/ -->"),
          std::string("<!-- Creator: Vanzo ") + VANZO_VERSION + ": " + ProgramWebAddress + " -->",
          "<!-- CreationDate: " + EpsCreationDate(std::chrono::system_clock::now()) + " -->"})
        written = written && svg.WriteLine(line);
    for (const std::string& line : body)
        written = written && svg.WriteLine(line);
    // Close belongs to the test, since buffered text may fail to reach the disk only then.
    if (!written || !svg.Close()) {
        svg.Abandon();
        ShowWriteFailure(s, base + ".svg");
        DeleteFile(tmpSvg);
        DeleteFile(tmpEps);
        return false;
    }
    ReplaceLastReportLine(s, " Creating " + svgName +
                                 "...finished. Time needed: " + ElapsedSinceCommandStart(s));
    if (labels.labels && !textsFound) {
        ReportLine(s, "  Labels stored as paths. ");
        if (nonLatinLabels) {
            ReportLine(s, "  Labels of vertices contain some non-Latin characters.");
            ReportLine(s, "  " + CheckInkscape + " to get proper labels.");
        }
    }
    // The SVG's time has been reported, so the PDF's time is measured from here.
    RestartCommandTimer(s);
    const std::string pdf = base + ".pdf";
    const std::string pdfName = FileNameOf(pdf);
    TextFileWriter probe;
    if (IsReadOnly(pdf) || !probe.Open(pdf, {TextEncoding::Ansi, LineEnd::CrLf}) ||
        !probe.Close()) {
        ReportLine(s, " Not possible to create: " + pdfName + ". File is read only.");
    } else {
        ReportLine(s, " Creating " + pdfName + "...");
        // Reads the finished SVG rather than the temporary one, so the PDF shows the replaced
        // labels; the SVG must be closed by now.
        RunInkscape(s, InkscapeSvgToPdfCommand(exe, base, versionClass, popplerImport));
        ReplaceLastReportLine(s, " Creating " + pdfName +
                                     "...finished. Time needed: " + ElapsedSinceCommandStart(s));
    }
    DeleteFile(tmpSvg);
    if (blockMatrix)
        ReportLine(s, "");
    DeleteFile(tmpEps);
    return true;
}

} // namespace vanzo
