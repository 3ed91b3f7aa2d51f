/*
 * Carries a jetpack round from download to fly-off as a chain of callbacks. Play links the content
 * and DownLoad starts the loads; each answer stores its result, raises its flag and calls
 * SetupData, which goes through once when all eight flags are up. Introduce then leads to
 * SetStart, which releases the flight. During play ItemIncrease counts words and CheckItemCount
 * drops startGame, which Update notices and answers with EndGame. The flags startGame, setUp_ and
 * ended_ keep these stages from running twice.
 */
#include "games/runner/jetpack/JetPackGameManager.h"
#include "games/runner/jetpack/PlayerManager.h"

#include "learning/WaitExtention.h"

#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/net/ValidateData.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/CZParallax.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace JetPack {
namespace {

constexpr int kAudioTries = 60;
constexpr int kAudioTimeOut = 15;
// Used twice in FlyOff: 2 s wait, 1 s to the centre, 2 s wait and 1 s off the screen make 6 s, or
// 5 s when there is no centre point.
constexpr float kBeforeGlide = 2.0f;
constexpr float kGlideSeconds = 1.0f;
constexpr engine::Vector3 kOffScreen{15.0f, 0.0f, 0.0f};

// The missing-content dialog with its translated text: one OK that leads home.
void Warn(const std::string& message) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
                       &ValidateData::OpenHome, nullptr);
}

// May be null, so callers test it before playing or stopping a sound.
SoundManager* Sounds() { return SoundManager::Instance(); }

engine::Rigidbody2D* BodyOf(engine::GameObject* character) {
    return character ? character->GetComponent<engine::Rigidbody2D>() : nullptr;
}

// The picture in the layer and in its first child, which repeats it.
void Layer(engine::SpriteRenderer* layer, const std::shared_ptr<engine::Sprite>& sprite) {
    // Without a new picture the layer keeps the one it has from the scene.
    if (!layer || !sprite) return;
    layer->sprite(sprite);
    if (layer->transform()->childCount() > 0)
        if (auto* repeat = layer->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>())
            repeat->sprite(sprite);
}

} // namespace

// Holds scenery and character still while content loads and the introduction plays; SetStart
// undoes both.
void JetPackGameManager::Awake() {
    CZParallax::GlobalSpeed = 0.0f;
    if (engine::Rigidbody2D* body = BodyOf(character.get())) body->gravityScale(0.0f);
    if (Sounds()) Sounds()->StopAllMusic();
}

// The set and both callbacks are stored before the link is asked for, since its answer leads to
// DownLoad, which reads the set.
void JetPackGameManager::Play(JetpackGameData set, std::function<void()> ready, std::function<void()> gameOver) {
    gameData = std::move(set);
    ready_ = std::move(ready);
    gameOver_ = std::move(gameOver);
    engine::Debug::Log(engine::JsonUtility::ToJson(gameData));
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
}

int JetPackGameManager::GetSFXCount() const {
    return static_cast<int>(std::count_if(gameData.item_info.begin(), gameData.item_info.end(),
                                          [](const ItemInfo& item) { return !item.sound_uri.empty(); }));
}

// All flags are lowered before the first load, because an answer raises its flag and checks the
// whole group. The two pieces of music are optional, so an empty address counts as loaded. The
// closing SetupData covers flags that were raised without a download.
void JetPackGameManager::DownLoad() {
    isLoadFailed = true;
    loadMusicIntro = loadBgm = loadBg = loadSubBg1 = loadSubBg2 = loadObstacle = loadItemImg = loadItemSound = false;
    if (gameData.music_intro_uri.empty()) loadMusicIntro = true;
    else LoadClip(gameData.music_intro_uri, introVoice, loadMusicIntro);
    if (gameData.bgm_uri.empty()) loadBgm = true;
    else LoadClip(gameData.bgm_uri, bgm, loadBgm);
    LoadPicture(gameData.main_bg_uri, StringExtension::Translate("Please enter your main background."), mainBgSprite,
                loadBg);
    LoadPicture(gameData.sub_bg_1_uri, StringExtension::Translate("Please enter your sub background 1."), subBg1Sprite,
                loadSubBg1);
    LoadPicture(gameData.sub_bg_2_uri, StringExtension::Translate("Please enter your sub background 2."), subBg2Sprite,
                loadSubBg2);
    LoadPicture(gameData.obstacle_uri, StringExtension::Translate("Please enter your obstacle image."), obstacleSprite,
                loadObstacle);
    LoadItems();
    SetupData();
}

// Both references are kept until the download answers, so they must name members of this object,
// never locals. An empty address warns and leaves the flag down, which keeps the set-up from going
// ahead.
void JetPackGameManager::LoadPicture(const std::string& url, const std::string& missing,
                                     std::shared_ptr<engine::Sprite>& into, bool& flag) {
    if (url.empty()) return Warn(missing);
    DownloadFuntion::Instance()->LoadSprite(
        url, engine::BindTo(this, [this, &into, &flag](std::shared_ptr<engine::Sprite> sprite) {
            // A download that gives nothing is answered too: the set-up then says it failed.
            if (!sprite) failed_ = true;
            // The picture is stored before the flag goes up, since SetupData may use it within
            // this same call.
            into = std::move(sprite);
            flag = true;
            SetupData();
        }));
}

void JetPackGameManager::LoadClip(const std::string& url, std::shared_ptr<engine::AudioClip>& into, bool& flag) {
    Quor::Loader::LoadAudioClipAsync(
        url, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
        engine::BindTo(this, [this, &into, &flag](std::shared_ptr<engine::AudioClip> clip) {
            // A failed clip still raises its flag, as with pictures; otherwise the set-up would
            // wait forever and never report the failure.
            if (!clip) failed_ = true;
            into = std::move(clip);
            flag = true;
            SetupData();
        }));
}

// Pictures and sounds are filed by word, and the size of each map tells when it is complete, so
// the set's words must be distinct. With three words, the third stored picture raises loadItemImg.
void JetPackGameManager::LoadItems() {
    if (gameData.item_info.empty()) return Warn(StringExtension::Translate("Please enter your item."));
    const std::size_t sounds = static_cast<std::size_t>(GetSFXCount());
    if (sounds == 0) loadItemSound = true;
    for (const ItemInfo& item : gameData.item_info) {
        if (item.image_uri.empty()) {
            Warn(StringExtension::Translate("Please enter your item image."));
        } else {
            // Copied for the callback, which may run after this loop has ended and its item
            // reference is gone.
            const std::string word = item.word;
            DownloadFuntion::Instance()->LoadSprite(
                item.image_uri, engine::BindTo(this, [this, word](std::shared_ptr<engine::Sprite> sprite) {
                    if (!sprite) failed_ = true;
                    // A failed picture is stored as null, so it still counts towards the map's
                    // size.
                    itemDict[word] = std::move(sprite);
                    if (itemDict.size() == gameData.item_info.size()) loadItemImg = true;
                    SetupData();
                }));
        }
        if (item.sound_uri.empty()) {
            // A word without a sound lets the set-up go on; the others' sounds still arrive later.
            loadItemSound = true;
            continue;
        }
        const std::string word = item.word;
        Quor::Loader::LoadAudioClipAsync(
            item.sound_uri, engine::AudioType::MPEG, kAudioTries, kAudioTimeOut,
            engine::BindTo(this, [this, word, sounds](std::shared_ptr<engine::AudioClip> clip) {
                if (!clip) failed_ = true;
                itemSfxDict[word] = std::move(clip);
                if (itemSfxDict.size() == sounds) loadItemSound = true;
                SetupData();
            }));
    }
}

// Returns true while something is still outstanding, so a caller stops on true. isLoadFailed
// therefore also means "not finished yet".
bool JetPackGameManager::LoadCheck() {
    if (loadMusicIntro && loadBgm && loadBg && loadSubBg1 && loadSubBg2 && loadObstacle && loadItemImg && loadItemSound)
        isLoadFailed = false;
    return isLoadFailed;
}

void JetPackGameManager::SetupData() {
    // Runs after every answer, so it must go through once only: sounds arriving after the set-up
    // end here.
    if (LoadCheck() || setUp_) return;
    setUp_ = true;
    // Tested after setUp_ is raised, so the dialog appears once however many downloads failed.
    // Neither the introduction nor ready_ follows.
    if (failed_) return Warn(StringExtension::Translate("Download Failed"));
    SetItem();
    if (collectItem && collectPanel)
        for (const ItemInfo& item : gameData.item_info) {
            engine::GameObject* entry = engine::Object::Instantiate(collectItem, collectPanel.get(), false);
            if (auto* picture = entry->GetComponent<engine::Image>()) picture->sprite(GetSprite(item.word));
            // The required number goes into a child called "max" under the entry's first child; an
            // entry laid out differently is left without it.
            if (entry->transform()->childCount() > 0)
                if (engine::Transform* max = entry->transform()->GetChild(0)->Find("max"))
                    if (auto* text = max->GetComponent<engine::Text>()) text->text(item.collect_count);
            entry->name(item.word);
            entry->SetActive(true);
        }
    Layer(mainBg.get(), mainBgSprite);
    Layer(subBg1.get(), subBg1Sprite);
    Layer(subBg2.get(), subBg2Sprite);
    Introduce();
    if (ready_) ready_();
}

// These entries also decide which words count: ItemIncrease ignores a word that is not listed
// here.
void JetPackGameManager::SetItem() {
    for (const ItemInfo& item : gameData.item_info) {
        itemCollectDict[item.word] = 0;
        itemCheckDict[item.word] = false;
    }
}

// A recorded voice comes first, then speech from text, then no introduction at all. With a
// recording, flight and music both wait for its length; with speech the music starts at once and
// the flight waits for the speech to end.
void JetPackGameManager::Introduce() {
    if (introVoice) {
        if (Sounds()) Sounds()->PlaySound(introVoice);
        WaitExtention::Wait(this, introVoice->length(), [this] {
            SetStart();
            CheckBGM();
        });
        return;
    }
    if (gameData.tts_message.empty()) SetStart();
    else
        TtsManager::Instance()->Speak(gameData.tts_message, gameData.voice_name,
                                      engine::BindTo(this, [this] { SetStart(); }));
    CheckBGM();
}

void JetPackGameManager::CheckBGM() {
    if (!bgm || !Sounds()) return;
    // The set's volume applies to the set's own music; the scene's music plays at full volume.
    Sounds()->PlayMusic(bgm, gameData.bgm_uri.empty() ? 1.0f : gameData.MusicVolume(), true);
}

void JetPackGameManager::SetStart() {
    CZParallax::GlobalSpeed = 1.0f;
    if (engine::Rigidbody2D* body = BodyOf(character.get())) body->gravityScale(kFlyGravity);
    if (alphaIntroPanel) alphaIntroPanel->SetActive(false);
    // Raised together with the spawner, because Update takes an active spawner without startGame
    // as the end of the game.
    startGame = true;
    if (spawner) spawner->SetActive(true);
}

std::optional<ItemInfo> JetPackGameManager::RandomItemInfo() {
    if (gameData.item_info.empty()) return std::nullopt;
    // The upper bound is exclusive, so with three words the index is 0 to 2. It is kept because
    // ItemIncrease looks at the word drawn last.
    currentIndex = engine::Random::Range(0, static_cast<int>(gameData.item_info.size()));
    return gameData.item_info[static_cast<std::size_t>(currentIndex)];
}

std::shared_ptr<engine::Sprite> JetPackGameManager::GetSprite(const std::string& word) const {
    const auto found = itemDict.find(word);
    return found == itemDict.end() ? nullptr : found->second;
}

std::shared_ptr<engine::Sprite> JetPackGameManager::GetImgObstacle() const {
    if (!obstacleSprite) engine::Debug::LogWarning("Missing Get Obstacle Image");
    return obstacleSprite;
}

std::shared_ptr<engine::AudioClip> JetPackGameManager::SoundOf(const std::string& word) const {
    const auto found = itemSfxDict.find(word);
    return found == itemSfxDict.end() ? nullptr : found->second;
}

// Counts up to the required number and no further: at 2 of 3, an amount of 2 gives min(4, 3) = 3
// and the word is done. Completing a word may also take one out of the draw, namely the word drawn
// last, provided that its own count is full.
void JetPackGameManager::ItemIncrease(const std::string& word, int amount) {
    if (!itemCollectDict.contains(word)) return;
    for (const ItemInfo& item : gameData.item_info) {
        if (item.word != word) continue;
        const int needed = item.CollectCount().value_or(0);
        int& count = itemCollectDict[word];
        if (count >= needed) continue;
        count = std::min(count + amount, needed);
        if (count != needed) continue;
        itemCheckDict[word] = true;
        const auto drawn = static_cast<std::size_t>(currentIndex);
        if (drawn >= gameData.item_info.size()) break;
        // The word drawn last need not be the one just collected, so its count is checked
        // separately before it is removed.
        const ItemInfo& last = gameData.item_info[drawn];
        const auto counted = itemCollectDict.find(last.word);
        if (counted == itemCollectDict.end() || counted->second < last.CollectCount().value_or(0)) break;
        gameData.item_info.erase(gameData.item_info.begin() + static_cast<std::ptrdiff_t>(drawn));
        // Called for the new currentIndex, as the old one may now lie past the end; the drawn word
        // itself is not used.
        RandomItemInfo();
        // The loop must stop here, because the erase has made its iterators and the item reference
        // invalid.
        break;
    }
}

void JetPackGameManager::CheckItemCount() {
    const auto done = std::count_if(gameData.item_info.begin(), gameData.item_info.end(),
                                    [this](const ItemInfo& item) { return itemCheckDict[item.word]; });
    // An emptied list passes as well, 0 of 0, which is how the game ends once the last word has
    // been removed. The startGame test keeps the victory sound to one playing.
    if (static_cast<std::size_t>(done) != gameData.item_info.size() || !startGame) return;
    startGame = false;
    if (victorySFX && Sounds()) Sounds()->PlaySound(victorySFX);
}

void JetPackGameManager::Update() {
    // Before the start the spawner is expected to be inactive, which tells that state from the
    // end; ended_ lets the ending run once.
    if (!startGame && spawner && spawner->activeSelf() && !ended_) EndGame();
}

void JetPackGameManager::EndGame() {
    ended_ = true;
    // Switched off before the sweep below, so that nothing new is sent while the present objects
    // are cleared.
    spawner->SetActive(false);
    for (engine::GameObject* popup : engine::GameObject::FindGameObjectsWithTag("Popup"))
        if (auto* burst = popup->GetComponent<engine::ParticleSystem>()) burst->Play();
    for (const char* tag : {"Item", "Obstacle", "Weapon"})
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            // Objects are hidden and their colliders disabled, not destroyed, so they can neither
            // be seen nor touched during the fly-off.
            for (auto* picture : object->GetComponentsInChildren<engine::SpriteRenderer>()) picture->enabled(false);
            if (auto* circle = object->GetComponent<engine::CircleCollider2D>()) circle->enabled(false);
            if (auto* box = object->GetComponent<engine::BoxCollider2D>()) box->enabled(false);
        }
    if (playerManager) playerManager->SetCharacter(0.0f, true, 0.0f);
    // Without its body the character is no longer pulled by gravity, and Glide alone sets its
    // position.
    if (engine::Rigidbody2D* body = BodyOf(character.get())) engine::Object::Destroy(body);
    StartCoroutine(FlyOff());
}

engine::IEnumerator JetPackGameManager::FlyOff() {
    co_await engine::WaitForSeconds(kBeforeGlide);
    if (centerPoint) co_await Glide(centerPoint->position());
    co_await engine::WaitForSeconds(kBeforeGlide);
    co_await Glide(kOffScreen);
    if (gameOver_) gameOver_();
}

// Moves in a straight line at even speed: 0.25 s in, the character is a quarter of the way. The
// target is taken by value because the coroutine goes on over many frames.
engine::IEnumerator JetPackGameManager::Glide(engine::Vector3 to) {
    const engine::Vector3 from = character->transform()->position();
    for (float passed = 0.0f; passed < kGlideSeconds; passed += engine::Time::deltaTime()) {
        character->transform()->position(engine::Vector3::Lerp(from, to, passed / kGlideSeconds));
        co_await engine::NextFrame{};
    }
    // The loop ends on the first frame at or past one second, without drawing it, so the exact
    // target is set here.
    character->transform()->position(to);
}

} // namespace JetPack
