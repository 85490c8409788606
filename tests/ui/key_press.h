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

} // namespace kelpo
