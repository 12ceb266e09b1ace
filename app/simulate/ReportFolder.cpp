/*
 * Turns a batch summary into a folder that a browser can show. WriteReportFolder has the plots
 * drawn first and hands the returned images to ReportPage, so the page refers to pictures that
 * were written just before.
 */
#include "app/simulate/ReportFolder.h"

#include <fstream>
#include <stdexcept>

namespace kro::simulate {
namespace {

// Reads the input once, character by character, so the ampersands it writes itself are not escaped
// again. Quotes are covered because the text also goes into the src and alt attributes.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string ReportPage(const Summary& summary, const std::vector<PlotImage>& images) {
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Balance "
        "report</title>\n"
        "<style>body{font-family:sans-serif;margin:2em;max-width:1000px}"
        "pre{background:#f4f4f4;padding:1em;overflow-x:auto}img{max-width:100%}</style>\n"
        "</head>\n<body>\n<h1>Balance report</h1>\n<pre>" +
        Escaped(SummaryTable(summary)) + "</pre>\n";
    for (const PlotImage& image : images) {
        page += "<h2>" + Escaped(image.title) + "</h2>\n<img src=\"" + Escaped(image.file) + "\" alt=\"" +
                Escaped(image.title) + "\">\n";
    }
    return page + "</body>\n</html>\n";
}

void WriteReportFolder(const Summary& summary, const std::filesystem::path& folder) {
    const std::vector<PlotImage> images = WritePlots(summary, folder);
    std::ofstream out(folder / "index.html", std::ios::trunc);
    out << ReportPage(summary, images);
    // A failed open leaves the stream in an error state that writing does not clear, so this check
    // catches it too.
    if (!out) throw std::runtime_error("cannot write " + (folder / "index.html").string());
}

}  // namespace kro::simulate
