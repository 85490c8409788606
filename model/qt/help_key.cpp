/*
 * Ties the help key and button of a window to one shared request, which drops empty topics.
 */
#include "model/qt/help_key.h"

#include "model/qt/ui_services.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QWidget>

namespace kelpo {

void RequestHelp(QWidget* from, const QString& topic)
{
    if (!topic.isEmpty())
        Ui().showHelp(from, topic);
}

void InstallHelp(QWidget* window, QAbstractButton* button, std::function<QString()> topic)
{
    auto ask = [window, topic = std::move(topic)] { RequestHelp(window, topic()); };
    // The window owns the shortcut and is the context of both connections, so neither can use it
    // after its end.
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(key, &QShortcut::activated, window, ask);
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, window, ask);
}

} // namespace kelpo
