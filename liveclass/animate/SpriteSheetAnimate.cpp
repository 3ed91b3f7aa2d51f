/*
 * Cuts a sheet into sprites and shows them in turn from a coroutine. Setup goes through Prepare,
 * which stops the running coroutine and replaces the sprites and settings, and then through
 * PlayAnimation, which starts Frames. The runs share currentIndex: stopping keeps it, so the next
 * run goes on from there.
 */
#include "liveclass/animate/SpriteSheetAnimate.h"

#include "foundation/ui/SpriteSlice.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace LiveClass {

void SpriteSheetAnimate::SetupComponent() {
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    if (!m_RectTransform) m_RectTransform = GetComponent<engine::RectTransform>();
}

void SpriteSheetAnimate::Prepare(const LiveAnimation& liveAnimation, ActionAnimate actionAnimate,
                                 const engine::Sprite& sprite) {
    SetupComponent();
    // Must come before the sprites are replaced: Frames counts them once at its start and could
    // index past the end of a shorter sheet.
    StopAnimation();
    actionAnimate_ = std::move(actionAnimate);
    m_Sprites = SpriteSlice::Slice(sprite, liveAnimation.columns, liveAnimation.rows, 0, 0, 0);
}

void SpriteSheetAnimate::Setup(const LiveAnimation& liveAnimation, ActionAnimate actionAnimate,
                               const engine::Sprite& sprite) {
    Prepare(liveAnimation, std::move(actionAnimate), sprite);
    PlayAnimation();
}

void SpriteSheetAnimate::PlayAnimation() {
    if (!gameObject()->activeInHierarchy()) {
        engine::Debug::LogWarning("cannot during other event : " + actionAnimate_.resource_id.value_or(""));
        return;
    }
    StopAnimation();
    routine_ = StartCoroutine(Frames());
}

void SpriteSheetAnimate::StopAnimation() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

void SpriteSheetAnimate::OnDisable() { StopAnimation(); }

void SpriteSheetAnimate::OnDestroy() {
    StopAnimation();
    m_Sprites.clear();
}

engine::IEnumerator SpriteSheetAnimate::Frames() {
    const bool endless = actionAnimate_.loop_count == -1;
    std::int32_t loops = actionAnimate_.loop_count;
    co_await engine::WaitForEndOfFrame{};
    if (m_Image) m_Image->color(engine::Color::white());
    if ((loops <= 0 && !endless) || m_Sprites.empty()) co_return;
    const std::int32_t frames = static_cast<std::int32_t>(m_Sprites.size());
    while (true) {
        // With 3 frames and loop_count 2, index 3 wraps to 0 and leaves 1 loop; the second wrap
        // leaves 0 and ends the run.
        while (currentIndex >= frames) {
            currentIndex = 0;
            --loops;
            if (loops <= 0 && !endless) co_return; // the last frame stays shown
        }
        // An image without a sprite gets the first frame now, since the loop waits before it shows
        // a frame.
        if (m_Image && !m_Image->sprite()) m_Image->sprite(m_Sprites[0]);
        co_await engine::WaitForSeconds(static_cast<float>(actionAnimate_.frame_ms) / 1000.0f);
        if (m_Image) m_Image->sprite(m_Sprites[static_cast<std::size_t>(currentIndex)]);
        ++currentIndex;
    }
}

} // namespace LiveClass
