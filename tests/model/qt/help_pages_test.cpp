// The help pages as shipped: readable, linked and copied beside the programs.
#include "model/folders.h"
#include "model/qt/help_window.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace kelpo {
namespace {

namespace fs = std::filesystem;

// Pages() reads the source tree, while HelpWindow shows the files below the program's folder;
// AreCopiedBesideThePrograms ties the two together.
const fs::path kSourceHelp = fs::path(KELPO_SOURCE_DIR) / "data" / "help";

// Binary mode leaves line ends as they are, so that the comparison of a page with its copy is one
// of the exact bytes.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every page, by its path below the help folder ("kelpo/index.html").
std::map<QString, QString> Pages()
{
    std::map<QString, QString> pages;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceHelp)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html")
            continue;
        const std::string bytes = ReadBytes(entry.path());
        QStringDecoder utf8(QStringConverter::Utf8);
        // Turning the result into a QString runs the conversion, which notes invalid bytes in the
        // decoder; hasError has its answer only after that.
        QString text = utf8(QByteArray::fromStdString(bytes));
        EXPECT_FALSE(utf8.hasError()) << entry.path() << " is not UTF-8";
        // The generic form has forward slashes on every platform, so the keys look like the topics
        // and the targets of links.
        pages[QString::fromStdString(fs::relative(entry.path(), kSourceHelp).generic_string())] = text;
    }
    return pages;
}

// The page a link leads to from a page, with its anchor; the page is "" when the link
// leaves the help folder.
std::pair<QString, QString> Target(const QString& from, const QString& href)
{
    const qsizetype hash = href.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? href : href.left(hash);
    const QString anchor = hash < 0 ? QString() : href.mid(hash + 1);
    // A link such as "#print" has no file part and stays on the page it stands in.
    if (file.isEmpty())
        return {from, anchor};
    // From "kelpo/report.html" the link "../preview/index.html" becomes
    // "kelpo/../preview/index.html" and then "preview/index.html". With "../../x.html" a leading
    // ".." is left over, which marks a target outside the help folder.
    const fs::path resolved =
        (fs::path(from.toStdString()).parent_path() / file.toStdString()).lexically_normal();
    const std::string s = resolved.generic_string();
    if (s.rfind("..", 0) == 0)
        return {QString(), anchor};
    return {QString::fromStdString(s), anchor};
}

// Searches the text by pattern instead of parsing the HTML, so only values in double quotes are
// found; the same holds for Links.
QSet<QString> Anchors(const QString& html)
{
    QSet<QString> anchors;
    static const QRegularExpression re(QStringLiteral("(?:name|id)=\"([^\"]+)\""));
    for (const auto& m : re.globalMatch(html))
        anchors.insert(m.captured(1));
    return anchors;
}

// The pattern also accepts an empty href, which Target then takes as a link to the page itself.
QStringList Links(const QString& html)
{
    QStringList links;
    static const QRegularExpression re(QStringLiteral("href=\"([^\"]*)\""));
    for (const auto& m : re.globalMatch(html))
        links << m.captured(1);
    return links;
}

TEST(HelpPages, EveryPageIsUtf8HtmlWithATitle)
{
    const auto pages = Pages();
    // Both contents pages are required before the loop, which would pass without a single check on
    // an empty map.
    ASSERT_TRUE(pages.count(QStringLiteral("kelpo/index.html")));
    ASSERT_TRUE(pages.count(QStringLiteral("preview/index.html")));
    static const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
    for (const auto& [name, html] : pages) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        EXPECT_TRUE(title.match(html).hasMatch());
    }
}

TEST(HelpPages, EveryLinkLeadsToAPageOfTheHelpAndItsAnchor)
{
    const auto pages = Pages();
    for (const auto& [name, html] : pages) {
        for (const QString& href : Links(html)) {
            SCOPED_TRACE(name.toStdString() + " -> " + href.toStdString());
            // A scheme such as "mailto:" brings a colon with it, so a link without one can only be
            // relative.
            EXPECT_FALSE(href.contains(QLatin1Char(':'))) << "only links within the help";
            // For a link out of the help folder the page is "", which is no key of the map, so the
            // next check fails for it too.
            const auto [page, anchor] = Target(name, href);
            ASSERT_TRUE(pages.count(page)) << "no such page";
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(Anchors(pages.at(page)).contains(anchor)) << "no such anchor";
            }
        }
    }
}

// Walks the links breadth first from Kelpo's contents alone, so Preview's pages must be linked
// from there as well, directly or over other pages. A page enters the queue only when it is first
// reached, so pages that link to each other do not keep the loop running.
TEST(HelpPages, EveryPageCanBeReachedFromTheContents)
{
    const auto pages = Pages();
    QSet<QString> reached{QStringLiteral("kelpo/index.html")};
    QStringList queue{QStringLiteral("kelpo/index.html")};
    while (!queue.isEmpty()) {
        const QString name = queue.takeFirst();
        for (const QString& href : Links(pages.at(name))) {
            const QString page = Target(name, href).first;
            // Targets that are no pages are passed over here, as the link test reports them. This
            // also keeps them out of the queue, where pages.at would throw.
            if (pages.count(page) && !reached.contains(page)) {
                reached.insert(page);
                queue << page;
            }
        }
    }
    for (const auto& entry : pages)
        EXPECT_TRUE(reached.contains(entry.first)) << entry.first.toStdString();
}

// A character of Japanese text: kana (full and half width), kanji, and the Japanese
// punctuation and brackets. Latin letters and digits, half or full width, are not.
bool IsJapanese(QChar c)
{
    // The gaps between the last four ranges leave out the full-width digits (U+FF10 to U+FF19) and
    // letters (U+FF21 to U+FF3A and U+FF41 to U+FF5A). U+3000 lies just below the first range and
    // does not count either.
    const char16_t u = c.unicode();
    return (u >= 0x3001 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF01 && u <= 0xFF0F) || (u >= 0xFF1A && u <= 0xFF20) || (u >= 0xFF3B && u <= 0xFF40) ||
           (u >= 0xFF5B && u <= 0xFF9F);
}

// Japanese text runs on without blanks: a line break inside a sentence of the HTML
// source must not show as one. The ideographic blank (U+3000) of some captions is a
// character of the text.
TEST(HelpPages, RenderedJapaneseTextHasNoStrayBlanks)
{
    // One sample of each kind: the ideographic full stop, a half-width kana and the full-width
    // letter H, which must not count.
    ASSERT_TRUE(IsJapanese(QChar(0x3002)) && IsJapanese(QChar(0xFF8C)) && !IsJapanese(QChar(0xFF28)));
    const auto pages = Pages();
    ASSERT_FALSE(pages.empty());
    for (const auto& entry : pages) {
        SCOPED_TRACE(entry.first.toStdString());
        HelpWindow* window = HelpWindow::ShowTopic(nullptr, entry.first);
        ASSERT_NE(window, nullptr);
        // The rendered text is needed here: only in it has a line break of the source become a
        // blank, as HTML folds white space.
        const QString text = window->browser->document()->toPlainText();
        ASSERT_GT(text.size(), 20);
        // Leaves out the first and the last character, so that both neighbours exist.
        for (qsizetype i = 1; i + 1 < text.size(); ++i) {
            const QChar c = text[i];
            // A newline in the plain text stands for the end of a paragraph or a forced break, not
            // for a blank inside a sentence.
            if (!c.isSpace() || c.unicode() == 0x3000 || c == QLatin1Char('\n'))
                continue;
            EXPECT_FALSE(IsJapanese(text[i - 1]) && IsJapanese(text[i + 1]))
                << "a blank U+" << std::hex << int(c.unicode()) << std::dec << " in \"" << text.mid(std::max<qsizetype>(0, i - 12), 25).toStdString() << "\"";
        }
    }
    HelpWindow::Instance()->close();
}

TEST(HelpPages, AreCopiedBesideThePrograms)
{
    const fs::path copied = ProgramDataFolderPath("help");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceHelp)) {
        // Files of every kind are compared here, while Pages takes only .html.
        if (!entry.is_regular_file())
            continue;
        ++files;
        const fs::path copy = copied / fs::relative(entry.path(), kSourceHelp);
        SCOPED_TRACE(copy.string());
        ASSERT_TRUE(fs::is_regular_file(copy));
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
        EXPECT_TRUE(ReadBytes(copy) == ReadBytes(entry.path())) << "the copy differs from data/help";
    }
    // Without this the test would pass on an empty source folder, where the loop checks nothing.
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace kelpo
