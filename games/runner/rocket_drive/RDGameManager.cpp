/*
 * Takes the set from the activity and brings the scene to a playable state. After Link answers,
 * the theme is dressed first, then up to three words are chosen and their pictures requested; the
 * last picture to answer leads to SetUpData, which opens the game and starts the introduction.
 * Each stage raises a readiness flag, and PrepareDataOnReady lets the waiting callbacks run once
 * when all of them stand. Other parts of the game then draw random words, templates and pictures
 * from the lists filled here.
 */
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDMapManager.h"
#include "games/runner/rocket_drive/RDProgressBar.h"
#include "games/runner/rocket_drive/RDRocketController.h"
#include "games/runner/rocket_drive/RDRocketDetector.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemStrip.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"
#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "foundation/utility/QuorTextureTools.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kAudioTries = 60;
constexpr int kAudioTimeOut = 15;
constexpr int kCustomDraw = 60;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

// The game's failure dialogs with their translated text: one OK button, which leads home.
void Fail(const std::string& translated) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, translated, VorlexDialog::ButtonType::SubmitOnly,
                       &ValidateData::OpenHome, nullptr);
}

template <typename T>
T RandomOf(const std::vector<T>& list) {
    // An empty list yields a default value: a null pointer for sprites and clips, an empty
    // template for obstacles.
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void LoadClip(const std::string& uri, engine::MonoBehaviour* owner,
              std::function<void(std::shared_ptr<engine::AudioClip>)> arrived) {
    Quor::Loader::LoadAudioClipAsync(uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
                                     engine::BindTo(owner, std::move(arrived)));
}

} // namespace

void RDGameManager::Start() {
    touching = false;
    if (okButton) okButton->onClick().AddListener(this, [this] { CloseIntroduction(); });
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent([] { GoHome(); }, nullptr, nullptr);
}

void RDGameManager::OnDestroy() {
    Singleton::OnDestroy();
    itemDict.clear();
}

void RDGameManager::SetData(RunningGame::RunningGameData set, std::function<void()> ready,
                            std::function<void()> ended) {
    // The activity's entry and the scene's own start both lead here: the first one plays.
    if (std::exchange(entered_, true)) return;
    gameData = std::move(set);
    ready_ = std::move(ready);
    ended_ = std::move(ended);
    // correct_count is filled before the other steps because setMaxScore reads it once the
    // pictures are in. The theme is finished before any picture is requested, so the readiness
    // checks inside SetUpThemeData do not pass yet and the one in SetUpData does.
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] {
                                       gameData.correct_count = gameData.GetCorrectCount();
                                       SetUpThemeData();
                                       CheckItemlistCount();
                                   }));
}

void RDGameManager::SortAtlas(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    // Matching is by case-sensitive substring. With the default marks a sprite named bg_layer1
    // becomes the tile picture and also joins _layer.
    for (const auto& sprite : sprites) {
        const std::string& name = sprite->name();
        if (name.find(unmove_obstacle) != std::string::npos) unmoveObstacle_.push_back(sprite);
        if (name.find(move_obstacle) != std::string::npos) moveObstacle_.push_back(sprite);
        if (name.find(move_obstacle_custom) != std::string::npos) moveObstacle_custom.push_back(sprite);
        if (name.find(bg_game) != std::string::npos) tilePicture = sprite;
        if (name.find(bg_layer) != std::string::npos) _layer.push_back(sprite);
    }
}

void RDGameManager::SetUpThemeData() {
    // The lookup throws for a theme without an entry, so the scene must supply one for each theme
    // the activity accepts, 0 to 2.
    const RocketDriveData& s = rdGameData.at(static_cast<std::size_t>(getTheme()));
    obstacle_backhole = s.obstacle_blackhole;
    if (s.CharacterPlayer && playerGameObject) {
        engine::GameObject* character = engine::Object::Instantiate(s.CharacterPlayer, playerGameObject->transform());
        character->SetActive(true);
        // The detector sits somewhere in the character's hierarchy, while the controller it needs
        // is on the vehicle, so the two are joined here after instantiation.
        if (auto* detector = character->GetComponentInChildren<RDRocketDetector>()) {
            detector->player = playerGameObject;
            detector->rdcon = playerGameObject->GetComponent<RDRocketController>();
        }
    }
    // Sorting comes before the map's Init because it is what fills tilePicture.
    if (s.atlas) SortAtlas(s.atlas->GetSprites());
    if (auto* map = RDMapManager::Instance()) map->Init(tilePicture);
    isAtlasReady = true;
    PrepareDataOnReady();
    if (auto* sounds = RDSoundController::Instance()) sounds->SetCharacterEngine(s.audioClip);
    isSoundReady = true;
    PrepareDataOnReady();
    // The flag rises with the last template, so a theme needs at least one obstacle; with an empty
    // list the game would not become ready.
    for (const engine::ObjectTemplate& obstacle : s.obstacles) {
        obstaclesObject.push_back(obstacle);
        if (++countObs == static_cast<int>(s.obstacles.size())) {
            isObstacleReady = true;
            PrepareDataOnReady();
        }
    }
    // Moving obstacles are optional. An empty list skips the loop below, so its flag is raised
    // here, and the check in SetUpData picks it up.
    if (s.obstaclesMove.empty()) isObstacleMoveReady = true;
    for (const engine::ObjectTemplate& obstacle : s.obstaclesMove) {
        obstaclesMoveObject.push_back(obstacle);
        if (++countObsMove == static_cast<int>(s.obstaclesMove.size())) {
            isObstacleMoveReady = true;
            PrepareDataOnReady();
        }
    }
}

void RDGameManager::CheckItemlistCount() {
    std::vector<ItemInfo>& items = gameData.items_info;
    // More than three words: three are drawn without repetition by moving each out of the set.
    // With five words the draws choose among 5, 4 and 3, and gameData.items_info keeps the two
    // left over.
    if (items.size() > static_cast<std::size_t>(kSelection)) {
        for (int i = 0; i < kSelection; ++i) {
            const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())));
            current_item.push_back(std::move(items[at]));
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
        }
        Download();
    } else if (items.empty() || items.front().word.empty()) {
        // No download starts on this path, so the game does not become ready and the dialog's
        // button leads home.
        Fail(StringExtension::Translate("Please enter your item"));
    } else {
        current_item = items;
        Download();
    }
    // Built from current_item after the choice, so the panel lists just the words in play.
    std::vector<CollectItemPanel::ItemInfo> entries;
    for (const ItemInfo& item : current_item) entries.emplace_back(item.word, item.image_uri, -1);
    if (collect_item_panel) collect_item_panel->Setup(entries);
}

void RDGameManager::Download() {
    if (auto* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    IsLoadFailed = false;
    if (current_item.empty()) return Fail(StringExtension::Translate("No Data for Download"));
    // current_item must be complete before the first request and stay unchanged until the last
    // answer, since PictureArrived compares its count with the list's size.
    for (const ItemInfo& item : current_item)
        DownloadFuntion::Instance()->LoadTexture(
            item.image_uri,
            engine::BindTo(this, [this, uri = item.image_uri](std::shared_ptr<engine::Texture2D> texture) {
                PictureArrived(uri, std::move(texture));
            }));
}

// A failed picture leaves a null entry for its address, unless a good one is already there, and
// sets IsLoadFailed for SetUpData to report.
void RDGameManager::PictureArrived(const std::string& image_uri, std::shared_ptr<engine::Texture2D> texture) {
    std::shared_ptr<engine::Sprite> sprite;
    if (texture)
        sprite = ConvertExtensions::ToSprite(QuorTextureTools::ResizeTexture2D(*texture, kPictureSize, kPictureSize));
    else IsLoadFailed = true;
    // Two words of one address share its picture; one arrival is awaited per word.
    if (sprite || !itemDict.contains(image_uri)) itemDict[image_uri] = std::move(sprite);
    // Failures count as answers too: with three words the third answer, good or bad, moves the
    // game on.
    if (++answered_ == current_item.size()) SetUpData();
}

void RDGameManager::SetUpData() {
    if (IsLoadFailed) Fail(StringExtension::Translate("Download Failed"));
    if (itemStrip) itemStrip->SetupItems(current_item, itemDict);
    // The maximum score is set before the readiness check, so callbacks run by that check can
    // already read it.
    setMaxScore();
    isLoadTextureReady = true;
    PrepareDataOnReady();
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
    Show(panelDia, true);
    CheckSoundIntroVoice();
}

void RDGameManager::GetAvailable(std::function<void()> callback) {
    // Just three of the five flags are asked for here, so a callback may run before the obstacle
    // templates are in; one that needs them must not rely on this.
    if (isLoadTextureReady && isAtlasReady && isSoundReady) return QuorSafetyAction::SafeInvoke(callback);
    // The earlier chain is moved into the new function and invoked first, so callbacks run in the
    // order they were registered.
    onReady = [before = std::move(onReady), callback = std::move(callback)] {
        QuorSafetyAction::SafeInvoke(before);
        QuorSafetyAction::SafeInvoke(callback);
    };
}

// Called after several stages in whatever order they finish; it returns until the last flag is up.
void RDGameManager::PrepareDataOnReady() {
    if (!(isLoadTextureReady && isAtlasReady && isSoundReady && isObstacleReady && isObstacleMoveReady)) return;
    // Marked before the callbacks run, so a call made from inside one of them cannot start a
    // second round of them.
    if (std::exchange(readied_, true)) return;
    // Waiting callbacks run first, then the activity's ready callback, and the engine sound starts
    // last. The chain is emptied as it is taken, so it is not run again.
    QuorSafetyAction::SafeInvoke(std::exchange(onReady, nullptr));
    QuorSafetyAction::SafeInvoke(ready_);
    if (auto* sounds = RDSoundController::Instance()) sounds->EnginePlay();
}

void RDGameManager::CheckSoundIntroVoice() {
    Show(alphaPanel, true);
    // A recorded introduction takes precedence over spoken text. The cover panel stays for the
    // clip's length and the music waits until it ends; a clip that fails to load goes straight to
    // the music.
    if (!gameData.music_intro_uri.empty()) {
        LoadClip(gameData.music_intro_uri, this, [this](std::shared_ptr<engine::AudioClip> clip) {
            if (!clip) {
                HideAlpha();
                return CheckBackgroundMusic();
            }
            SoundManager::Current().PlaySound(clip);
            WaitExtention::Wait(this, clip->length(), [this] {
                HideAlpha();
                CheckBackgroundMusic();
            });
        });
    } else if (!gameData.tts_message.empty()) {
        // With spoken text the music starts at once beneath the voice, and the panel goes when the
        // speech reports its end.
        CheckBackgroundMusic();
        TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name,
                                      engine::BindTo(this, [this] { HideAlpha(); }));
    } else {
        CheckBackgroundMusic();
        HideAlpha();
    }
}

void RDGameManager::CheckBackgroundMusic() {
    // Without an address a random track from the scene's list is played, or none if that list is
    // empty.
    if (gameData.bgm_uri.empty()) {
        if (!bgmList.empty()) SoundManager::Current().PlayMusic(RandomOf(bgmList), kMusicVolume, true);
        return;
    }
    LoadClip(gameData.bgm_uri, this, [](std::shared_ptr<engine::AudioClip> clip) {
        if (!clip) return Fail(StringExtension::Translate("Download Audio Failed"));
        SoundManager::Current().PlayMusic(std::move(clip), kMusicVolume, true);
    });
}

void RDGameManager::HideAlpha() { Show(alphaPanel, false); }

void RDGameManager::CloseIntroduction() {
    // Closing the dialog cuts the spoken introduction short, and the word panel takes the dialog's
    // place.
    if (auto* tts = TtsManager::Instance()) tts->Stop();
    Show(panelDia, false);
    if (collect_item_panel) collect_item_panel->gameObject()->SetActive(true);
}

const ItemInfo* RDGameManager::RandomItemInfo() const {
    if (current_item.empty()) return nullptr;
    // The pointer leads into current_item, so it holds as long as that list is not changed.
    // Callers must handle null, which means no words were chosen.
    return &current_item[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(current_item.size())))];
}

std::shared_ptr<engine::Sprite> RDGameManager::GetSprite(const std::string& image_uri) const {
    const auto found = itemDict.find(image_uri);
    // Null can come back from here without a warning, when the address is known but its download
    // failed; the warning below is for addresses never requested or not yet answered.
    if (found != itemDict.end()) return found->second;
    engine::Debug::LogWarning("Missing get sprite [" + image_uri + "]");
    return nullptr;
}

engine::ObjectTemplate RDGameManager::GetObstacleObject() const { return RandomOf(obstaclesObject); }

engine::ObjectTemplate RDGameManager::GetObstacleMoveObject() const { return RandomOf(obstaclesMoveObject); }

std::shared_ptr<engine::Sprite> RDGameManager::getSpriteObstacle() const { return RandomOf(unmoveObstacle_); }

std::shared_ptr<engine::Sprite> RDGameManager::getBackGroundLayer() const { return RandomOf(_layer); }

std::shared_ptr<engine::Sprite> RDGameManager::getSpriteMoveObstacle(bool& isCustom) const {
    // Draws of 61 to 99 pass, so 39 in 100 pick the custom list outside theme 0. isCustom tells
    // which list was used, even when that list is empty and the result is null.
    isCustom = engine::Random::Range(0, 100) > kCustomDraw || getTheme() == 0;
    return RandomOf(isCustom ? moveObstacle_custom : moveObstacle_);
}

engine::Vector3 RDGameManager::GetPlayerPosition() const {
    return playerGameObject ? playerGameObject->transform()->position() : engine::Vector3::zero();
}

void RDGameManager::Touch() {
    // The flag is only raised here; RDflashing polls it through getTouch each frame and does the
    // blinking.
    touching = true;
    WaitExtention::Wait(this, kTouchSeconds, [this] { touching = false; });
}

void RDGameManager::setMaxScore() {
    // Stored before the bar's init, so getMaxScore already gives the new value while the bar sets
    // itself up.
    CurrentmaxScore = gameData.correct_count;
    if (auto* bar = RDProgressBar::Instance()) bar->init();
}

// ended_ is kept after the call, so a second call would invoke it again; callers should end a
// round once.
void RDGameManager::Ended() { QuorSafetyAction::SafeInvoke(ended_); }
