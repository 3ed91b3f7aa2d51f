/*
 * Runs a whole game: levels, clock, spawning, music and the payout. DataSetting starts a content
 * game and Init an instant one; both reach GenerateLevel and then a countdown that sets isStart.
 * From then on Update advances the clock and spawns moles, while hole events reach AddMole, which
 * raises the level when the goal is met. Running out of time, passing the last level or pressing
 * the continue button all end in EndGameReward. The current level, isStart and isEnd tie these
 * paths together.
 */
#include "activities/cards/whackamole/WhackAMoleManager.h"
#include "activities/cards/whackamole/GemController.h"
#include "activities/cards/whackamole/HoleController.h"
#include "activities/cards/whackamole/MoleController.h"
#include "activities/cards/whackamole/ShowPicture.h"
#include "activities/cards/whackamole/WhackAMoleBonusPanelController.h"

#include "learning/CharacterSoundManager.h"
#include "learning/CountDownPanel.h"
#include "learning/TrainerCtrl.h"
#include "learning/Wallet.h"
#include "learning/characters/ChineseGreeting.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace WhackAMole {

namespace {

constexpr float kHoleGap = 0.25f;
constexpr float kEndPanelDelay = 1.25f;
constexpr float kRewardDelay = 2.5f;
constexpr float kNoStartSound = 2.0f;
constexpr float kContentMusicVolume = 0.4f;
constexpr float kDefaultMusicVolume = 0.15f;
constexpr float kSpawnGapMin = 0.5f;
constexpr float kSpawnGapMax = 0.75f;
constexpr float kDownloadDone = 100.0f;
constexpr float kLastSeconds = 5.0f;
constexpr float kExtraSeconds = 5.5f;
constexpr std::int32_t kLevels = 5;

// One row of the level table: factors of the tuning bases and the fixed values.
struct LevelRow {
    float interval;             // × interval_spawn_time_base
    float show;                 // × mole_show_time_base
    std::int32_t firstSlot;     // first hole slot opened
    std::int32_t unlock;        // bound of the built-in normal kinds
    std::int32_t gemRate;       // × start_gem_rate_base
    std::int32_t goal;          // × current_level_mole_pass_base, unless the content sets it
    std::int32_t molesPerSpawn; // × current_level_spawn_mole_base
};
// Row 0 is level 1. With an interval base of 2, level 1 spawns every 1.5 seconds and level 5 every
// 0.7. firstSlot falls from 6 to 4 to 0, so slots from 6 on open first, then 4 and 5, then 0 to 3.
constexpr LevelRow kLevelTable[kLevels] = {
    {0.75f, 1.5f, 6, 1, 0, 3, 1},   {0.65f, 1.0f, 4, 2, 0, 7, 1},   {0.55f, 0.75f, 0, 4, 1, 11, 1},
    {0.45f, 0.75f, 0, 4, 1, 19, 2}, {0.35f, 0.5f, 0, 4, 2, 999, 2},
};

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void HideSubtitleButton() {
    if (auto* subtitles = SubTitleManager::Instance()) subtitles->HideSubtitleButton();
}

} // namespace

void WhackAMoleManager::Awake() {
    if (gemCounter) gemCounter->OnGemCompleted.Add(this, [this] { AddGem(); });
}

bool WhackAMoleManager::Chinese() const { return ChineseGreeting::Applies(); }

void WhackAMoleManager::DataSetting() {
    // PlayBGM advances level_index, which SetupBackground reads, so the music has to come first.
    PlayBGM();
    HideContinueButton();
    current_gem_collect = 0;
    if (countdown_Image) countdown_Image->gameObject()->SetActive(false);
    SetupBackground();
    SetActive(whitePanel.get(), false);
    // The loading screen stays up until level 1 is set up and no hole is busy.
    GenerateLevel([this] {
        if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
        PlayIntroduction();
    });
}

void WhackAMoleManager::PlayIntroduction() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    // The content's limit is taken over only when the countdown ends; until then timer_limit keeps
    // its earlier value. The action is shared by the three ways below: recorded introduction,
    // spoken text, or neither.
    auto countDown = engine::BindTo(this, [this] { StartCountDown([this] { timer_limit = ParsedTimerLimit(); }); });
    const std::optional<SoundSubtitleData> intro =
        SoundSubtitleManager::Instance()->GetSubtitleData(gameData.introduction_voice_uri);
    if (intro && intro->audio) {
        if (SubTitleManager* subtitles = SubTitleManager::Instance()) {
            if (intro->subtitle.empty()) subtitles->HideSubtitleButton();
            else subtitles->StartSubTitle(intro->subtitle, nullptr, -1.0f);
        }
        TrainerCtrl::Instance()->Talk(intro->audio, engine::BindTo(this, [this, countDown] {
                                          SetExitToHome();
                                          HideSubtitleButton();
                                          if (auto* subtitles = SubTitleManager::Instance()) subtitles->EndSub();
                                          countDown();
                                      }));
        return;
    }
    if (gameData.tts_message.empty()) {
        HideSubtitleButton();
        return countDown();
    }
    TrainerCtrl::Instance()->Talk(gameData.tts_message, gameData.voice_name, engine::BindTo(this, [this, countDown] {
                                      SetExitToHome();
                                      HideSubtitleButton();
                                      countDown();
                                  }));
}

// The content's time limit; one that is not a decimal number of seconds keeps the current limit.
float WhackAMoleManager::ParsedTimerLimit() const {
    const std::string& text = gameData.timer_limit;
    float seconds = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be consumed: "45.5" gives 45.5, while "45s", " 45" and an empty text
    // keep the current limit. The finite check is needed because from_chars also accepts "inf" and
    // "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) {
        engine::Debug::LogWarning("[WhackAMole] timer_limit '" + text + "' is not a number of seconds");
        return timer_limit;
    }
    return seconds;
}

void WhackAMoleManager::StartCountDown(Action started) {
    CountDownPanel::Instance()->StartCountDown(CountDownPanel::CountSFX::WhackAMole,
                                               engine::BindTo(this, [this, started] {
                                                   // The gem rate and whatever started sets, such as
                                                   // the time limit, must be in place before isStart
                                                   // lets Update run. GenerateLevel has to come
                                                   // earlier, since it computes start_gem_rate.
                                                   current_gem_rate = start_gem_rate;
                                                   QuorSafetyAction::SafeInvoke(started);
                                                   isStart = true;
                                               }));
}

void WhackAMoleManager::Init() {
    SetActive(Chinese() ? level_Container_Chinese.get() : level_Container.get(), true);
    // Must precede PlayBGM, which uses the flag to skip the content's music and pick a default
    // track.
    isInstant = true;
    HideContinueButton();
    if (countdown_Image) countdown_Image->gameObject()->SetActive(false);
    ShowBonusStartPanel();
    if (sfx) sfx->Initiate();
    PlayBGM();
    current_gem_collect = 0;
    StartCoroutine(InstantStart());
}

engine::IEnumerator WhackAMoleManager::InstantStart() {
    const Clip start = SearchSfx("start_sfx");
    if (start && SoundManager::Instance()) SoundManager::Instance()->PlaySound(start);
    // The start panel stays for the length of the start sound, or 2 seconds when there is none.
    co_await engine::WaitForSeconds(start ? start->length() : kNoStartSound);
    HideBonusPanel();
    GenerateLevel([this] { StartCountDown(nullptr); });
}

void WhackAMoleManager::SetLevelParameters() {
    // current_level must be 1 to 5 here, which GenerateLevel checks before the call.
    const LevelRow& row = kLevelTable[current_level - 1];
    interval_spawn_time = interval_spawn_time_base * row.interval;
    mole_show_time = mole_show_time_base * row.show;
    current_level_hole_start_index = row.firstSlot;
    current_level_mole_unlock = row.unlock;
    start_gem_rate = start_gem_rate_base * row.gemRate;
    current_level_spawn_mole = current_level_spawn_mole_base * row.molesPerSpawn;
    const auto entry = static_cast<std::size_t>(current_level - 1);
    // A level without a content entry, or with the goal -1, uses the table. With a pass base of 1,
    // level 2 then needs 7.
    const bool contentGoal = entry < gameData.level.size() && gameData.level[entry].gem_collect != -1;
    current_level_mole_pass = contentGoal ? gameData.level[entry].gem_collect : current_level_mole_pass_base * row.goal;
}

void WhackAMoleManager::GenerateLevel(Action callback) {
    // Spawning and the clock stop here; the callback decides whether they resume. Past level 5 the
    // callback is dropped, so isStart stays false and the reward follows once the holes are free.
    isStart = false;
    if (current_level >= 1 && current_level <= kLevels) {
        // Level 1 already has its music and background from DataSetting or Init; calling PlayBGM
        // again would move level_index past the first entry.
        if (current_level > 1) {
            PlayBGM();
            SetupBackground();
        }
        SetLevelParameters();
        // Only level 1 waits for free holes. Later levels run the callback at once, so play goes
        // on while InitLevel opens the added holes.
        if (current_level == 1) StartCoroutine(WaitHolesFree(std::move(callback)));
        else QuorSafetyAction::SafeInvoke(callback);
    } else {
        engine::Debug::Log("Game Ended");
        StartCoroutine(WaitHolesFree([this] { EndGameReward(true); }));
    }
    // The goal counts afresh in each level, unlike current_gem_collect, which adds up for the
    // payout.
    current_mole_collect = 0;
    InitLevel();
    UpdateLevelBadge();
}

void WhackAMoleManager::InitLevel() {
    float delay = 0.0f;
    for (std::size_t s = static_cast<std::size_t>(std::max(current_level_hole_start_index, 0)); s < hole_list.size();
         ++s) {
        engine::Transform* slot = hole_list[s].get();
        if (!slot || slot->childCount() == 0) continue;
        bool opened = false;
        for (int c = 0; c < slot->childCount(); ++c) opened = opened || slot->GetChild(c)->gameObject()->activeSelf();
        // A slot with an active child was opened by an earlier level. Skipping it keeps its
        // variant and avoids a second OnGemMole listener, which would count each hit twice.
        if (opened) continue;
        const int variant = engine::Random::Range(0, slot->childCount());
        engine::GameObject* chosen = slot->GetChild(variant)->gameObject();
        chosen->SetActive(true);
        auto* hole = chosen->GetComponent<HoleController>();
        if (!hole) continue;
        // The variant number also selects the content look; a variant beyond the content's list
        // keeps its built-in one.
        if (static_cast<std::size_t>(variant) < gameData.hole.size())
            hole->InitHole(gameData.hole[static_cast<std::size_t>(variant)]);
        hole->InitMole();
        engine::Ref<HoleController> opening(hole);
        // The holes open one after another, at 0, 0.25, 0.5 seconds and so on. The Ref is tested
        // again because the hole may be gone by then.
        Delay(delay, [opening] {
            if (opening) opening->ShowHole();
        });
        delay += kHoleGap;
        hole->OnGemMole.Add(this, [this] { AddMole(); });
        mole_list.emplace_back(hole);
    }
}

void WhackAMoleManager::UpdateLevelBadge() {
    const auto& badges = Chinese() ? level_Images_Chinese : level_Images;
    bool matched = false;
    for (std::size_t i = 0; i < badges.size(); ++i) {
        const bool current = static_cast<std::int32_t>(i) == current_level - 1;
        if (badges[i]) badges[i]->enabled(current);
        matched = matched || current;
    }
    // When no badge matches, as may happen after the last level, the whole container is hidden.
    SetActive(Chinese() ? level_Container_Chinese.get() : level_Container.get(), matched);
}

bool WhackAMoleManager::AnyHoleBusy() const {
    return std::any_of(mole_list.begin(), mole_list.end(), [](const auto& hole) { return hole && hole->isOut(); });
}

engine::IEnumerator WhackAMoleManager::WaitHolesFree(Action callback) {
    // The callback is a by-value parameter, so the coroutine keeps its own copy while it is
    // suspended.
    co_await engine::WaitUntil([this] { return !AnyHoleBusy(); });
    QuorSafetyAction::SafeInvoke(callback);
}

void WhackAMoleManager::Update() {
    if (isPause || !isStart) return;
    timer += engine::Time::deltaTime();
    if (next_spawn_time < timer) {
        // Adding to the planned time, rather than to the current one, keeps the rhythm free of
        // frame delays. After a long frame the missed spawns follow one per frame.
        next_spawn_time += interval_spawn_time;
        StartCoroutine(SpawnRoutine());
    }
    UpdateCountdown();
    if (timer > timer_limit) EndGameProcess();
}

engine::IEnumerator WhackAMoleManager::SpawnRoutine() {
    // The upper bound is exclusive: a spawn limit of 2 gives 1 or 2 moles.
    std::int32_t moles = engine::Random::Range(1, current_level_spawn_mole + 1);
    float delay = 0.0f;
    while (moles >= 1) {
        co_await engine::WaitForSeconds(delay);
        // The free holes are gathered again after each wait, because holes may have filled or
        // emptied meanwhile.
        std::vector<HoleController*> free;
        for (const auto& hole : mole_list)
            if (hole && !hole->isOut()) free.push_back(hole.get());
        const int at = engine::Random::Range(0, static_cast<int>(free.size()));
        // With a rate of 3 the chance is 1 in 3. Each miss lowers the rate by one, so the next
        // chances are 1 in 2 and then certain; a gem puts the rate back to start_gem_rate.
        const bool gem = engine::Random::Range(0, current_gem_rate) == 0;
        if (free.empty()) co_return;
        // The delay accumulates and is waited in full each time: the second mole comes 0.5 to 0.75
        // seconds after the first, a third would come 1 to 1.5 seconds after the second.
        delay += engine::Random::Range(kSpawnGapMin, kSpawnGapMax);
        free[static_cast<std::size_t>(at)]->doShow(ChooseMole(gem), mole_show_time);
        --moles;
    }
}

std::int32_t WhackAMoleManager::InstantMole(bool gem) {
    if (gem) {
        current_gem_rate = start_gem_rate;
        return static_cast<std::int32_t>(Mole::GemQuibb);
    }
    --current_gem_rate;
    // The bound is exclusive, so 1 would leave an empty range and is handled apart. A bound of 2
    // gives only Quibb; 4 gives Quibb, Pira or Dovo.
    return current_level_mole_unlock <= 1 ? static_cast<std::int32_t>(Mole::Quibb)
                                          : engine::Random::Range(1, current_level_mole_unlock);
}

void WhackAMoleManager::BuildMoleIndexLists() {
    customGemIndexList.clear();
    customNormalIndexList.clear();
    for (std::size_t i = 0; i < moleData().size(); ++i)
        (moleData()[i].is_gem ? customGemIndexList : customNormalIndexList).push_back(static_cast<std::int32_t>(i));
}

std::int32_t WhackAMoleManager::ChooseMole(bool gem) {
    const std::vector<MoleData>& moles = moleData();
    if (moles.empty()) return InstantMole(gem);
    // Worked out at the first choice and then kept, together with the index lists, so the content
    // moles must be loaded before the first spawn and not change afterwards.
    if (!isCustomHasNormalMole) {
        isCustomHasNormalMole = std::any_of(moles.begin(), moles.end(), [](const MoleData& m) { return !m.is_gem; });
        if (*isCustomHasNormalMole) BuildMoleIndexLists();
    }
    // With gem moles only, the gem draw has no meaning: every mole is equally likely and the rate
    // is left alone.
    if (!*isCustomHasNormalMole) return engine::Random::Range(0, static_cast<int>(moles.size()));
    if (gem) current_gem_rate = start_gem_rate;
    else --current_gem_rate;
    const auto& first = gem ? customGemIndexList : customNormalIndexList;
    // When the drawn sort has no moles the other list serves, so a set without gem moles still
    // fills a gem draw with a normal one.
    const auto& list = first.empty() ? (gem ? customNormalIndexList : customGemIndexList) : first;
    if (list.empty()) return InstantMole(gem);
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void WhackAMoleManager::AddMole() {
    ++current_mole_collect;
    // With a goal of 3, the third hit raises the level. GenerateLevel then resets the count.
    if (current_mole_collect < current_level_mole_pass) return;
    ++current_level;
    // A gem tapped after the clock has run out passes its level without starting the clock again.
    GenerateLevel([this] { isStart = !isEnd && timer <= timer_limit; });
}

void WhackAMoleManager::AddGem() { ++current_gem_collect; }

void WhackAMoleManager::UpdateCountdown() {
    const float left = timer_limit - timer;
    const auto& digits = Chinese() ? level_Sprites_Chinese : level_Sprites;
    // Truncation shows whole seconds: 3.7 left picks sprite 3. An endless limit becomes -1 and so
    // shows no digit. The comparison is done in double so that a huge value is ruled out before
    // the cast to an index.
    const double shown = std::isinf(left) ? -1.0 : std::trunc(static_cast<double>(left));
    engine::GameObject* badges = Chinese() ? level_Container_Chinese.get() : level_Container.get();
    if (shown < 0.0 || shown >= static_cast<double>(digits.size())) {
        // Badges and countdown digit take turns: with six sprites the digit replaces the badges
        // once less than 6 seconds are left.
        SetActive(badges, true);
        if (countdown_Image) countdown_Image->gameObject()->SetActive(false);
        return;
    }
    SetActive(badges, false);
    if (!countdown_Image) return;
    countdown_Image->gameObject()->SetActive(true);
    countdown_Image->sprite(digits[static_cast<std::size_t>(shown)]);
}

void WhackAMoleManager::EndGameProcess() {
    // Stops Update from calling this again on the next frame. Moles already out may finish before
    // the reward starts.
    isStart = false;
    if (countdown_Image) countdown_Image->gameObject()->SetActive(false);
    StartCoroutine(WaitHolesFree([this] { EndGameReward(true); }));
}

void WhackAMoleManager::EndGameReward(bool isDelay) {
    // Time, the last level and the continue button can each lead here; the flag lets only the
    // first one through, so the gems are paid once.
    if (isEnd) return;
    for (const auto& hole : mole_list)
        if (hole) hole->HideHole();
    isStart = false;
    isEnd = true;
    StartCoroutine(EndReward(isDelay));
}

engine::IEnumerator WhackAMoleManager::EndReward(bool isDelay) {
    if (isDelay) co_await engine::WaitForSeconds(kEndPanelDelay);
    ShowBonusEndPanel();
    if (const Clip end = SearchSfx("end_sfx"); end && SoundManager::Instance())
        SoundManager::Instance()->PlaySound(end);
    co_await engine::WaitForSeconds(kRewardDelay);
    // Without gems the wallet is skipped and the game ends directly. The check also keeps the cast
    // to unsigned below from seeing a negative number.
    if (current_gem_collect < 1) {
        QuorSafetyAction::SafeInvoke(EndGameAction);
        co_return;
    }
    // The action is captured by copy, so the wallet's answer does not need this manager to be
    // alive.
    Wallet::Instance()->IncreaseJewel(static_cast<std::uint32_t>(current_gem_collect),
                                      [action = EndGameAction](std::string) { QuorSafetyAction::SafeInvoke(action); });
}

void WhackAMoleManager::PlayMusic(const Clip& clip, float volume) {
    SoundManager* sounds = SoundManager::Instance();
    // Without a clip the current music plays on instead of being stopped.
    if (!sounds || !clip) return;
    sounds->StopAllMusic();
    sounds->PlayMusic(clip, volume, true);
}

void WhackAMoleManager::PlayBGM() {
    ++level_index;
    if (!isInstant) {
        const std::int32_t last = static_cast<std::int32_t>(gameData.level.size()) - 1;
        // True while level_index is at most the last entry. With two entries, 0 and 1 use the
        // content's music and 2 falls through to a random default, as does a link with no loaded
        // clip.
        if (std::min(level_index, last) == level_index) {
            const auto music = soundDict.find(gameData.level[static_cast<std::size_t>(level_index)].bgm_uri);
            if (music != soundDict.end() && music->second) return PlayMusic(music->second, kContentMusicVolume);
        }
    }
    if (soundDefault.empty()) return;
    PlayMusic(soundDefault[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDefault.size())))],
              kDefaultMusicVolume);
}

void WhackAMoleManager::SetupBackground() {
    if (isInstant) return;
    const std::int32_t last = static_cast<std::int32_t>(gameData.level.size()) - 1;
    // Beyond the content's levels the last background stays.
    if (std::min(level_index, last) != level_index || level_index < 0) return;
    const std::string& link = gameData.level[static_cast<std::size_t>(level_index)].background_uri;
    if (link.empty()) return;
    if (const auto picture = imageDict.find(link); picture != imageDict.end())
        ShowPicture(mainBackground.get(), picture->second);
}

void WhackAMoleManager::SetDownloadProcess(float percent) {
    if (loading_Animator) loading_Animator->SetFloat(Process, percent);
    if (percent != kDownloadDone) return;
    // Once the download is complete, a game with under 6 seconds left, or none, gets a fresh 5.5
    // seconds: at timer 58 of 60 the limit becomes 63.5. A longer remainder is kept.
    if (timer >= timer_limit || std::trunc(timer_limit - timer) <= kLastSeconds) timer_limit = timer + kExtraSeconds;
}

void WhackAMoleManager::InitContinueButton(Action callback) {
    EndGameAction = std::move(callback);
    if (!continue_Button) return;
    // Clearing first keeps repeated calls from stacking listeners. The button ends the game
    // without waiting for busy holes or for the panel delay.
    continue_Button->onClick().RemoveAllListeners();
    continue_Button->onClick().AddListener([this] { EndGameReward(false); });
}

void WhackAMoleManager::ShowContinueButton() {
    if (continue_Button) continue_Button->gameObject()->SetActive(true);
}

void WhackAMoleManager::HideContinueButton() {
    if (continue_Button) continue_Button->gameObject()->SetActive(false);
}

void WhackAMoleManager::ShowBonusStartPanel() {
    if (bonus_WhackAMoleBonusPanelController) bonus_WhackAMoleBonusPanelController->Show(BonusPanelType::start);
}

void WhackAMoleManager::ShowBonusEndPanel() {
    if (bonus_WhackAMoleBonusPanelController) bonus_WhackAMoleBonusPanelController->Show(BonusPanelType::end);
}

void WhackAMoleManager::HideBonusPanel() {
    if (bonus_WhackAMoleBonusPanelController) bonus_WhackAMoleBonusPanelController->Hide();
}

void WhackAMoleManager::Delay(float t, Action callback) { StartCoroutine(DelayRoutine(t, std::move(callback))); }

engine::IEnumerator WhackAMoleManager::DelayRoutine(float t, Action callback) {
    co_await engine::WaitForSeconds(t);
    QuorSafetyAction::SafeInvoke(callback);
}

} // namespace WhackAMole
