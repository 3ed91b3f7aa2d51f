#pragma once
#include "seams/playroom/CharacterType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/AnimatorController.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace FlashCardGame {

// The flash-card game's mascot: the playroom's selected character shown at one of two places by
// the screen's shape, its entrance dance and walk, its reactions to the answers and its voice.
class FlashCardCharacterManage : public engine::MonoBehaviour {
public:
    static constexpr float kWideAspect = 1.7f;

    engine::Ref<engine::GameObject> characterPira, characterDovo, characterFrilloMonster, characterOmbly;
    engine::Ref<engine::GameObject> character;
    std::string characterName;
    engine::Ref<engine::Animator> characterAnim;
    std::vector<engine::AnimationClip> clips;
    engine::Ref<engine::GameObject> position1, position2;
    engine::Vector3 currentPosition{};
    float time = 0.0f;
    float timeStart = 0.0f;
    CharacterType typeCharacter = CharacterType::Pira;
    bool testType = false;

    float Time() const { return time; }

    // The dance triggered ("dance1" or "dance2" by a draw of 1 to 99) and its whole length, run-in
    // clip included, kept in `time`.
    void AnimationDance();
    // The walk to the chosen place in 1 s, turned sideways, then facing the child.
    void CharacterMove(std::function<void()> callback);
    void AnimationTalk(bool isTalk);
    void AnimationHappy();
    void AnimationCry();
    void AnimationCelebrate();
    void AnimationRunIn();
    // The playroom's selected character's voice and pitch, whichever character is shown.
    std::pair<std::string, std::int32_t> GetCharacterVoice() const;
    std::int32_t GetCharacterVoicePicth() const;

    // The character of the type shown and the place taken by the screen's aspect (width by height).
    void Choose(float aspect);

protected:
    void Awake() override;

private:
    float ClipLength(const std::string& name) const;
    void Trigger(const char* name);
};

} // namespace FlashCardGame
