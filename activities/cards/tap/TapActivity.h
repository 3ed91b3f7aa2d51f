#pragma once
#include "activities/cards/tap/TapGameData.h"
#include "activities/cards/tap/TapGameSetting.h"

#include "activities/frame/GameActivity.h"

#include "learning/video/SoundSubtitleManager.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
// lesson to the clip that follows the game or on to the next game. The set is
// drawn at random from the kept sets, so each of them must be playable.
class TapActivity : public ActivityFrame::GameActivity<TapGameData> {
public:
    // Set on the template.
    engine::Ref<engine::Image> backgroundImage; // the picture behind the buttons
    std::shared_ptr<engine::AudioClip> soundComplete;
    std::vector<std::shared_ptr<engine::AudioClip>> soundDefault; // music of sets without their own

    TapGameSetting _gameSetting;
    std::optional<SoundSubtitleData> soundSubtitleData;
    std::shared_ptr<engine::AudioClip> BGM;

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
    void Prepare() override;
    std::optional<std::string> Faulty(const std::vector<TapGameData>& sets) const override;
    void Play(std::vector<TapGameData> sets) override;
    void OnEnd() override;
    // The clip that follows the game when the first clip names one, else the next game.
    void Leave() override;

private:
    void PlaySet(const TapGameData& set, std::int32_t nextIndex);
    engine::IEnumerator DelayRoutine(float delay, std::function<void()> action);
    void LoadBackground(std::function<void()> done);
    void LoadSpokenOrRecordedQuestion(std::function<void()> done);
    void LoadMusic(std::function<void()> done);
    // Marks the question as asked: taps count and the repeat button comes in.
    static void QuestionAsked(RectMapperHandler& handler);

    bool completing_ = false;
    bool clicking_ = false;
    bool watchingVideo_ = false;
};
