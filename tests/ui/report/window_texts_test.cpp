// Every window of the design program, opened as the user opens it, shows no name of the
// code: no object name in a title, a menu (Qt's own menu of toolbars included), a
// tooltip or a caption.
#include "model/input_file.h"
#include "model/qt/help_window.h"
#include "model/qt/page_setup_dialog.h"
#include "model/qt/system_info.h"
#include "tests/report/fake_chapter_writers.h"
#include "tests/support/scoped_japanese_qt_texts.h"
#include "tests/support/shown_texts.h"
#include "tests/ui/ui_fixture.h"
#include "ui/frm_about.h"
#include "ui/frm_menu_main.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QToolBar>

namespace kelpo {
namespace {

// With Qt's Japanese texts, as the program runs.
class WindowTexts : public UiTest {
protected:
    // Checks one window; title names it in a failure.
    void Check(QWidget& window)
    {
        ++checked;
        const QStringList texts = test::ShownTexts(window);
        EXPECT_FALSE(texts.isEmpty()) << window.windowTitle().toStdString();
        const QStringList names = test::InternalNamesShown(window);
        EXPECT_TRUE(names.isEmpty()) << window.windowTitle().toStdString() << ": "
                                     << names.join(QStringLiteral(" | ")).toStdString();
    }
    test::ScopedJapaneseQtTexts japanese;
    int checked = 0;
};

TEST_F(WindowTexts, NoWindowOfTheDesignProgramShowsANameOfTheCode)
{
    frmMenuMain main;
    test::FakeWriters fake;
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/key_toe_water_seismic.klp", err));
    main.ReportWriters = fake.Table();
    main.show();
    Check(main);
    // The toolbar has a Japanese title and Qt offers no menu that would hide it.
    EXPECT_EQ(main.tbrMenu->windowTitle(), QStringLiteral("ﾂｰﾙﾊﾞｰ"));
    EXPECT_EQ(main.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(main.tbrMenu->toggleViewAction()->isEnabled());

    // Every window of the main menu: the input dialogs, the result window, the print
    // dialog and the numbering dialog; the About box and its system information.
    main.RunModal = [this](QDialog& d) {
        Check(d);
        if (auto* about = qobject_cast<frmAbout*>(&d)) {
            about->FindExecutable = [](const QString&) { return QString(); };
            about->StartSysInfo();
            SystemInfoWindow* info = about->findChild<SystemInfoWindow*>();
            EXPECT_NE(info, nullptr);
            if (info)
                Check(*info);
        }
        d.hide();
        return 0;
    };
    for (int element = 0; element < 13; ++element)
        main.cmdMenu_Click(element);
    main.ShowAbout();
    EXPECT_EQ(checked, 1 + 13 + 2);

    // The page setup of the toolbar, Qt's own dialog.
    {
        ScopedPageSetupRunner runner([this](QWidget* parent, QPrinter& printer) {
            QPageSetupDialog dialog(&printer, parent);
            Check(dialog);
            return false;
        });
        main.PageSetup();
    }
    // The help window.
    HelpWindow* help = HelpWindow::ShowTopic(&main, QStringLiteral("kelpo/menu_main.html"));
    ASSERT_NE(help, nullptr);
    Check(*help);
    delete help;
    EXPECT_EQ(checked, 1 + 13 + 2 + 2);
}

} // namespace
} // namespace kelpo
