#pragma once
#include "seams/liveclass/LiveActionRecords.h"
#include "seams/liveclass/LiveResourceRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace LiveClass {

// Plays an animated picture on a UI image: one picture cut into a grid of frames, shown one after
// the other every frame_ms, loop_count times (-1 without end). The frame index carries over to a
// new setup; a sheet with fewer frames starts again from the first, which counts as one loop.
class SpriteSheetAnimate : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> m_Image;                 // the same object's when unset
    engine::Ref<engine::RectTransform> m_RectTransform; // likewise
    std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;
    std::int32_t currentIndex = 0; // the next frame to show

    const ActionAnimate& m_ActionAnimate() const { return actionAnimate_; }
    void m_ActionAnimate(ActionAnimate value) { actionAnimate_ = std::move(value); }

    void Setup(const LiveAnimation& liveAnimation, ActionAnimate actionAnimate, const engine::Sprite& sprite);
    void SetupComponent();
    // Starts the frames again; on an inactive object only a warning is logged.
    void PlayAnimation();
    void StopAnimation();
    bool IsPlaying() const { return static_cast<bool>(routine_) && !routine_.isDone(); }

protected:
    // Cuts the sheet into its frames after stopping a running animation.
    void Prepare(const LiveAnimation& liveAnimation, ActionAnimate actionAnimate, const engine::Sprite& sprite);
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::IEnumerator Frames();

    ActionAnimate actionAnimate_;
    engine::Coroutine routine_;
};

} // namespace LiveClass
