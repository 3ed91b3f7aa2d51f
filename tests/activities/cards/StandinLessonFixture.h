#pragma once
#include "tests/tools/StandinProcess.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class VorlexNetworkManager;

namespace cards_testing {

// The steps of StandinLessonFixture that do not depend on its base, compiled once.
namespace standin_lesson {

// Steps frames until the condition holds, as the base's Await does.
using Awaiter = std::function<bool(const std::function<bool()>&)>;

// The stand-in's options with the app's build settings in and the settings it writes out in `folder`.
std::vector<std::string> WithAppSettings(std::vector<std::string> options, const std::filesystem::path& folder);
// Loads the written settings, signs the demo child in at the stand-in on `port`, stores the session
// and puts the stand-in's remote configuration in force.
void SignIn(const std::filesystem::path& folder, int port, VorlexNetworkManager& net, const Awaiter& await);
// Opens the activity of the active level at (unit, lesson, activity) as the learning path does.
void OpenActivity(int level, int unit, int lesson, int activity, const std::string& title, const Awaiter& await);
// How many requests the stand-in logged on a path ending so.
std::size_t Served(const std::filesystem::path& log, const std::string& pathEnd);

} // namespace standin_lesson

// A game fixture (Base) whose addresses all point at the built stand-in, with
// the demo child signed in and the stand-in's remote configuration in force;
// the base's loopback server is left unused.
template <typename Base>
class StandinLessonFixture : public Base {
protected:
    StandinLessonFixture() : StandinLessonFixture(std::vector<std::string>{}) {}
    // With further options of the stand-in.
    explicit StandinLessonFixture(std::vector<std::string> options)
        : standin(folder.path() / "data", folder.path() / "requests.log",
                  standin_lesson::WithAppSettings(std::move(options), folder.path())) {
        standin_lesson::SignIn(folder.path(), standin.port(), this->Net(), Awaiting());
    }

    // Opens the activity of the active level at (unit, lesson, activity) as the learning path does.
    void OpenActivity(int level, int unit, int lesson, int activity, const std::string& title) {
        standin_lesson::OpenActivity(level, unit, lesson, activity, title, Awaiting());
    }

    // How many requests the stand-in answered on a path ending so.
    std::size_t Served(const std::string& pathEnd) const {
        return standin_lesson::Served(folder.path() / "requests.log", pathEnd);
    }

    tools_testing::TempFolder folder;
    tools_testing::StandinProcess standin;

private:
    standin_lesson::Awaiter Awaiting() {
        return [this](const std::function<bool()>& condition) { return this->Await(condition); };
    }
};

} // namespace cards_testing
