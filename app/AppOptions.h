#pragma once
#include "engine/text/DateTime.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorlex {

// The command line of the app executable.
struct AppOptions {
    std::string dataDir;       // empty: the default folder under the user's data home
    std::string settingsFile;  // empty: config/settings.json beside the executable
    std::string scene;         // empty: the first registered scene
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<std::string> untilScene;
    std::optional<float> fixedDt;
    std::optional<int> serverKind;
    // A local date and time the wall clock starts at and moves on from with the engine's frames;
    // none: the system's clock.
    std::optional<engine::DateTime> clock;
    std::optional<int> seed;          // the random draws' seed; none: the system's
    std::optional<float> autoDialog;  // seconds a dialog stays up before its first button is pressed
    std::string sessionFile;          // empty: keep the stored session
    std::string inputFile;            // empty: no scripted input
    int screenWidth = 1920;           // the screen's size in pixels (landscape by default)
    int screenHeight = 1080;
    std::string screenshotFile;    // empty: no picture of the last frame
    long long screenshotEvery = 0; // 0: no pictures every N frames
    std::string screenshotDir;     // where those go
    bool window = false;           // show the frames in a window, the mouse as a finger
    bool audio = false;            // the mix on the sound output, the microphone from the capture device
    std::string recordAudioFile;   // empty: the mix is not recorded
    bool version = false;
    bool help = false;
};

// The options, or a one-line description of what is wrong with the arguments.
std::variant<AppOptions, std::string> ParseAppOptions(const std::vector<std::string>& args);

std::string AppUsage();

} // namespace vorlex
