/*
 * Turns help topics into addresses of local files and shows them in a single window made on
 * demand. ShowTopic makes or reuses that window, hands it the topic and only then places, shows
 * and raises it. The contents address is stored before the page is loaded, because the text for an
 * absent page links to it. Back and forward follow the browser's own history, and the window title
 * follows each page it loads.
 */
#include "model/qt/help_window.h"

#include "model/folders.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace kelpo {

namespace {

const char* const kTitle = "ﾍﾙﾌﾟ";
const char* const kPageMissing = "ﾍﾙﾌﾟのﾍﾟｰｼﾞが見つかりません。";
const char* const kContentsPage = "index.html";
constexpr int kWidth = 760;
constexpr int kHeight = 640;

// The pointer turns null when the window is deleted, so a later ShowTopic makes a new one instead
// of using a dead one. Closing the window only hides it, which keeps its history and position.
QPointer<HelpWindow>& instance()
{
    static QPointer<HelpWindow> window;
    return window;
}

// A browser that answers a page it cannot find with a page that says so, so that the
// window never stays on the page before without a word.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Target of the link on the page-missing text; it must be set before setSource, which may need
    // it at once.
    QUrl contents;

    QVariant loadResource(int type, const QUrl& name) override
    {
        // A relative link counts from the page now shown, so it has to be resolved before the file
        // can be looked for.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        // Only pages are replaced; an absent image or style sheet goes the usual way. A folder or
        // an address that is not a local file counts as an absent page too.
        if (type == QTextDocument::HtmlResource &&
            !(url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()))
            return missingPage(url);
        return QTextBrowser::loadResource(type, url);
    }

private:
    QString missingPage(const QUrl& url) const
    {
        const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
        // All four values go into one arg call, so a "%1" inside a file path is not taken for a
        // place marker.
        return QStringLiteral("<html><head><title>%1</title></head><body><h2>%2</h2><p>%3</p>"
                              "<p><a href=\"%4\">目次</a></p></body></html>")
            .arg(QString::fromUtf8(kTitle), QString::fromUtf8(kPageMissing), where.toHtmlEscaped(),
                 contents.toString(QUrl::FullyEncoded).toHtmlEscaped());
    }
};

} // namespace

QString HelpFolder()
{
    return QString::fromStdString(ProgramDataFolderPath("help"));
}

// "preview/viewer.html#print" gives the file preview/viewer.html and the fragment "print". The two
// are split first because fromLocalFile would treat "#" as part of the file name.
QUrl HelpPageUrl(const QString& topic)
{
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    const QString page = hash < 0 ? topic : topic.left(hash);
    QUrl url = QUrl::fromLocalFile(HelpFolder() + QLatin1Char('/') + page);
    if (hash >= 0)
        url.setFragment(topic.mid(hash + 1));
    return url;
}

QUrl HelpContentsUrl(const QString& topic)
{
    // Without "#" indexOf gives -1, and left(-1) returns the whole topic. "kelpo/inp_jyoken.html"
    // then leads to "kelpo/index.html", a topic without a folder to "index.html".
    const QString page = topic.left(topic.indexOf(QLatin1Char('#')));
    const qsizetype slash = page.lastIndexOf(QLatin1Char('/'));
    return HelpPageUrl(slash < 0 ? QString::fromLatin1(kContentsPage)
                                 : page.left(slash + 1) + QString::fromLatin1(kContentsPage));
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QString::fromUtf8(kTitle));
    // The help window never keeps a program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    browser = new HelpBrowser(this);
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    actBack = tools->addAction(QStringLiteral("戻る"), browser, &QTextBrowser::backward);
    actBack->setShortcut(QKeySequence::Back);
    actForward = tools->addAction(QStringLiteral("進む"), browser, &QTextBrowser::forward);
    actForward->setShortcut(QKeySequence::Forward);
    actContents = tools->addAction(QStringLiteral("目次"), this, &HelpWindow::showContents);
    // The history is empty at first and the signals below report only later changes, so both start
    // disabled.
    actBack->setEnabled(false);
    actForward->setEnabled(false);
    connect(browser, &QTextBrowser::backwardAvailable, actBack, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, actForward, &QAction::setEnabled);
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
    layout->addWidget(tools);
    layout->addWidget(browser, 1);
    resize(kWidth, kHeight);
}

HelpWindow* HelpWindow::Instance()
{
    return instance().data();
}

HelpWindow* HelpWindow::ShowTopic(QWidget* from, const QString& topic)
{
    QPointer<HelpWindow>& window = instance();
    if (!window) {
        window = new HelpWindow;
        // The window has no parent to delete it, so it goes while the application still exists. As
        // it is also the context of the connection, an earlier deletion removes the handler and
        // nothing is deleted twice.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [w = window.data()] { delete w; });
    }
    window->showTopic(topic);
    window->keepInFrontOf(from);
    return window;
}

void HelpWindow::showTopic(const QString& topic)
{
    contents_ = HelpContentsUrl(topic);
    static_cast<HelpBrowser*>(browser)->contents = contents_;
    browser->setSource(HelpPageUrl(topic));
}

void HelpWindow::showContents()
{
    browser->setSource(contents_);
}

void HelpWindow::showTitle()
{
    const QString page = browser->documentTitle();
    setWindowTitle(page.isEmpty() ? QString::fromUtf8(kTitle)
                                  : QString::fromUtf8(kTitle) + QStringLiteral(" - ") + page);
}

void HelpWindow::keepInFrontOf(QWidget* from)
{
    QWidget* owner = from ? from->window() : nullptr;
    // The first time at the right edge of the screen, beside the window that asked
    // rather than over it; afterwards where the user left it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // On a 1920 by 1080 area starting at 0,0 the window of 760 by 640 goes to x = 1919 + 1
            // - 760 = 1160 and y = 440 / 2 = 220. The lower bounds keep its top left corner
            // visible on a smaller screen.
            move(std::max(area.left(), area.right() + 1 - width()),
                 std::max(area.top(), area.top() + (area.height() - height()) / 2));
        }
    }
    // Must come before the transient parent is set: windowHandle() is null until the window has
    // first been shown.
    show();
    // A window that runs modally blocks every other window but its own transient ones:
    // the help window becomes one of the window that asked.
    if (owner && owner->windowHandle() && windowHandle() && owner->windowHandle() != windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    raise();
    activateWindow();
}

} // namespace kelpo
