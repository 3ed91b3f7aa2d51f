#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace WordWalk {

// The 3-2-1 countdown before a race: each number grows to full size in 1 s. The
// overlay is the image's object; the countdown's own object stays active and hosts it.
class GameReady : public engine::MonoBehaviour {
public:
    static constexpr float kNumberSeconds = 1.0f;

    engine::Ref<engine::Image> image;                     // set in the scene: where the numbers show
    std::vector<std::shared_ptr<engine::Sprite>> numbers; // set in the scene: 3, 2, 1
    std::shared_ptr<engine::AudioClip> clip;              // set in the scene

    // Shows the overlay and counts down; then hides it and runs `callback`.
    void CountDown(std::function<void()> callback);
    void Hide();

private:
    engine::IEnumerator Count(std::function<void()> callback);
};

} // namespace WordWalk
