// The help window of both programs: the help pages (UTF-8 HTML in the help folder beside
// the programs) in a browser with back, forward and the contents page of the program's
// help. There is one per program run; a new request shows its page there and brings the
// window to the front.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QAction;
class QTextBrowser;

namespace kelpo {

// The folder of the help pages; "" when the program folder cannot be found.
QString HelpFolder();
// The address of a topic's page. A topic is a path below the help folder, optionally
// followed by "#" and an anchor: "kelpo/inp_jyoken.html", "preview/viewer.html#print".
QUrl HelpPageUrl(const QString& topic);
// The contents page of the program a topic belongs to: "index.html" in the topic's folder.
QUrl HelpContentsUrl(const QString& topic);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the topic in the program's help window, made at the first request, in front of
    // from's window and usable while that window runs modally.
    static HelpWindow* ShowTopic(QWidget* from, const QString& topic);
    // The program's help window; nullptr before the first request.
    static HelpWindow* Instance();

    // Shows a topic's page; a page that does not exist says so in the window.
    void showTopic(const QString& topic);
    void showContents();

    QTextBrowser* browser = nullptr;
    QAction* actBack = nullptr;
    QAction* actForward = nullptr;
    QAction* actContents = nullptr;

private:
    HelpWindow();
    void keepInFrontOf(QWidget* from);
    void showTitle();

    QUrl contents_;
    bool placed_ = false;
};

} // namespace kelpo
