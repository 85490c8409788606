/*
 * Sets up a folder of sample input for the UI tests and turns a print file in it into a document.
 * Text samples pass through a copy step that fills in the folder's path and converts them to
 * cp932, a picture is painted on the spot, and a fresh Preview.ini is added. The document builder
 * then reads its settings from that same folder, so the fixture must exist before and during a
 * build.
 */
#include "fixture_report.h"

#include "preview/core/header_footer.h"
#include "preview/core/print_interpreter.h"
#include "preview/core/settings_file.h"
#include "model/cp932.h"

#include <QImage>
#include <QPainter>

#include <fstream>
#include <sstream>

namespace preview::test {

namespace {

bool CopyAsCp932(const std::string& from, const std::string& to, const std::string& folder)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    std::string out;
    size_t start = 0;
    // LF lines become CR LF; "@DIR@" the folder; "<FF>" a form feed.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        for (size_t p; (p = line.find("@DIR@")) != std::string::npos;)
            line.replace(p, 5, folder);
        for (size_t p; (p = line.find("<FF>")) != std::string::npos;)
            line.replace(p, 4, "\f");
        // The last piece gets no line end. For text ending in a newline, start equals the size
        // here, the piece is empty and nothing is added.
        if (end == std::string::npos) {
            out += line;
            break;
        }
        out += line + "\r\n";
        start = end + 1;
    }
    // The conversion comes after the replacements, so the folder's path has to be expressible in
    // cp932 as well.
    const auto cp = kelpo::Utf8ToCp932(out);
    if (!cp)
        return false;
    std::ofstream o(to, std::ios::binary);
    o << *cp;
    return static_cast<bool>(o);
}

} // namespace

FixtureReport::FixtureReport()
{
    if (!dir_.isValid())
        return;
    const std::string data = std::string(KELPO_TEST_DIR) + "/preview/ui/data/";
    const std::string f = folder();
    ok_ = CopyAsCp932(data + "report.txt", f + "/report.tmp", f) && CopyAsCp932(data + "codes.txt", f + "/codes.tmp", f)
        && CopyAsCp932(data + "controls.txt", f + "/controls.tmp", f)
        && CopyAsCp932(data + "wall.lay", f + "/wall.lay", f)
        && CopyAsCp932(data + "wall.fig", f + "/wall.fig", f) && CopyAsCp932(data + "dims.fig", f + "/dims.fig", f)
        && CopyAsCp932(data + "LINE_PRN.DEF", f + "/LINE_PRN.DEF", f)
        && CopyAsCp932(data + "STR_PRN.DEF", f + "/STR_PRN.DEF", f);
    QImage logo(160, 80, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setPen(QPen(Qt::darkBlue, 6));
    p.drawRect(4, 4, 152, 72);
    p.drawLine(4, 76, 156, 4);
    // The painter must let go of the image before it is saved.
    p.end();
    ok_ = ok_ && logo.save(QString::fromStdString(f + "/logo.png"));
    CreateINIFile(f + "/Preview.ini");
}

Document BuildPrintFile(const TextMetrics& metrics, const std::string& printFile, const std::string& folder)
{
    BuildContext context;
    context.settings = LoadSettings(folder + "/Preview.ini");
    context.metrics = &metrics;
    context.program_folder = folder;
    context.print_file_folder = folder;
    // The name stays the same whichever print file is built.
    context.macros.file_name = "report.tmp";
    context.macros.date = "2026年12月17日";
    context.macros.time = "10:00:00";
    return ShowPrintFile(printFile, context);
}

} // namespace preview::test
