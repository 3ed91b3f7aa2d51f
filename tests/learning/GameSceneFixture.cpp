/*
 * Loads a "Game" scene with a sound manager and a main camera, and lets tests read which clips are
 * playing. LoadGameScene has to run first, because the sound queries go through the pointer it
 * stores. The waiting helpers step frames until a condition holds or a frame limit is reached.
 */
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/NetworkWait.h"

#include "foundation/sound/Audio.h"

#include "engine/core/SceneManager.h"
#include "engine/media/components/AudioSource.h"
#include "tests/support/SceneBuilders.h"

namespace learning_test {
namespace {

// Skips null players and those without a source, a clip or active playback. Names keep the list's
// order and may repeat.
std::vector<std::string> Playing(const std::vector<engine::Ref<Audio>>& players) {
    std::vector<std::string> names;
    for (const auto& player : players) {
        engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
        if (source && source->isPlaying() && source->clip()) names.push_back(source->clip()->name());
    }
    return names;
}

} // namespace

std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, float seconds) {
    // At 1000 samples per second on one channel, 1.5 s becomes 1500 samples.
    return engine::AudioClip::Create(name, static_cast<int32_t>(seconds * 1000), 1, 1000, false);
}

void GameSceneFixture::LoadGameScene(const std::vector<std::string>& soundNames) {
    auto table = std::make_shared<SFXData>();
    for (const std::string& name : soundNames) table->data.push_back({name, MakeClip(name)});
    // The lambda holds the table by shared pointer, so the table outlives this function for as
    // long as the scene stays registered.
    engine::SceneManager::RegisterScene("Game", [table](engine::Scene) {
        testing_support::MakeObject("SoundManager")->AddComponent<SoundManager>()->sFXData = table;
        engine::GameObject* eye = testing_support::MakeObject("Main Camera");
        eye->tag("MainCamera");
        eye->AddComponent<engine::Camera>()->orthographic(true);
    });
    engine::SceneManager::LoadScene("Game");
    Step();
    sound = SoundManager::Instance();
    camera = engine::Camera::main();
}

std::vector<std::string> GameSceneFixture::PlayingSounds() const {
    std::vector<std::string> names = Playing(sound->soundList);
    // Persistent players come after the ordinary ones, an order that exact-list checks depend on.
    for (const std::string& name : Playing(sound->soundPersistList)) names.push_back(name);
    return names;
}

std::vector<std::string> GameSceneFixture::PlayingMusic() const { return Playing(sound->musicList); }

float GameSceneFixture::SecondsUntil(const std::function<bool()>& condition, int frameLimit) {
    // The condition is tested before the first step, so one that already holds returns 0; one that
    // first holds after three steps returns 3 * kDefaultDt.
    for (int frame = 0; frame <= frameLimit; ++frame) {
        if (condition()) return frame * kDefaultDt;
        Step();
    }
    return -1.0f;
}

bool GameSceneFixture::AwaitSpeech(const std::function<bool()>& condition, int frameLimit, float dt) {
    return RunUntil(
        [&] {
            testing_support::AwaitLoopback();
            return condition();
        },
        frameLimit, dt);
}

} // namespace learning_test
