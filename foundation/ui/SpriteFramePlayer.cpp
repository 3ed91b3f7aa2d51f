/*
 * Runs one coroutine that steps through the sprites and passes each index to ShowFrame. isPlaying_
 * records that the animation is wanted, while routine_ is the coroutine that carries it out.
 * Disabling the object therefore stops only the routine, and OnEnable or ContinueAnimate can start
 * it again.
 */
#include "foundation/ui/SpriteFramePlayer.h"

void SpriteFramePlayer::PauseAnimate(bool isContinueAble) {
    StopFrames();
    if (!isContinueAble) isPlaying_ = false;
}

void SpriteFramePlayer::ContinueAnimate() {
    if (isPlaying_) RestartFrames();
}

void SpriteFramePlayer::Clear() {
    if (!isPlaying_) return;
    StopFrames();
    isPlaying_ = false;
}

void SpriteFramePlayer::RestartFrames() {
    // Stopping first keeps two routines from advancing currentIndex at the same time.
    StopFrames();
    if (!m_sprites.empty() && gameObject()->activeInHierarchy()) routine_ = StartCoroutine(Frames());
}

void SpriteFramePlayer::StopFrames() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

void SpriteFramePlayer::OnEnable() {
    if (isPlaying_) RestartFrames();
}

void SpriteFramePlayer::OnDestroy() {
    StopFrames();
    isPlaying_ = false;
}

engine::IEnumerator SpriteFramePlayer::Frames() {
    const bool isLoop = m_loop == -1;
    int32_t loopCount = m_loop;
    co_await engine::WaitForEndOfFrame{};
    if (restartEachRun_) {
        currentIndex = m_reverse ? static_cast<int32_t>(m_sprites.size()) - 1 : 0;
        ShowFrame(currentIndex);
    }
    // With m_loop = 2, a lastPassBelow_ of 1 gives two passes (2, 1) and a lastPassBelow_ of 0
    // gives three (2, 1, 0).
    while (isLoop || loopCount >= lastPassBelow_) {
        const int32_t count = static_cast<int32_t>(m_sprites.size());
        while (m_reverse ? currentIndex >= 0 : currentIndex < count) {
            co_await engine::WaitForSeconds(static_cast<float>(m_ms) / 1000.0f);
            // The sprites can be replaced by a shorter set during the wait, so the size is read
            // afresh.
            if (currentIndex < static_cast<int32_t>(m_sprites.size())) ShowFrame(currentIndex);
            currentIndex += m_reverse ? -1 : 1;
        }
        currentIndex = m_reverse ? count - 1 : 0;
        --loopCount;
    }
    isPlaying_ = false;
}
