/*
 * Runs one set from loading to its end. SetData stores the set and waits for the media check, then
 * the round items are picked and their pictures requested; the last picture to answer triggers
 * SetUpData, which dresses the board, opens the start panel and begins the introduction. The steps
 * are chained by callbacks, so each relies on what the one before left in gameData, current_item
 * and itemDict. Callers that come too early wait in onReady until the set-up is done. Failed
 * pictures are replaced by blanks and failed audio brings a dialog that leads home.
 */
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/SqCollectItem.h"
#include "games/maze/arrow_path/TileMap.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"

#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTextureTools.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"

namespace ArrowPath {
namespace {

constexpr int kClipTries = 60;
constexpr int kClipTimeOut = 15;

// A system dialog of the message, whose OK leads home.
void ShowDialog(const std::string& message) {
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
                       &ValidateData::OpenHome, nullptr);
}

} // namespace

void SPGameManager::Start() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    if (auto* pause = UniversalPause::Instance())
        pause->SetEvent(
            [] {
                if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
            },
            nullptr, nullptr);
}

void SPGameManager::SetData(SequenceGameData set, std::function<void()> boardShown, std::function<void()> finished) {
    // One game a scene: the manager's own start and the activity may both ask.
    if (started_) return engine::Debug::LogWarning("[SequenceGame] already playing " + gameData._id);
    started_ = true;
    // The waiting cover holds the screen until the set-up, which every playable set reaches.
    if (auto* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    // Stored before the theme test and the link check, since GetGameControl and GetURI both read
    // gameData.
    gameData = std::move(set);
    boardShown_ = std::move(boardShown);
    finished_ = std::move(finished);
    // The grid game has no sea look.
    if (GetGameControl() == SPControl::MAZE && gameData.theme == SQTheme::Sea) gameData.theme = SQTheme::Desert;
    // The board is reported shown once the downloads have been requested, not when they are in;
    // pictures may still be on their way at that point.
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] {
                                       CheckItemlistCount();
                                       QuorSafetyAction::SafeInvoke(boardShown_);
                                   }));
}

// Picks the round items. A set of more than three has three drawn at random; a smaller one is
// played whole, in its own order.
void SPGameManager::CheckItemlistCount() {
    std::vector<SqItemInfo>& items = gameData.items_info;
    if (items.size() > kRoundItems) {
        for (int i = 0; i < kRoundItems; ++i) {
            // Each drawn item is erased from the set, so it cannot be drawn twice by position.
            // With five items the draws are over indices 0 to 4, then 0 to 3, then 0 to 2, and two
            // items stay behind in gameData.
            const auto drawn = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())));
            current_item.push_back(items[drawn]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
    } else {
        current_item = items;
    }
    Download();
}

// Asks for one picture per round item. SetUpData is reached through these answers alone, so an
// empty current_item would leave the game waiting; SetData's demand for a set with items prevents
// that.
void SPGameManager::Download() {
    isLoadFailed = false;
    // Reset before the loop, because an item without an address is answered inside it.
    picturesIn_ = 0;
    for (const SqItemInfo& item : current_item) {
        const std::string address = item.image_uri;
        if (address.empty()) {
            PictureArrived(address, nullptr);
            continue;
        }
        // The address is captured by value: the answer may come after the loop's own copy is gone,
        // and it is the key the sprite is stored under.
        DownloadFuntion::Instance()->LoadTexture(
            address, engine::BindTo(this, [this, address](std::shared_ptr<engine::Texture2D> texture) {
                PictureArrived(address, std::move(texture));
            }));
    }
}

// Takes one answer, good or failed, and starts the set-up on the last one. A missing picture still
// gets an entry in itemDict, so later lookups by that address find a sprite.
void SPGameManager::PictureArrived(const std::string& address, std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) {
        isLoadFailed = true;
        texture = std::make_shared<engine::Texture2D>(kPictureSide, kPictureSide);
    }
    itemDict.insert_or_assign(
        address, ConvertExtensions::ToSprite(QuorTextureTools::ResizeTexture2D(*texture, kPictureSide, kPictureSide)));
    // Every round item answers once, whichever address it shares with another.
    if (++picturesIn_ == current_item.size()) SetUpData();
}

// Runs once all the round pictures have answered. A failed download does not stop it: the game is
// set up with blank pictures behind the dialog.
void SPGameManager::SetUpData() {
    if (isLoadFailed) {
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        ShowDialog(StringExtension::Translate("Download Failed"));
    }
    SetMoveSfx();
    if (map) {
        map->SpriteTheme(gameData.theme);
        map->SetDifficulty();
    }
    if (collectItem) collectItem->SetupItems(current_item, itemDict);
    if (ui) {
        ui->ShowPanelClick();
        // The arrow count is read after SetDifficulty has been applied to the map above. The grid
        // game has no arrow counter to fill.
        if (GetGameControl() == SPControl::STACK && map) ui->SetNumberOfArrowsStack(map->NumberOfArrows());
    }
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
    // Set before the waiting callbacks run, so that one calling GetAvailable again is served at
    // once instead of joining a list already emptied.
    isGameReady = true;
    CheckSoundIntroVoice();
    // The list is moved out first: a callback that touches onReady then cannot disturb the loop
    // over `waiting`.
    std::vector<std::function<void()>> waiting = std::move(onReady);
    onReady.clear();
    for (auto& callback : waiting) QuorSafetyAction::SafeInvoke(callback);
}

void SPGameManager::GetAvailable(std::function<void()> callback) {
    if (isGameReady) return QuorSafetyAction::SafeInvoke(callback);
    onReady.push_back(std::move(callback));
}

// Fetches a clip with the retry and time-out settings shared by the introduction and the music.
// `arrived` must cope with a null clip, which both callers treat as a failure.
void SPGameManager::LoadClip(const std::string& address,
                             std::function<void(std::shared_ptr<engine::AudioClip>)> arrived) {
    Quor::Loader::LoadAudioClipAsync(address, engine::AudioType::MPEG, kClipTries, kClipTimeOut,
                                     engine::BindTo(this, std::move(arrived)));
}

void SPGameManager::AudioFailed() { ShowDialog(StringExtension::Translate("Download Audio Failed")); }

// A recorded introduction wins over the spoken message, and the message is then not read at all.
// With neither, the intro overlay is hidden straight away.
void SPGameManager::CheckSoundIntroVoice() {
    if (!gameData.music_intro_uri.empty())
        return LoadClip(gameData.music_intro_uri,
                        [this](std::shared_ptr<engine::AudioClip> clip) { IntroArrived(std::move(clip)); });
    // Without a recording the music starts at once and plays under the spoken message; with one it
    // waits for the recording's end.
    CheckBackgroundMusic();
    if (gameData.tts_message.empty()) return IntroEnded();
    TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name,
                                  engine::BindTo(this, [this] { IntroEnded(); }));
}

void SPGameManager::IntroArrived(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) return AudioFailed();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
    // The end is timed by the clip's length, not reported by the sound manager, so the game moves
    // on even when there is no manager to play it.
    WaitExtention::Wait(this, clip->length(), [this] {
        IntroEnded();
        CheckBackgroundMusic();
    });
}

void SPGameManager::IntroEnded() {
    if (ui) ui->HideIntroOverlay();
}

// The set's own music comes first; without an address, one of the scene's clips is drawn at
// random. An empty bgmList means silence, and must be caught before the draw, which would have
// nothing to index.
void SPGameManager::CheckBackgroundMusic() {
    auto play = [](std::shared_ptr<engine::AudioClip> clip) {
        if (SoundManager* sounds = SoundManager::Instance(); sounds && clip)
            sounds->PlayMusic(std::move(clip), kMusicVolume, true);
    };
    if (gameData.bgm_uri.empty()) {
        if (bgmList.empty()) return;
        return play(bgmList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bgmList.size())))]);
    }
    LoadClip(gameData.bgm_uri, [play](std::shared_ptr<engine::AudioClip> clip) {
        if (!clip) return AudioFailed();
        play(std::move(clip));
    });
}

// Rounds count from 0. This and the getters below use at(), so a round at or past
// GetItemInfoCount() throws instead of reading beyond the list.
const std::string& SPGameManager::ItemInfo(int round) const {
    return current_item.at(static_cast<std::size_t>(round)).image_uri;
}

const std::string& SPGameManager::GetNameItem(int round) const {
    return current_item.at(static_cast<std::size_t>(round)).word;
}

const std::string& SPGameManager::TTsString(int round) const {
    return current_item.at(static_cast<std::size_t>(round)).tts_message;
}

const std::string& SPGameManager::ItemScaleText(int round) const {
    return current_item.at(static_cast<std::size_t>(round)).scale;
}

std::shared_ptr<engine::Sprite> SPGameManager::GetSprite(const std::string& image_uri) const {
    if (const auto found = itemDict.find(image_uri); found != itemDict.end()) return found->second;
    engine::Debug::LogWarning("Missing get sprite [" + image_uri + "]");
    return nullptr;
}

// A set whose control gives no value is played as the STACK game.
SPControl SPGameManager::GetGameControl() const { return gameData.Control().value_or(SPControl::STACK); }

// The theme's number is its index in RefData, so the scene's list must keep the enum's order. The
// unsigned cast lets one comparison catch values too large and negative ones alike; both give
// null.
const SequenceGameAssetRef* SPGameManager::ThemeAssets() const {
    const auto index = static_cast<std::size_t>(gameData.theme);
    return index < RefData.size() ? &RefData[index] : nullptr;
}

engine::ObjectTemplate SPGameManager::Getplayer() const {
    const SequenceGameAssetRef* assets = ThemeAssets();
    return assets ? assets->OBJplayer : engine::ObjectTemplate();
}

// Draws anew on each call, so neighbouring obstacles can differ. A theme without obstacles yields
// an empty template, which the caller has to expect.
engine::ObjectTemplate SPGameManager::GetObstacleSpr() const {
    const SequenceGameAssetRef* assets = ThemeAssets();
    if (!assets || assets->ref_Obstacles.empty()) return {};
    return assets->ref_Obstacles[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(assets->ref_Obstacles.size())))];
}

void SPGameManager::SetMoveSfx() {
    const SequenceGameAssetRef* assets = ThemeAssets();
    auto* sounds = engine::Object::FindObjectOfType<RDSoundController>();
    if (assets && assets->moveSfx && sounds) sounds->SetCharacterEngine(assets->moveSfx);
}

void SPGameManager::Finished() { QuorSafetyAction::SafeInvoke(finished_); }

} // namespace ArrowPath
