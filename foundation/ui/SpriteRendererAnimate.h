#pragma once
#include "foundation/ui/SpriteFramePlayer.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class SpriteRenderer;
}

// Plays sprite frames on a 2D sprite renderer. It keeps its place: a paused
// animation goes on from the frame where it stopped. m_loop = N plays N + 1
// passes.
class SpriteRendererAnimate : public SpriteFramePlayer {
public:
    SpriteRendererAnimate() : SpriteFramePlayer(false, 0) {}

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;

    // m_SpriteRenderer, else the own object's (added when missing).
    engine::SpriteRenderer* SheetSpriteRenderer();

    // Store the renderer, frames and settings and rewind to the first frame.
    void Setup(std::vector<std::shared_ptr<engine::Sprite>> sprite_set, int32_t frame_ms, int32_t loop_count,
               bool is_reverse);
    void Setup(engine::SpriteRenderer* spriteRenderer, std::vector<std::shared_ptr<engine::Sprite>> sprite_set,
               int32_t frame_ms, int32_t loop_count, bool is_reverse);
    void PlayAnimate();

    engine::Vector2 GetSize();
    void ReSize(engine::Vector2 size);

protected:
    void ShowFrame(int32_t index) override;
};
