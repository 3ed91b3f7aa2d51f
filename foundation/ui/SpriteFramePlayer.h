#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

// What the two sprite frame players share: the frames, their timing, the
// playing state and the frame routine, which waits in scaled time (frames
// stand still while the game is paused).
class SpriteFramePlayer : public engine::MonoBehaviour {
public:
    // The frames in playing order.
    std::vector<std::shared_ptr<engine::Sprite>> m_sprites;
    // Time per frame in milliseconds.
    int32_t m_ms = 0;
    // Number of passes; -1 plays endlessly.
    int32_t m_loop = 0;
    bool m_reverse = false;
    // Index of the next frame to show.
    int32_t currentIndex = 0;

    bool isPlaying() const { return isPlaying_; }

    // Stops the frames; with isContinueAble false the animation is over.
    void PauseAnimate(bool isContinueAble);
    // Starts the frame routine again when the animation is playing.
    void ContinueAnimate();
    // Stops a playing animation.
    void Clear();

protected:
    // restartEachRun: each run begins on the first frame of the direction,
    // shown at once; otherwise it goes on from currentIndex after one wait.
    // lastPassBelow: the pass counter value below which the routine ends.
    SpriteFramePlayer(bool restartEachRun, int32_t lastPassBelow)
        : restartEachRun_(restartEachRun), lastPassBelow_(lastPassBelow) {}

    virtual void ShowFrame(int32_t index) = 0;

    // Stops the running routine, then starts a new one when there are frames.
    void RestartFrames();
    void StopFrames();
    void SetPlaying(bool value) { isPlaying_ = value; }

    void OnEnable() override;
    void OnDisable() override { StopFrames(); }
    void OnDestroy() override;

private:
    engine::IEnumerator Frames();

    const bool restartEachRun_;
    const int32_t lastPassBelow_;
    bool isPlaying_ = false;
    engine::Coroutine routine_;
};
