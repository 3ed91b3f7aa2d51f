#pragma once
#include "activities/conversation/talk/TalkGameCharacter.h"
#include "activities/conversation/talk/TalkGameSTTControl.h"
#include "activities/conversation/talk/TalkGameSubCharacterTalk.h"

#include "seams/dictionary/DicPhonicsData.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ResultParticleManage;
class TalkGameManager;

// The turns of the repeat-after-me game: the main character says a word on a
// picture card, the sub character repeats it, the child says it into the
// speak button; the score gives stars, a reaction and, when correct, coins.
// After the last word the game ends and goes back where it came from.
class TalkGameCharacterControl : public engine::MonoBehaviour {
public:
    struct SelectedCharacterTalk {
        CharacterType characterType = CharacterType::Pira;
        engine::Ref<TalkGameCharacter> characterScript;
    };

    static constexpr float kCorrectAbove = 50.0f;
    static constexpr float kCardScale = 0.75f;
    static constexpr float kCardSeconds = 0.5f;
    static constexpr float kAfterStars = 2.5f;
    static constexpr float kBeforeEnd = 2.0f;
    static constexpr float kBeforeFirstWord = 1.0f;
    static constexpr std::int32_t kQuestScore = 5;

    // Set on the template.
    engine::Ref<TalkGameManager> manager; // the game's words, pictures and cameras
    std::vector<SelectedCharacterTalk> selectedCharacterTalkList;
    engine::Ref<TalkGameSubCharacterTalk> subCharacter;
    engine::Ref<TalkGameSTTControl> sttControl;
    engine::Ref<engine::RectTransform> uiPanel;
    engine::Ref<engine::Image> imageShow;
    engine::Ref<engine::RectTransform> frameShow;
    engine::Ref<ResultParticleManage> coinResult;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> progressText;

    // Run-time state.
    engine::Ref<TalkGameCharacter> mainCharacter;
    std::vector<DicPhonicsData> wordData;
    std::int32_t gameCount = 0;
    std::int32_t currentGameCount = 0;

    void IntroWord();
    void NextWord();
    void PlayStt(const std::string& word);
    void CheckGameCount();

protected:
    void Start() override;

private:
    engine::IEnumerator WaitWordData();
    void ShowWord(const DicPhonicsData& word);
    void OnResult(const std::string& word, float percent);
    void OnNextButton();
    void WaitForSecond(float seconds, std::function<void()> then);
};
