/*
 * Shows the frames of the shared frame player on a sprite renderer, which is looked up on first
 * use. Setup stores everything the base routine reads, PlayAnimate starts that routine, and
 * ShowFrame receives each index from it.
 */
#include "foundation/ui/SpriteRendererAnimate.h"

#include "foundation/utility/QuorFunction.h"

#include "engine/graphics/SpriteRenderer.h"

engine::SpriteRenderer* SpriteRendererAnimate::SheetSpriteRenderer() {
    if (!m_SpriteRenderer)
        m_SpriteRenderer = QuorFunction::GetComponentExtensions<engine::SpriteRenderer>(gameObject(), true);
    return m_SpriteRenderer.get();
}

void SpriteRendererAnimate::Setup(std::vector<std::shared_ptr<engine::Sprite>> sprite_set, int32_t frame_ms,
                                  int32_t loop_count, bool is_reverse) {
    Setup(SheetSpriteRenderer(), std::move(sprite_set), frame_ms, loop_count, is_reverse);
}

void SpriteRendererAnimate::Setup(engine::SpriteRenderer* spriteRenderer,
                                  std::vector<std::shared_ptr<engine::Sprite>> sprite_set, int32_t frame_ms,
                                  int32_t loop_count, bool is_reverse) {
    m_SpriteRenderer = spriteRenderer;
    m_sprites = std::move(sprite_set);
    // A routine that is already running uses the new frames, time and direction from its next step
    // on, but keeps the pass count it copied from m_loop when it started.
    m_ms = frame_ms;
    m_loop = loop_count;
    m_reverse = is_reverse;
    currentIndex = 0;
}

void SpriteRendererAnimate::PlayAnimate() {
    // A second call while playing changes nothing; to begin anew, call Clear first and then Setup,
    // which resets currentIndex.
    if (isPlaying()) return;
    StopFrames();
    SetPlaying(true);
    RestartFrames();
}

// Even this read adds a renderer to an object that has none.
engine::Vector2 SpriteRendererAnimate::GetSize() { return SheetSpriteRenderer()->size(); }

void SpriteRendererAnimate::ReSize(engine::Vector2 size) { SheetSpriteRenderer()->size(size); }

void SpriteRendererAnimate::ShowFrame(int32_t index) {
    if (m_SpriteRenderer) m_SpriteRenderer->sprite(m_sprites[static_cast<size_t>(index)]);
}
