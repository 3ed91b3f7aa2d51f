#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace engine {
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class SkillCoolDownHost;

// The cool-down clock of the jewel skills (soccer's and basketball's): it sits on the used skill's button and counts the
// skill's seconds down; a skill of n seconds lasts n + 1, and at the end every skill is undone.
class CoolDownTimer : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> uiFill;
    engine::Ref<engine::Text> uiText;
    std::shared_ptr<engine::AudioClip> countDown1, countDown2;
    engine::Ref<SkillCoolDownHost> manager;

    // Set in code.
    std::int32_t remainingDuration = 0;
    bool Pause = false;
    engine::Ref<engine::GameObject> objCanvas;

    void StartCoolDown(engine::RectTransform* target, std::int32_t duration);
    void Being(std::int32_t Second);
    engine::IEnumerator UpdateTimer(std::int32_t duration);
    void OnEnd();
    void SetDefaultPosition();

protected:
    void Start() override;

private:
    void Place(engine::Transform* parent);
    std::int32_t length_ = 0;
};
