/*
 * Builds the HTML page that shows an SVG picture, as lines gathered in text_ that reach the disk
 * only in Save. The methods write consecutive pieces of one document and close each other's
 * elements, so they must be called in order: head, script, body start, form start, one row per
 * checkbox, form end, tail. The checkboxes call the page's hilite_elem function, which finds the
 * picture through the name "network" given to the embedded object. The free functions derive the
 * page's own name and its neighbours' names from the picture's file name.
 */
#include "export/html_page.h"

#include "core/text/number_text.h"
#include "core/text/xml_text.h"

namespace vanzo {

namespace {

// Where a browser without SVG support finds a viewer.
constexpr const char* SvgViewerPage = "https://www.w3.org/Graphics/SVG/";

// Cuts after the last slash of either kind, so paths in both styles work; a name without a folder
// comes back whole.
std::string AfterFolder(const std::string& name) {
    const std::size_t at = name.find_last_of("\\/");
    return at == std::string::npos ? name : name.substr(at + 1);
}

// The result begins with an ordinary space, so Nbsp(2) is one plain space followed by two
// non-breaking ones.
std::string Nbsp(int count) {
    std::string out = " ";
    for (int i = 0; i < count; ++i)
        out += "&nbsp;";
    return out;
}

} // namespace

// A name without a dot gets one: "net" gives "net.htm", and "net0012.svg" gives "net0012.htm". For
// a four-digit series number this is the name SeriesPageName builds, which is what makes the links
// between pages meet.
std::string HtmlPageFileName(const std::string& svgFileName) {
    const std::size_t dot = svgFileName.rfind('.');
    return (dot == std::string::npos ? svgFileName + "." : svgFileName.substr(0, dot + 1)) + "htm";
}

// "net0012.svg" gives 12. A name with fewer than four characters before ".svg", or with a
// non-digit among those four, gives 0, which WriteHtmlTail takes as "no links".
std::int64_t SeriesNumber(const std::string& svgFileName) {
    const std::size_t at = svgFileName.find(".svg");
    if (at == std::string::npos || at < 4)
        return 0;
    const std::string digits = svgFileName.substr(at - 4, 4);
    for (char c : digits)
        if (c < '0' || c > '9')
            return 0;
    return StringToInt(digits);
}

// Pads k to four digits and puts it in place of the old number: "pics/net0012.svg" with k = 13
// gives "net0013.htm". The folder is dropped because the pages lie side by side and link to each
// other relatively.
std::string SeriesPageName(const std::string& svgFileName, std::int64_t k) {
    std::string d = IntToString(k);
    if (d.size() < 4)
        d = std::string(4 - d.size(), '0') + d;
    const std::size_t at = svgFileName.find(".svg");
    const std::string base =
        at == std::string::npos || at < 4 ? std::string() : svgFileName.substr(0, at - 4);
    std::string name = AfterFolder(base + d + ".htm");
    if (name.size() > 200)
        name.resize(200);
    return name;
}

void HtmlPage::WriteHtmlHead() {
    text_.Line("<HTML>");
    text_.Line(" <HEAD>");
    text_.Line("  <TITLE>" + EncodeXmlText(info_.title) + "</TITLE>");
}

void HtmlPage::WriteHtmlScript() {
    static const char* const lines[] = {
        "<SCRIPT LANGUAGE=\"JavaScript1.2\"><!--",
        "/*",
        "* hilite_elem turns one layer (group) of the SVG picture on or off.",
        "* It is called when the user clicks a checkbox of the form below",
        "* the picture.",
        "*",
        "* Input Parameters:",
        "*   checkbox     - the checkbox of the form that was clicked",
        "*   element_name - the id of the SVG element to be made visible",
        "*                  or invisible",
        "*/",
        "function hilite_elem (checkbox, element_name)",
        "{",
        "   var svgobj;",
        "   var svgstyle;",
        "   var svgdoc = document.network.getSVGDocument();",
        "  // For selected element, get the elements style object, then set",
        "  // its visibility according to the state of the checkbox.",
        "   svgobj = svgdoc.getElementById(element_name);",
        "   if (!checkbox.checked)",
        "   { // Hide layer.",
        "      svgobj.setAttribute('display', 'none');",
        "   }",
        "   else",
        "   { // Show layer.",
        "      svgobj.setAttribute('display', 'inline');",
        "   }",
    };
    // These lines use one number both as the position of a checkbox in the form and as the id of a
    // group, so the groups must be numbered from 0 in the order of their rows. With five rows, a
    // click on row 2 hides and unchecks 0 and 1, and shows and checks 3 and 4.
    static const char* const nested[] = {
        "  // For all other elements set",
        "  // its visibility to true/false according to position",
        "   for (var i = 0;  i < element_name;  i++)",
        "    { svgobj = svgdoc.getElementById(i);",
        "      svgobj.setAttribute('display', 'none');",
        "      document.hilite_form.elements[i].checked = false;  }",
        "   for (var i = element_name+1;  i < document.hilite_form.elements.length;  i++)",
        "    { svgobj = svgdoc.getElementById(i);",
        "      svgobj.setAttribute('display', 'inline');",
        "      document.hilite_form.elements[i].checked = true;   }",
    };
    for (const char* line : lines)
        text_.Line(line);
    // The nested part computes element_name+1, so it needs the plain numbers of the page controls;
    // a quoted id would be joined as text instead of added.
    if (HtmlOnlySvg(info_.kind))
        for (const char* line : nested)
            text_.Line(line);
    text_.Line("}");
    text_.Line("// -->");
    text_.Line("</SCRIPT>");
}

// Leaves the table's second cell open for the form; WriteHtmlFormEnd closes that cell and its row,
// and WriteHtmlTail the table.
void HtmlPage::WriteHtmlBodyStart() {
    text_.Line(" </HEAD>");
    text_.Line("<BODY bgcolor=\"#fffff4\" text=\"black\" link=\"brown\" vlink=\"mahogany\" "
               "alink=\"blue\">");
    text_.Line(" <center>");
    text_.Line(" <table><tr><td>");
    // The source is given without its folder, so page and picture can be moved together.
    text_.Line("  <EMBED SRC=\"" + EncodeXmlText(AfterFolder(info_.svgFileName)) +
               "\" NAME=\"network\"");
    text_.Line("   HEIGHT=\"" + RealToString(info_.pageHeight, 0, 2) + "\" WIDTH=\"" +
               RealToString(info_.pageWidth, 0, 2) + "\"");
    text_.Line("   TYPE=\"image/svg+xml\"");
    text_.Line(std::string("   PLUGINSPAGE=\"") + SvgViewerPage + "\">");
    text_.Line(" </td><td>");
}

void HtmlPage::WriteHtmlFormStart() {
    text_.Line("<FORM NAME=\"hilite_form\">");
    text_.Line(" <TABLE BORDER=\"0\" CELLPADDING=\"0\" CELLSPACING=\"2\" WIDTH=\"100%\">");
    text_.Line("  <TR>");
}

void HtmlPage::WriteHtmlCheckboxRow(const std::string& element, const std::string& label) {
    text_.Line("   <TD><INPUT TYPE=\"checkbox\" VALUE=\"\" ONCLICK=\"hilite_elem(this," + element +
               ")\">" + EncodeXmlText(label) + "</TD></tr>");
}

// The script runs as soon as the browser reads it, so it has to stand after the last checkbox row.
void HtmlPage::WriteHtmlFormEnd() {
    static const char* const lines[] = {
        " </TABLE>",
        " <SCRIPT><!--",
        "  // Make sure all checkboxes are checked whenever the page",
        "  // is reloaded in the browser.",
        "    for (var i = 0;  i < document.hilite_form.elements.length;  i++)",
        "      if (document.hilite_form.elements[i].type == 'checkbox')",
        "        document.hilite_form.elements[i].checked = true;",
        "  // -->",
        " </SCRIPT>",
        "</FORM>",
        "</td></tr>",
    };
    for (const char* line : lines)
        text_.Line(line);
}

void HtmlPage::WriteHtmlTail() {
    text_.Line(" </table>");
    const std::int64_t k = SeriesNumber(info_.svgFileName);
    // Picture 12 links back to 0011 and, when there are further objects, on to 0013. The first
    // picture gets blanks in place of "Previous", and the last one blanks in place of "Next".
    if (k > 0) {
        if (k == 1)
            text_.Line(Nbsp(14));
        else
            text_.Line(" <a href=\"" + EncodeXmlText(SeriesPageName(info_.svgFileName, k - 1)) +
                       "\">Previous</a>&nbsp;");
        if (info_.nextObjectsExist)
            text_.Line(" &nbsp;<a href=\"" +
                       EncodeXmlText(SeriesPageName(info_.svgFileName, k + 1)) +
                       "\">Next</a>&nbsp;&nbsp;");
        else
            text_.Line(Nbsp(10));
    }
    text_.Line(" </center>");
    text_.Line("</BODY>");
    text_.Line("</HTML>");
}

bool HtmlPage::Save() const {
    // Every text from the network is written as character references, so
    // the page is plain ASCII in any code page.
    return text_.WriteTo(HtmlPageFileName(info_.svgFileName), TextEncoding::Ansi);
}

} // namespace vanzo
