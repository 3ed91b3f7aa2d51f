#include "app/AppRunner.h"

#include "app/AppAudio.h"
#include "app/AppScenes.h"
#include "app/DialogWatcher.h"
#include "app/FrameOutput.h"
#include "app/InputScript.h"
#include "app/KeptMaster.h"
#include "app/SessionFile.h"
#include "app/SettingKinds.h"
#include "engine/app/Application.h"
#include "engine/app/BuildSettings.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/math/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Clock.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

namespace vorlex {
namespace {

// Mobile builds draw at 30 frames per second while the target frame rate is unset.
constexpr int kDefaultFrameRate = 30;
// The stored server kind the REST client reads at start.
constexpr const char* kServerKindKey = "ServerIndex";

std::string LevelName(engine::LogType type) {
    switch (type) {
    case engine::LogType::Warning: return "warning";
    case engine::LogType::Error: return "error";
    case engine::LogType::Exception: return "exception";
    case engine::LogType::Log: break;
    }
    return "info";
}

// One entry a line: line breaks inside a message are written as "\n".
std::string OneLine(const std::string& message) {
    std::string line;
    line.reserve(message.size());
    for (char c : message) {
        if (c == '\n') line += "\\n";
        else if (c != '\r') line += c;
    }
    return line;
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vorlex";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vorlex";
    return "vorlex-data";
}

class LogToStream {
public:
    explicit LogToStream(std::ostream& out) {
        engine::Debug::SetConsoleOutput(false);
        sink_ = engine::Debug::AddSink([&out](const engine::LogEntry& e) {
            out << LevelName(e.type) << ' ' << OneLine(e.message) << '\n' << std::flush;
        });
    }
    ~LogToStream() {
        engine::Debug::RemoveSink(sink_);
        engine::Debug::SetConsoleOutput(true);
    }

private:
    int sink_;
};

// The scene a run waits for counts as reached once it is active and has taken the
// loading screen away: LoadingSceneManager::Hide logs this line when it does.
class SceneReady {
public:
    explicit SceneReady(std::optional<std::string> scene) : scene_(std::move(scene)) {
        if (!scene_) return;
        sink_ = engine::Debug::AddSink([this](const engine::LogEntry& e) {
            if (e.message == "Already Scene" && engine::SceneManager::GetActiveScene().name() == *scene_) hidden_ = true;
        });
    }
    ~SceneReady() {
        if (scene_) engine::Debug::RemoveSink(sink_);
    }
    SceneReady(const SceneReady&) = delete;
    SceneReady& operator=(const SceneReady&) = delete;

    bool Reached() const { return hidden_ && engine::SceneManager::GetActiveScene().name() == *scene_; }

private:
    std::optional<std::string> scene_;
    int sink_ = 0;
    bool hidden_ = false;
};

// The registered scenes' names in their order, separated by commas.
std::string SceneNames() {
    std::string names;
    for (int index = 0; index < engine::SceneManager::sceneCountInBuildSettings(); ++index)
        names += (index == 0 ? "" : ", ") + engine::SceneManager::GetSceneNameByBuildIndex(index);
    return names;
}

bool BoundReached(const AppOptions& o, long long frames, double seconds) {
    return (o.frames && frames >= *o.frames) || (o.seconds && seconds >= *o.seconds);
}

// The frame loop: real time at the target frame rate, or a fixed step as fast as the
// network allows, until the app quits, the window is closed or a bound is reached.
int RunFrames(engine::Engine& engine, const AppOptions& options, std::optional<InputScript>& input,
              const SceneReady& target, DialogWatcher& dialogs, FrameOutput& output,
              const std::function<void(engine::Engine&)>& whenReached) {
    using Clock = std::chrono::steady_clock;
    long long frames = 0;
    double elapsed = 0.0;
    double unscaled = 0.0;
    auto last = Clock::now();
    while (!engine::Application::isQuitting()) {
        // Closing the window quits the app as its quit button would.
        if (!output.BeforeFrame()) engine::Application::Quit();
        float dt;
        if (options.fixedDt) {
            dt = *options.fixedDt;
            // The frames run as fast as they can; while a web request is in flight each one first
            // waits until a transfer can move on, at most its own step of real time, so that the
            // engine clock never runs ahead of the wall clock while an answer is on its way (a
            // slow answer then meets the same time-outs as on a device).
            engine::WebTransport::WaitForActivity(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(dt)));
        } else {
            const int rate =
                engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : kDefaultFrameRate;
            std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / rate));
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        if (input) input->Frame(static_cast<float>(unscaled));
        engine.Tick(dt);
        unscaled += engine::Time::unscaledDeltaTime();
        dialogs.Frame(engine::Time::unscaledDeltaTime());
        ++frames;
        output.AfterFrame(frames);
        elapsed += dt;
        // The scene's own start-up requests are let finish before the run ends.
        if (options.untilScene && target.Reached() && engine::WebTransport::InFlight() == 0) {
            engine::Debug::Log("Reached " + *options.untilScene + " after " + std::to_string(frames) + " frames, " +
                               std::to_string(elapsed) + " s of run time");
            if (whenReached) whenReached(engine);
            return 0;
        }
        if (BoundReached(options, frames, elapsed)) return options.untilScene ? 1 : 0;
    }
    return 0;
}

} // namespace

int RunApp(const AppOptions& options, const std::string& executableDir, std::ostream& out, std::ostream& err,
           const std::function<void(engine::Engine&)>& whenReached) {
    const std::string settingsFile =
        options.settingsFile.empty() ? executableDir + "/config/settings.json" : options.settingsFile;
    std::string error;
    LogToStream log(out);
    // The build settings belong to the engine's run: a new engine starts without them.
    engine::Engine engine;
    if (!engine::BuildSettings::Load(settingsFile, &error)) {
        err << "vorlex: " << error << '\n';
        return 2;
    }
    if (const std::string problem = SettingsProblem(engine::BuildSettings::All()); !problem.empty()) {
        err << "vorlex: settings file '" << settingsFile << "': " << problem << '\n';
        return 2;
    }
    const std::string version = engine::BuildSettings::GetString("app_version");
    if (options.version) {
        out << version << '\n';
        return 0;
    }

    const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        err << "vorlex: cannot create data folder '" << dataDir << "': " << ec.message() << '\n';
        return 2;
    }

    if (options.clock) {
        // Only the local date and time are the run's own; the offset from UTC stays the system's.
        engine::Clock::SetStepped(*options.clock, engine::Clock::UtcOffset());
        engine::Debug::Log("[Clock] starts at " + options.clock->ToString("yyyy-MM-dd HH:mm:ss") +
                           " local time and moves with the frames");
    }
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    engine::Application::persistentDataPath(dataDir);
    engine::Application::version(version);
    engine::Files::SetDataRoot(dataDir);
    if (auto ca = engine::BuildSettings::Get("ca_file"); ca && !ca->empty()) engine::WebRequest::SetCaFile(*ca);
    if (options.serverKind) {
        engine::PlayerPrefs::SetInt(kServerKindKey, *options.serverKind);
        engine::PlayerPrefs::Save();
    }
    ForgetMasterOfOtherSettings();
    if (!options.sessionFile.empty() && !StoreSessionFile(options.sessionFile, error)) {
        err << "vorlex: " << error << '\n';
        return 2;
    }

    std::optional<InputScript> input;
    if (!options.inputFile.empty()) {
        input = InputScript::Load(options.inputFile, error);
        if (!input) {
            err << "vorlex: " << error << '\n';
            return 2;
        }
    }

    if (options.seed) engine::Random::SeedAll(*options.seed);
    RegisterAppScenes();
    std::string first = options.scene;
    if (first.empty()) first = engine::SceneManager::GetSceneNameByBuildIndex(0);
    if (!engine::SceneManager::SceneExists(first)) {
        err << "vorlex: unknown scene '" << first << "'; the scenes are " << SceneNames() << '\n';
        return 2;
    }
    AppAudio audio(options);
    if (!audio.Start(error)) {
        err << "vorlex: " << error << '\n';
        return 2;
    }
    engine::Debug::Log("vorlex " + version + " starting in scene " + first + ", data folder " + dataDir);
    FrameOutput output(options);
    if (!output.Start(error)) {
        err << "vorlex: " << error << '\n';
        return 2;
    }
    SceneReady target(options.untilScene);
    DialogWatcher dialogs(options.autoDialog);
    engine::SceneManager::LoadScene(first);
    const int status = RunFrames(engine, options, input, target, dialogs, output, whenReached);
    output.Finish();
    audio.Finish();
    return status;
}

} // namespace vorlex
