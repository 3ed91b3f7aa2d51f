// The board game's end: the win or the loss shown, the jewels paid (none in school mode), the
// Fun need and the quest by the table of outcomes, the count of finished games kept, and the
// way back to the playroom.
#include "playroom/games/boardgame/BoardCharacter.h"
#include "playroom/games/boardgame/BoardGameManager.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/world/QuestDataManager.h"

#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace {

// How long the praise line stays up on a win before the result starts.
constexpr float kCheerSeconds = 4.5f;
constexpr float kSchoolEnd = 2.0f;
constexpr float kPanelSeconds = 1.0f;
constexpr float kWinPanelScale = 0.8f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 0.7f;
constexpr float kLossShown = 2.0f;
// Each amount feeds the label, coinValue and the coin show, so the three agree.
constexpr std::int32_t kWinJewels = 8;
constexpr std::int32_t kLossJewels = 4;
constexpr std::int32_t kSchoolQuestScore = 2;

// Called on a win in both modes, but on a loss only in school mode.
void RaiseFun() {
    using Zerezore3V::CharacterDailyLife;
    CharacterDailyLife::AddNeedPercent(CharacterDailyLife::NeedType::Fun, CharacterDailyLife::PercentOfFunGame);
}

} // namespace

// Static, so the coin show's callbacks can call it without capturing the manager.
void BoardGameManager::LoadScenePlayroom() { PlayroomGameFrame::LoadScene(SceneName::ZereZore3V); }

// A finished game counts the moment the goal is reached, before the end's panel.
void BoardGameManager::Reached(Piece* characterScript) {
    if (characterScript == character1Script.get()) {
        SwitchTo(true);
        const std::string line = StringExtension::Translate("snake_and_ladder_great_job");
        ShowSubtitle(line);
        if (TtsReuse* tts = TtsReuse::Instance()) tts->Speak(line);
        // Wait only schedules the result, so UpdateData below runs during the praise and not after
        // its 4.5 seconds.
        WaitExtention::Wait(this, kCheerSeconds, [this] {
            HideSubtitle();
            if (character1Script) character1Script->PlayHappy("happy");
            if (textWin) textWin->text(StringExtension::Translate("snake_and_ladder_win"));
            if (textShowCorrectCoin) textShowCorrectCoin->text(std::to_string(kWinJewels));
            StartCoroutine(WinCondition());
        });
    } else {
        // The computer's piece cheers here; the child's cries in LoseCondition.
        if (character2Script) character2Script->PlayHappy("happy");
        if (textWin) textWin->text(StringExtension::Translate("snake_and_ladder_lose"));
        if (textShowCorrectCoin) textShowCorrectCoin->text(std::to_string(kLossJewels));
        StartCoroutine(LoseCondition());
    }
    UpdateData();
}

// The school edition adds to its stored count (not to this game's count, which the items may
// have capped at 25).
void BoardGameManager::UpdateData() {
    if (test) return;
    if (SchoolMode()) {
        // With no stored record the count starts from zero, so the first finished game writes 1.
        if (!boardGameData) boardGameData = ::BoardGameData{};
        ++boardGameData->game_completes;
        Quor::Services::WriteJson(*boardGameData, kSaveName, kSaveFolder);
        return;
    }
    const auto data = LocalDataPlayer::ChildrenGameData();
    if (!data) return;
    // Raised in the record before SendGameData is called, so that the data sent can include this
    // game.
    ++data->boardGame.completed_plays;
    SendGameData();
}

engine::IEnumerator BoardGameManager::WinCondition() {
    BoardGameManager::PlaySound("Victory");
    if (SchoolMode()) {
        // The school branch opens no panel, pays no jewels and leaves coinValue alone; a win there
        // gives the quest its score of 2 and raises the Fun need.
        co_await engine::WaitForSeconds(kSchoolEnd);
        if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->DoPlayGame(kQuestCode, kSchoolQuestScore);
        RaiseFun();
        LoadScenePlayroom();
        co_return;
    }
    coinValue = kWinJewels;
    if (endConditionPanel) {
        endConditionPanel->SetActive(true);
        QuorTweenEctensions::TweenTranfrom(endConditionPanel->transform(), Quor::Ttype::Scale,
                                           EasingType::EaseOutBounce, endConditionPanel->transform()->localScale(),
                                           engine::Vector3::one() * kWinPanelScale, kPanelSeconds, 0.0f, nullptr);
        // The tween's full second passes before the coin's position is read, so a coin inside the
        // panel is measured where it comes to rest.
        co_await engine::WaitForSeconds(kPanelSeconds);
    }
    // Stays at 0, 0 when the coin, the frame or a RectTransform parent is missing, and the coin
    // show then gets that point.
    engine::Vector2 local{};
    if (coinObject && endConditionFrame) {
        // The coin's world position goes to the screen and then into the frame's parent; the null
        // camera fits a canvas drawn straight onto the screen.
        const engine::Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(nullptr, coinObject->transform()->position());
        if (auto* parent = dynamic_cast<engine::RectTransform*>(endConditionFrame->transform()->parent()))
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, nullptr, local);
    }
    RaiseFun();
    if (coinObject) {
        engine::Transform* pulse = coinObject->transform();
        // Kept before the pulse changes it, so the second tween can return to it: a coin at scale
        // 1 goes to 0.7 in 0.25 s and back to 1 in another 0.25 s.
        const engine::Vector3 scale = pulse->localScale();
        QuorTweenEctensions::TweenTranfrom(
            pulse, Quor::Ttype::Scale, EasingType::EaseOutBounce, scale, engine::Vector3::one() * kPulseScale,
            kPulseSeconds, 0.0f, engine::BindTo(this, [this, scale] {
                // Tested again, as the coin may be gone by the time the first tween ends.
                if (coinObject)
                    QuorTweenEctensions::TweenTranfrom(coinObject->transform(), Quor::Ttype::Scale,
                                                       EasingType::EaseOutBounce, coinObject->transform()->localScale(),
                                                       scale, kPulseSeconds, 0.0f, nullptr);
            }));
    }
    // The coin show takes over the way back through its callback; without one the scene is loaded
    // here, or the game would stay on the panel.
    if (coinResult)
        coinResult->ShowCoin(
            local.x, local.y, kWinJewels, true, false, [] { LoadScenePlayroom(); }, true);
    else LoadScenePlayroom();
}

engine::IEnumerator BoardGameManager::LoseCondition() {
    BoardGameManager::PlaySound("Lose");
    if (character1Script) character1Script->PlayAnimationCry();
    if (SchoolMode()) {
        co_await engine::WaitForSeconds(kSchoolEnd);
        RaiseFun();
        LoadScenePlayroom();
        co_return;
    }
    if (endConditionPanel) {
        endConditionPanel->SetActive(true);
        QuorTweenEctensions::TweenTranfrom(endConditionPanel->transform(), Quor::Ttype::Scale,
                                           EasingType::EaseOutBounce, endConditionPanel->transform()->localScale(),
                                           engine::Vector3::one(), kPanelSeconds, 0.0f, nullptr);
    }
    // Counted from the start of the one-second opening, so the panel stands fully open for about a
    // second before it closes.
    co_await engine::WaitForSeconds(kLossShown);
    if (endConditionPanel)
        QuorTweenEctensions::TweenTranfrom(endConditionPanel->transform(), Quor::Ttype::Scale, EasingType::EaseInBounce,
                                           endConditionPanel->transform()->localScale(), engine::Vector3::zero(),
                                           kPanelSeconds, 0.0f, nullptr);
    // The closing tween is not awaited, so the coin show starts while the panel is still
    // shrinking.
    coinValue = kLossJewels;
    if (coinResult)
        coinResult->ShowCoin(
            0.0f, 0.0f, kLossJewels, true, false, [] { LoadScenePlayroom(); }, true);
    else LoadScenePlayroom();
}
