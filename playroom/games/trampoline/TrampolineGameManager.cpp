/*
 * Picks the playing character, gathers the words and media, and opens the round once everything is
 * there. Awake makes the choice and Start launches InitWord, which tops up the word list and hands
 * over to DownLoad. DownLoad starts three loads that may finish in any order; each raises its own
 * flag and calls SetupData, which does nothing until all three are up. SetupData then shows the
 * first word and starts the introduction, and SetStart lets the child play.
 */
#include "playroom/games/trampoline/TrampolineGameManager.h"
#include "playroom/games/trampoline/Jump.h"
#include "playroom/games/trampoline/TrampolineTimer.h"

#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/world/GameControllerSeam.h"

#include "activities/tracing/playroomgames/TagWordList.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AudioClip.h"
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <utility>

namespace Trampoline {

// Registered as the scene's instance at once, so that the game's pieces find it while it lives.
void TrampolineGameManager::Awake() {
    static_cast<void>(Instance());
    SelectCharacter();
}

// Frillo and Ombly have no trampoline of their own and play with the first character; every other
// type plays with its own entry wherever it stands.
void TrampolineGameManager::SelectCharacter() {
    // In debug mode the entries already marked active are shown, and the last of them ends up as
    // the current character, because each Take overwrites the one before.
    if (DebugMode) {
        for (TrampolineCharacter& entry : characterList)
            if (entry.active) Take(entry);
        return;
    }
    const CharacterType selected = Zerezore3V::GameControllerSeam::SelectedCharacterType;
    for (TrampolineCharacter& entry : characterList) {
        if (selected == CharacterType::Frillo || selected == CharacterType::Ombly) {
            Take(entry);
            return;
        }
        // If no entry matches, currentCharacter stays empty, which is why SetStart tests it first.
        if (entry.character == selected) Take(entry);
    }
}

void TrampolineGameManager::Take(TrampolineCharacter& entry) {
    entry.active = true;
    if (entry.characterObj) entry.characterObj->SetActive(true);
    // This is a copy, so active is set before it is made, and later changes to the list entry do
    // not reach currentCharacter.
    currentCharacter = entry;
}

void TrampolineGameManager::Start() {
    sliceSpriteData.word_data.clear();
    StartTask(InitWord());
    PlayroomGameFrame::TrackStart(SceneName::Trampoline);
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    PlayroomGameFrame::InstallExit(SceneName::ZereZore3V);
}

engine::Task<void> TrampolineGameManager::InitWord() {
    // A negative amount becomes 0 before the cast; -1 would otherwise turn into a huge unsigned
    // count.
    const auto wanted = static_cast<std::size_t>(std::max(amount, 0));
    if (gameData.word_data.size() < wanted) {
        auto words =
            co_await TagWordList::LoadWords("easy", amount, PlayroomGameFrame::BackAfterFailure(SceneName::ZereZore3V));
        for (DicPhonicsData& fetched : words) {
            // Words set beforehand count towards the amount: with one present and an amount of 3,
            // three are asked for, two are appended and the third is dropped.
            if (gameData.word_data.size() >= wanted) break;
            gameData.word_data.push_back(std::move(fetched));
        }
    }
    ValidateData::Instance()->Link(gameData.GetURI(), engine::BindTo(this, [this] { DownLoad(); }));
}

// An empty music list counts as loaded: the scene's own music plays.
void TrampolineGameManager::DownLoad() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    // The flags go down before any load starts, so a callback that answers at once does not have
    // its flag wiped afterwards.
    loadItemImg = loadBGM = loadIntroVoice = false;
    pictures.Load(this, gameData.word_data, [this] {
        sliceSpriteData.word_data = pictures.arrived;
        loadItemImg = true;
        SetupData();
    });
    const std::string bgm = gameData.bgmlist_uri.empty()
                                ? std::string()
                                : QuorShuffleListExtensions::RandomItem(gameData.bgmlist_uri).bgm_uri;
    PlayroomGameFrame::LoadSound(this, bgm, [this, asked = !bgm.empty()](Clip clip) {
        // Only a clip that was asked for and did not come keeps the flag down; a null clip for an
        // empty address counts as loaded.
        if (asked && !clip) {
            loadBGM = false;
            return;
        }
        if (clip) bgmDefault = std::move(clip);
        loadBGM = true;
        SetupData();
    });
    PlayroomGameFrame::LoadSound(this, gameData.music_intro_uri,
                                 [this, asked = !gameData.music_intro_uri.empty()](Clip clip) {
                                     if (asked && !clip) {
                                         loadIntroVoice = false;
                                         return;
                                     }
                                     // May be null when no address was given; SetupData then takes
                                     // the spoken message instead.
                                     introVoice = std::move(clip);
                                     loadIntroVoice = true;
                                     SetupData();
                                 });
}

// Words without a picture leave the cycle, so the item never floats without one.
void TrampolineGameManager::SetupData() {
    // LoadCheck returns true while something is still missing, so the first two of the three
    // callbacks leave here.
    if (LoadCheck()) return;
    std::erase_if(gameData.word_data, [this](const DicPhonicsData& entry) { return !Picture(entry.word); });
    RandomWord();
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
    if (introVoice) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(introVoice);
        // With a clip, play and music wait for its length; without one, SetStart is handed to
        // Introduce as a callback and the music starts right away.
        StartCoroutine(WaitSound(introVoice->length()));
    } else {
        PlayroomGameFrame::Introduce(this, nullptr, gameData.tts_message, gameData.voicename, [this] { SetStart(); });
        CheckBGM();
    }
    if (timer) timer->StartTimer();
}

std::shared_ptr<engine::Sprite> TrampolineGameManager::Picture(const std::string& text) const {
    const auto found = pictures.wordDict.find(text);
    return found == pictures.wordDict.end() ? nullptr : found->second;
}

// Goes through the words in list order, with index naming the next one: for three words it runs 0,
// 1, 2 and back to 0. An empty list leaves the word and item as they were, but the callback still
// runs.
void TrampolineGameManager::RandomWord(std::function<void()> callback) {
    if (!gameData.word_data.empty()) {
        // Brings back an index that no longer fits, such as 2 after the list has shrunk to two
        // words.
        if (index < 0 || static_cast<std::size_t>(index) >= gameData.word_data.size()) index = 0;
        word = gameData.word_data[static_cast<std::size_t>(index)].word;
        if (item) {
            if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sprite(Picture(word));
            item->name(word);
        }
        if (static_cast<std::size_t>(++index) >= gameData.word_data.size()) index = 0;
    }
    QuorSafetyAction::SafeInvoke(callback);
}

void TrampolineGameManager::CheckBGM() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || !bgmDefault) return;
    // The scene's own music takes the playroom's volume, while a piece from the music list plays
    // at 1.0.
    sound->PlayMusic(bgmDefault, gameData.bgmlist_uri.empty() ? PlayroomGameFrame::PlayroomMusicVolume() : 1.0f, true);
}

void TrampolineGameManager::SetStart() {
    if (currentCharacter && currentCharacter->characterObj)
        if (auto* body = currentCharacter->characterObj->GetComponent<engine::Rigidbody>()) body->useGravity(true);
    if (jump) jump->enabled(true);
}

engine::IEnumerator TrampolineGameManager::WaitSound(float time) {
    co_await engine::WaitForSeconds(time);
    SetStart();
    CheckBGM();
}

} // namespace Trampoline
