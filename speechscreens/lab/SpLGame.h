#pragma once
#include "speechscreens/buttons/SttButtonV2.h"
#include "speechscreens/lab/SpeechWordResult.h"

#include "seams/dictionary/DicPhonicsData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SpriteAnimate;

namespace SpeechLabAddOn {

// One word of the speech lab: its picture and text, a spoken prompt and the
// word itself, the microphone rising for the child's try, and the try scored
// per phonic and handed to the panel.
class SpLGame : public engine::MonoBehaviour {
public:
    using VerificationResponse = SttButtonEvent::VerificationResponse;
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr float kDefaultMicSeconds = 5.0f;
    static constexpr float kMicTweenSeconds = 1.0f;
    static constexpr float kMicShownY = 100.0f;
    static constexpr const char* kActivityName = "playroom_speech_lab";

    engine::Ref<engine::Image> imgCard;   // set in the template
    engine::Ref<engine::Text> wordText;   // set in the template
    engine::Ref<SttButtonV2> speakButton; // found before the first frame when not set
    engine::Ref<SpriteAnimate> spriteAdv;
    engine::Vector2 oriMicPos;
    std::string refWord;
    DicPhonicsData info;

    void Clear();
    void SetupPhonics(const DicPhonicsData& phonics);

    void PlaySoundWithTTS(const std::string& word, bool reuse, std::function<void()> callback);
    void PlaySoundWithClip(Clip clip, std::function<void()> callback);
    void StartFullWordPhonic(std::function<void()> callbackOnEnd);
    void PlayExtraWordSfx(bool isStart, std::function<void()> callback);
    void PlayImgAnimation(bool isPlay);
    void TweenMic(bool isShow, std::function<void()> callback);

    void OnVerificationSuccess(const VerificationResponse& res);
    void OnMicError(const std::string& error);
    void OnStopRecord();
    // The try scored per phonic of the word being played.
    SpeechWordResult VerificationResult(const VerificationResponse& res) const;

    engine::IEnumerator WaitTime(float time, std::function<void()> callback);

    // The recording length a word asks for: its mic_duration, 5 s when that is empty or not a number.
    static float MicSeconds(const std::string& micDuration);

protected:
    void Start() override;

private:
    void FindButton();
    void StartChain(const std::string& prompt);
    // True from the end of the word's recording until its answer is taken; an answer to a
    // recording of a word the panel has moved on from (a new set started mid-round) is dropped.
    bool TakeAnswer();
    // The try scores 0 with no phonics.
    void FailTry();

    bool recordingWord_ = false; // this word's recording runs
    bool awaitingAnswer_ = false;
};

} // namespace SpeechLabAddOn
