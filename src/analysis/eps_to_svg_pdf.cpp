/*
 * Turns a temporary EPS picture into a finished SVG and then a PDF by running Inkscape twice.
 * ConvertEpsToSvgPdf checks the program, picks the arguments by its version class, exports a
 * temporary SVG and has RewriteSvg copy that line by line into the final file. The PDF is made
 * from the rewritten SVG, so that step comes last. Text handling relies on the line layout that
 * Inkscape writes, which is why the version class steers both the arguments and the rewriting.
 */
#include "analysis/eps_to_svg_pdf.h"

#include "analysis/dendrogram_eps.h"
#include "core/frame/command_frame.h"
#include "core/frame/eps_page_pdf.h"
#include "core/frame/last_report_line.h"
#include "core/frame/outside_programs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/xml_text.h"
#include "foreign/graphml_writer.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

namespace vanzo {

namespace {

// Ends the text of a label; RewriteSvg takes a line that holds it for a text line.
constexpr std::string_view TextMark = "</tspan><";
constexpr const char* InkscapeWebAddress = "https://inkscape.org/";

std::string Cut(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, std::min(n, text.size())));
}

// The leaf's label, cut to the label length, as XML text.
std::string LeafLabel(const Session& s, const std::string& number) {
    // Without a current network, or with a number outside its vertices, the number itself stays as
    // the label.
    const std::int64_t v = StringToInt64(number);
    const net1* net = s.CurrentNetwork;
    std::string label = number;
    if (net != nullptr && v >= 1 && static_cast<std::size_t>(v) < net->vd.size() &&
        net->vd[static_cast<std::size_t>(v)])
        label = net->vd[static_cast<std::size_t>(v)]->id;
    const int length = s.Options.LabelLength();
    return EncodeXmlText(Utf8Left(label, length > 0 ? static_cast<std::size_t>(length) : 0));
}

// Looks for a byte of 128 or more, which UTF-8 uses only for characters outside ASCII.
bool HasNonLatinLabel(const Session& s) {
    const net1* net = s.CurrentNetwork;
    if (net == nullptr)
        return false;
    for (const auto& v : net->vd)
        if (v)
            for (const unsigned char c : v->id)
                if (c >= 128)
                    return true;
    return false;
}

// Copies the plain SVG of Inkscape into out, putting labels in place of the
// leaf numbers; false when no text line was met (the labels became paths).
bool RewriteSvg(const Session& s, TextFileReader& in, TextFileWriter& out, int versionClass,
                int labels) {
    // Below class 14 a text line is rebuilt behind this fixed start, which supplies the x
    // attribute and closes the tag.
    const std::string prefix = std::string(13, ' ') + "x=\"0\">";
    std::string line;
    bool first = true, titleDone = false;
    while (in.ReadLine(line)) {
        // It is dropped because ConvertEpsToSvgPdf has already written a declaration, and XML
        // allows only one, at the very start.
        if (first) { // Inkscape's own XML declaration
            first = false;
            continue;
        }
        const std::size_t mark = line.find(TextMark);
        if (mark == std::string::npos) {
            // The rebuilt text lines bring their own x, so lines with an x attribute are left out
            // here; keeping both could repeat the attribute in one tag, which XML forbids.
            if (versionClass < 14 && line.find(" x=\"") != std::string::npos)
                continue;
            out.WriteLine(line);
            continue;
        }
        // The first text line is taken as the picture's title, so no label is looked up for it.
        if (!titleDone) {
            titleDone = true;
            if (versionClass < 14) {
                const std::size_t at = line.find("Vanzo");
                line = prefix + Cut(at == std::string::npos ? std::string_view()
                                                            : std::string_view(line).substr(at),
                                    200);
            }
            out.WriteLine(line);
            continue;
        }
        // The text starts after the last > or blank before the mark: in x="0">12 followed by the
        // mark it is 12, which LeafLabel turns into the label of vertex 12.
        const std::size_t textStart = line.find_last_of("> ", mark == 0 ? 0 : mark - 1);
        const std::size_t from = textStart == std::string::npos ? 0 : textStart + 1;
        std::string text = line.substr(from, mark - from);
        if (labels == 1)
            text = LeafLabel(s, text);
        const std::string rest = Cut(std::string_view(line).substr(mark), 200);
        // From class 14 on the line's own start, up to the first closing quote and bracket, is
        // kept instead of the fixed prefix.
        if (versionClass >= 14) {
            const std::size_t q = line.find("\">");
            const std::string head = q == std::string::npos ? std::string() : line.substr(0, q + 2);
            out.WriteLine(head + text + rest);
        } else {
            out.WriteLine(prefix + text + rest);
        }
    }
    return titleDone;
}

} // namespace

std::vector<std::string> EpsToSvgArguments(const std::string& inkscape, int versionClass,
                                           const std::string& eps, const std::string& svg) {
    // Class 0 names the output file right after -l, while the later classes take -l as a bare flag
    // and name the file in an option of its own, so the two forms cannot be mixed.
    if (versionClass == 0)
        return {inkscape, "-z", "-f", eps, "-l", svg};
    std::vector<std::string> argv{inkscape, "--export-type=svg", "-l", eps,
                                  "--export-filename=" + svg};
    if (versionClass >= 13)
        argv.push_back("--pdf-font-strategy=substitute");
    return argv;
}

std::vector<std::string> SvgToPdfArguments(const std::string& inkscape, int versionClass,
                                           const std::string& svg, const std::string& pdf) {
    if (versionClass == 0)
        return {inkscape, "-z", "-f", svg, "-A", pdf};
    return {inkscape, "--export-type=pdf", svg, "--export-filename=" + pdf};
}

bool ConvertEpsToSvgPdf(Session& s, const std::string& inkscape, const std::string& base,
                        int labels) {
    const std::string eps = base + "tmp.eps", tmpSvg = base + "tmp.svg";
    const std::string svg = base + ".svg", pdf = base + ".pdf";
    if (inkscape.empty() || !IsRegularFile(inkscape)) {
        ShowWarning(s, inkscape + "\ndoes not exist. Check: \"Tools / Inkscape\"");
        return false;
    }
    std::string answer;
    const int versionClass = InkscapeVersion(inkscape, answer);
    // A program that gives no answer to -V cannot be told apart.
    if (answer.empty()) {
        ShowWarning(s, "Problems checking Inkscape version. Check: \"Tools / Inkscape\"");
        return false;
    }
    ReportLine(s, " Creating " + FileNameOf(svg) + "...");
    RunOptions quiet;
    quiet.quiet = true;
    // Inkscape gets the picture as a PDF page when ghostscript can make one
    // (it imports that without a display), else the EPS itself.
    const std::string page = base + "tmp.pdf";
    const std::string picture = MakeEpsPagePdf(eps, page) ? page : eps;
    // A file left by an earlier run would otherwise pass the test below as the result of this one.
    DeleteFile(tmpSvg);
    const int rc = RunAndWait(EpsToSvgArguments(inkscape, versionClass, picture, tmpSvg), quiet);
    // The page served only the run just ended; removing it before the test clears it on failure as
    // well.
    DeleteFile(page);
    if (rc < 0 || !IsRegularFile(tmpSvg)) {
        ShowWarning(s, "Problems transforming EPS to SVG. Check: \"Tools / Inkscape\"");
        return false;
    }
    TextFileReader in;
    TextFileWriter out;
    if (!in.Open(tmpSvg, TextEncoding::Utf8) || !out.Open(svg, {TextEncoding::Utf8, LineEnd::Lf})) {
        ShowWriteFailure(s, svg);
        return false;
    }
    const std::string title = s.CurrentNetwork != nullptr ? s.CurrentNetwork->vsebina : "";
    out.WriteLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The title is free text, and XML forbids a double hyphen inside a comment, hence the
    // encoding.
    out.WriteLine("<!-- Title: " + EncodeXmlComment(title) + " -->");
    out.WriteLine(std::string("<!-- Creator: Inkscape: ") + InkscapeWebAddress + " -->");
    out.WriteLine(std::string("<!-- Creator: Vanzo ") + VANZO_VERSION + ": " + ProgramWebAddress +
                  " -->");
    out.WriteLine("<!-- CreationDate: " + PictureCreationDate(s) + " -->");
    const bool texts = RewriteSvg(s, in, out, versionClass, labels);
    in.Close();
    // The SVG has to be complete on disk before the PDF step reads it, and Close tells whether
    // that worked.
    if (!out.Close()) {
        ShowWriteFailure(s, svg);
        return false;
    }
    ReplaceLastReportLine(s, " Creating " + FileNameOf(svg) +
                                 "...finished. Time needed: " + ElapsedSinceCommandStart(s));
    if (!texts) {
        ReportLine(s, "  Labels stored as paths. ");
        if (HasNonLatinLabel(s)) {
            ReportLine(s, "  Labels of vertices contain some non-Latin characters.");
            ReportLine(s, "  Check: \"Tools / Inkscape\" to get proper labels.");
        }
    }
    // Creating the PDF as an empty file first shows whether it can be written, before Inkscape is
    // started for it.
    TextFileWriter empty;
    if (!empty.Open(pdf) || !empty.Close()) {
        ReportLine(s, " Not possible to create: " + FileNameOf(pdf) + ". File is read only.");
    } else {
        ReportLine(s, " Creating " + FileNameOf(pdf) + "...");
        // A failed run leaves the report line without its finished part; the function still
        // returns true, since the SVG is done.
        if (RunAndWait(SvgToPdfArguments(inkscape, versionClass, svg, pdf), quiet) >= 0)
            ReplaceLastReportLine(s, " Creating " + FileNameOf(pdf) + "...finished. Time needed: " +
                                         ElapsedSinceCommandStart(s));
    }
    DeleteFile(tmpSvg);
    DeleteFile(eps);
    return true;
}

} // namespace vanzo
