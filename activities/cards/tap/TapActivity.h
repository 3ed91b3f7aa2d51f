#pragma once
#include "activities/cards/tap/TapGameData.h"
#include "activities/cards/tap/TapGameSetting.h"

#include "learning/ActivityBehaviour.h"
#include "learning/video/SoundSubtitleManager.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class AudioClip;
class Image;
} // namespace engine
class RectMapperHandler;

// The tap game (type "TTS"), played inside a video lesson: a picture with
// answer buttons over its rectangles asks a question, recorded with its
// subtitle or said by speech; the child taps the things it asks for, and once
// every correct one has been said the game celebrates or waits, then sends the
// lesson to the clip that follows the game or on to the next game.
class TapActivity : public ActivityBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Image> backgroundImage; // the picture behind the buttons
    std::shared_ptr<engine::AudioClip> soundComplete;
    std::vector<std::shared_ptr<engine::AudioClip>> soundDefault; // music of sets without their own

    TapGameSetting _gameSetting;
    bool ending_effect = false;
    std::optional<SoundSubtitleData> soundSubtitleData;
    std::shared_ptr<engine::AudioClip> BGM;
    float endDelay = 3.0f;

    void Init(ActivityInfo activityInfo) override;

    // The loading steps, shared with the live variant.
    void ConverttoOldStruc(const TapGameData& set, std::int32_t nextIndex);
    void LoadQuestion(bool isHasVideo, std::function<void()> callback);
    // The buttons over the rectangles (a word list shorter than them spawns none).
    void RectEventCheck(const TapGameData& set);
    void MainEventSet();
    void Generate(const TapGameData& set);

    void RepeatQuestion();
    void OnStartVideo(std::int32_t index);
    void CompleteEvent();
    void OnClickButton();

    // Runs the action after `delay` seconds on a routine of this activity.
    void Delay(float delay, std::function<void()> action);

    // The handler the game's buttons belong to: the lesson scene's, or in a
    // live class the one on the template's own object.
    engine::Ref<RectMapperHandler> rectMapperHandler;

protected:
    void OnDestroy() override;

private:
    void Play(const TapGameData& set, std::int32_t nextIndex);
    engine::IEnumerator DelayRoutine(float delay, std::function<void()> action);
    void LoadBackground(std::function<void()> done);
    void LoadSpokenOrRecordedQuestion(std::function<void()> done);
    void LoadMusic(std::function<void()> done);
    void EndProcess();
    // Marks the question as asked: taps count and the repeat button comes in.
    static void QuestionAsked(RectMapperHandler& handler);

    bool completing_ = false;
    bool clicking_ = false;
    bool watchingVideo_ = false;
};
