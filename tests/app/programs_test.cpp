#include "model/cp932.h"
#include "model/private_profile.h"
#include "model/qt/graphical_session.h"
#include "model/qt/termination_signals.h"
#include "preview/core/print_bounds.h"
#include "preview/core/settings_file.h"
#include "tests/model/scratch_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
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

// The settings files the programs keep their windows in, within the test's folder.
std::string KelpoIni(const std::string& folder)
{
    return folder + "/data/Morvenda/Kelpo/Kelpo.INI";
}
std::string PreviewIni(const std::string& folder)
{
    return folder + "/Preview.ini";
}

// A stored window place that is no whole number of pixels (15 twips each on the
// offscreen screen): the window stands at the pixel below, and only a write of the
// place it has gives the multiple of 15 back.
void StoreWindowPlaces(const std::string& folder)
{
    const std::string kelpo = KelpoIni(folder);
    fs::create_directories(fs::path(kelpo).parent_path());
    for (const auto& [key, value] : {std::pair{"Top", "1507"}, std::pair{"Left", "2257"}})
        ASSERT_TRUE(CPrivateProfile::SetValueString(kelpo, "MenuMain", key, value));
    preview::CreateINIFile(PreviewIni(folder));
    for (const auto& [key, value] : {std::pair{"Top", "1507"}, std::pair{"Left", "2257"}, std::pair{"Width", "9007"},
                                     std::pair{"Height", "7507"}})
        ASSERT_TRUE(CPrivateProfile::SetValueString(PreviewIni(folder), "Preview", key, value));
}

TEST(Programs, ASignalEndsThemAsANormalCloseDoes)
{
    for (const char* program : {"Kelpo", "Preview"}) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(program) + " " + std::to_string(signal));
            test::ScratchFolder folder;
            const std::string tmp = folder.Path() + "/tmp";
            const bool kelpo = std::string(program) == "Kelpo";
            StoreWindowPlaces(folder.Path());
            QProcess p;
            p.setProcessEnvironment(Environment(folder.Path(), true));
            p.start(QString::fromStdString(Program(program)), kelpo ? QStringList() : PreviewArguments(folder.Path()));
            ASSERT_TRUE(p.waitForStarted(20000));
            // Its run folder is there once it has started.
            if (kelpo) {
                ASSERT_TRUE(AppearsIn(tmp, "~MTrun-"));
            }
            // The window is up and the event loop runs.
            EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
            ::kill(static_cast<pid_t>(p.processId()), signal);
            ASSERT_TRUE(p.waitForFinished(20000));
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
            EXPECT_EQ(p.exitCode(), TerminationSignals::ExitCode(signal));
            EXPECT_TRUE(fs::is_empty(tmp));
            // The window's place was written as a close writes it.
            if (kelpo) {
                EXPECT_EQ(CPrivateProfile::GetValueString(KelpoIni(folder.Path()), "MenuMain", "Top"), "1500");
                EXPECT_EQ(CPrivateProfile::GetValueString(KelpoIni(folder.Path()), "MenuMain", "Left"), "2250");
            } else {
                const std::string ini = PreviewIni(folder.Path());
                EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Preview", "Top"), "1500");
                EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Preview", "Left"), "2250");
                EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Preview", "Width"), "9000");
                EXPECT_EQ(CPrivateProfile::GetValueString(ini, "Preview", "Height"), "7500");
            }
        }
    }
}

// Preview shows a box before its event loop runs: how to start it when no file is
// given, and the reason when the given print file is refused. The first signal ends the
// program there too.
TEST(Programs, ASignalEndsPreviewWhileItsStartUpBoxIsOpen)
{
    struct Case {
        const char* what;
        // Makes the file Preview is given in folder; empty: none.
        std::function<std::string(const std::string&)> file;
    } const cases[] = {
        {"no file", [](const std::string&) { return std::string(); }},
        {"missing", [](const std::string& f) { return f + "/missing.tmp"; }},
        {"folder",
         [](const std::string& f) {
             fs::create_directory(f + "/folder.tmp");
             return f + "/folder.tmp";
         }},
        {"named pipe",
         [](const std::string& f) {
             ::mkfifo((f + "/pipe.tmp").c_str(), 0600);
             return f + "/pipe.tmp";
         }},
        {"past a bound",
         [](const std::string& f) {
             // One line more than a print file may hold.
             std::string text;
             for (std::size_t i = 0; i <= preview::kMaxPrintLines; ++i)
                 text += "x\r\n";
             test::WriteBytes(f + "/long.tmp", text);
             return f + "/long.tmp";
         }},
    };
    for (const Case& c : cases) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(signal));
            test::ScratchFolder folder;
            const std::string file = c.file(folder.Path());
            QStringList arguments;
            if (!file.empty())
                arguments << QStringLiteral("/INI=\"%1\"").arg(QString::fromStdString(folder.Path()))
                          << QString::fromStdString(file);
            QProcess p;
            p.setProcessEnvironment(Environment(folder.Path(), true));
            p.start(QString::fromStdString(Program("Preview")), arguments);
            ASSERT_TRUE(p.waitForStarted(20000));
            // The box waits for an answer.
            EXPECT_FALSE(p.waitForFinished(2000)) << p.readAllStandardError().toStdString();
            ::kill(static_cast<pid_t>(p.processId()), signal);
            ASSERT_TRUE(p.waitForFinished(20000));
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), TerminationSignals::ExitCode(signal));
            // With a file, the window stood behind the box: its place is kept.
            if (!file.empty()) {
                EXPECT_NE(CPrivateProfile::GetValueString(PreviewIni(folder.Path()), "Preview", "Width"), "");
            }
        }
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
