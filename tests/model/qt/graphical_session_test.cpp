/*
 * Checks HasGraphicalSession against combinations of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM,
 * and the wording of NoGraphicalSessionMessage. SessionVariables notes the process environment
 * when it is built, changes it for each case and puts it back when it is destroyed. The cases
 * therefore run one after another on the real environment of the test program, and later tests
 * find it as it was.
 */
#include "model/qt/graphical_session.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <string>

namespace kelpo {
namespace {

// Sets or clears the three variables for one case and restores them afterwards.
class SessionVariables {
public:
    SessionVariables()
    {
        for (int i = 0; i < 3; ++i) {
            // qgetenv gives an empty array both for an unset variable and for one set to nothing,
            // so had_ keeps the difference that the destructor needs to choose between qputenv and
            // qunsetenv.
            had_[i] = qEnvironmentVariableIsSet(names_[i]);
            saved_[i] = qgetenv(names_[i]);
        }
    }
    ~SessionVariables()
    {
        for (int i = 0; i < 3; ++i) {
            if (had_[i])
                qputenv(names_[i], saved_[i]);
            else
                qunsetenv(names_[i]);
        }
    }
    void set(const char* display, const char* wayland, const char* platform)
    {
        const char* values[3] = {display, wayland, platform};
        for (int i = 0; i < 3; ++i) {
            // A null pointer unsets the variable while "" sets it to an empty value; the table has
            // a row for each, and both expect no session.
            if (values[i])
                qputenv(names_[i], values[i]);
            else
                qunsetenv(names_[i]);
        }
    }

private:
    const char* names_[3] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    bool had_[3] = {};
    QByteArray saved_[3];
};

TEST(GraphicalSession, NeedsADisplayOrAChosenPlatform)
{
    struct Case {
        const char* display;
        const char* wayland;
        const char* platform;
        bool session;
    } const cases[] = {
        {nullptr, nullptr, nullptr, false}, {"", "", "", false},          {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", nullptr, true}, {nullptr, nullptr, "offscreen", true},
    };
    SessionVariables vars;
    for (const Case& c : cases) {
        vars.set(c.display, c.wayland, c.platform);
        EXPECT_EQ(HasGraphicalSession(), c.session)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.platform ? c.platform : "-");
    }
    // Each program names itself, in English and in Japanese.
    for (const char* program : {"Kelpo", "Preview"}) {
        const std::string message = NoGraphicalSessionMessage(program);
        // rfind from position 0 can match only at the very start, so a result of 0 means that the
        // message begins with this sentence.
        EXPECT_EQ(message.rfind(std::string(program) + " is a desktop program and needs a graphical session", 0), 0u)
            << message;
        EXPECT_NE(message.find("\n" + std::string(program) + " はデスクトップ用のプログラムです。"), std::string::npos)
            << message;
    }
    const std::string message = NoGraphicalSessionMessage("Preview");
    EXPECT_EQ(message.find("reinstall"), std::string::npos);
}

} // namespace
} // namespace kelpo
