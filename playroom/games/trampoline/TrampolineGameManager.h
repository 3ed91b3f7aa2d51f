#pragma once
#include "playroom/games/frame/MediaJoin.h"
#include "playroom/games/trampoline/TrampolineData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
} // namespace engine

namespace Trampoline {

class Jump;
class Timer;

// The trampoline: the child's character bounces, taps make it bounce higher and the word
// pictures float at the height of its level, one after another; the game lasts its clock and
// then raises the Fun need, reports the quest and goes back to the playroom.
class TrampolineGameManager : public Singleton<TrampolineGameManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr const char* kQuestCode = "TRAMPOLINE";
    static constexpr std::int32_t kQuestScore = 3;

    // Set in the scene.
    Data gameData;
    bool DebugMode = false;
    std::vector<TrampolineCharacter> characterList;
    std::int32_t amount = 3;
    engine::Ref<engine::GameObject> item; // the floating word; its sprite renderer shows the picture
    Clip bgmDefault;
    engine::Ref<Timer> timer;
    engine::Ref<Jump> jump;

    // Set in code.
    Data sliceSpriteData; // word_data: the words whose picture came, in order of arrival
    PlayroomGameFrame::WordPictures pictures;
    std::optional<TrampolineCharacter> currentCharacter;
    std::string word;
    std::int32_t index = 0;
    Clip introVoice;
    bool loadItemImg = false, loadBGM = false, loadIntroVoice = false;
    bool start = false;

    const std::optional<TrampolineCharacter>& CurrentCharacter() const { return currentCharacter; }
    const std::string& Word() const { return word; }
    bool GameStart() const { return start; }
    // The picture of a word, or none.
    std::shared_ptr<engine::Sprite> Picture(const std::string& text) const;

    void SelectCharacter();
    engine::Task<void> InitWord();
    void DownLoad();
    void SetupData();
    bool LoadCheck() const { return !(loadBGM && loadIntroVoice && loadItemImg); }
    void RandomWord(std::function<void()> callback = {});
    void CheckBGM();
    void SetStart();
    engine::IEnumerator WaitSound(float time);

protected:
    void Awake() override;
    void Start() override;

private:
    // Takes an entry of the character list as the playing one.
    void Take(TrampolineCharacter& entry);
};

} // namespace Trampoline
