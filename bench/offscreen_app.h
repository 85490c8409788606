// The one Qt application of a benchmark program that lays out, draws or exports
// pages: made on first use, offscreen unless QT_QPA_PLATFORM says otherwise.
#pragma once

#include <QGuiApplication>

namespace bench {

inline QGuiApplication& OffscreenApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

} // namespace bench
