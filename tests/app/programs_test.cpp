#include "model/cp932.h"
#include "model/qt/graphical_session.h"
#include "model/qt/termination_signals.h"
#include "tests/model/scratch_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace kelpo {
namespace {

namespace fs = std::filesystem;

std::string Program(const char* name)
{
    return std::string(KELPO_BINARY_DIR) + "/" + name;
}

// A process environment of the test's own: its temporary, data and home folders in
// folder, the offscreen platform unless display is false.
QProcessEnvironment Environment(const std::string& folder, bool display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString f = QString::fromStdString(folder);
    fs::create_directories(folder + "/tmp");
    env.insert(QStringLiteral("TMPDIR"), f + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("HOME"), f);
    env.insert(QStringLiteral("XDG_DATA_HOME"), f + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), f + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), f);
    return env;
}

// Preview's arguments: its settings folder and a small print file.
QStringList PreviewArguments(const std::string& folder)
{
    const std::string file = folder + "/report.tmp";
    test::WriteBytes(file, Utf8ToCp932("?R1見出し\r\n本文\r\n").value_or(""));
    return {QStringLiteral("/INI=\"%1\"").arg(QString::fromStdString(folder)), QString::fromStdString(file)};
}

TEST(Programs, WithoutADisplayBothSayWhyAndEnd)
{
    for (const char* name : {"Kelpo", "Preview"}) {
        SCOPED_TRACE(name);
        test::ScratchFolder folder;
        QProcess p;
        p.setProcessEnvironment(Environment(folder.Path(), false));
        p.start(QString::fromStdString(Program(name)),
                std::string(name) == "Preview" ? PreviewArguments(folder.Path()) : QStringList());
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_EQ(p.readAllStandardError().toStdString(), NoGraphicalSessionMessage(name));
        EXPECT_TRUE(fs::is_empty(folder.Path() + "/tmp"));
    }
}

// Waits until folder holds an entry whose name starts with prefix.
bool AppearsIn(const std::string& folder, const std::string& prefix)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                return true;
        QThread::msleep(20);
    }
    return false;
}

TEST(Programs, ASignalEndsThemAsANormalCloseDoes)
{
    struct Case {
        const char* program;
        int signal;
    } const cases[] = {{"Kelpo", SIGTERM}, {"Kelpo", SIGHUP}, {"Kelpo", SIGINT}, {"Preview", SIGTERM}, {"Preview", SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.signal));
        test::ScratchFolder folder;
        const std::string tmp = folder.Path() + "/tmp";
        const bool kelpo = std::string(c.program) == "Kelpo";
        QProcess p;
        p.setProcessEnvironment(Environment(folder.Path(), true));
        p.start(QString::fromStdString(Program(c.program)), kelpo ? QStringList() : PreviewArguments(folder.Path()));
        ASSERT_TRUE(p.waitForStarted(20000));
        if (kelpo) {
            // Its run folder is there once it has started.
            ASSERT_TRUE(AppearsIn(tmp, "~MTrun-"));
        } else {
            ASSERT_TRUE(AppearsIn(folder.Path(), "Preview.ini"));
        }
        // The window is up and the event loop runs.
        EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(p.processId()), c.signal);
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), TerminationSignals::ExitCode(c.signal));
        EXPECT_TRUE(fs::is_empty(tmp));
    }
}

// Makes a run folder, with a file in it, as a run that was killed leaves it.
void LeaveRunFolder(const std::string& path)
{
    fs::create_directories(path + "/~MTabcdef");
    test::WriteBytes(path + "/~MTa1b2c3.tmp", "x");
    test::WriteBytes(path + "/~MTabcdef/named.tmp", "y");
    struct timespec times[2] = {};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 60;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(Programs, KelpoRemovesTheFoldersOfEndedRunsAndNothingElse)
{
    test::ScratchFolder folder;
    const std::string tmp = folder.Path() + "/tmp";
    QProcess p;
    p.setProcessEnvironment(Environment(folder.Path(), true));
    LeaveRunFolder(tmp + "/~MTrun-Killed");
    test::WriteBytes(tmp + "/~MTq1w2e3.tmp", "another program's");
    fs::create_directory(tmp + "/other");
    p.start(QString::fromStdString(Program("Kelpo")), {});
    ASSERT_TRUE(p.waitForStarted(20000));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fs::exists(tmp + "/~MTrun-Killed") && std::chrono::steady_clock::now() < until)
        QThread::msleep(20);
    EXPECT_FALSE(fs::exists(tmp + "/~MTrun-Killed"));
    EXPECT_TRUE(fs::exists(tmp + "/~MTq1w2e3.tmp"));
    EXPECT_TRUE(fs::exists(tmp + "/other"));
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), TerminationSignals::ExitCode(SIGTERM));
    // Its own folder went with it.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp))
        ++entries;
    EXPECT_EQ(entries, 2);
}

} // namespace
} // namespace kelpo
