// The flash cards' way in and out: the host's start, the content by id or the playroom's scene,
// the words and their pictures, the mascot's entrance, and the end with its quest and coins.
#include "playroom/games/flashcard/FlashCardGameManager.h"
#include "playroom/games/flashcard/FlashCardCharacterManage.h"
#include "playroom/games/flashcard/FlashCardTimer.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/QuestDataManager.h"

#include "activities/frame/ActivityFrame.h"
#include "activities/tracing/playroomgames/TagWordList.h"
#include "learning/CoinService.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <utility>

namespace FlashCardGame {
namespace {

constexpr float kCoinPanelSeconds = 1.0f;
constexpr float kCoinPanelScale = 0.75f;
constexpr float kCoinsAfter = 1.5f;
// The length of one half of the coin picture's pulse: 0.25 s up to 1.1, then 0.25 s back to 1.
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 1.1f;

} // namespace

// Wires the buttons first and starts the game last, and only if no host has called Init by then; a
// second Init would replace the host's end handler and fetch the words again.
void GameManager::Start() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Open_Game");
    // Back() is asked at the tap, not here, because isHomeCell is only settled in Init, which may
    // run after this line.
    if (backButton) backButton->onClick().AddListener(this, [this] { PlayroomGameFrame::LoadScene(Back()); });
    // Each listener keeps its own copy of the index, and OnCard uses it on itemScriptList, so the
    // buttons and the card scripts must be listed in the same order.
    for (std::size_t card = 0; card < itemButtons.size(); ++card)
        if (itemButtons[card]) itemButtons[card]->onClick().AddListener(this, [this, card] { OnCard(card); });
    // A host that has started the game (the room's need bubble) keeps its own end handler.
    if (!initCalled_) Init([this](std::int32_t score) { EndGame(score); });
}

// Sets up the content and returns before the game is playable: the loading panel shown here stays
// up until DownLoadImage has its pictures. Opened from the playroom, the game uses the scene's own
// presentation; otherwise the record named by the game id is fetched first, and both ways meet in
// LoadDict.
void GameManager::Init(std::function<void(std::int32_t score)> callback) {
    initCalled_ = true;
    OnTimeFinish = std::move(callback);
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    const PlayroomGameFrame::Entry entry = PlayroomGameFrame::OpenedFrom(true);
    isHomeCell = entry.fromHomeCell;
    if (!entry.FromPlayroom()) {
        if (entry.gameId) GetFlashCardGameDataByID(*entry.gameId);
        return;
    }
    PlayroomGameFrame::TrackStart(SceneName::FlashCardGame);
    RandomBackground();
    LoadBGM();
    LoadDict();
}

// A record supplies the presentation only: the words still come by tag.
void GameManager::GetFlashCardGameDataByID(const std::string& gameId) {
    PlayroomGameFrame::FetchById(
        this, kGameKey, gameId,
        [this](std::string reply) {
            auto record = engine::JsonUtility::FromJson<HomeCellGamePlayRoomData>(reply);
            if (!record) return ActivityFrame::ShowFaultyContent("Game data is not a flash-card set");
            gameDataHomeCell = std::move(*record);
            // These four read gameDataHomeCell, so the record has to be stored before them.
            SetIntroVoice();
            LoadBGM();
            LoadBG();
            LoadDict();
        },
        Back());
}

// The record can replace the introduction twice over, as a recording and as a text. ShowWordRound
// prefers the recording and falls back to the text; without either the default key in introVoice
// is spoken.
void GameManager::SetIntroVoice() {
    PlayroomGameFrame::LoadSound(this, gameDataHomeCell.music_intro_uri, [this](Clip clip) {
        if (clip) introVoiceAudio = std::move(clip);
    });
    if (!gameDataHomeCell.tts_message.empty()) introVoice = gameDataHomeCell.tts_message;
}

// The record's volume applies to the record's track only; the scene's own backGroundMusic is
// started at full volume. Both are played with the same last argument, and a missing track is
// skipped.
void GameManager::LoadBGM() {
    const float volume = PlayroomGameFrame::MusicVolume(gameDataHomeCell.bgm_volume);
    PlayroomGameFrame::LoadSound(this, gameDataHomeCell.bgm_uri, [volume](Clip clip) {
        if (SoundManager* sound = SoundManager::Instance(); sound && clip)
            sound->PlayMusic(std::move(clip), volume, true);
    });
    if (SoundManager* sound = SoundManager::Instance(); sound && backGroundMusic)
        sound->PlayMusic(backGroundMusic, 1.0f, true);
}

void GameManager::LoadBG() {
    // A random background is put up first, so there is still a picture if the record has none or
    // its download yields nothing.
    RandomBackground();
    PlayroomGameFrame::LoadPicture(this, gameDataHomeCell.bg_uri, [this](SpriteRef picture) {
        if (picture && background) background->sprite(std::move(picture));
    });
}

void GameManager::RandomBackground() {
    // An empty list must leave here, since the draw below needs at least one index; with three
    // sprites it gives 0, 1 or 2, the upper end being left out.
    if (!background || spriteBgList.empty()) return;
    background->sprite(
        spriteBgList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spriteBgList.size())))]);
}

void GameManager::LoadDict() { StartTask(GetDicPhonicsDataAsync()); }

// At most two requests, each appending words until the list holds ten.
engine::Task<void> GameManager::GetDicPhonicsDataAsync() {
    const auto failed = PlayroomGameFrame::BackAfterFailure(Back());
    // Words already in the list count towards the ten. If the first request brings 6 and the
    // second 7, the second adds 4 and the inner check drops the other 3, so the list never grows
    // past ten here. Words are not compared, so a repeated one takes a place of its own.
    for (int request = 0; request < 2 && gameData.word_data.size() != static_cast<std::size_t>(kWords); ++request) {
        const std::vector<DicPhonicsData> words = co_await TagWordList::LoadDicData(kTag, kWords, failed);
        for (const DicPhonicsData& word : words) {
            if (gameData.word_data.size() >= static_cast<std::size_t>(kWords)) break;
            gameData.word_data.push_back(word);
        }
    }
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoadImage(); }));
}

// wordDict has to be filled before Entrance, which counts its entries to decide whether a round
// can be dealt. Those entries, not the words requested, are what the rounds draw from.
void GameManager::DownLoadImage() {
    pictures.Load(this, gameData.word_data, [this] {
        if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
        wordDict = pictures.wordDict;
        Entrance();
    });
}

// With fewer than four playable words no round can be dealt: the game ends at once, scoring 0.
void GameManager::Entrance() {
    if (wordDict.size() < kCards) {
        // Set before the handler runs, so that OnCard ignores taps from here on.
        isEnd = true;
        return QuorSafetyAction::SafeInvoke(OnTimeFinish, correctCount);
    }
    SoundManager* sound = SoundManager::Instance();
    // Without a mascot animationTime keeps its starting value of 0 and the panel follows without a
    // dance.
    if (characterManage) {
        if (characterManage->character) characterManage->character->SetActive(true);
        characterManage->AnimationDance();
        animationTime = characterManage->Time();
    }
    if (sound) sound->LowMusicVolume();
    WaitExtention::Wait(this, animationTime, [this] {
        // The same continuation serves both cases: handed to the walk as its end, or called
        // directly when there is no mascot. Either way SetupData restores the music lowered above.
        auto next = engine::BindTo(this, [this] { SetupData(); });
        if (characterManage) return characterManage->CharacterMove(next);
        next();
    });
}

void GameManager::SetupData() {
    if (SoundManager* sound = SoundManager::Instance()) sound->NormalMusicVolume();
    ShowPanel();
}

// Reports the score to the quests and turns it into coins before any animation. School mode then
// waits 2.5 s and loads the room; otherwise the coin panel grows for 1 s, the coins wait 1.5 s
// more, and PayCoins leads back. The Fun need is raised once on either path.
void GameManager::EndGame(std::int32_t score) {
    if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->DoPlayGame(kGameKey, score);
    const std::int32_t coins = CoinService::Instance()->GetCoinFromScore(score, 1, "");
    if (flashCardTimer) flashCardTimer->gameObject()->SetActive(false);
    if (coinText) coinText->text(std::to_string(coins));
    if (characterManage) characterManage->AnimationCelebrate();
    PlayClip(uiShowCoinPopup);
    using Zerezore3V::CharacterDailyLife;
    if (PlayroomGameFrame::SchoolMode())
        return WaitExtention::Wait(this, kSchoolEnd, [] {
            CharacterDailyLife::AddNeedPercent(CharacterDailyLife::NeedType::Fun, CharacterDailyLife::PercentOfFunGame);
            PlayroomGameFrame::LoadScene(SceneName::ZereZore3V);
        });
    if (panelShowCoinAlpha) panelShowCoinAlpha->SetActive(true);
    auto shown = engine::BindTo(this, [this, coins] {
        if (canvasCoin) canvasCoin->SetActive(true);
        CharacterDailyLife::AddNeedPercent(CharacterDailyLife::NeedType::Fun, CharacterDailyLife::PercentOfFunGame);
        WaitExtention::Wait(this, kCoinsAfter, [this, coins] { PayCoins(coins); });
    });
    // Without a panel to grow, the rest runs at once, so the need is still raised and the way back
    // still taken.
    if (!panelShowCoin) return shown();
    panelShowCoin->gameObject()->SetActive(true);
    QuorTweenEctensions::TweenTranfrom(panelShowCoin.get(), Quor::Ttype::Scale, EasingType::EaseOutBounce,
                                       engine::Vector3::zero(), engine::Vector3::one() * kCoinPanelScale,
                                       kCoinPanelSeconds, 0.0f, shown);
}

// The jewels fly from the coin picture of the panel; once they have landed the game goes back.
void GameManager::PayCoins(std::int32_t coins) {
    // The start point stays at 0, 0 if the coin picture, the panel or a RectTransform parent is
    // missing; the coins then simply start from there.
    engine::Vector2 start{};
    if (coinShowObject && panelShowCoin) {
        // The picture's position goes from world to screen and then into the local space of the
        // panel's parent. Both conversions are given no camera and have to agree on that, or the
        // point would be off.
        const engine::Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(nullptr, coinShowObject->position());
        if (auto* parent = dynamic_cast<engine::RectTransform*>(panelShowCoin->parent()))
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, nullptr, start);
        engine::Transform* pulse = coinShowObject.get();
        QuorTweenEctensions::TweenTranfrom(
            pulse, Quor::Ttype::Scale, EasingType::EaseOutBounce, pulse->localScale(),
            engine::Vector3::one() * kPulseScale, kPulseSeconds, 0.0f, engine::BindTo(this, [this] {
                // Checked again because the picture may be gone by the time the first half of the
                // pulse ends.
                if (coinShowObject)
                    QuorTweenEctensions::TweenTranfrom(coinShowObject.get(), Quor::Ttype::Scale, EasingType::Linear,
                                                       engine::Vector3::one() * kPulseScale, engine::Vector3::one(),
                                                       kPulseSeconds, 0.0f, nullptr);
            }));
    }
    // Holds the scene by value and does not use this object, so it can be called whenever the
    // coins have landed.
    auto back = [scene = Back()] { PlayroomGameFrame::LoadScene(scene); };
    ResultParticleManage* coinsShow =
        canvasCoin ? canvasCoin->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
    if (!coinsShow) return back();
    coinsShow->ShowCoin(start.x, start.y, coins, false, false, back, true);
}

SceneName GameManager::Back() const { return PlayroomGameFrame::ReturnScene(isHomeCell); }

void GameManager::PlayClip(const Clip& clip) {
    if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlaySound(clip);
}

} // namespace FlashCardGame
