#pragma once
#include "games/runner/snap/SnapGameData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace Quor::Core::Component {
class ScrollRectSnapLoop;
}

namespace SnapGame {

// The snap game's spine: each round's pictures are downloaded (the previous
// round's released), the round is built once they are all in: its picture
// cut into thirds hidden among thirds of the other pictures on three looping
// reels, the whole picture shown as the example; Play spins the reels away,
// the child drags each reel until it rests on the right third, which locks
// it, and with all three locked the round is finished: its sentence is shown
// and spoken, and the next round follows, or the end.
class GameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameKey = "SNAP";
    static constexpr const char* kPopupTag = "Popup";
    static constexpr int kIntroTries = 60;
    static constexpr int kIntroTimeOut = 15;
    static constexpr int kSpinRounds = 2;
    static constexpr std::array<float, 3> kSpinVelocity{6000.0f, 5000.0f, 3800.0f}; // top, middle, bottom
    static constexpr float kCaptionHeight = -25.0f;
    static constexpr float kAfterSpeech = 0.5f;
    static constexpr float kCelebrateAfter = 1.0f;
    // The music's volume when the set's text does not read as a number.
    static constexpr float kMusicVolume = 1.0f;

    // Set in the scene.
    std::array<engine::Ref<Quor::Core::Component::ScrollRectSnapLoop>, 3> snaps; // snapTop, snapMid, snapBot
    engine::ObjectTemplate elementPrefab;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> snapBlocker;
    engine::Ref<engine::GameObject> blockPanel;
    std::shared_ptr<engine::AudioClip> snapCorrectSfx;
    std::shared_ptr<engine::AudioClip> snapedSfx;
    std::shared_ptr<engine::AudioClip> spinSfx;
    std::array<engine::ObjectTemplate, 3> popups;                   // dovo_Popup, pira_Popup, frillo_Popup
    std::array<std::shared_ptr<engine::AudioClip>, 3> characterSfx; // sfxDovo, sfxPira, sfxFrillo
    engine::Ref<engine::ParticleSystem> particleFX;
    engine::Ref<engine::GameObject> headExImage;
    engine::Ref<engine::Image> exampleSpriteCorrect;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::GameObject> nextRoundPopup;
    engine::Ref<engine::Button> nextRoundButton;
    engine::Ref<engine::Button> replaygame;
    engine::Ref<engine::GameObject> alphaTntroPanel;
    engine::Ref<engine::GameObject> alphaEndgame;
    std::vector<std::shared_ptr<engine::AudioClip>> soundDefault;

    // The game's state.
    MapSnapGameData gameData;
    int32_t roundIndex = 0;
    std::shared_ptr<engine::Sprite> mSpriteCorrect;
    std::vector<std::shared_ptr<engine::Sprite>> listSpriteIncorrect;
    bool IsLoadFailed = false;
    bool IsFirstRound = true;
    std::shared_ptr<engine::AudioClip> intro_voice;
    int32_t character = 0;
    engine::Ref<engine::GameObject> currentPopup;
    bool isLoadAnimatorDone = false;
    std::vector<engine::Ref<engine::GameObject>> activeObject;
    std::array<int32_t, 3> correctIndex{};      // topCorrectIndex, midCorrectIndex, botCorrectIndex
    std::array<std::vector<int32_t>, 3> random; // randomTop, randomMid, randomBot
    std::array<bool, 3> isCorects{};
    bool isAllCorrect = false;
    bool isFirstSnap = false;

    // What the game's activity hands over: the set, what to run once the
    // first round is on its way (the loading screen goes) and the game's end.
    void Play(MapSnapGameData set, std::function<void()> boardUp, std::function<void()> ended);

    // The current round's download; it is built once its pictures are in.
    void DownLoad();
    // Play: the example goes and the reels spin away from the right thirds.
    void CloseExampleImage();
    void GoNextRound();
    void ReplaySnapGame();
    // Whether the round now shown has been built (its reels are up or its download failed).
    bool Built() const { return built_; }

protected:
    void Start() override;

private:
    const SnapGameData& Round(int32_t index) const { return gameData.snap.at(static_cast<std::size_t>(index)); }
    void CorrectArrived(std::shared_ptr<engine::Sprite> sprite);
    void IncorrectArrived(std::shared_ptr<engine::Sprite> sprite);
    void ProcessUI();
    void BuildReels();
    void CreatePopup();
    void Introduction();
    void CheckBGM();
    engine::IEnumerator SpinAway();
    void SpinEnded();
    void LetGo();
    void Snapped(int reel, int32_t index);
    void EndGame();
    void NextStage();
    // The finished round's sentence as a caption and spoken, then `next` half a second after it.
    void SaySentence(const SnapGameData& finished, std::function<void()> next);
    void BetweenRounds();
    void EndOfGame();

    std::function<void()> boardUp_;
    std::function<void()> ended_;
    bool correctArrived_ = false;
    bool roundPlayable_ = false;
    bool built_ = false;
    bool roundDone_ = false;
};

} // namespace SnapGame
