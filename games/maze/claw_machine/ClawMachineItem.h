#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace ClawMachine {

class ClawMachineGameManager;

// One prize place of the machine: once the words are in, a prize with a drawn word waits 6 to 9
// s below, rises, can be caught for 4 s with its points shown, and goes down again with a new
// word; a catch takes it away and restarts its cycle.
class ClawMachineItem : public engine::MonoBehaviour {
public:
    static constexpr int kShortestWait = 6;
    static constexpr int kLongestWait = 9;
    static constexpr float kUpHeight = 125.0f;
    static constexpr float kRiseSeconds = 0.25f;
    static constexpr float kUpSeconds = 4.0f;
    static constexpr float kFallSeconds = 0.75f;
    static constexpr int kRestOrder = 5;
    static constexpr int kUpOrder = 170;
    static constexpr int kHungOrder = 300;

    // Set in the scene.
    engine::Ref<ClawMachineGameManager> manager;
    engine::Ref<engine::RectTransform> item;
    engine::Ref<engine::Transform> itemParent, checkObject;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Canvas> itemCanvas; // the picture's own canvas, whose order draws it
    engine::Ref<engine::Text> itemScoreText;

    std::int32_t score = 0;
    engine::Vector2 startPostition{};
    std::string itemName;
    bool isParent = false;  // up and catchable
    bool isNewItem = false; // caught during this appearance

    void SetNewItem();
    // Starts the cycle: the wait below, the rise, the time up.
    void AnimateItemUpAndDown();
    void SetOrder(int order);

protected:
    void Start() override;

private:
    engine::IEnumerator WaitLoadData();
    engine::IEnumerator Cycle();
    int cycle_ = 0; // the cycles started; a catch starts the next one
};

} // namespace ClawMachine
