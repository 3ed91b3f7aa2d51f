// The speaking turn of the trampoline: touching the word picture slows the game, the character
// hangs in the air and asks for the word, and the child's answer keeps the level and sends it
// higher or drops it two levels.
#include "playroom/games/trampoline/Jump.h"
#include "playroom/games/trampoline/PlayerContoller.h"
#include "playroom/games/trampoline/SceneSwitches.h"
#include "playroom/games/trampoline/SlowMotion.h"
#include "playroom/games/trampoline/TrampolineGameManager.h"
#include "playroom/games/trampoline/TrampolineTimer.h"

#include "playroom/characters/ChatAiController.h"
#include "playroom/games/frame/PlayroomGameFrame.h"

#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "backend/localization/StringExtension.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace Trampoline {
namespace {

constexpr float kAskAfter = 0.75f; // game time from touching the picture
constexpr float kSlide = 0.5f;
constexpr engine::Vector2 kMicHidden{0.0f, -100.0f};
constexpr engine::Vector2 kMicShown{0.0f, 88.0f};
constexpr float kAnswerShown = 2.0f;
// With a gravity of -20 and no extra boost this lifts the character about 4.6 units from where it
// hung: 13.5 * 13.5 / 40.
constexpr float kCorrectJump = 13.5f;
constexpr float kTurnOver = 0.5f;
constexpr float kRespawnAfter = 0.75f;
constexpr engine::Color kCorrectColour{0.776108f, 1.0f, 0.3726415f, 1.0f};
constexpr engine::Color kTryAgainColour{1.0f, 0.3725491f, 0.4467065f, 1.0f};
constexpr float kPercent = 100.0f;
// Holds levels 1 to 5 only; ShowLevel writes the top level as "Lv.6".
constexpr std::array<const char*, 5> kChineseLevels{"一级", "二级", "三级", "四级", "五级"};

void Music(bool on) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (on) sound->ResumeAllMusic();
    else sound->PauseAllMusic();
}

} // namespace

using SceneSwitches::Show;

void PlayerContoller::TouchItem() {
    auto* manager = TrampolineGameManager::IsLive() ? TrampolineGameManager::Instance() : nullptr;
    // micActive makes a second touch during a running turn do nothing, so the word and the
    // coroutines are not started twice.
    if (!manager || micActive) return;
    micActive = true;
    isSpeaking = true;
    currentItem = manager->Word();
    if (textWord) textWord->text(currentItem);
    if (imgShow) imgShow->sprite(manager->Picture(currentItem));
    Show(item, false);
    Show(wordPanel, true);
    Music(false);
    TtsManager::Instance()->Speak(currentItem);
    StartCoroutine(DoSlowmotion());
    StartCoroutine(AskQuestion());
    // Picks the next word last, after currentItem and its picture have been taken for this turn.
    manager->RandomWord();
}

engine::IEnumerator PlayerContoller::DoSlowmotion() {
    // The slow motion starts a frame after the touch, while AskQuestion's wait is already running
    // beside it.
    co_await engine::NextFrame{};
    if (slowMotion) slowMotion->StartSlowMotion();
    if (timer) timer->Slowed(true);
}

engine::IEnumerator PlayerContoller::AskQuestion() {
    co_await engine::WaitForSeconds(kAskAfter);
    // Ends the boosted state, so that later bounces play the plain Jump animation until the next
    // boost.
    if (jump) jump->isBoost = false;
    if (slowMotion) slowMotion->StopSlowMotion();
    GravityDisable();
    const bool chinese = PlayroomGameFrame::ChinesePresentation();
    const auto* manager = TrampolineGameManager::IsLive() ? TrampolineGameManager::Instance() : nullptr;
    // Pira's voice settings serve as the fallback when no manager or current character is
    // available.
    const CharacterType type =
        manager && manager->CurrentCharacter() ? manager->CurrentCharacter()->character : CharacterType::Pira;
    const std::string question = StringExtension::Translate("Can you say") + " " + currentItem;
    TtsManager::Instance()->SpeakOnce(question, chinese ? cnVoiceName : usVoiceName,
                                      ChatAiController::GetCharacterTtsConfig(type).pitch, engine::BindTo(this, [this] {
                                          // This runs as SpeakOnce's callback, so the microphone
                                          // is not opened directly after the question is handed
                                          // over.
                                          Animate("Listen");
                                          StartMic(currentItem);
                                      }));
}

void PlayerContoller::StartMic(const std::string& word) {
    if (!sttBtnV2) return;
    sttBtnV2->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{word});
    StartCoroutine(MicPopup(kSlide));
}

engine::IEnumerator PlayerContoller::MicPopup(float moveDuration) {
    QuorTweenEctensions::TweenRectTrans(sttBtnV2->GetComponent<engine::RectTransform>(), Quor::Rtype::AnchoredPosition,
                                        EasingType::EaseOutQuart, kMicHidden, kMicShown, moveDuration, 0.0f, nullptr);
    co_await engine::WaitForSeconds(moveDuration);
    // Recording starts only after the button has slid in. The reference is tested again because
    // the button may have gone during the wait.
    if (sttBtnV2) sttBtnV2->StartRecord(false);
}

void PlayerContoller::EndMicPopup(std::function<void()> callback) {
    micActive = false;
    // Without a button there is nothing to slide away, so the callback runs at once and the turn
    // can still finish.
    if (!sttBtnV2) return QuorSafetyAction::SafeInvoke(callback);
    QuorTweenEctensions::TweenRectTrans(sttBtnV2->GetComponent<engine::RectTransform>(), Quor::Rtype::AnchoredPosition,
                                        EasingType::EaseOutQuart, kMicShown, kMicHidden, kSlide, 0.0f,
                                        engine::BindTo(this, std::move(callback)));
}

void PlayerContoller::Verified(const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& response) {
    // The response is captured by value: the callback is handed to the 0.5 s slide and may run
    // after the caller's reference has ended.
    EndMicPopup([this, response] {
        PlayroomGameFrame::TrackWord(SceneName::Trampoline, response);
        // The share is scaled to percent to match kRightFrom: 0.75 becomes 75 and is right, 0.5
        // becomes 50 and is wrong.
        const float score = SttManager::GetPercentVerification(currentItem, response) * kPercent;
        if (score >= kRightFrom) Correct();
        else Incorrect();
        if (timer) timer->Slowed(false);
        Music(true);
    });
}

// A failed recording lets the character go on from where it hung, at the same level.
void PlayerContoller::NetworkError() {
    EndMicPopup([this] {
        Show(wordPanel, false);
        GravityEnable();
        if (timer) timer->Slowed(false);
        Music(true);
        // Drops an unused bonus, so that it does not strengthen the jump of a later right answer.
        boost = 0.0f;
        Show(respawnObj, true);
        isSpeaking = false;
    });
}

// Leaves `stage` unchanged: the reward is the jump from mid-air. The character keeps hanging for
// the 2 s in which the answer is shown.
void PlayerContoller::Correct() {
    if (slowMotion) slowMotion->StopSlowMotion();
    Respond("Correct", kCorrectColour);
    Show(levelUp, true);
    ShowLevel();
    if (animLevelDisplay) animLevelDisplay->Play("LevelDisplay");
    Play(correctSFX);
    Play(levelUpSFX);
    WaitExtention::Wait(this, kAnswerShown, [this] {
        Show(wordPanel, false);
        GravityEnable();
        // Overwrites the speed frozen at the start of the turn, so the jump is the same whether
        // the character was rising or falling when it touched the picture.
        JumpUp(boost + kCorrectJump);
        Animate("Correct");
        // Keeps Motion from replacing the Correct animation with Fall or Jump until the StageEnd
        // event arrives.
        beingHappy = true;
        Play(happySFX);
        CheckHeight();
        boost = 0.0f;
        WaitExtention::Wait(this, kTurnOver, [this] {
            Show(levelUp, false);
            isSpeaking = false;
        });
        // Both waits start together at the jump: the level sign goes after 0.5 s and the respawn
        // point returns after 0.75 s, which is 2.75 s after the answer was judged.
        WaitExtention::Wait(this, kRespawnAfter, [this] { Show(respawnObj, true); });
    });
}

void PlayerContoller::Incorrect() {
    if (slowMotion) slowMotion->StopSlowMotion();
    Respond("Try again", kTryAgainColour);
    // Level 5 drops to 3, and level 2 stops at 1. This comes before ShowLevel so that the label
    // shows the new level; the weaker bounce follows at the next landing.
    stage = std::max(stage - 2, 1);
    Show(levelDown, true);
    ShowLevel();
    if (animLevelDisplay) animLevelDisplay->Play("LevelDisplay");
    Play(sadSFX);
    Play(levelDownSFX);
    WaitExtention::Wait(this, kAnswerShown, [this] {
        Animate("TryAgain");
        Show(wordPanel, false);
        GravityEnable();
        // Coins still in the air disappear without being paid.
        Show(coin, false);
        Show(coin2, false);
        Show(coin3, false);
        boost = 0.0f;
        WaitExtention::Wait(this, kTurnOver, [this] {
            Show(levelDown, false);
            isSpeaking = false;
        });
        WaitExtention::Wait(this, kRespawnAfter, [this] { Show(respawnObj, true); });
    });
}

void PlayerContoller::ShowLevel() {
    if (!currentLevel) return;
    // The range test also guards the array index below, as the list has no entry for the top
    // level.
    const bool chinese = PlayroomGameFrame::ChinesePresentation() && stage >= 1 && stage < kTopStage;
    currentLevel->text(chinese ? std::string(kChineseLevels[static_cast<std::size_t>(stage - 1)])
                               : "Lv." + std::to_string(stage));
}

void PlayerContoller::Respond(const char* key, engine::Color colour) {
    if (respondText) {
        respondText->text(StringExtension::Translate(key));
        respondText->color(colour);
    }
    if (animTextRes) animTextRes->Play("RespondText");
}

} // namespace Trampoline
