#include "games/runner/runner/GameManager.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/ItemStrip.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/PlayerManager.h"
#include "games/runner/runner/ProgressBar.h"
#include "games/runner/runner/RunnerTags.h"
#include "games/runner/runner/WordsManager.h"

#include "learning/WaitExtention.h"
#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "foundation/utility/QuorTextureTools.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace RunningGame {
namespace {

constexpr float kRunSpeed = 1.0f;
constexpr int kAudioTries = 60;
constexpr int kAudioTimeOut = 15;
constexpr float kNoticeGrow = 0.5f;
constexpr float kNoticeShrink = 0.25f;
constexpr float kNoticeStays = 3.0f;
constexpr const char* kObstacleChild = "Obstacle";
constexpr const char* kWordChild = "Word";
// The theme atlas's scenery beside the background named like the theme.
constexpr const char* kFarScenery = "bg_02";
constexpr const char* kNearScenery = "bg_03";
constexpr const char* kGround = "bg_04";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

void Dialog(const std::string& text, std::function<void()> ok) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, text, VorlexDialog::ButtonType::SubmitOnly, std::move(ok), nullptr);
}

// The sprite goes on the renderer and on the renderer of its first child.
void Dress(engine::SpriteRenderer* renderer, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!renderer) return;
    renderer->sprite(sprite);
    engine::Transform* own = renderer->transform();
    if (own->childCount() == 0) return;
    if (auto* child = own->GetChild(0)->GetComponent<engine::SpriteRenderer>()) child->sprite(sprite);
}

void DressAll(engine::GameObject* ground, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!ground) return;
    for (auto* renderer : ground->GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->sprite(sprite);
}

} // namespace

void GameManager::Start() {
    if (playerManager) playerManager->gameObject()->SetActive(true);
    Show(alpha_intro_panel, true);
    if (auto* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    Moveleft::SetScrollSpeeds(0.0f);
    if (play_btn) play_btn->onClick().AddListener(this, [this] { Play(); });
    if (auto* back = UniversalBack::Instance()) {
        back->ShowButton(engine::BindTo(this, [] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            engine::Time::timeScale(1.0f);
            GoHome();
        }));
    }
}

void GameManager::Play(RunningGameData set, std::function<void()> boardUp, std::function<void()> ended) {
    gameData = std::move(set);
    boardUp_ = std::move(boardUp);
    ended_ = std::move(ended);
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { Select(); }));
}

void GameManager::Select() {
    std::vector<ItemInfo>& items = gameData.items_info;
    if (items.size() > static_cast<std::size_t>(kSelection)) {
        for (int i = 0; i < kSelection; ++i) {
            const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())));
            item_selection.push_back(std::move(items[at]));
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
        }
    } else {
        item_selection = items;
    }
    Download();
    std::vector<CollectItemPanel::ItemInfo> entries;
    for (const ItemInfo& item : item_selection) entries.emplace_back(item.word, item.image_uri, -1);
    if (collect_item_panel) collect_item_panel->Setup(entries);
}

void GameManager::Download() {
    IsLoadFailed = false;
    if (item_selection.empty()) {
        Dialog(StringExtension::Translate(" Please enter Items picture. "), [] {
            if (auto* panel = LoadingPanel::Instance()) panel->Hide();
            ValidateData::OpenHome();
        });
    } else {
        for (const ItemInfo& item : item_selection)
            DownloadFuntion::Instance()->LoadTexture(
                item.image_uri,
                engine::BindTo(this, [this, uri = item.image_uri](std::shared_ptr<engine::Texture2D> texture) {
                    PictureArrived(uri, std::move(texture));
                }));
        TrySetup();
    }
    if (gameData.music_intro_uri.empty()) return;
    Quor::Loader::LoadAudioClipAsync(gameData.music_intro_uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
                                     engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                         if (!clip) return engine::Debug::LogWarning("Missing Introvoice");
                                         intro_voice = std::move(clip);
                                     }));
}

void GameManager::PictureArrived(const std::string& image_uri, std::shared_ptr<engine::Texture2D> texture) {
    ++answered_;
    std::shared_ptr<engine::Sprite> sprite;
    if (texture)
        sprite = ConvertExtensions::ToSprite(QuorTextureTools::ResizeTexture2D(*texture, kPictureSize, kPictureSize));
    else IsLoadFailed = true;
    // Two items of one address share its picture; a failed one keeps its place, empty.
    if (sprite || !itemDict.contains(image_uri)) itemDict[image_uri] = std::move(sprite);
    TrySetup();
}

void GameManager::TrySetup() {
    // Every selected item's answer is awaited, not every distinct address.
    if (setUp_ || answered_ < item_selection.size()) return;
    setUp_ = true;
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
    if (IsLoadFailed) return Dialog(StringExtension::Translate("Download Failed"), &ValidateData::OpenHome);
    if (flyingCollider) {
        oldOffset = flyingCollider->offset();
        oldSize = flyingCollider->size();
    }
    SetupCharacter();
    SetupTheme();
    SetupItemParade();
    if (isLoadChDone && isLoadThemeDone) Ready();
}

void GameManager::SetupCharacter() {
    const engine::ObjectTemplate* mascot = nullptr;
    switch (gameData.character) {
    case Character::DOVO: mascot = &ref_character_dovo; break;
    case Character::PIRA: mascot = &ref_character_pira; break;
    case Character::FRILLO: mascot = &ref_character_frillo; break;
    }
    if (!mascot || !*mascot || !playerManager) return;
    engine::GameObject* copy = engine::Object::Instantiate(*mascot, playerManager->transform());
    copy->SetActive(true);
    isLoadChDone = true;
    engine::Debug::Log("Load Character Success");
    playerManager->SetupCharacter(copy);
}

void GameManager::SetupTheme() {
    const auto code = static_cast<std::size_t>(gameData.theme);
    if (code >= ref_themesAtlas.size()) return;
    currentTheme = engine::EnumName(gameData.theme);
    currentThemeAtlas = ref_themesAtlas[code];
    isLoadThemeDone = true;
    engine::Debug::Log("Load Theme Success");
    auto background = ThemeSprite(currentTheme);
    if (!background) engine::Debug::LogWarning("!!!! GetSprite background Null");
    Dress(backgroundImg.get(), background);
    Dress(subbg_02.get(), ThemeSprite(kFarScenery));
    Dress(subbg_03.get(), ThemeSprite(kNearScenery));
    const auto ground = ThemeSprite(kGround);
    DressAll(ground_01.get(), ground);
    DressAll(ground_02.get(), ground);
}

std::shared_ptr<engine::Sprite> GameManager::ThemeSprite(const std::string& name) const {
    return currentThemeAtlas ? currentThemeAtlas->GetSprite(name) : nullptr;
}

void GameManager::SetupItemParade() {
    if (!wordsManager) return;
    std::vector<engine::ObjectTemplate> easy = itemSetEasy;
    QuorShuffleListExtensions::Shuffle(easy);
    BuildParades(std::move(easy), wordsManager->paradeEasyList);
    BuildParades(itemSetNomal, wordsManager->paradeNormalList);
}

void GameManager::BuildParades(std::vector<engine::ObjectTemplate> templates,
                               std::vector<engine::Ref<engine::GameObject>>& into) {
    for (const engine::ObjectTemplate& parade : templates) {
        engine::GameObject* copy = engine::Object::Instantiate(parade, paradePath.get());
        copy->transform()->localPosition({});
        std::vector<engine::Transform*> children;
        for (int i = 0; i < copy->transform()->childCount(); ++i) children.push_back(copy->transform()->GetChild(i));
        for (engine::Transform* child : children) {
            const std::string& name = child->gameObject()->name();
            if (name == kWordChild) {
                if (auto* handle = child->GetComponent<ItemHandle>()) wordsManager->wordList.emplace_back(handle);
            } else if (name == kObstacleChild) {
                ReplaceObstacle(child);
            }
        }
        into.emplace_back(copy);
    }
}

void GameManager::ReplaceObstacle(engine::Transform* obstacle) {
    const engine::ObjectTemplate* replacement = nullptr;
    if (gameData.theme == Theme::JUNGLE) replacement = &jungle_obs;
    else if (gameData.theme == Theme::SPACE) replacement = &space_obs;
    if (!replacement || !*replacement) return;
    engine::GameObject* copy = engine::Object::Instantiate(*replacement, obstacle->parent());
    copy->transform()->localPosition(obstacle->localPosition());
    // The parade scrolls as a whole.
    if (auto* own = copy->GetComponent<Moveleft>()) own->enabled(false);
    engine::Object::Destroy(obstacle->gameObject());
}

void GameManager::Ready() {
    dataIsReady = true;
    if (itemStrip) itemStrip->SetupItems(item_selection, itemDict);
    Show(play_panel, true);
    if (wordsManager) wordsManager->Setup();
    if (progressBar) progressBar->gameObject()->SetActive(true);
    if (boardUp_) boardUp_();
    Intro();
}

void GameManager::Intro() {
    if (intro_voice) {
        SoundManager::Current().PlaySound(intro_voice);
        WaitExtention::Wait(this, intro_voice->length(), [this] {
            if (characterSFX) SoundManager::Current().PlaySound(characterSFX);
            Show(alpha_intro_panel, false);
            PlayMusic();
        });
        return;
    }
    if (gameData.tts_message.empty()) {
        Show(alpha_intro_panel, false);
        return PlayMusic();
    }
    PlayMusic();
    TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name,
                                  engine::BindTo(this, [this] { EndIntro(); }));
}

void GameManager::EndIntro() {
    if (characterSFX) SoundManager::Current().PlaySound(characterSFX);
    Show(alpha_intro_panel, false);
}

float GameManager::MusicVolume() const { return ReadNumber(gameData.bgm_volume).value_or(1.0f); }

void GameManager::PlayMusic() {
    const float volume = MusicVolume();
    if (gameData.bgm_uri.empty()) {
        if (audioList.empty()) return;
        SoundManager::Current().PlayMusic(QuorShuffleListExtensions::RandomItem(audioList), volume, true);
        return;
    }
    Quor::Loader::LoadAudioClipAsync(gameData.bgm_uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
                                     engine::BindTo(this, [volume](std::shared_ptr<engine::AudioClip> clip) {
                                         if (!clip) return engine::Debug::LogError("Missing AudioClip");
                                         SoundManager::Current().PlayMusic(std::move(clip), volume, true);
                                     }));
}

void GameManager::Play() {
    Show(play_panel, false);
    StartGame();
}

void GameManager::StartGame() {
    gameStart = true;
    if (playerManager) {
        playerManager->RunAnimation();
        playerManager->Run();
    }
    Moveleft::SetScrollSpeeds(kRunSpeed);
    // The stages speed up from the run's own speed, not from the standstill before it.
    if (wordsManager) wordsManager->speed = kRunSpeed;
    if (collect_item_panel) collect_item_panel->gameObject()->SetActive(true);
    Show(coinScorePanel, true);
    if (progressBar) progressBar->StartCountDown();
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent([] { GoHome(); }, nullptr, nullptr);
}

const ItemInfo* GameManager::RandomItemInfo() {
    if (item_selection.empty()) {
        engine::Debug::LogWarning("Missing Get Item data");
        return nullptr;
    }
    if (tempItemSelection.empty())
        for (int i = 0; i < static_cast<int>(item_selection.size()); ++i) tempItemSelection.push_back(i);
    index = QuorShuffleListExtensions::RemoveRandom(tempItemSelection);
    return &item_selection[static_cast<std::size_t>(index)];
}

std::shared_ptr<engine::Sprite> GameManager::GetSprite(const std::string& image_uri) const {
    const auto found = itemDict.find(image_uri);
    if (found != itemDict.end() && found->second) return found->second;
    engine::Debug::LogWarning("Missing Get Item sprite");
    return nullptr;
}

void GameManager::GameSpeed(float speed) {
    if (notice) {
        QuorTweenEctensions::TweenTranfrom(notice->transform(), Quor::Ttype::Scale, EasingType::Linear,
                                           engine::Vector3::zero(), engine::Vector3::one(), kNoticeGrow, 0.0f, nullptr);
        QuorTweenEctensions::TweenTranfrom(notice->transform(), Quor::Ttype::Scale, EasingType::Linear,
                                           engine::Vector3::one(), engine::Vector3::zero(), kNoticeShrink,
                                           kNoticeGrow + kNoticeStays, nullptr);
    }
    Moveleft::SetScrollSpeeds(speed);
}

void GameManager::EndGame() {
    if (ending_) return;
    ending_ = true;
    WaitExtention::Wait(this, 0.0f, [this] { Ended(); });
}

void GameManager::Ended() {
    gameStart = false;
    Show(jumpblock, true);
    Moveleft::SetScrollSpeeds(0.0f);
    if (playerManager) {
        playerManager->StopSmoke();
        playerManager->StopSfx();
    }
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    SoundManager::Current().PauseAll();
    if (collect_item_panel) collect_item_panel->gameObject()->SetActive(false);
    if (ended_) ended_();
}

void GameManager::StaminaRanOut() {
    if (playerManager) playerManager->CutFlight();
    ActiveFlyingCollider(false);
    if (playerManager) playerManager->SadAnimation();
    EndGame();
}

void GameManager::IncreaseCoin() {
    ++coinCount;
    if (coinCountText) coinCountText->text("X " + std::to_string(coinCount));
}

void GameManager::ShakeStaminaBar() {
    if (gameStart && progressBar) progressBar->Shake();
}

void GameManager::ActiveFlyingCollider(bool active) {
    if (!flyingCollider) return;
    flyingCollider->gameObject()->SetActive(active);
    flyingCollider->offset(active ? kFlyingOffset : oldOffset);
    flyingCollider->size(active ? kFlyingSize : oldSize);
}

void GameManager::IncreaseStamina(float value) {
    if (progressBar) progressBar->IncreaseStamina(value);
}

void GameManager::DecreaseStamina(float value) {
    if (progressBar) progressBar->DecreaseStamina(value);
}

void GameManager::CollectItem(const std::string& key) {
    if (collect_item_panel) collect_item_panel->CollectItem(key);
}

} // namespace RunningGame
