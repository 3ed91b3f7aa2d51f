#pragma once
#include "foundation/sound/SFXData.h"
#include "foundation/sound/SoundManager.h"

#include "engine/media/AudioClip.h"
#include "engine/graphics/Camera.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace learning_test {

std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds = 10.0f);

// A loaded game scene with a sound manager whose table holds the given
// names (each a 10 s clip of the same name) and an orthographic main camera.
class GameSceneFixture : public testing_support::EngineFixture {
protected:
    void LoadGameScene(const std::vector<std::string>& soundNames = {});

    // What the sound manager's effect players are playing now, by clip name.
    std::vector<std::string> PlayingSounds() const;
    // The same for its music players.
    std::vector<std::string> PlayingMusic() const;
    // Seconds of stepped time until the condition holds (-1 when it never does).
    float SecondsUntil(const std::function<bool()>& condition, int frameLimit = 500);
    // Steps frames of dt, giving a loopback server a moment before each, until the condition holds.
    bool AwaitSpeech(const std::function<bool()>& condition, int frameLimit = 500, float dt = kDefaultDt);

    SoundManager* sound = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace learning_test
