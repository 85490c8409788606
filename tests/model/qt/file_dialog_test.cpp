#include "model/qt/file_dialog.h"
#include "model/qt/ui_services.h"
#include "tests/support/scoped_japanese_qt_texts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>

namespace kelpo {
namespace {

TEST(CFileDialog, FilterBecomesTheDialogsForm)
{
    struct Case {
        const char* filter;
        const char* expected;
    } const cases[] = {
        {"入力ﾃﾞｰﾀ(*.klp)|*.klp", "入力ﾃﾞｰﾀ(*.klp)"},
        {"Text|*.txt;*.prn", "Text (*.txt *.prn)"},
        {"入力ﾃﾞｰﾀ(*.klp)|*.klp|全て|*.*", "入力ﾃﾞｰﾀ(*.klp);;全て (*.*)"},
        {"Dangling", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileDialog::QtFilter(c.filter), QString::fromUtf8(c.expected)) << c.filter;
}

TEST(CFileDialog, ConfirmedOpenSetsPathAndTitle)
{
    ScopedScriptedUi ui;
    ui.services.fileAnswers.push_back(QStringLiteral("/home/user/設計/壁1.klp"));
    CFileDialog dlg;
    dlg.DialogTitle = "ﾌｧｲﾙを開く...";
    dlg.DefaultExt = ".klp";
    dlg.Filter = "入力ﾃﾞｰﾀ(*.klp)|*.klp";
    dlg.FilterIndex = 1;
    dlg.Flags = 6148;
    dlg.InitialDir = "/home/user/設計";
    ASSERT_TRUE(dlg.Show(true));
    EXPECT_EQ(dlg.FileName, "/home/user/設計/壁1.klp");
    EXPECT_EQ(dlg.FileTitle, "壁1.klp");
    ASSERT_EQ(ui.services.fileRequests.size(), 1u);
    const FileDialogRequest& r = ui.services.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.title, QStringLiteral("ﾌｧｲﾙを開く..."));
    EXPECT_EQ(r.directory, QStringLiteral("/home/user/設計"));
    EXPECT_EQ(r.fileName, QString());
    EXPECT_EQ(r.filter, QStringLiteral("入力ﾃﾞｰﾀ(*.klp)"));
    EXPECT_FALSE(r.confirmOverwrite);
}

TEST(CFileDialog, CancelLeavesEveryPropertyAsItWas)
{
    ScopedScriptedUi ui; // no answer queued: cancelled
    CFileDialog dlg;
    dlg.FileName = "/data/old.klp";
    dlg.FileTitle = "old.klp";
    EXPECT_FALSE(dlg.Show(false));
    EXPECT_EQ(dlg.FileName, "/data/old.klp");
    EXPECT_EQ(dlg.FileTitle, "old.klp");
    ASSERT_EQ(ui.services.fileRequests.size(), 1u);
    // A path as the initial name opens the dialog in its folder.
    EXPECT_EQ(ui.services.fileRequests[0].fileName, QStringLiteral("/data/old.klp"));
    EXPECT_TRUE(ui.services.fileRequests[0].save);
}

TEST(CFileDialog, SaveAddsTheDefaultExtension)
{
    struct Case {
        const char* answer;
        const char* defaultExt;
        const char* expected;
    } const cases[] = {
        {"/d/wall", ".klp", "/d/wall.klp"},
        {"/d/wall", "klp", "/d/wall.klp"},
        {"/d/wall.klp", ".klp", "/d/wall.klp"},
        {"/d/wall.txt", ".klp", "/d/wall.txt"},
        {"/d.x/wall", ".klp", "/d.x/wall.klp"},
        {"/d/wall", "", "/d/wall"},
    };
    for (const auto& c : cases) {
        ScopedScriptedUi ui;
        ui.services.fileAnswers.push_back(QString::fromUtf8(c.answer));
        CFileDialog dlg;
        dlg.DefaultExt = c.defaultExt;
        dlg.Flags = 6150;
        ASSERT_TRUE(dlg.Show(false)) << c.answer;
        EXPECT_EQ(dlg.FileName, c.expected) << c.answer;
        EXPECT_TRUE(ui.services.fileRequests.at(0).confirmOverwrite);
        EXPECT_TRUE(ui.services.messages.empty());
    }
}

TEST(CFileDialog, TheDialogGetsTheDefaultExtensionFilterAndOverwriteQuestion)
{
    // The dialog completes the name before it asks whether to overwrite, so the
    // question always names the file that will be written.
    struct Case {
        const char* defaultExt;
        short filterIndex;
        long flags;
        const char* suffix;
        int index;
        bool confirm;
    };
    const Case cases[] = {
        {".klp", 0, 6150, "klp", 1, true},
        {"klp", 2, 0, "klp", 2, false},
        {"", 1, 2, "", 1, true},
    };
    for (const auto& c : cases) {
        ScopedScriptedUi ui;
        CFileDialog dlg;
        dlg.DefaultExt = c.defaultExt;
        dlg.FilterIndex = c.filterIndex;
        dlg.Flags = c.flags;
        dlg.Filter = "入力ﾃﾞｰﾀ (*.klp)|*.klp|すべて (*.*)|*.*";
        EXPECT_FALSE(dlg.Show(false));
        ASSERT_EQ(ui.services.fileRequests.size(), 1u);
        const FileDialogRequest& r = ui.services.fileRequests[0];
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.defaultSuffix, QString::fromUtf8(c.suffix)) << c.defaultExt;
        EXPECT_EQ(r.filterIndex, c.index);
        EXPECT_EQ(r.confirmOverwrite, c.confirm);
        EXPECT_TRUE(ui.services.messages.empty());
    }
}

// Qt's file dialog keeps its column widths and folders in Qt's own settings of the
// user: in these tests it starts from none and leaves the user's alone.
class QtFileDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }
    void TearDown() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QTemporaryDir settings;
};

// The file dialog in Japanese, as the program shows it, on a folder with a sub-folder
// and a design file: the size, type and date of every entry are shown whole, and the
// columns fit in the dialog without scrolling. Grabbed into the build folder
// (file-dialogs/) to be looked at.
class FileDialogColumns : public QtFileDialog {
protected:
    void SetUp() override
    {
        QtFileDialog::SetUp();
        japanese = std::make_unique<test::ScopedJapaneseQtTexts>();
        ASSERT_TRUE(japanese->Installed());
    }
    void TearDown() override
    {
        japanese.reset();
        QtFileDialog::TearDown();
    }
    std::unique_ptr<test::ScopedJapaneseQtTexts> japanese;
};

TEST_F(QtFileDialog, IsSetUpAsAsked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FileDialogRequest open;
    open.title = QStringLiteral("ﾌｧｲﾙを開く...");
    open.directory = dir.path();
    open.filter = CFileDialog::QtFilter("入力ﾃﾞｰﾀ(*.klp)|*.klp|すべて|*.*");
    open.filterIndex = 2;
    open.confirmOverwrite = false;
    const auto o = MakeFileDialog(nullptr, open);
    EXPECT_EQ(o->windowTitle(), open.title);
    EXPECT_EQ(o->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(o->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(o->selectedNameFilter(), QStringLiteral("すべて (*.*)"));
    EXPECT_EQ(o->directory().absolutePath(), QDir(dir.path()).absolutePath());

    FileDialogRequest save = open;
    save.save = true;
    save.confirmOverwrite = true;
    save.fileName = QStringLiteral("壁.klp");
    save.filterIndex = 1;
    save.defaultSuffix = QStringLiteral("klp");
    const auto s = MakeFileDialog(nullptr, save);
    EXPECT_EQ(s->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(s->fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(s->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(s->defaultSuffix(), QStringLiteral("klp"));
    EXPECT_EQ(s->selectedNameFilter(), QStringLiteral("入力ﾃﾞｰﾀ(*.klp)"));
    EXPECT_EQ(s->selectedFiles().value(0), QDir(dir.path()).filePath(QStringLiteral("壁.klp")));
}

TEST_F(FileDialogColumns, SizeTypeAndDateShowWhole)
{
    QTemporaryDir dir, empty;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(empty.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("設計データ")));
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("擁壁の設計.klp")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(123456, 'x'));
    }
    const QString out = QStringLiteral(KELPO_BINARY_DIR "/file-dialogs");
    QDir().mkpath(out);
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        // The dialog starts in an empty folder; the user goes to the one with files.
        FileDialogRequest r;
        r.title = save ? QStringLiteral("ﾌｧｲﾙに名前を付けて保存...") : QStringLiteral("ﾌｧｲﾙを開く...");
        r.directory = empty.path();
        r.filter = CFileDialog::QtFilter("入力ﾃﾞｰﾀ(*.klp)|*.klp");
        r.save = save;
        const auto dialog = MakeFileDialog(nullptr, r);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(dir.path() + QLatin1Char('/'));
        QMetaObject::invokeMethod(dialog.get(), "accept"); // a folder typed and confirmed is entered
        ASSERT_TRUE(dialog->isVisible());
        // The folder is read in the background, and followed while it is shown.
        const QModelIndex folder = model->index(dir.path());
        const QFontMetrics metrics(tree->font());
        auto expectWhole = [&](int rows) {
            QDeadlineTimer deadline(10000);
            while (model->rowCount(folder) < rows && !deadline.hasExpired())
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            ASSERT_EQ(model->rowCount(folder), rows);
            for (int row = 0; row < rows; ++row) {
                for (int column = 1; column <= 3; ++column) {
                    const QModelIndex index = model->index(row, column, folder);
                    const QString text = index.data().toString();
                    ASSERT_FALSE(text.isEmpty() && column != 1) << row << " " << column;
                    EXPECT_LE(metrics.horizontalAdvance(text) + 6, tree->columnWidth(column))
                        << text.toStdString() << " in column " << column;
                }
            }
        };
        expectWhole(2);
        // A file that comes while the folder is shown, with a longer size.
        QFile big(QDir(dir.path()).filePath(QStringLiteral("大きな擁壁.klp")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(1073731174)); // sparse: 1023.99 MiB
        big.close();
        expectWhole(3);
        ASSERT_TRUE(big.remove());
        // The columns fill the view, and no column lies beyond its right edge. They
        // follow the contents as they come, not only once when a folder is read: under a
        // window system the entries arrive later than here.
        const QHeaderView* header = tree->header();
        EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::ResizeToContents) << column;
        EXPECT_LE(header->sectionViewportPosition(3) + header->sectionSize(3), tree->viewport()->width());
        EXPECT_GE(header->sectionViewportPosition(3) + header->sectionSize(3), tree->viewport()->width() - 2);
        EXPECT_GE(header->sectionSize(0), metrics.horizontalAdvance(QStringLiteral("擁壁の設計.klp")));
        // The places at the left show their names whole.
        auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(sidebar, nullptr);
        for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
            const QModelIndex place = sidebar->model()->index(row, 0);
            const QString name = place.data().toString();
            EXPECT_LE(sidebar->iconSize().width() + metrics.horizontalAdvance(name) + 12, sidebar->viewport()->width())
                << name.toStdString();
        }
        EXPECT_TRUE(dialog->grab().save(out + (save ? QStringLiteral("/save.png") : QStringLiteral("/open.png"))));
        dialog->reject();
    }
}

} // namespace
} // namespace kelpo
