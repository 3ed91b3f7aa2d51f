#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// Plays a sprite-sheet picture frame by frame on a sprite renderer: the first
// frame, then every frame after `m_ms` milliseconds, for `m_loop` passes
// (-1 for ever). The first frame thus shows for two frame times.
class LRSprite2DAnimate : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    engine::Ref<engine::SpriteRenderer> m_Sprite;
    std::vector<std::shared_ptr<engine::Sprite>> m_sprites;
    std::int32_t m_ms = 0;
    std::int32_t m_loop = 0;
    std::int32_t currentIndex = 0;
    bool m_reverse = false;
    std::function<void()> _OnClickAction;

    bool isPlaying() const { return isPlaying_; }
    // The frames, their time, passes and order, on the renderer of SheetSprite (is_raycast is unused).
    void Setup(std::vector<std::shared_ptr<engine::Sprite>> sprite_set, std::int32_t frame_ms, std::int32_t loop_count,
               bool is_reverse, bool is_raycast);
    void Setup(engine::SpriteRenderer* image, std::vector<std::shared_ptr<engine::Sprite>> sprite_set,
               std::int32_t frame_ms, std::int32_t loop_count, bool is_reverse, bool is_raycast);
    // m_Sprite, else the renderer of its own object (added when missing), which is kept.
    engine::SpriteRenderer* SheetSprite();
    void PlayAnimate();
    void PauseAnimate(bool isContinueAble);
    void ContinueAnimate();

    void OnMouseUpAsButton() override;

protected:
    void OnEnable() override;
    void OnDestroy() override { isPlaying_ = false; }

private:
    engine::IEnumerator Frames();
    void Show(std::int32_t index);

    bool isPlaying_ = false;
    std::optional<engine::Coroutine> running_;
};
