/*
 * Takes the game from its record to the paid coins. Play starts the music and the word requests
 * side by side; the words lead through address validation and picture downloads to Ready, which
 * opens the tutorial button. The tutorial speaks the introduction, shows the hints and starts the
 * timer, whose end waits for a catch still on display before the score is paid and ended_ is
 * called. Most steps are callbacks bound to the manager with BindTo. wordDict and scoreList share
 * their indexes, and isFinish closes the score.
 */
#include "games/maze/claw_machine/ClawMachineGameManager.h"
#include "games/maze/claw_machine/ClawMachineTimer.h"
#include "games/maze/claw_machine/ClawSounds.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/QuestDataManager.h"

#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"
#include "school/WexaNetworkManager.h"
#include "seams/school/WexaAnalytics.h"

#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/text/EnumNames.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace ClawMachine {
namespace {

constexpr float kNarrowestBlocked = 1.3f;
constexpr float kWidestBlocked = 1.4f;
constexpr int kMusicTries = 60;
constexpr int kMusicTryTimeout = 15;
constexpr int kSheetSide = 2;
constexpr float kShowSeconds = 1.0f;
constexpr float kHideSeconds = 0.25f;
constexpr float kEndPanelSeconds = 0.95f;
constexpr float kDefaultVolume = 1.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void BackToPlayroom() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::ZereZore3V);
}

void PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volume) {
    if (SoundManager* sounds = SoundManager::Instance(); sounds && clip)
        sounds->PlayMusic(std::move(clip), volume, true);
}

} // namespace

// The lower bound is included and the upper one is not: a 4:3 view (about 1.33) shows the image,
// while 1.4 and 16:9 (about 1.78) do not.
bool ClawMachineGameManager::ShowsBlockImage(float aspect) {
    return aspect >= kNarrowestBlocked && aspect < kWidestBlocked;
}

void ClawMachineGameManager::Start() {
    if (const engine::Camera* camera = engine::Camera::main(); camera && blockImage)
        blockImage->SetActive(ShowsBlockImage(camera->aspect()));
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (backButton)
        backButton->onClick().AddListener(this, [] {
            PlaySfx("Click");
            BackToPlayroom();
        });
    if (auto* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
}

void ClawMachineGameManager::PlayFromPlayroom(std::function<void()> ended) {
    // The tracking hook may be unset, hence the test before the call.
    if (WEXA::WexaAnalytics::TrackStartActivity)
        WEXA::WexaAnalytics::TrackStartActivity(engine::ToLowerInvariant(engine::EnumName(SceneName::ClawMachineGame)),
                                                "");
    // Play takes its record by value, so handing it the member that it then overwrites is sound:
    // the assignment moves from a copy.
    Play(gameData, std::move(ended));
}

// Both callers come through here. ended_ is stored before any request goes out, and is called only
// once the coins are paid.
void ClawMachineGameManager::Play(ClawMachineData data, std::function<void()> ended) {
    gameData = std::move(data);
    ended_ = std::move(ended);
    LoadBGM();
    RequestWords();
}

void ClawMachineGameManager::LoadBGM() {
    if (gameData.bgm_uri.empty()) return PlayMusic(bgmDefault, kDefaultVolume);
    // A volume that doesn't parse falls back to 1: "0.5" plays at half volume, "loud" at full.
    const float volume = engine::TryParseFloat(gameData.bgm_volume).value_or(kDefaultVolume);
    Quor::Loader::LoadAudioClipAsync(
        gameData.bgm_uri, engine::AudioType::MPEG, kMusicTries, kMusicTryTimeout,
        engine::BindTo(this, [volume](std::shared_ptr<engine::AudioClip> clip) {
            // A failed download doesn't fall back to the scene's music; it shows a dialog whose
            // button leads to the playroom.
            if (clip) return PlayMusic(std::move(clip), volume);
            VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
            VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Download Audio Failed"),
                               VorlexDialog::ButtonType::SubmitOnly, &BackToPlayroom, nullptr);
        }));
}

// Counts the request before sending it, which is what bounds the repeats in WordsArrived. Both
// networks get the same two callbacks; a failed request is refused at once, not repeated.
void ClawMachineGameManager::RequestWords() {
    ++wordRequests;
    auto answered = engine::BindTo(this, [this](std::string reply) { WordsArrived(reply); });
    auto failed = engine::BindTo(this, [](std::string) { Refuse("No word to play"); });
    if (LocalDataPlayer::ActiveWexa()) WexaNetworkManager::Instance()->GetDicSpkTag(kWords, answered, failed);
    else VorlexNetworkManager::Instance()->GetDicSpkTag(kTag, kWords, answered, failed);
}

// Words pile up in gameDict over several replies until kWords are there or kRequests have been
// sent. A reply that doesn't parse adds nothing but has used up one request. The game then goes on
// with what it has, even with fewer words than wanted.
void ClawMachineGameManager::WordsArrived(const std::string& reply) {
    const auto words = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(reply);
    if (words)
        for (const DicPhonicsData& word : *words) {
            // Extra words are cut off, so the list never grows beyond kWords.
            if (gameDict.word_data.size() >= static_cast<std::size_t>(kWords)) break;
            gameDict.word_data.push_back(word);
        }
    if (gameDict.word_data.size() < static_cast<std::size_t>(kWords) && wordRequests < kRequests) return RequestWords();
    ValidateData::Instance()->Link(gameDict.GetURI(), engine::BindTo(this, [this] { DownLoadImage(); }));
}

void ClawMachineGameManager::DownLoadImage() {
    for (const DicPhonicsData& word : gameDict.word_data) {
        if (word.img_uri.empty()) {
            // A word without an address still has to be reported, because PictureArrived counts
            // words and not downloads.
            PictureArrived(word, nullptr);
            continue;
        }
        DownloadFuntion::Instance()->LoadSprite(
            word.img_uri, engine::BindTo(this, [this, word](std::shared_ptr<engine::Sprite> picture) {
                PictureArrived(word, std::move(picture));
            }));
    }
    // With no words PictureArrived is never called, so Ready must be reached from here; it then
    // refuses the game.
    if (gameDict.word_data.empty()) Ready();
}

// Counts each word once, with or without a picture, and calls Ready when the count meets the
// number of words. Given "cat", "cat" and a "dog" whose picture is missing, the count reaches 3
// while wordDict holds one entry. The first picture to arrive for a word wins.
void ClawMachineGameManager::PictureArrived(const DicPhonicsData& word, std::shared_ptr<engine::Sprite> picture) {
    ++wordDictCount;
    const bool known =
        std::any_of(wordDict.begin(), wordDict.end(), [&](const auto& entry) { return entry.first == word.word; });
    if (picture && !known) {
        if (word.is_Sprite_Sheet) {
            const auto frames = SpriteSlice::Slice(*picture, kSheetSide, kSheetSide, 0, 0, 0);
            // From a two by two sheet only the first frame is kept; if slicing yields nothing, the
            // whole picture stays.
            if (!frames.empty()) picture = frames.front();
        }
        wordDict.emplace_back(word.word, std::move(picture));
    }
    if (wordDictCount == gameDict.word_data.size()) Ready();
}

void ClawMachineGameManager::Ready() {
    engine::Debug::Log("DownLoad Finish");
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
    // Only a word with a picture can pop up.
    if (wordDict.empty()) return Refuse("No word with a picture");
    // One score for each wordDict entry, at the same index, so a word keeps its points for the
    // whole game. The + 1 lets kMostPoints itself be drawn, as the upper bound is left out.
    for (std::size_t i = 0; i < wordDict.size(); ++i) scoreList.push_back(engine::Random::Range(1, kMostPoints + 1));
    isLoaded = true;
    if (!tutorialButton) return;
    tutorialButton->gameObject()->SetActive(true);
    tutorialButton->onClick().AddListener(this, [this] { StartTutorial(); });
}

void ClawMachineGameManager::StartTutorial() {
    PlaySfx("SFX_ClickApply");
    // Hidden before the speech starts, so a second press can't start the introduction twice.
    if (tutorialButton) tutorialButton->gameObject()->SetActive(false);
    TtsReuse::Instance()->Speak(gameData.intro_voice, engine::BindTo(this, [this] { IntroductionSpoken(); }));
}

// Two waits, one inside the other: the first hint is shown for kFingerSeconds, and only when it
// goes does the clock start, so the hint costs no playing time. The click hint follows
// kClickFingerSeconds later, with the clock already running.
void ClawMachineGameManager::IntroductionSpoken() {
    PlayMusic(bgmDefault, kDefaultVolume);
    Show(fingerObj, true);
    WaitExtention::Wait(this, kFingerSeconds, [this] {
        Show(fingerObj, false);
        if (clawMachineTimer) clawMachineTimer->InitTime(time, engine::BindTo(this, [this] { TimeUp(); }));
        WaitExtention::Wait(this, kClickFingerSeconds, [this] { Show(fingerObjClick, true); });
    });
}

// Returns a reference to one member that each call refills, so a caller that needs the item longer
// must copy it before the next call. With no words it returns that member unchanged.
const ClawMachineGameManager::ClawMachineItem& ClawMachineGameManager::GetRandomClawMachineItem() {
    if (wordDict.empty()) return itemRandom_;
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(wordDict.size())));
    itemRandom_.name = wordDict[at].first;
    // Relies on Ready having filled scoreList to the length of wordDict; before that the index
    // would run past its end.
    itemRandom_.score = scoreList[at];
    itemRandom_.itemSprite = wordDict[at].second;
    return itemRandom_;
}

void ClawMachineGameManager::SetScore(std::int32_t score, std::shared_ptr<engine::Sprite> itemSprite,
                                      const std::string& word) {
    // A prize still on its way when the game closes arrives here too late and adds nothing.
    if (isFinish) return;
    // Raised before the routine starts, so a time-up in between already waits for this catch.
    isItemShowWord = true;
    scoreTotal += score;
    if (scoreTotalText) scoreTotalText->text(std::to_string(scoreTotal));
    if (itemImage) itemImage->sprite(std::move(itemSprite));
    if (itemWord) itemWord->text(word);
    isSpeak = true;
    PlaySfx("correct");
    TtsManager::Instance()->Speak(word, engine::BindTo(this, [this] { isSpeak = false; }));
    // The raised number marks the newest catch and is handed to its routine as a ticket.
    StartCoroutine(ShowCaught(++shown_));
}

// Keeps the caught word open for at least kShowSeconds and until isSpeak falls, then shrinks the
// panel. If catch 2 comes while routine 1 waits, shown_ is 2, so routine 1 leaves without closing
// anything and isItemShowWord stays true for routine 2.
engine::IEnumerator ClawMachineGameManager::ShowCaught(int shown) {
    if (itemPanelRect)
        QuorTweenEctensions::TweenRectTrans(itemPanelRect.get(), Quor::Rtype::Scale, EasingType::EaseOutBounce,
                                            {0.0f, 0.0f}, {1.0f, 1.0f}, kShowSeconds, 0.0f, nullptr);
    co_await engine::WaitForSeconds(kShowSeconds);
    while (isSpeak) co_await engine::NextFrame{};
    // A later catch took the display over: its own routine closes it.
    if (shown != shown_) co_return;
    if (itemPanelRect)
        QuorTweenEctensions::TweenRectTrans(itemPanelRect.get(), Quor::Rtype::Scale, EasingType::Linear, {1.0f, 1.0f},
                                            {0.0f, 0.0f}, kHideSeconds, 0.0f, nullptr);
    co_await engine::WaitForSeconds(kHideSeconds);
    // Cleared only after the panel has shrunk, as EndWhenShown is waiting for this.
    isItemShowWord = false;
}

void ClawMachineGameManager::TimeUp() { StartCoroutine(EndWhenShown()); }

// The time being up doesn't close the score at once: a catch reported while another is on display
// still counts. isFinish is set only when nothing is shown any more, so the total written below is
// final.
engine::IEnumerator ClawMachineGameManager::EndWhenShown() {
    while (isItemShowWord) co_await engine::NextFrame{};
    isFinish = true;
    if (controllRaycast) controllRaycast->enabled(false);
    Show(alpha, true);
    Show(alphaBlock, true);
    if (coinText) coinText->text(std::to_string(scoreTotal));
    PlaySfx("endcondition");
    if (endConditionPanel) {
        engine::Transform* panel = endConditionPanel->transform();
        QuorTweenEctensions::TweenTranfrom(panel, Quor::Ttype::Scale, EasingType::EaseOutBack, panel->localScale(),
                                           engine::Vector3::one(), kEndPanelSeconds, 0.0f,
                                           engine::BindTo(this, [this] { PayCoins(); }));
    } else PayCoins();
}

// Works out where the coins start, credits the need and the quest, then shows the coins. The start
// point is coinShowObject's place expressed in the local space of the panel's parent; if one of
// these objects is absent, it stays at zero.
void ClawMachineGameManager::PayCoins() {
    engine::Vector2 start{};
    if (coinShowObject && endConditionPanel && endConditionPanel->transform()->parent()) {
        const auto* parent = dynamic_cast<engine::RectTransform*>(endConditionPanel->transform()->parent());
        const engine::Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(nullptr, coinShowObject->transform()->position());
        if (parent) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, nullptr, start);
    }
    using Zerezore3V::CharacterDailyLife;
    CharacterDailyLife::AddNeedPercent(CharacterDailyLife::NeedType::Fun, CharacterDailyLife::PercentOfFunGame);
    if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->DoPlayGame(kQuestGame, kQuestScore);
    // Tolerates an empty ended_, and serves both ways out: called directly without a result
    // display, or handed to ShowCoin.
    auto paid = engine::BindTo(this, [this] {
        if (ended_) ended_();
    });
    if (!result) return paid();
    // Its canvas is switched on first, so that the coins have something active to be drawn on.
    if (result->canvas) result->canvas->gameObject()->SetActive(true);
    result->ShowCoin(start.x, start.y, scoreTotal, false, false, paid, true);
}

// Gives up the game: logs the reason and shows a dialog that leads to the playroom. ended_ is not
// called, so no coins are paid and the activity's Finish doesn't run. BackToPlayroom is a free
// function, so the dialog's button doesn't depend on this manager being alive.
void ClawMachineGameManager::Refuse(const std::string& what) {
    engine::Debug::LogError("[ClawMachine] " + what);
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, what + "\n> Fix on Web Tools", VorlexDialog::ButtonType::SubmitOnly,
                       &BackToPlayroom, nullptr);
}

} // namespace ClawMachine
