/*
 * Turns an EPS picture into a cropped PDF by running ghostscript quietly and waiting for it to
 * end.
 */
#include "core/frame/eps_page_pdf.h"

#include "platform/fileattr.h"
#include "platform/shell.h"

namespace vanzo {

namespace {

// ghostscript reads "%d" and the like in an output name as a page number.
std::string OutputFileName(const std::string& path) {
    // Each percent sign is doubled, so "a%d.pdf" is passed as "a%%d.pdf" and names one literal
    // file.
    std::string out;
    for (const char ch : path) {
        out += ch;
        if (ch == '%')
            out += '%';
    }
    return out;
}

} // namespace

std::vector<std::string> EpsPagePdfCommand(const std::string& eps, const std::string& pdf) {
    return {"gs",        "-q",        "-dSAFER",           "-dBATCH",
            "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=pdfwrite", "-sOutputFile=" + OutputFileName(pdf),
            "-f",        eps};
}

bool MakeEpsPagePdf(const std::string& eps, const std::string& pdf) {
    DeleteFile(pdf);
    RunOptions quiet;
    quiet.quiet = true;
    // Exit code 0 alone is not enough: the file must be there too. On failure whatever was written
    // is deleted.
    if (RunAndWait(EpsPagePdfCommand(eps, pdf), quiet) == 0 && IsRegularFile(pdf))
        return true;
    DeleteFile(pdf);
    return false;
}

} // namespace vanzo
