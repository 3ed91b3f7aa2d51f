/*
 * Feeds the frames of the shared frame player to a UI image and forwards clicks to one stored
 * callback. Setup stores the image and settings, PlayAnimate starts the base routine, and that
 * routine calls back into ShowFrame. The image and rect transform are looked up on first use and
 * then kept.
 */
#include "foundation/ui/SpriteAnimate.h"

#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::Image* SpriteAnimate::SheetImage() {
    if (!m_Image) m_Image = QuorFunction::GetComponentExtensions<engine::Image>(gameObject(), true);
    return m_Image.get();
}

engine::RectTransform* SpriteAnimate::SheetRectTransform() {
    if (!m_RectTransform)
        m_RectTransform = QuorFunction::GetComponentExtensions<engine::RectTransform>(SheetImage(), true);
    return m_RectTransform.get();
}

void SpriteAnimate::OnClickAction(std::function<void()> action) {
    _OnClickAction = std::move(action);
    // The test has to read the member, because action has been moved from by now.
    SheetImage()->raycastTarget(static_cast<bool>(_OnClickAction));
}

void SpriteAnimate::Setup(std::vector<std::shared_ptr<engine::Sprite>> sprite_set, int32_t frame_ms,
                          int32_t loop_count, bool is_reverse, bool is_raycast) {
    Setup(SheetImage(), std::move(sprite_set), frame_ms, loop_count, is_reverse, is_raycast);
}

void SpriteAnimate::Setup(engine::Image* image, std::vector<std::shared_ptr<engine::Sprite>> sprite_set,
                          int32_t frame_ms, int32_t loop_count, bool is_reverse, bool is_raycast) {
    m_Image = image;
    m_sprites = std::move(sprite_set);
    m_ms = frame_ms;
    m_loop = loop_count;
    m_reverse = is_reverse;
    // Setup and OnClickAction both write this flag, so whichever is called later decides whether
    // the image catches clicks.
    if (image) image->raycastTarget(is_raycast);
}

void SpriteAnimate::PlayAnimate() {
    // Playing needs an image already stored by Setup or SheetImage; this method does not look one
    // up.
    if (isPlaying() || !m_Image) return;
    StopFrames();
    // The flag is set even on an inactive object: RestartFrames starts nothing there, and OnEnable
    // starts the frames only if it finds the flag set.
    SetPlaying(true);
    m_Image->preserveAspect(true);
    RestartFrames();
}

void SpriteAnimate::OnPointerClick(engine::PointerEventData&) { QuorSafetyAction::SafeInvoke(_OnClickAction); }

void SpriteAnimate::ShowFrame(int32_t index) {
    if (m_Image) m_Image->sprite(m_sprites[static_cast<size_t>(index)]);
}
