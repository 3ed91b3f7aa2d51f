#pragma once
#include "activities/conversation/talk/MicPopData.h"

#include "activities/frame/GameActivity.h"
#include "learning/video/SoundSubtitleManager.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class AudioClip;
class Image;
class RectTransform;
} // namespace engine
class LessonActivity;
class SttButton;

// The one-word talk game of a video lesson: a question picture grows in, the
// question sound plays with its subtitle, the microphone slides up and the
// child says the set's word. Its score becomes stars; after a failed try the
// question may be asked once more (when the template carries a question
// text); then the lesson goes on with the video the set names, or to the next
// game. One set is drawn from the whole answer (not only the sets that
// sub_id_list names), so the game runs the frame's flow with its own reading.
class TalkActivity : public ActivityFrame::GameFlow {
public:
    // Set on the template.
    engine::Ref<SttButton> SpeakButton;
    engine::Ref<engine::Image> questionImage;
    engine::Ref<engine::Image> backgroundImage;
    std::shared_ptr<engine::AudioClip> popupSound; // as the microphone comes up
    engine::Vector2 MicOffest{0.0f, 10.0f};
    std::string question; // not empty: one repeat after a failed try

    // Run-time state.
    std::string CompareWord;
    engine::Ref<engine::RectTransform> sttBtn;
    bool isShowBtn = false;
    std::int32_t nextIndex = 0;
    std::int32_t tryCount = 0;
    bool isBackgroundImageReady = false;
    bool isImageReady = false;
    bool isQuestionReady = false;
    SoundSubtitleData soundSubtitleData;

    bool isGameReady() const { return isBackgroundImageReady && isImageReady && isQuestionReady; }

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

    // The speak button's reports; the score comes from the recording facade.
    void OnSpeakEvent(const std::vector<std::string>& texts);
    void OnStartSpeak();
    void OnFinishSpeak();

    // The microphone slides up into view or down out of it.
    void ShowBtn(std::function<void()> callback = {});
    void HideBtn(std::function<void()> callback = {});
    void MoveDirection(engine::RectTransform* rect, engine::Vector2 target, bool isShow,
                       std::function<void()> callback);

    void RepeatQuestion();
    // Unsubscribes from the speak button; the lesson runs it when the child leaves.
    void DestroyPrefab();

    // The set of the id drawn from sub_id_list: the last set of that id, else
    // the first set; sets is not empty.
    static const MicPopData& ChooseSet(const std::vector<MicPopData>& sets, const std::vector<std::string>& ids);

protected:
    void Prepare() override;
    void Asking() override;
    // The end: no celebration and no wait; after a success the skip button shows again.
    bool CelebratesEnd() const override { return false; }
    float EndDelay() const override { return 0.0f; }
    void OnEnd() override;

private:
    // The answer's sets, or what is faulty in it.
    static std::variant<std::vector<MicPopData>, std::string> ReadSets(const std::string& reply,
                                                                       const std::vector<std::string>& ids);
    void PlayAnswer(const std::string& reply) override;
    void PrepareSet(const MicPopData& set);
    void LoadMusic(const std::string& link);
    void LoadBackground(const std::string& link);
    void LoadQuestionImage(const std::string& link);
    void OnGameReady();
    void CheckSoundAndSub(const std::string& soundUri);
    engine::IEnumerator OnSpeakingDelay();
    // The microphone up and recording, the pause button hidden outside a live class.
    void OpenMicrophone();
    void AfterStars(bool keepRetry);
    void Unsubscribe();
    static bool InLiveClass();
    static void ShowPause(bool shown);
    static LessonActivity* Lesson();

    std::string soundUri_;
    bool pictureShown_ = false;
    bool succeeded_ = false;
    std::vector<engine::ListenerId> listeners_;
};
