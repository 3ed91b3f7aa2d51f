/*
 * Plays a list of sprites on a renderer as timed frames, driven by one coroutine. Setup has to
 * come before PlayAnimate, which does nothing without a renderer or while isPlaying_ is set. That
 * flag stays set through a resumable pause, so ContinueAnimate and OnEnable can tell that the
 * frames should start again from the beginning.
 */
#include "games/maze/labyrinth/LRSprite2DAnimate.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"

void LRSprite2DAnimate::Setup(std::vector<std::shared_ptr<engine::Sprite>> sprite_set, std::int32_t frame_ms,
                              std::int32_t loop_count, bool is_reverse, bool is_raycast) {
    Setup(SheetSprite(), std::move(sprite_set), frame_ms, loop_count, is_reverse, is_raycast);
}

void LRSprite2DAnimate::Setup(engine::SpriteRenderer* image, std::vector<std::shared_ptr<engine::Sprite>> sprite_set,
                              std::int32_t frame_ms, std::int32_t loop_count, bool is_reverse, bool) {
    m_Sprite = image;
    m_sprites = std::move(sprite_set);
    m_ms = frame_ms;
    m_loop = loop_count;
    m_reverse = is_reverse;
}

engine::SpriteRenderer* LRSprite2DAnimate::SheetSprite() {
    if (!m_Sprite) {
        auto* own = GetComponent<engine::SpriteRenderer>();
        m_Sprite = own ? own : gameObject()->AddComponent<engine::SpriteRenderer>();
    }
    return m_Sprite.get();
}

void LRSprite2DAnimate::PlayAnimate() {
    if (isPlaying_ || !m_Sprite) return;
    if (running_) StopCoroutine(*running_);
    running_.reset();
    isPlaying_ = true;
    if (!m_sprites.empty()) running_ = StartCoroutine(Frames());
}

void LRSprite2DAnimate::PauseAnimate(bool isContinueAble) {
    if (running_) StopCoroutine(*running_);
    running_.reset();
    // After a resumable pause PlayAnimate is ignored, and ContinueAnimate is the call that
    // restarts the frames.
    if (!isContinueAble) isPlaying_ = false;
}

void LRSprite2DAnimate::ContinueAnimate() {
    if (!isPlaying_) return;
    // The paused frames start again: PlayAnimate takes only a stopped animation.
    isPlaying_ = false;
    PlayAnimate();
}

void LRSprite2DAnimate::OnEnable() {
    if (!isPlaying_) return;
    isPlaying_ = false;
    PlayAnimate();
}

void LRSprite2DAnimate::OnMouseUpAsButton() { QuorSafetyAction::SafeInvoke(_OnClickAction); }

void LRSprite2DAnimate::Show(std::int32_t index) {
    if (m_Sprite) m_Sprite->sprite(m_sprites[static_cast<std::size_t>(index)]);
}

engine::IEnumerator LRSprite2DAnimate::Frames() {
    co_await engine::WaitForEndOfFrame{};
    const auto last = static_cast<std::int32_t>(m_sprites.size()) - 1;
    // A count of -1 repeats without end; 0 shows the opening frame and finishes at once.
    const bool endless = m_loop == -1;
    std::int32_t passes = m_loop;
    currentIndex = m_reverse ? last : 0;
    Show(currentIndex);
    while (endless || passes > 0) {
        co_await engine::WaitForSeconds(static_cast<float>(m_ms) / 1000.0f);
        // With 3 frames, 100 ms and 2 loops, frame 0 is drawn at once and again at 100 ms, then
        // frames 1 and 2 at 200 and 300 ms; the second loop ends at 600 ms with frame 2 left
        // showing.
        Show(currentIndex);
        currentIndex += m_reverse ? -1 : 1;
        if (currentIndex > last || currentIndex < 0) {
            currentIndex = m_reverse ? last : 0;
            --passes;
        }
    }
    isPlaying_ = false;
}
