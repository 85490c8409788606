// Every window of the design program opens its own help page, by its Help button and
// by F1, and the page is there.
#include "model/input_file.h"
#include "model/qt/help_window.h"
#include "report/report_state.h"
#include "tests/report/fake_chapter_writers.h"
#include "tests/ui/key_press.h"
#include "tests/ui/ui_fixture.h"
#include "ui/frm_menu_main.h"

#include <QDialog>
#include <QFileInfo>
#include <QPushButton>

namespace kelpo {
namespace {

using HelpTopics = UiTest;

// A URL that is not a local file gives an empty path, which then fails the isFile checks below.
QString PagePath(const QString& topic)
{
    return HelpPageUrl(topic).toLocalFile();
}

TEST_F(HelpTopics, EveryWindowOfTheMainMenuOpensItsOwnPage)
{
    // Titles are unique, but elements 7 and 8 share one page, so the topic alone would not tell
    // those two windows apart.
    struct Case {
        int element;
        const char* title;
        const char* topic;
    } const cases[] = {
        {0, "設計条件の入力", "kelpo/inp_jyoken.html"},
        {1, "地盤の許容支持力度の入力", "kelpo/inp_qa.html"},
        {2, "材料条件の入力", "kelpo/inp_zairyo.html"},
        {3, "躯体形状の入力", "kelpo/inp_keijyo.html"},
        {4, "盛土形状の入力", "kelpo/inp_morido.html"},
        {5, "突起の入力", "kelpo/inp_tokki.html"},
        {6, "適用土圧公式の入力", "kelpo/inp_sp_method.html"},
        {7, "常時土圧分布の入力", "kelpo/inp_sp.html"},
        {8, "地震時土圧分布の入力", "kelpo/inp_sp.html"},
        {9, "その他外力の入力", "kelpo/inp_sonota.html"},
        {10, "結果の確認", "kelpo/res_out_ant.html"},
        {11, "検討結果の印刷", "kelpo/menu_print.html"},
        {12, "連番条件設定", "kelpo/inp_renban.html"},
    };
    frmMenuMain main;
    test::FakeWriters fake;
    long err = 0;
    ASSERT_TRUE(LoadInputFile(std::string(KELPO_SOURCE_DIR) + "/examples/key_toe_water_seismic.klp", err));
    main.ReportWriters = fake.Table();
    QString title;
    // Stands in for the modal loop: it runs inside cmdMenu_Click, drives the dialog and returns at
    // once, so title and the recorded topics are ready when the click returns.
    main.RunModal = [&title](QDialog& d) {
        title = d.windowTitle();
        QPushButton* help = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("ﾍﾙﾌﾟ(&H)"))
                help = b;
        // ASSERT_NE cannot be used in a lambda that returns int, hence the separate null test
        // before the button is touched.
        EXPECT_NE(help, nullptr);
        if (help) {
            EXPECT_TRUE(help->isEnabled());
            help->click();
        }
        PressHelpKey(&d);
        d.hide();
        return 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Topics accumulate across clicks; without this the second pass would compare four entries
        // with two.
        services().helpTopics.clear();
        main.cmdMenu_Click(c.element);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        const QString topic = QString::fromLatin1(c.topic);
        // The first entry comes from the Help button and the second from F1. If no window opened,
        // the list would stay empty and title would keep the previous row's text, so both checks
        // would fail.
        EXPECT_EQ(services().helpTopics, (std::vector<QString>{topic, topic}));
        EXPECT_TRUE(QFileInfo(PagePath(topic)).isFile()) << PagePath(topic).toStdString();
    }
    EXPECT_TRUE(services().messages.empty());
    // The print dialog deleted the files it made when it closed.
    EXPECT_EQ(Report().PrintFileCount, 0);

    // F1 in the main window itself.
    services().helpTopics.clear();
    PressHelpKey(&main);
    // One entry this time, since only the key is pressed and no button is clicked.
    EXPECT_EQ(services().helpTopics, std::vector<QString>{QStringLiteral("kelpo/menu_main.html")});
    EXPECT_TRUE(QFileInfo(PagePath(QStringLiteral("kelpo/menu_main.html"))).isFile());
}

} // namespace
} // namespace kelpo
