// Help for a window: F1, and the window's help button, show the page of the window's
// help topic in the help window. A window without a topic has no help.
#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace kelpo {

// Shows the topic's page (through the seam of ui_services.h); nothing for an empty topic.
void RequestHelp(QWidget* from, const QString& topic);

// F1 anywhere in the window, and a click on its help button when it has one (button may
// be nullptr), ask for the topic that topic() gives at that moment.
void InstallHelp(QWidget* window, QAbstractButton* button, std::function<QString()> topic);

} // namespace kelpo
