#pragma once
#include "activities/tracing/spelling/SPL2GameData.h"
#include "activities/tracing/spelling/SPL2WordRow.h"

#include "learning/Deck.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SPL2Player;
class SPL2SlotDrop;
class SPL2UIManager;
namespace MixAndMatch {
class EasySpellingGameManager;
}

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The phonics spelling runner: one word at a time, its letters in shaped
// slots with one left empty and as many tiles below; the right tile dropped,
// the word is presented and the character runs on to the next word, to the
// finish after the last. Deck mode plays the easy spelling deck; video mode
// plays five "easy" dictionary words while the lesson's videos download.
class SPL2GameManager : public Singleton<SPL2GameManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    // Set by the activity before the runner's root object is activated.
    static inline bool IsVideMode = false;

    std::int32_t wordCount = 0;
    std::int32_t wordIndex = 0;
    std::int32_t charLength = 1;
    std::int32_t tempCharLength = 0;
    bool isLoaded = false;
    bool isSetFinishPosition = false;
    bool isUseDataTest = false;
    bool isIntroVoice = false;
    bool isBGM = false;

    ::Deck deck;
    SPL2GameData gameData; // set in the scene
    // Set in the scene: the easy spelling game, whose end is the runner's.
    engine::Ref<MixAndMatch::EasySpellingGameManager> spellingGame;
    std::vector<SPL2ShapeData> shapeData; // set in the scene, one per shape
    std::map<std::string, SpriteRef> wordSpriteDict;

    std::vector<engine::Ref<SPL2SlotDrop>> shapeCloneList;
    std::vector<engine::Ref<engine::GameObject>> cloneList;
    std::vector<std::string> randomChars;
    SPL2Shape missingShape = SPL2Shape::Circle;
    SpriteRef currentSpriteMissing;

    // Set in the scene.
    engine::Ref<engine::GameObject> bgPhonicSpelling;
    engine::ObjectTemplate tempChar;        // the tile
    engine::ObjectTemplate tempCharCorrect; // the slot
    engine::Ref<engine::Transform> charParent;
    engine::Ref<engine::Transform> charCorrectParent;
    engine::Ref<SPL2Player> player;
    engine::Ref<SPL2UIManager> uiManager;
    engine::Ref<engine::GameObject> finishTarget;
    Clip introVoiceSfx;
    Clip soundBgm;
    std::vector<Clip> soundBgmList;

    std::int32_t WordCount() const { return wordCount; }
    std::int32_t WordIndex() const { return wordIndex; }
    std::int32_t CountCharLength() const { return charLength; }

    void InitWordPhonic(const std::string& tag);
    void StartGame();
    // A tile was placed: once every letter of the word is, the word is presented.
    void CheckCharDrop();
    // After a run: the finish placed when the next word is the last, then
    // `continuation`, or the end once every word has run.
    void CheckNextWord(std::function<void()> continuation);
    void DeleteObjectClone();
    // The end sequence's close: the easy spelling game's Gameover, unless a
    // reload or the download dialog has already ended the runner.
    void EndGame();
    // Builds the next word's slots and tiles and slides them in.
    void SetWord();

    std::string GetVoiceNameCard(std::int32_t index) const;
    std::string GetCurrentWord(std::int32_t index) const;
    const WordCard& GetWordCard(std::int32_t index) const;
    const DicPhonicsData& GetDictWord(std::int32_t index) const;
    SpriteRef GetSpriteFormDict(const std::string& link) const;
    // The picture of the word being played and whether it is a sprite sheet.
    SpriteRef CurrentPicture() const;
    bool CurrentIsSheet() const;

protected:
    void Start() override;

private:
    std::size_t WordTotal() const;
    void DownloadWordSprite();
    void CheckSoundIntroVoice();
    void DownLoadBackgroundMusic();
    void LoadCheckBGM();
    void WaitTTSReady(std::function<void()> action);
    engine::IEnumerator WaitIntroAudio(float seconds, std::function<void()> action);
    bool CheckCharLength();
    // The word's slots, the empty one in the missing colour.
    void GenerateCharCorrect(const SPL2WordRow::Row& row);
    // One tile a letter, each carrying the empty slot's shape.
    void GenerateChar(const SPL2WordRow::Row& row);
    // Where the finish stands: just beyond the player's end condition.
    void PlaceFinish();
    void OnWordPresented();
    void OnVideoDownloaded(bool success);
    // The first of the ways to end the runner takes it; the others find it taken.
    bool TakeEnd();
    static void GoHome();
    // A dialog that cannot go on: its OK leads home.
    static void FailDialog(const std::string& key);

    // A video-mode reload or the end sequence: the first to come wins.
    bool ending = false;
    std::size_t picturesAnswered = 0;
};
