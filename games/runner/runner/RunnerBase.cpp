/*
 * Carries a run from the hand-over of its set to the start of its music. Play stores the set and
 * two callbacks and passes the addresses to ValidateData, whose answer leads to Select, Download
 * and one PictureArrived for each picked item; TrySetup counts those answers and then lets the
 * derived SetUp run. From there the derived runner drives, with SetupTheme, CopyMascot, BoardUp,
 * Intro and Ended for it to call. RandomItemInfo and GetSprite serve words and pictures out of
 * item_selection and itemDict, which Select and PictureArrived fill.
 */
#include "games/runner/runner/RunnerBase.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/Moveleft.h"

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
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "foundation/utility/QuorTextureTools.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"

namespace RunningGame {
namespace {

constexpr int kAudioTries = 60;
constexpr int kAudioTimeOut = 15;
// The theme atlas's scenery beside the background named like the theme.
constexpr const char* kFarScenery = "bg_02";
constexpr const char* kNearScenery = "bg_03";
constexpr const char* kGround = "bg_04";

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

void RunnerBase::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void RunnerBase::GoHome() {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

void RunnerBase::Start() {
    Show(alpha_intro_panel, true);
    if (auto* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    Moveleft::SetScrollSpeeds(0.0f);
    // Runs the Play without arguments, each runner's own start, not the hand-over that takes the
    // set.
    if (play_btn) play_btn->onClick().AddListener(this, [this] { Play(); });
    if (auto* back = UniversalBack::Instance()) {
        back->ShowButton(engine::BindTo(this, [] {
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            // The time scale is global and would outlast this scene, so it goes back to 1 before
            // the next one loads.
            engine::Time::timeScale(1.0f);
            GoHome();
        }));
    }
}

// The set and callbacks are stored before Link is called, since Select reads gameData as soon as
// Link answers. Link gets the addresses of the whole set, before Select cuts it down.
void RunnerBase::Play(RunningGameData set, std::function<void()> boardUp, std::function<void()> ended) {
    gameData = std::move(set);
    boardUp_ = std::move(boardUp);
    ended_ = std::move(ended);
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { Select(); }));
}

void RunnerBase::Select() {
    std::vector<ItemInfo>& items = gameData.items_info;
    // Above three items the picks are random and no slot is drawn twice: each pick is moved out
    // and its slot erased, so five items give draws from 5, 4 and 3 and leave two in items_info.
    // Range must leave out its upper end, or the index could fall one past the last item.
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

// Asks for one picture per picked item and, apart from that, for the recorded introduction.
// TrySetup does not wait for the recording: if it arrives after Intro has run, Intro has already
// gone on with the spoken text or with none.
void RunnerBase::Download() {
    IsLoadFailed = false;
    // An empty selection requests no picture, so TrySetup is never reached and the loading screen
    // stays until OK is pressed.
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
    }
    if (gameData.music_intro_uri.empty()) return;
    Quor::Loader::LoadAudioClipAsync(gameData.music_intro_uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
                                     engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                                         if (!clip) return engine::Debug::LogWarning("Missing Introvoice");
                                         intro_voice = std::move(clip);
                                     }));
}

// A failed answer counts too, or a single missing picture would leave the loading screen up for
// good. Three items of which two share an address give three answers but two entries in itemDict.
void RunnerBase::PictureArrived(const std::string& image_uri, std::shared_ptr<engine::Texture2D> texture) {
    ++answered_;
    std::shared_ptr<engine::Sprite> sprite;
    if (texture)
        sprite = ConvertExtensions::ToSprite(QuorTextureTools::ResizeTexture2D(*texture, kPictureSize, kPictureSize));
    else IsLoadFailed = true;
    // Two items of one address share its picture; a failed one keeps its place, empty.
    if (sprite || !itemDict.contains(image_uri)) itemDict[image_uri] = std::move(sprite);
    TrySetup();
}

void RunnerBase::TrySetup() {
    // Every selected item's answer is awaited, not every distinct address.
    if (setUp_ || answered_ < item_selection.size()) return;
    // Set before SetUp and never cleared, so SetUp runs at most once for this object. With three
    // items the first two answers turn back above and the third comes through.
    setUp_ = true;
    if (auto* panel = LoadingPanel::Instance()) panel->Hide();
    // One failed picture is enough to give up the run: SetUp is skipped and OK leads home.
    if (IsLoadFailed) return Dialog(StringExtension::Translate("Download Failed"), &ValidateData::OpenHome);
    SetUp();
}

const engine::ObjectTemplate* RunnerBase::MascotTemplate() const {
    switch (gameData.character) {
    case Character::DOVO: return &ref_character_dovo;
    case Character::PIRA: return &ref_character_pira;
    case Character::FRILLO: return &ref_character_frillo;
    }
    // Reached by a code outside the three names, since the character travels as a number;
    // CopyMascot then makes no copy.
    return nullptr;
}

engine::GameObject* RunnerBase::CopyMascot(engine::Transform* parent) {
    const engine::ObjectTemplate* mascot = MascotTemplate();
    if (!mascot || !*mascot || !parent) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(*mascot, parent);
    copy->SetActive(true);
    isLoadChDone = true;
    engine::Debug::Log("Load Character Success");
    return copy;
}

bool RunnerBase::SetupTheme() {
    const auto code = static_cast<std::size_t>(gameData.theme);
    // One test covers both ends: a negative code turns into a huge unsigned value and fails it
    // too. SPACE is 2, so it needs at least three atlases.
    if (code >= ref_themesAtlas.size()) return false;
    currentTheme = engine::EnumName(gameData.theme);
    currentThemeAtlas = ref_themesAtlas[code];
    isLoadThemeDone = true;
    // The theme's name is also its background's name, so CITY looks for the sprite CITY. An empty
    // atlas slot still ends in true, with the warning logged and null sprites put on the
    // renderers.
    auto background = ThemeSprite(currentTheme);
    if (!background) engine::Debug::LogWarning("!!!! GetSprite background Null");
    Dress(backgroundImg.get(), background);
    Dress(subbg_02.get(), ThemeSprite(kFarScenery));
    Dress(subbg_03.get(), ThemeSprite(kNearScenery));
    const auto ground = ThemeSprite(kGround);
    DressAll(ground_01.get(), ground);
    DressAll(ground_02.get(), ground);
    return true;
}

std::shared_ptr<engine::Sprite> RunnerBase::ThemeSprite(const std::string& name) const {
    return currentThemeAtlas ? currentThemeAtlas->GetSprite(name) : nullptr;
}

void RunnerBase::BoardUp() {
    if (boardUp_) boardUp_();
}

// Goes one of three ways. With a recording, the panel hides and the music starts once the clip's
// length has passed. With a text to speak, the music starts at once and EndIntro hides the panel
// when Speak calls back. With neither, the panel goes and the music starts straight away, without
// characterSFX.
void RunnerBase::Intro() {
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

void RunnerBase::EndIntro() {
    if (characterSFX) SoundManager::Current().PlaySound(characterSFX);
    Show(alpha_intro_panel, false);
}

float RunnerBase::MusicVolume() const { return ReadNumber(gameData.bgm_volume).value_or(1.0f); }

void RunnerBase::PlayMusic() {
    const float volume = MusicVolume();
    // The set's own music goes before the scene's list. When its download fails the error is
    // logged and the run goes on; audioList is not tried instead.
    if (gameData.bgm_uri.empty()) {
        if (audioList.empty()) return engine::Debug::LogError("Missing AudioClip");
        SoundManager::Current().PlayMusic(QuorShuffleListExtensions::RandomItem(audioList), volume, true);
        return;
    }
    Quor::Loader::LoadAudioClipAsync(gameData.bgm_uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
                                     engine::BindTo(this, [volume](std::shared_ptr<engine::AudioClip> clip) {
                                         if (!clip) return engine::Debug::LogError("Missing AudioClip");
                                         SoundManager::Current().PlayMusic(std::move(clip), volume, true);
                                     }));
}

void RunnerBase::Ended() {
    if (ended_) ended_();
}

// Draws words like cards from a pile: tempItemSelection holds the indices not yet drawn and is
// refilled when it runs out, so each item comes once a round. With three items a round may go 1,
// 0, 2, and the next may open with 2 again. The pointer leads into item_selection and holds only
// while that vector is left unchanged.
const ItemInfo* RunnerBase::RandomItemInfo() {
    if (item_selection.empty()) {
        engine::Debug::LogWarning("Missing Get Item data");
        return nullptr;
    }
    if (tempItemSelection.empty())
        for (int i = 0; i < static_cast<int>(item_selection.size()); ++i) tempItemSelection.push_back(i);
    index = QuorShuffleListExtensions::RemoveRandom(tempItemSelection);
    return &item_selection[static_cast<std::size_t>(index)];
}

std::shared_ptr<engine::Sprite> RunnerBase::GetSprite(const std::string& image_uri) const {
    const auto found = itemDict.find(image_uri);
    // An address whose picture failed has an entry with no sprite, so finding the entry is not
    // enough.
    if (found != itemDict.end() && found->second) return found->second;
    engine::Debug::LogWarning("Missing Get Item sprite");
    return nullptr;
}

void RunnerBase::CollectItem(const std::string& key) {
    if (collect_item_panel) collect_item_panel->CollectItem(key);
}

} // namespace RunningGame
