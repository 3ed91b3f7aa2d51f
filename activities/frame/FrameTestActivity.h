#pragma once
#include "activities/frame/FrameTestData.h"

#include "learning/ActivityBehaviour.h"

#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class AudioClip;
class Image;
} // namespace engine
class RectMapperHandler;

// The frame's test game, played inside a video lesson: a picture with answer
// buttons over its rectangles asks its question; once every correct answer has
// been spoken it ends as the frame ends tap games.
class FrameTestActivity : public ActivityBehaviour {
public:
    engine::Ref<engine::Image> backgroundImage; // set on the template; the buttons lie over it
    float endDelay = 3.0f;
    bool ending_effect = false;
    std::shared_ptr<engine::AudioClip> BGM;

    void Init(ActivityInfo activityInfo) override;

    // Loads the set's picture, question and music (then the handler's
    // specialCondition) and spawns its answers; then `ready` once all are in.
    // False when the set cannot be played (the faulty-content dialog shows).
    bool Generate(RectMapperHandler& handler, const FrameTestData& set, std::function<void()> ready);
    // The question asked again; its end lets taps count.
    void AskQuestion();
    void CompleteEvent();

protected:
    void OnDestroy() override;

private:
    void Play(const FrameTestData& set);
    void LoadMusic(const std::string& link, std::function<void()> done);
    void EndProcess();

    FrameTestData set_;
    bool listening_ = false;
};
