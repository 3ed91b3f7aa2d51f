/*
 * Supplies the steps that games share around their play: reporting faulty content, loading and
 * playing the question, timed routines and the end. It holds no state of its own: counters live
 * inside the returned callbacks, and clips and subtitles in SoundSubtitleManager.
 * LoadQuestionSound has to answer before PlayIntroduction runs for the recording to be heard,
 * since the latter looks the clip up by the same link.
 */
#include "activities/frame/ActivityFrame.h"

#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/LessonActivity.h"
#include "learning/video/SoundSubtitleManager.h"
#include "learning/video/SubTitleManager.h"

#include "speech/tts/TtsManager.h"

#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"

#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"

namespace ActivityFrame {

namespace {

// The question clip is fetched with a few tries: the game waits for it.
constexpr int kQuestionTries = 15;
constexpr int kQuestionTimeOut = 60;

void HideHomeButton() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
}

} // namespace

std::optional<GameData> GameToPlay() { return LessonActivity::GetActiveGameData(); }

void ShowFaultyContent(const std::string& what) {
    const std::string message = what + "\n> Fix on Web Tools";
    engine::Debug::LogError("[ActivityFrame] " + message);
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
                       &ValidateData::OpenHome, nullptr);
}

std::function<void()> AfterAll(std::size_t count, std::function<void()> done) {
    if (count == 0) {
        done();
        return [] {};
    }
    // The counter is shared because a std::function may be copied, and the copies must count down
    // together. For a count of 2 the first call leaves 1 and the second runs done; a third finds 0
    // and skips the decrement, which would wrap the unsigned value.
    auto pending = std::make_shared<std::size_t>(count);
    return [pending, done = std::move(done)] {
        if (*pending > 0 && --*pending == 0) done();
    };
}

std::unordered_map<std::string, std::size_t> FirstPositions(const std::vector<std::string>& ids) {
    std::unordered_map<std::string, std::size_t> positions;
    positions.reserve(ids.size());
    // try_emplace leaves an existing entry alone, so a repeated id keeps its first place: a, b, a
    // gives a 0 and b 1.
    for (std::size_t at = 0; at < ids.size(); ++at) positions.try_emplace(ids[at], at);
    return positions;
}

// For a count of 0 the result is no valid index, so a caller must rule out an empty list first, as
// DrawSet does.
std::int32_t DrawPosition(std::size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }

void LoadQuestionSound(const std::string& soundLink, std::function<void()> done) {
    if (soundLink.empty()) return QuorSafetyAction::SafeInvoke(done);
    // The clip is requested inside the subtitle callback, so it is assigned to the link after the
    // subtitle load has answered. The link is captured by value because the reference may be gone
    // by then.
    SoundSubtitleManager::Instance()->LoadSoundSubtitle({soundLink}, [soundLink, done] {
        Quor::Services::LoadAudioClipParseTypeAsync(
            soundLink, kQuestionTries, kQuestionTimeOut, [soundLink, done](std::shared_ptr<engine::AudioClip> clip) {
                // Without a clip the link keeps no audio, and PlayIntroduction falls back to
                // speaking the question text.
                if (clip) SoundSubtitleManager::Instance()->AssignAudioClip(soundLink, clip);
                QuorSafetyAction::SafeInvoke(done);
            });
    });
}

void PlayIntroduction(engine::MonoBehaviour* host, const std::string& soundLink, const std::string& question,
                      const std::string& voice_name, std::function<void()> done) {
    const std::optional<SoundSubtitleData> data = SoundSubtitleManager::Instance()->GetSubtitleData(soundLink);
    if (data && data->audio) {
        SubTitleManager* subtitles = engine::Object::FindObjectOfType<SubTitleManager>();
        if (subtitles && !data->subtitle.empty()) subtitles->StartSubTitle(data->subtitle, nullptr, -1.0f);
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(data->audio);
        engine::Ref<SubTitleManager> shown(subtitles);
        // The wait takes its length from the clip, so done comes just as late when there is no
        // SoundManager to play it. The subtitle manager is tested again afterwards because it may
        // have gone in the meantime.
        WaitExtention::Wait(host, data->audio->length(), [shown, done] {
            if (shown) shown->EndSub();
            QuorSafetyAction::SafeInvoke(done);
        });
        return;
    }
    if (!question.empty()) return TtsManager::Instance()->Speak(question, voice_name, std::move(done));
    QuorSafetyAction::SafeInvoke(done);
}

engine::IEnumerator After(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    QuorSafetyAction::SafeInvoke(action);
}

engine::IEnumerator When(std::function<bool()> ready, std::function<void()> action) {
    engine::WaitUntil condition(std::move(ready));
    co_await std::move(condition);
    QuorSafetyAction::SafeInvoke(action);
}

engine::IEnumerator Fade(float seconds, std::function<void(float)> apply, std::function<void()> done) {
    // Time is added after the frame has passed. With seconds 1 and frames of 0.4, apply gets 0,
    // 0.4 and 0.8, then the loop ends at 1.2. For 0 seconds the loop is skipped, which also avoids
    // dividing by zero.
    for (float passed = 0.0f; passed < seconds; passed += engine::Time::deltaTime()) {
        apply(passed / seconds);
        co_await engine::NextFrame{};
    }
    // The loop stays below 1, so this call is what brings the value to its exact end.
    apply(1.0f);
    QuorSafetyAction::SafeInvoke(done);
}

void EndGame(engine::MonoBehaviour* host, bool ending_effect, float endDelay, std::function<void()> endProcess,
             TrainerCtrl::ResultType celebration) {
    HideHomeButton();
    if (ending_effect) {
        // Here the guide takes over endProcess, and host and endDelay play no part.
        TrainerCtrl::Instance()->Result(celebration, std::move(endProcess));
        return;
    }
    WaitExtention::Wait(host, endDelay, std::move(endProcess));
}

} // namespace ActivityFrame
