#pragma once
#include "engine/core/Ref.h"

#include <functional>

class CharacterSoundManager;

// The mini-chat lesson player as the mascot controller needs it: a wait on
// game time, whether the lesson has ended and the lesson's own sound list.
// The player, a library above this one, registers its live instance here.
class MinichatLesson {
public:
    // Runs the callback (may be empty) after max(delay, 0) seconds of game time.
    virtual void Delay(float delay, std::function<void()> callback) = 0;
    virtual bool IsGameFinish() const = 0;
    // The lesson's sound list, or null.
    virtual CharacterSoundManager* LessonSounds() const = 0;

    // The lesson player of the running scene, or null while none is alive.
    static MinichatLesson* Running() { return running.get(); }
    static void Running(MinichatLesson* lesson) { running = lesson; }

protected:
    MinichatLesson() = default;
    MinichatLesson(const MinichatLesson&) = default;
    MinichatLesson& operator=(const MinichatLesson&) = default;
    virtual ~MinichatLesson() = default;

private:
    // Turns false with the player's object, so a new engine needs no reset.
    static inline engine::Ref<MinichatLesson> running;
};
