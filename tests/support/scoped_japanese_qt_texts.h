// Qt's Japanese texts for the tests that look at what the programs show, taken out again
// afterwards so that the other tests of the program see Qt as it was.
#pragma once

#include "model/qt/japanese_qt_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace kelpo::test {

// Takes every translation out of the application and makes before the default locale again.
inline void RemoveQtTranslations(const QLocale& before)
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(before);
}

// Installs the texts for the lifetime of a scope.
class ScopedJapaneseQtTexts {
public:
    ScopedJapaneseQtTexts() : installed_(InstallJapaneseQtTexts(*qApp)) {}
    ~ScopedJapaneseQtTexts() { RemoveQtTranslations(before_); }
    ScopedJapaneseQtTexts(const ScopedJapaneseQtTexts&) = delete;
    ScopedJapaneseQtTexts& operator=(const ScopedJapaneseQtTexts&) = delete;
    // False when the translations are not installed on this machine.
    bool Installed() const { return installed_; }

private:
    QLocale before_;
    bool installed_;
};

} // namespace kelpo::test
