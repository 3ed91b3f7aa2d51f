/*
 * Gives each test a new engine, a private data folder and the registered folder setups, then
 * removes them again. The constructor makes the folder and engine first and runs the setups last,
 * and the destructor ends the engine before deleting files. Step and RunUntil drive the clock in
 * between.
 */
#include "tests/support/EngineFixture.h"

#include "tests/support/SceneBuilders.h"

#include "engine/app/Application.h"
#include "engine/files/Files.h"

#include <atomic>
#include <string>
#include <thread>
#include <unistd.h>

namespace testing_support {
namespace {

// The process id separates test programs running side by side and the counter separates tests
// within one; remove_all clears leftovers under a reused id.
std::filesystem::path MakeDataFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// A local static is built on first use, so static initialisers in other sources can register
// before this file's own globals are ready.
std::vector<EngineFixture::FolderSetup>& FolderSetups() {
    static std::vector<EngineFixture::FolderSetup> setups;
    return setups;
}

EngineFixture::FrameWait& BetweenFrames() {
    static EngineFixture::FrameWait wait = [] { std::this_thread::yield(); };
    return wait;
}

} // namespace

bool EngineFixture::AddFolderSetup(FolderSetup setup) {
    FolderSetups().push_back(setup);
    return true;
}

void EngineFixture::SetFrameWait(FrameWait wait) { BetweenFrames() = wait; }

EngineFixture::EngineFixture() : dataPath_(MakeDataFolder()), engine_(std::make_unique<engine::Engine>()) {
    engine::Application::persistentDataPath(dataPath_.string());
    engine::Files::SetDataRoot(dataPath_);
    for (FolderSetup setup : FolderSetups())
        if (auto folder = setup(dataPath_); !folder.empty()) extraFolders_.push_back(std::move(folder));
    Journal::Clear();
}

void EngineFixture::TearDown() { engine_.reset(); }

EngineFixture::~EngineFixture() {
    // Does nothing after a normal TearDown, but still ends the engine before its folders go when
    // TearDown did not run.
    engine_.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataPath_, ignored);
    for (const auto& folder : extraFolders_) std::filesystem::remove_all(folder, ignored);
}

void EngineFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Tick(dt);
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, int frameLimit, float dt) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        engine_->Tick(dt);
        // Lets worker threads and servers that the condition waits for make progress.
        BetweenFrames()();
    }
    // One last check after the final frame: a limit of 3 means at most 3 ticks and 4 checks.
    return condition();
}

} // namespace testing_support
