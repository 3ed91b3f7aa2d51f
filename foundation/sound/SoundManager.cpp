/*
 * Lends audio players out of lists and keeps their volumes in step with the settings. Awake makes
 * the first manager the shared instance and runs Init, which reads the stored volumes, creates the
 * ring and builds the named-sound map. A play request takes the front player of a list, sets it
 * up, starts it and appends it to a list, so list order is starting order. The volume setters
 * write their field first and then have the listed players recompute from it.
 */
#include "foundation/sound/SoundManager.h"

#include "foundation/sound/Audio.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kGlobalKey = "GLOBAL";
constexpr const char* kMusicKey = "BGM";
constexpr const char* kSoundKey = "SFX";
constexpr const char* kNullClip = "Sound Manager: Audio clip is null, cannot play music";

// Calls the action on the live players of each list in turn.
template <typename Action, typename... Lists>
void ForEachPlayer(Action action, const Lists&... lists) {
    // Dead references are skipped here but stay in the list; Play drops them when they reach the
    // front.
    auto visit = [&](const std::vector<engine::Ref<Audio>>& players) {
        for (const auto& player : players)
            if (player) std::invoke(action, *player);
    };
    (visit(lists), ...);
}

} // namespace

SoundManager* SoundManager::Instance() { return s_Instance.get(); }

SoundManager& SoundManager::Current() {
    if (!s_Instance) throw std::logic_error("SoundManager: no sound manager has woken yet");
    return *s_Instance;
}

void SoundManager::Awake() {
    if (s_Instance && s_Instance.get() != this) {
        // Returning before Init leaves initialized false on the duplicate, which is what OnDestroy
        // checks.
        Destroy(gameObject());
        return;
    }
    s_Instance = this;
    DontDestroyOnLoad(gameObject());
    Init();
}

void SoundManager::Init() {
    if (initialized) return;
    initialized = true;
    _globalVolum = engine::PlayerPrefs::GetFloat(kGlobalKey, 1.0f);
    _musicVolum = engine::PlayerPrefs::GetFloat(kMusicKey, 1.0f);
    _soundVolum = engine::PlayerPrefs::GetFloat(kSoundKey, 1.0f);
    musicList.clear();
    soundList.clear();
    soundPersistList.clear();
    // The ring is filled up front, so the first ten effects create no objects.
    for (int i = 0; i < kRingSize; ++i) soundList.emplace_back(NewPlayer("sound"));
    // Rows without a clip are kept here, so playing such a key raises std::invalid_argument
    // instead of logging the key as not found.
    if (sFXData) soundDict = SFXData::BuildSoundDict(sFXData->data, true);
}

void SoundManager::OnEnable() {
    // The listener captures this, so its id is kept for OnDisable to remove it before the manager
    // goes away.
    sceneLoadedListener_ =
        engine::SceneManager::sceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void SoundManager::OnDisable() { engine::SceneManager::sceneLoaded().Remove(sceneLoadedListener_); }

void SoundManager::OnDestroy() {
    // Only the manager that set itself up holds the user's volumes; a duplicate
    // that destroyed itself must not overwrite them with its defaults.
    if (!initialized) return;
    engine::PlayerPrefs::SetFloat(kGlobalKey, _globalVolum);
    engine::PlayerPrefs::SetFloat(kMusicKey, _musicVolum);
    engine::PlayerPrefs::SetFloat(kSoundKey, _soundVolum);
    engine::PlayerPrefs::Save();
}

void SoundManager::OnSceneLoaded() {
    const std::vector<engine::AudioListener*> listeners = engine::AudioListener::activeListeners();
    // Until the manager has a listener of its own, every active one is destroyed: a scene that
    // brings one loses it, and the manager's is added below.
    for (engine::AudioListener* listener : listeners)
        if (listener != myAudioListener.get()) Destroy(listener);
    if (!myAudioListener) myAudioListener = gameObject()->AddComponent<engine::AudioListener>();
}

void SoundManager::GlobalVolum(float value) {
    _globalVolum = engine::Mathf::Clamp01(value);
    UpdateVolumeAll();
    StoreVolume(kGlobalKey, _globalVolum);
}

void SoundManager::musicVolum(float value) {
    _musicVolum = engine::Mathf::Clamp01(value);
    UpdateVolumeAllMusic();
    StoreVolume(kMusicKey, _musicVolum);
}

void SoundManager::soundVolum(float value) {
    _soundVolum = engine::Mathf::Clamp01(value);
    UpdateVolumeAllSound();
    StoreVolume(kSoundKey, _soundVolum);
}

void SoundManager::GameMusicVolum(float value) {
    gameMusicVolum = value;
    UpdateVolumeAllMusic();
}

void SoundManager::StoreVolume(const char* key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
    engine::PlayerPrefs::Save();
}

Audio* SoundManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
    if (!clip) throw std::invalid_argument(kNullClip);
    if (debugSound) engine::Debug::Log("[SoundManager] PlayMusic : " + clip->name());
    // The same list is source and target, so the one music player goes out and straight back in.
    // The first call finds the list empty and creates it.
    return Play(musicList, "music", SoundType::music, std::move(clip), volume, loop, false, musicList);
}

Audio* SoundManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop, bool persist) {
    if (!clip) throw std::invalid_argument(kNullClip);
    if (debugSound) engine::Debug::Log("[SoundManager] PlaySound : " + clip->name());
    // A normal effect turns the ring p0, p1 ... p9 into p1 ... p9, p0, which may cut off the
    // oldest sound. A persistent one moves p0 to the other list, leaving nine to rotate.
    return Play(soundList, "sound", SoundType::sound, std::move(clip), volume, loop, persist,
                persist ? soundPersistList : soundList);
}

void SoundManager::PlaySound(const std::string& key) {
    auto it = soundDict.find(key);
    if (it == soundDict.end()) {
        engine::Debug::Log("GetSound Fail:" + key);
        return;
    }
    PlaySound(it->second);
}

Audio* SoundManager::Play(std::vector<engine::Ref<Audio>>& from, const char* name, SoundType type,
                          std::shared_ptr<engine::AudioClip> clip, float volume, bool loop, bool persist,
                          std::vector<engine::Ref<Audio>>& into) {
    // Players whose objects were destroyed from outside are dropped on the way.
    Audio* player = nullptr;
    // A dead reference yields null, is erased and the loop tries the next; when none is left, a
    // new player is made.
    while (!player && !from.empty()) {
        player = from.front().get();
        from.erase(from.begin());
    }
    if (!player) player = NewPlayer(name);
    // SetUp has to precede Play, so that the source starts with the new clip, volume and loop
    // setting.
    player->SetUp(type, std::move(clip), engine::Mathf::Clamp01(volume), loop, persist);
    player->Play();
    into.emplace_back(player);
    return player;
}

Audio* SoundManager::NewPlayer(const char* name) {
    engine::GameObject* obj = engine::GameObject::Create(name);
    // As a child of the manager's object, the player survives scene changes along with it.
    obj->transform()->SetParent(transform(), false);
    obj->AddComponent<engine::AudioSource>();
    return obj->AddComponent<Audio>();
}

void SoundManager::StopAll() {
    StopAllMusic();
    StopAllSound();
}

void SoundManager::PauseAll() {
    PauseAllMusic();
    PauseAllSound();
}

void SoundManager::ResumeAll() {
    ResumeAllMusic();
    ResumeAllSound();
}

void SoundManager::StopAllMusic() { ForEachPlayer(&Audio::Stop, musicList); }
void SoundManager::PauseAllMusic() { ForEachPlayer(&Audio::Pause, musicList); }
void SoundManager::ResumeAllMusic() { ForEachPlayer(&Audio::UnPause, musicList); }
// Persistent players have left soundList, so the effect calls go through both lists.
void SoundManager::StopAllSound() { ForEachPlayer(&Audio::Stop, soundList, soundPersistList); }
void SoundManager::PauseAllSound() { ForEachPlayer(&Audio::Pause, soundList, soundPersistList); }
void SoundManager::ResumeAllSound() { ForEachPlayer(&Audio::UnPause, soundList, soundPersistList); }

void SoundManager::LowMusicVolume() {
    // The stored music volume is untouched: with music and master at 1, a clip factor of 0.8 plays
    // at 0.28.
    if (_musicVolum > 0.0f) gameMusicVolum = kDuckedMusicVolume;
    UpdateVolumeAllMusic();
}

void SoundManager::NormalMusicVolume() {
    if (_musicVolum > 0.0f) gameMusicVolum = 1.0f;
    UpdateVolumeAllMusic();
}

void SoundManager::UpdateVolumeAll() {
    UpdateVolumeAllMusic();
    UpdateVolumeAllSound();
}

void SoundManager::UpdateVolumeAllMusic() { ForEachPlayer(&Audio::UpdateVolume, musicList); }
void SoundManager::UpdateVolumeAllSound() { ForEachPlayer(&Audio::UpdateVolume, soundList, soundPersistList); }

void SoundManager::RemovePersist(Audio* player) {
    // The entry leaves the list before its object is destroyed. A null player only clears out
    // entries whose player is already gone.
    std::erase_if(soundPersistList, [player](const engine::Ref<Audio>& a) { return a.get() == player; });
    if (player) Destroy(player->gameObject());
}
