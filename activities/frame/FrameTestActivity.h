#pragma once
#include "activities/frame/FrameTestData.h"

#include "activities/frame/GameActivity.h"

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
class FrameTestActivity : public ActivityFrame::GameActivity<FrameTestData> {
public:
    engine::Ref<engine::Image> backgroundImage; // set on the template; the buttons lie over it
    std::shared_ptr<engine::AudioClip> BGM;

    // Loads the set's picture, question and music (then the handler's
    // specialCondition) and spawns its answers; then `ready` once all are in.
    // False when the set cannot be played (the faulty-content dialog shows).
    bool Generate(RectMapperHandler& handler, const FrameTestData& set, std::function<void()> ready);
    // The question asked again; its end lets taps count.
    void AskQuestion();
    void CompleteEvent();

protected:
    void OnDestroy() override;
    void Prepare() override;
    std::optional<std::string> Faulty(const std::vector<FrameTestData>& sets) const override;
    void Play(std::vector<FrameTestData> sets) override;
    void OnEnd() override;

private:
    // What keeps a set from being played: a set without rectangles has no answer to tap.
    static std::optional<std::string> RectangleFault(const FrameTestData& set);
    void PlaySet(const FrameTestData& set);
    void LoadMusic(const std::string& link, std::function<void()> done);

    FrameTestData set_;
    bool listening_ = false;
};
