// Sends a key press and release to a widget, as the keyboard would.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kelpo {

inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &release);
}

// Presses F1 in a window as the user would: the window shown and active, the key sent to
// the widget that has the focus in it.
inline void PressHelpKey(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    PressKey(focus && window->isAncestorOf(focus) ? focus : window, Qt::Key_F1);
}

} // namespace kelpo
