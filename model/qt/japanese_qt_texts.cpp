#include "model/qt/japanese_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace kelpo {

namespace {

// Texts of Qt's dialogs that its Japanese catalog lacks: the type column of the file
// dialog names a folder and a drive with these.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        static const struct {
            const char* context;
            const char* source;
            const char* text;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "フォルダー"},
            {"QAbstractFileIconProvider", "Drive", "ドライブ"},
        };
        for (const auto& t : texts) {
            if (std::strcmp(context, t.context) == 0 && std::strcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.text);
        }
        return {};
    }
};

} // namespace

bool InstallJapaneseQtTexts(QCoreApplication& app)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // The last translator installed is asked first: Qt's catalog, then the gaps.
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
    return QCoreApplication::installTranslator(translator);
}

} // namespace kelpo
