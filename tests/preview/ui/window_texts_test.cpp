// Every window of Preview, opened as the user opens it, shows no name of the code: no
// object name in a title, a menu (Qt's own menu of toolbars included), a tooltip or a
// caption.
#include "model/qt/help_window.h"
#include "model/qt/system_info.h"
#include "model/qt/ui_services.h"
#include "preview/core/settings_file.h"
#include "preview/ui/frm_about.h"
#include "preview/ui/frm_preview.h"
#include "preview/ui/modal_runner.h"
#include "tests/preview/ui/pui_test_util.h"
#include "tests/support/scoped_japanese_qt_texts.h"
#include "tests/support/shown_texts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace preview {
namespace {

// With Qt's Japanese texts, as the program runs.
class WindowTexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void Check(QWidget& window)
    {
        ++checked;
        EXPECT_FALSE(kelpo::test::ShownTexts(window).isEmpty()) << window.windowTitle().toStdString();
        const QStringList names = kelpo::test::InternalNamesShown(window);
        EXPECT_TRUE(names.isEmpty()) << window.windowTitle().toStdString() << ": "
                                     << names.join(QStringLiteral(" | ")).toStdString();
    }
    QTemporaryDir dir;
    kelpo::test::ScopedJapaneseQtTexts japanese;
    kelpo::ScopedScriptedUi ui;
    int checked = 0;
};

TEST_F(WindowTexts, NoWindowOfPreviewShowsANameOfTheCode)
{
    const std::string ini = dir.filePath(QStringLiteral("Preview.ini")).toStdString();
    CreateINIFile(ini);
    const std::string file = dir.filePath(QStringLiteral("~MT1.tmp")).toStdString();
    ASSERT_TRUE(test::WriteCp932File(file, "?R11. 設計条件\n本文\n"));
    frmPreview w;
    w.setPreviewIniPath(ini);
    w.setPrintFileFolder(dir.path().toStdString());
    w.setUsrPreviewFile(QString::fromStdString(file));
    w.setUsrHelpTopic(QStringLiteral("preview/viewer.html"));
    w.Form_Load();
    Check(w);
    EXPECT_EQ(w.SSActiveToolBars1->windowTitle(), QStringLiteral("ﾂｰﾙﾊﾞｰ"));
    EXPECT_EQ(w.contextMenuPolicy(), Qt::NoContextMenu);

    // The page setup, the notices before an export, the print dialog, the About box and
    // its system information.
    ScopedModalRunner runner([this](QDialog& d) {
        Check(d);
        if (auto* about = qobject_cast<frmAbout*>(&d)) {
            about->FindExecutable = [](const QString&) { return QString(); };
            about->StartSysInfo();
            kelpo::SystemInfoWindow* info = about->findChild<kelpo::SystemInfoWindow*>();
            EXPECT_NE(info, nullptr);
            if (info)
                Check(*info);
        }
        return static_cast<int>(QDialog::Rejected);
    });
    for (const char* id : {"ID_PageSetup", "ID_ExportPDF", "ID_ExportWord", "ID_Print", "ID_About"})
        w.toolClick(QString::fromLatin1(id));
    EXPECT_EQ(checked, 1 + 5 + 1);

    kelpo::HelpWindow* help = kelpo::HelpWindow::ShowTopic(&w, QStringLiteral("preview/viewer.html"));
    ASSERT_NE(help, nullptr);
    Check(*help);
    delete help;
    EXPECT_EQ(checked, 1 + 5 + 1 + 1);
}

} // namespace
} // namespace preview
