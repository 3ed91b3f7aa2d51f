#pragma once
#include "playroom/characters/AnimationControl.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AnimatorController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace SnakeAndLadder {

// The animated model of a board piece: walking and facing its way, greeting, cheering, crying,
// and the sounds its clips call for.
class CharacterAnim : public engine::MonoBehaviour {
public:
    AnimationControl characterAnimation;
    float floatValue = 1.0f; // the last direction, -1 or 1
    std::shared_ptr<engine::AudioClip> sayHiEng;
    engine::Ref<engine::GameObject> rotateObject;
    bool isQuibb = false;

    void PlayHello(bool isPlay);
    void PlayAnimationMove(bool isMove);
    // The model (and the extra object of a Quibb) turned to the angles x, y in degrees.
    void Rotate(engine::Vector2 rotate);
    void PlayAnimationHappy(const std::string& anim);
    void PlayAnimationCry();

    // The receivers of the model's animation events.
    void AnimationEvent(const std::shared_ptr<engine::AudioClip>& clip);
    void OnAnimationSFX(const std::shared_ptr<engine::AudioClip>& clip);
    void OnSayHi();
    void OnInteractionLoopEnd(std::int32_t count);
    void OnIdleStart() {}
    void OnIdleEnd() {}

protected:
    void Awake() override;
};

// A board piece: the cell it stands on, its figure and the figure's stand, and its model.
class Character : public engine::MonoBehaviour {
public:
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kGreetSeconds = 2.0f;

    std::int32_t currentIndex = 0;
    engine::Ref<engine::GameObject> spriteObject;
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<CharacterAnim> charAnimator;
    CharacterType characterType = CharacterType::Pira;

    std::int32_t CurrentIndex() const { return currentIndex; }
    engine::GameObject* StartPoint() const { return startPoint.get(); }

    // Before a walk: the figure settles on its stand, greeting on the child's first move (2 s) and
    // cheering about half of the child's later moves; then the callback.
    void MoveStartPosition(bool firstAnim, bool turnPlayer, std::function<void()> callback);
    void PlayCharacterAnimation(bool isMove);
    void PlayHappy(const std::string& anim);
    void CharacterAnimRotate(engine::Vector2 rotate);
    void PlayAnimationCry();
};

} // namespace SnakeAndLadder
