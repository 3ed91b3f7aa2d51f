#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e {
namespace {

// A virtual X display of its own (Xvfb, which picks a free display number and reports it),
// for as long as the test runs; DISPLAY points at it.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int report[2];
        if (pipe(report) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, report[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {"/usr/bin/Xvfb", "-displayfd", "3",  "-screen", "0",
                                         "1600x1200x24",  "-nolisten",  "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const bool spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(report[1]);
        std::string number;
        char c;
        while (spawned && read(report[0], &c, 1) == 1 && c != '\n') number += c;
        close(report[0]);
        if (!spawned || number.empty()) return;
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
        display_ = XOpenDisplay(name_.c_str());
    }
    ~VirtualDisplay() {
        if (display_) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        unsetenv("DISPLAY");
    }

    Display* display() const { return display_; }

    // The top-level window of that title, if one is mapped.
    std::optional<Window> Find(const char* title) const {
        Window root = DefaultRootWindow(display_), parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return std::nullopt;
        std::optional<Window> found;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(display_, children[i], &name) && name) {
                if (std::string(name) == title) found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
        return found;
    }

    // A left click of the mouse at a point of the window, through the X server's input.
    void Click(Window window, int x, int y) const {
        Window child;
        int rootX = 0, rootY = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XFlush(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XFlush(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

// The app in a window on a (virtual) desktop: a mouse click on the onboarding scene's Login
// button, at the point a screenshot run reports for it, reaches the button as a finger would
// and opens the sign-in page.
TEST(WindowRun, AMouseClickOnAButtonInTheWindowClicksIt) {
    AppRun run;
    const auto picture = run.WriteFile("onboarding.png", "");
    const auto drawn = run.Run(
        {"--until-scene", "Onboarding", "--seconds", "120", "--screen", "540x960", "--screenshot", picture.string()});
    ASSERT_EQ(drawn.status, 0) << drawn.log;
    std::optional<DrawnButton> login;
    for (const auto& button : DrawnButtons(drawn.log))
        if (button.name == "Login") login = button;
    ASSERT_TRUE(login) << drawn.log;

    VirtualDisplay desktop;
    ASSERT_NE(desktop.display(), nullptr) << "Xvfb did not start";
    // The desktop libraries SDL loads for a window on X (its desktop-bus client, the X
    // libraries it unloads at exit) keep a few allocations to the end, which a sanitizer
    // build would report as leaks of the app: this run alone is not leak-checked. The
    // window's own code is, on SDL's dummy driver (tests/engine/platform), and so is every
    // other run of the app.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string previous = sanitizer ? sanitizer : "";
    setenv("ASAN_OPTIONS", (previous.empty() ? "detect_leaks=0" : previous + ":detect_leaks=0").c_str(), 1);
    bool clicked = false;
    // A click that comes before the page takes input (a loaded machine draws the first frames
    // late) is given again, a few seconds apart, until the sign-in page opens.
    std::chrono::steady_clock::time_point lastClick;
    const auto result = run.Run({"--window", "--screen", "540x960", "--seconds", "600"}, [&](const std::string& log) {
        if (log.find("SwitchPage :PreLoginPage") != std::string::npos) return false;
        const auto now = std::chrono::steady_clock::now();
        if (log.find("SwitchPage :WelcomePage") != std::string::npos &&
            (!clicked || now - lastClick > std::chrono::seconds(3))) {
            if (auto window = desktop.Find("Vorlex")) {
                // Window rows run top down; screen points count from the bottom.
                desktop.Click(*window, static_cast<int>(login->x), 960 - static_cast<int>(login->y));
                clicked = true;
                lastClick = now;
            }
        }
        return true;
    });
    if (sanitizer) setenv("ASAN_OPTIONS", previous.c_str(), 1);
    else unsetenv("ASAN_OPTIONS");
    EXPECT_TRUE(clicked) << result.log;
    EXPECT_FALSE(LinesWith(result.log, "[Window] 540x960").empty()) << result.log;
    EXPECT_FALSE(LinesWith(result.log, "SwitchPage :PreLoginPage").empty()) << result.log;
}

} // namespace
} // namespace e2e
