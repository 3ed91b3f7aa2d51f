#include "tests/support/EngineFixture.h"

#include "tests/support/SceneBuilders.h"

#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "engine/platform/KeyStore.h"

#include <atomic>
#include <string>
#include <thread>
#include <unistd.h>

namespace testing_support {
namespace {

std::filesystem::path MakeDataFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// The key store's key stays apart from the data folder, and away from the user's own.
std::filesystem::path KeyFolderFor(const std::filesystem::path& dataPath) {
    return dataPath.parent_path() / (dataPath.filename().string() + "-keys");
}

} // namespace

EngineFixture::EngineFixture() : dataPath_(MakeDataFolder()), engine_(std::make_unique<engine::Engine>()) {
    engine::Application::persistentDataPath(dataPath_.string());
    engine::Files::SetDataRoot(dataPath_);
    engine::KeyStore::SetKeyFolder(KeyFolderFor(dataPath_));
    Journal::Clear();
}

EngineFixture::~EngineFixture() {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataPath_, ignored);
    std::filesystem::remove_all(KeyFolderFor(dataPath_), ignored);
}

void EngineFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Tick(dt);
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, int frameLimit, float dt) {
    for (int i = 0; i < frameLimit; ++i) {
        if (condition()) return true;
        engine_->Tick(dt);
        // Lets worker threads that the condition waits for make progress.
        std::this_thread::yield();
    }
    return condition();
}

} // namespace testing_support
