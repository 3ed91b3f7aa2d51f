#pragma once
#include "foundation/ui/SpriteFramePlayer.h"

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

// Plays sprite frames on a UI image. Each play starts on the first frame of
// its direction, shown at once and again after the first frame time; a click
// on the image runs OnClickAction.
class SpriteAnimate : public SpriteFramePlayer, public engine::IPointerClickHandler {
public:
    SpriteAnimate() : SpriteFramePlayer(true, 1) {}

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::RectTransform> m_RectTransform;
    std::function<void()> _OnClickAction;

    // The image that shows the frames: m_Image, else the own object's (added when missing).
    engine::Image* SheetImage();
    engine::RectTransform* SheetRectTransform();
    // Sets the click callback; the image catches pointer hits only while one is set.
    void OnClickAction(std::function<void()> action);

    // Stores the frames and settings; a running animation goes on and
    // currentIndex is kept.
    void Setup(std::vector<std::shared_ptr<engine::Sprite>> sprite_set, int32_t frame_ms, int32_t loop_count,
               bool is_reverse, bool is_raycast);
    void Setup(engine::Image* image, std::vector<std::shared_ptr<engine::Sprite>> sprite_set, int32_t frame_ms,
               int32_t loop_count, bool is_reverse, bool is_raycast);
    // Starts from the first frame unless already playing. On an inactive
    // object the frames begin when it is next enabled.
    void PlayAnimate();

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void ShowFrame(int32_t index) override;
};
