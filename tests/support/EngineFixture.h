#pragma once
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

// A fresh engine per test and a temporary data folder that is removed
// afterwards. The engine's clock is stepped with a fixed dt. The new engine
// resets every registered service, static seam and singleton
// (engine/core/PerEngine.h), so a fixture sets what its test needs and puts
// nothing back.
class EngineFixture : public ::testing::Test {
protected:
    // One fixed step (0.02 s) per frame by default.
    static constexpr float kDefaultDt = 0.02f;

    EngineFixture();
    ~EngineFixture() override;
    // Ends the engine (its objects, routines and tasks) while the members of
    // the derived fixture, which the test's seams may reach, are still alive.
    // A fixture that overrides it calls it last.
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataPath() const { return dataPath_; }

    void Step(int frames = 1, float dt = kDefaultDt);
    // Steps until the condition holds (checked before each frame); false when
    // it still fails after frameLimit frames.
    bool RunUntil(const std::function<bool()>& condition, int frameLimit = 1000, float dt = kDefaultDt);

public:
    // A step that readies each test's data folder for a service the test
    // executable links (the key store's own folder, say); it returns a
    // folder of its own to remove after the test, or an empty path.
    // Registered from static initialisers of the support sources.
    using FolderSetup = std::filesystem::path (*)(const std::filesystem::path& dataPath);
    static bool AddFolderSetup(FolderSetup setup);
    // What RunUntil does between two frames. By default it lets other threads
    // run; a program with a loopback server also waits there for a request in
    // flight to move on, so that a frame limit stands for time the server had.
    using FrameWait = void (*)();
    static void SetFrameWait(FrameWait wait);

private:
    std::filesystem::path dataPath_;
    std::vector<std::filesystem::path> extraFolders_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testing_support
