/*
 * Takes a microphone button from press to answer: a press starts a recording after a short lead, a
 * second press or the end of the countdown stops it, and SttManager's events bring the answer. The
 * running_ slot holds in turn the tutorial countdown, the recording countdown and the wait for the
 * answer. The flags _isStart, _isWaiting and _isCanClick, with the picture state, decide what a
 * press does, while abandoned_ drops the answer to a recording given up. Success, failure and
 * time-out meet in OnSpeechToTextFinish, which tells the game one string. The text comparison at
 * the end uses no button state.
 */
#include "speechscreens/buttons/SttButton.h"

#include "speechscreens/buttons/MicTutorial.h"
#include "speech/recognition/AZSpeechRecognition.h"
#include "speech/recognition/SttManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "learning/WaitExtention.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <array>

namespace {

using TarnDevelopment::Plugins::AZSpeechRecognition::AZSpeechRecognition;

constexpr float kPressedScale = 0.9f;
constexpr float kPressLead = 1.0f;

} // namespace

// The success and failure listeners use abandoned_ up: one answer is dropped and the next is told
// again. The OnReturnFromServer listener only reads the flag, so a success or failure after it
// still finds it set.
void SttButton::Start() {
    if (_inputField) _inputField->gameObject()->SetActive(false);
    isWaiting(false);
    SttManager& stt = *SttManager::Instance();
    stt.OnSpeechSuccess.Add(this, [this](std::vector<WordResult> results) {
        if (abandoned_) abandoned_ = false;
        else OnSpeechToTextFinish(results);
    });
    stt.OnSpeechFail.Add(this, [this](std::string error) {
        if (abandoned_) abandoned_ = false;
        else OnSpeechToTextFail(error);
    });
    stt.OnReturnFromServer.Add(this, [this] {
        if (!abandoned_) OnReturnFromServer();
    });
    if (_progressBar) {
        _progressBar->transform()->localScale({0.0f, 1.0f, 1.0f});
        _progressBar->gameObject()->SetActive(_displayProgressBar);
    }
}

// A recording, or the wait for its answer, is given up with the button: the microphone stops
// and the answer is dropped.
void SttButton::OnDisable() {
    // Read before the flags are cleared, because the last step must still know whether a recording
    // was running.
    const bool recording = _isStart;
    if (!recording && !_isWaiting) return;
    running_.Stop(*this);
    abandoned_ = true;
    _isStart = false;
    // A recording in its first _blockDuration seconds leaves this false, and a button enabled
    // again would then refuse presses.
    _isCanClick = true;
    isWaiting(false);
    isListening(false);
    MicButtonState(MicState::Normal);
    // Straight at the plug-in: a recording given up puts up no overlay for an answer nobody awaits.
    if (recording && AZSpeechRecognition::IsLive()) AZSpeechRecognition::Instance()->StopRecord();
}

void SttButton::isWaiting(bool value) {
    _isWaiting = value;
    if (_waitingImage) _waitingImage->gameObject()->SetActive(value);
}

// The enum value is the index into _buttonStates. With too few sprites the state still changes and
// the old picture stays.
void SttButton::MicButtonState(MicState value) {
    _micButtonState = value;
    const auto index = static_cast<std::size_t>(value);
    if (_micImage && index < _buttonStates.size()) _micImage->sprite(_buttonStates[index]);
}

// The last argument depends on the state at the time of the call, so MicButtonState goes first:
// BeginRecording sets Chat and passes -1, OnReturnFromServer sets Speaking and passes 1.
void SttButton::isListening(bool value) {
    MicTutorial::SetWaves(_waveAnimators, value, _micButtonState == MicState::Chat ? -1.0f : 1.0f);
}

bool SttButton::isTutorialCounter() const { return MicTutorial::Due(TutorialLimit); }

engine::RectTransform* SttButton::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(const_cast<SttButton*>(this)->transform());
}

engine::Transform* SttButton::viewRect() const {
    if (m_Viewport) return m_Viewport.get();
    return const_cast<SttButton*>(this)->transform()->parent();
}

void SttButton::SetReferenceTexts(std::vector<std::string> refTexts) {
    SttManager::Instance()->SetReferenceTexts(std::move(refTexts));
}

// The countdown ends by calling StartRecord, so the lead of kPressLead seconds follows it too. A
// press goes to StartRecord directly, without the countdown.
void SttButton::PrepareRecord() {
    const MicTutorial::Sprites& pictures = MicTutorial::Pictures(counterSprite, counterChiSprite);
    if (!isTutorialCounter() || !MicTutorial::Showable(counterImg, pictures)) {
        StartRecord();
        return;
    }
    running_.Run(*this,
                 MicTutorial::Countdown(transform(), counterImg, pictures, viewRect(), [this] { StartRecord(); }));
}

void SttButton::StartRecord() {
    abandoned_ = false;
    // Text left in the field would be reported in place of the recognised word.
    if (_inputField) _inputField->text("");
    // Refuses presses during the lead; CountdownTimer allows them again once _blockDuration has
    // passed.
    _isCanClick = false;
    MicTutorial::PlaySound("SFX_ClickOk");
    // Not the running routine: nothing cancels the second before the recording.
    WaitExtention::Wait(this, kPressLead, [this] {
        // The button may have been disabled during the lead, and then no recording begins.
        if (isActiveAndEnabled()) BeginRecording();
    });
}

void SttButton::BeginRecording() {
    _isStart = true;
    MicButtonState(MicState::Chat);
    isListening(true);
    SttManager::Instance()->StartRecord();
    if (_progressBar) _progressBar->transform()->localScale(engine::Vector3::one());
    OnSpeakStart.Invoke();
    running_.Run(*this, CountdownTimer());
    if (_buttonAnimatior) _buttonAnimatior->SetBool("pressed", true);
    AnalyticsManager::Instance()->StartMicrophone();
}

engine::IEnumerator SttButton::CountdownTimer() {
    float remaining = _delay;
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        // The time elapsed is _delay - remaining. With a delay of 5 and a block of 1, presses
        // count again once remaining has fallen to 4, when the bar stands at 0.8.
        _isCanClick = _delay - remaining >= _blockDuration;
        FillAmount(remaining / _delay);
        if (_progressBar) _progressBar->transform()->localScale({_fillAmount, 1.0f, 1.0f});
        co_await engine::NextFrame{};
    }
    StopRecord();
}

// Reached from a press while recording, from the end of the countdown and from OnEndEditText. It
// sets _isCanClick, yet Pressable still refuses presses because _isWaiting is set a few steps
// later.
void SttButton::StopRecord() {
    _isStart = false;
    isListening(false);
    _isCanClick = true;
    SttManager::Instance()->StopRecord();
    if (_buttonAnimatior) _buttonAnimatior->SetBool("pressed", false);
    isWaiting(true);
    running_.Run(*this, ResponseTimer());
    if (_progressBar) _progressBar->transform()->localScale({0.0f, 1.0f, 1.0f});
    MicTutorial::PlaySound("Select");
    OnSpeakStop.Invoke();
}

engine::IEnumerator SttButton::ResponseTimer() {
    co_await engine::WaitForSeconds(kTimeout);
    engine::Debug::LogWarning("++++SttButton Timeout");
    // The game hears of the time-out instead of the answer, so an answer that still comes is dropped.
    abandoned_ = true;
    // This routine is the one running_ holds, and OnSpeechToTextFinish stops running_. Letting go
    // first keeps the routine from being stopped from within before it hides the panel.
    running_.Forget();
    isWaiting(false);
    OnSpeechToTextFinish({});
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
}

// Presses are refused during the wait for an answer, the lead, the start of a recording, the
// replay in the Speaking state, and while the game has switched the button off.
bool SttButton::Pressable() const {
    return !_isWaiting && _isCanClick && _micButtonState != MicState::Speaking && isEnable;
}

void SttButton::OnPointerDown(engine::PointerEventData&) {
    if (Pressable() && _micImage) _micImage->transform()->localScale({kPressedScale, kPressedScale, 1.0f});
}

void SttButton::OnPointerUp(engine::PointerEventData&) {
    if (!Pressable()) return;
    if (_micImage) _micImage->transform()->localScale(engine::Vector3::one());
    if (_isStart) StopRecord();
    else StartRecord();
}

void SttButton::OnEndEditText() { StopRecord(); }

void SttButton::OnReturnFromServer() {
    // The answer is in: the wait for it ends here, not after the child's recording is replayed.
    running_.Stop(*this);
    isWaiting(false);
    // Speaking keeps presses off until OnSpeechToTextFinish sets the state back to Normal.
    MicButtonState(MicState::Speaking);
    isListening(true);
}

// The common end of an answer. Text in the input field takes precedence over the results; an empty
// list gives kEmptyAnswer with a score of 0. _isWaiting is not cleared here: the failure path, the
// time-out and OnReturnFromServer do that.
void SttButton::OnSpeechToTextFinish(const std::vector<WordResult>& results) {
    MicButtonState(MicState::Normal);
    isListening(false);
    // Failures and time-outs come through here as well, so they count towards TutorialLimit too.
    MicTutorial::Count();
    running_.Stop(*this);
    if (_inputField && !_inputField->text().empty()) {
        // Copied so that both events carry the same text even if a listener of the first changes
        // the field.
        const std::string typed = _inputField->text();
        OnSpeakFinished.Invoke(typed);
        OnSpeakFinisedArray.Invoke(std::vector<std::string>{typed});
        return;
    }
    std::string answer = kEmptyAnswer;
    float score = 0.0f;
    // The best score wins; of equal scores the earlier.
    const WordResult* best = nullptr;
    // The strict comparison keeps the earlier of two equals: scores of 60, 85 and 85 pick the
    // second entry.
    for (const WordResult& result : results)
        if (!best || result.PronScore > best->PronScore) best = &result;
    if (best) {
        answer = best->category;
        score = static_cast<float>(best->PronScore);
    }
    AnalyticsManager::Instance()->EndMicrophone(answer, score);
    OnSpeakFinished.Invoke(answer);
    OnSpeakFinisedArray.Invoke(std::vector<std::string>{answer});
}

// The error text is not passed on; the game gets the same empty answer as after a time-out.
void SttButton::OnSpeechToTextFail(const std::string&) {
    isWaiting(false);
    OnSpeechToTextFinish({});
}

// The longer separators stand first, so " , " is taken whole instead of leaving empty pieces
// between its parts. Empty pieces are kept: "Hello, world!" gives "Hello", "world" and "", and an
// empty text gives one empty piece.
std::vector<std::string> SttButton::SplitString(const std::string& text) {
    static const std::array<std::string, 17> separators{" , ", " . ", " ? ", " ! ", " ,", " .", " ?", " !", ", ",
                                                        ". ",  "? ",  "! ",  ",",   ".",  "?",  "!",  " "};
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        const auto found = std::find_if(separators.begin(), separators.end(),
                                        [&](const std::string& sep) { return text.compare(i, sep.size(), sep) == 0; });
        if (found == separators.end()) {
            piece += text[i++];
            continue;
        }
        pieces.push_back(std::move(piece));
        // A moved-from string has no specified content, so it is emptied before the next piece is
        // gathered.
        piece.clear();
        i += found->size();
    }
    pieces.push_back(std::move(piece));
    return pieces;
}

// Keeps two rows of the edit table instead of all of it: previous[j] is the distance from the
// source read so far to the first j bytes of target. It counts bytes, so a letter stored in two
// bytes can cost two edits.
std::int32_t SttButton::LevenshteinDistance(const std::string& source, const std::string& target) {
    if (source == target) return 0;
    if (source.empty()) return static_cast<std::int32_t>(target.size());
    if (target.empty()) return static_cast<std::int32_t>(source.size());
    std::vector<std::int32_t> previous(target.size() + 1), current(target.size() + 1);
    for (std::size_t j = 0; j <= target.size(); ++j) previous[j] = static_cast<std::int32_t>(j);
    for (std::size_t i = 0; i < source.size(); ++i) {
        current[0] = static_cast<std::int32_t>(i + 1);
        for (std::size_t j = 0; j < target.size(); ++j) {
            const std::int32_t cost = source[i] == target[j] ? 0 : 1;
            // The cheapest of inserting target[j], deleting source[i], and keeping or replacing
            // the byte.
            current[j + 1] = std::min({current[j] + 1, previous[j + 1] + 1, previous[j] + cost});
        }
        // The finished row becomes previous, which is why the result is read from there after the
        // loop.
        std::swap(previous, current);
    }
    return previous[target.size()];
}

// One minus the distance over the longer length, from 0 to 1: "cat" and "cart" differ by 1 of 4,
// which gives 0.75. The empty check comes first, so two empty texts give 0, not 1.
double SttButton::CalculateSimilarity(const std::string& source, const std::string& target) {
    if (source.empty() || target.empty()) return 0.0;
    if (source == target) return 1.0;
    const std::int32_t distance = LevenshteinDistance(source, target);
    engine::Debug::Log(std::to_string(distance));
    return 1.0 - static_cast<double>(distance) / static_cast<double>(std::max(source.size(), target.size()));
}

// Words are paired by position, so one left out shifts those after it. Spoken "I", "like", "cats"
// against "I", "like", "cat" gives (1 + 1 + 0.75) / 3, about 0.92.
float SttButton::Compare(const std::vector<std::string>& refText, std::vector<std::string>& speechToText) {
    if (speechToText.empty()) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = 0; i < speechToText.size(); ++i) {
        // A word without a reference stays unmarked but still counts in the divisor, so it lowers
        // the mean.
        if (i >= refText.size() || refText[i].empty()) continue;
        const double similarity =
            CalculateSimilarity(engine::ToLowerInvariant(speechToText[i]), engine::ToLowerInvariant(refText[i]));
        engine::Debug::LogWarning("STT: " + speechToText[i] + " Ref: " + refText[i] +
                                  " Per: " + engine::ToString(static_cast<float>(similarity)));
        // Marked only after the comparison. The tags stay in the caller's list, so a second call
        // with it would compare them as text.
        if (similarity < 1.0) speechToText[i] = "<color=#ff0000ff>" + speechToText[i] + "</color>";
        sum += similarity;
    }
    return static_cast<float>(sum / static_cast<double>(speechToText.size()));
}
