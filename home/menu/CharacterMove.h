#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>

namespace MenuFancy {

class CharacterControl;
class ScrollView;

// Turns the guide character's pivot to face the card in the middle: after a
// new selection it runs round at `speed` degrees per second until it faces the
// card, then stops; otherwise (a drag, the first card) it follows at once.
class CharacterMove : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<ScrollView> scrollView;
    engine::Ref<CharacterControl> character;

    std::function<engine::Vector3()> GetFollowAnglesFunc;
    float speed = 1.0f;
    bool isTween = false;
    bool isDragging = false;
    int32_t index = 0;

    void SetupFollowAngles(std::function<engine::Vector3()> function) { GetFollowAnglesFunc = std::move(function); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnSelectionChanged(int32_t selected);
};

} // namespace MenuFancy
