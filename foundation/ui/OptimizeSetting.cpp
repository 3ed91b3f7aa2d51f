#include "foundation/ui/OptimizeSetting.h"

#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {
// The key the player record keeps the frame-rate choice under.
constexpr const char* kFrameRateKey = "FrameRate";
} // namespace

int32_t OptimizeSetting::FrameRate() const { return engine::Application::targetFrameRate(); }

void OptimizeSetting::FrameRate(int32_t value) {
    engine::Application::targetFrameRate(value);
    engine::PlayerPrefs::SetInt(kFrameRateKey, value);
}

int32_t OptimizeSetting::StoredFrameRate() { return engine::PlayerPrefs::GetInt(kFrameRateKey, kNormalFrameRate); }

void OptimizeSetting::Awake() {
    // At launch the engine has no target yet. Only the engine gets the normal
    // rate here: storing it would wipe the player's save-mode choice before
    // it is applied below.
    if (engine::Application::targetFrameRate() == -1) engine::Application::targetFrameRate(kNormalFrameRate);
}

void OptimizeSetting::Start() { engine::Application::targetFrameRate(StoredFrameRate()); }
