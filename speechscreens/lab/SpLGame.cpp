/*
 * Runs one word's round as a chain of callbacks. SetupPhonics readies the microphone button and
 * the picture, then StartChain speaks the prompt, plays the word, raises the mic and starts
 * recording. The button reports back through the handlers set in FindButton: the end of the
 * recording arms awaitingAnswer_, and the answer or error that follows uses it up. The try then
 * goes to SpLManager as a SpeechWordResult. The two flags tie an answer to its word, so their
 * order matters: recordingWord_ first, awaitingAnswer_ only after it.
 */
#include "speechscreens/lab/SpLGame.h"
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/WordPicture.h"

#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "seams/school/WexaAnalytics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace SpeechLabAddOn {

namespace {

// Empty parts are dropped but blanks are kept: "a,,b" gives "a" and "b", and an empty string gives
// no parts. VerificationResult compares the parts to phone names exactly.
std::vector<std::string> SplitMatch(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// With no live manager the result is dropped.
void HandResult(const SpeechWordResult& result) {
    if (SpLManager::IsLive()) SpLManager::Instance()->ResultWord(result);
}

engine::RectTransform* MicRect(SttButtonV2* button) {
    return button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

float SpLGame::MicSeconds(const std::string& micDuration) {
    return engine::TryParseFloat(micDuration).value_or(kDefaultMicSeconds);
}

void SpLGame::Start() { FindButton(); }

void SpLGame::FindButton() {
    if (!speakButton) speakButton = engine::Object::FindObjectOfType<SttButtonV2>(true);
    if (!speakButton) return;
    // The handlers are assigned, not added, so a second run, from SetupPhonics and then from
    // Start, still leaves one of each.
    speakButton->OnVerificationSuccess =
        engine::BindTo(this, [this](VerificationResponse res) { OnVerificationSuccess(res); });
    speakButton->OnNetworkError = engine::BindTo(this, [this](std::string error) { OnMicError(error); });
    speakButton->OnStopRecord = engine::BindTo(this, [this] { OnStopRecord(); });
    // This is the resting place TweenMic(false) returns the mic to, so it has to be read while the
    // mic is down.
    if (engine::RectTransform* rect = MicRect(speakButton.get())) oriMicPos = rect->anchoredPosition();
}

// Reads and clears the flag in one step, so a second answer to the same recording finds it false.
bool SpLGame::TakeAnswer() { return std::exchange(awaitingAnswer_, false); }

// Lowering both flags makes a late stop, answer or error from the abandoned recording count for
// nothing.
void SpLGame::Clear() {
    recordingWord_ = false;
    awaitingAnswer_ = false;
    if (imgCard) imgCard->enabled(false);
    if (wordText) wordText->text("");
}

void SpLGame::SetupPhonics(const DicPhonicsData& phonics) {
    if (!speakButton) FindButton();
    if (wordText) wordText->text(phonics.word);
    info = phonics;
    refWord = phonics.word;
    if (speakButton) {
        speakButton->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{phonics.word});
        speakButton->skipFeedback = false;
        speakButton->Delay(MicSeconds(phonics.mic_duration));
    }
    // The former word's sheet goes before the new picture is asked for. Until one arrives the null
    // pointer turns PlayImgAnimation into a no-op.
    if (spriteAdv) spriteAdv->Clear();
    spriteAdv = nullptr;
    // The full stop is added after translation, so the lookup key stays without it.
    const std::string prompt = StringExtension::Translate(phonics.quizMode ? "What is this" : "Can you say") + ".";
    auto withoutPicture = [this, prompt] {
        if (imgCard) {
            imgCard->sprite(nullptr);
            imgCard->enabled(false);
        }
        StartChain(prompt);
    };
    if (phonics.img_uri.empty() || !imgCard) {
        withoutPicture();
        return;
    }
    WordPicture::Load(imgCard.get(), phonics, engine::BindTo(this, [this, prompt](bool shown, SpriteAnimate* sheet) {
                          if (!shown) {
                              // A picture that does not arrive leaves the word to be played without one.
                              if (imgCard) {
                                  imgCard->sprite(nullptr);
                                  imgCard->enabled(false);
                              }
                          }
                          // Set before the chain starts, because PlaySoundWithTTS animates through
                          // spriteAdv straight away. It may be null, which PlayImgAnimation
                          // accepts.
                          spriteAdv = sheet;
                          StartChain(prompt);
                      }));
}

// Each step starts in the callback of the one before, so the mic opens only after the prompt and
// the word have ended and does not record them.
void SpLGame::StartChain(const std::string& prompt) {
    PlaySoundWithTTS(prompt, true, engine::BindTo(this, [this] {
                         StartFullWordPhonic(engine::BindTo(this, [this] {
                             TweenMic(true, engine::BindTo(this, [this] {
                                          if (!speakButton) return;
                                          // Raised before StartRecord, so a stop or error reported
                                          // from within that call is already credited to this
                                          // word.
                                          recordingWord_ = true;
                                          speakButton->StartRecord(false);
                                      }));
                         }));
                     }));
}

// The reuse flag picks the speaker: the prompt, the same for many words, goes through TtsReuse,
// the word itself through TtsManager. Music stays low until the speech reports its end.
void SpLGame::PlaySoundWithTTS(const std::string& word, bool reuse, std::function<void()> callback) {
    PlayImgAnimation(true);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->LowMusicVolume();
    auto done = engine::BindTo(this, [this, callback = std::move(callback)] {
        PlayImgAnimation(false);
        if (SoundManager* sounds = SoundManager::Instance()) sounds->NormalMusicVolume();
        if (imgCard) QuorSafetyAction::SafeInvoke(callback);
    });
    const TTSConfig::VoiceName voice = TTSUtility::ParseVoiceName(info.voice_name);
    if (reuse) TtsReuse::Instance()->Speak(word, voice, std::move(done));
    else TtsManager::Instance()->Speak(word, voice, std::move(done));
}

void SpLGame::PlaySoundWithClip(Clip clip, std::function<void()> callback) {
    // An inactive object ends the chain here without the callback, whereas a null clip below
    // passes straight on to it.
    if (!gameObject()->activeInHierarchy()) return;
    if (!clip) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    PlayImgAnimation(true);
    SoundManager* sounds = SoundManager::Instance();
    if (sounds) {
        sounds->LowMusicVolume();
        sounds->PlaySound(clip);
    }
    // The end is timed by the clip's length, not reported by the sound manager, so the callback
    // comes even when there is no manager to play the clip.
    StartCoroutine(WaitTime(clip->length(), engine::BindTo(this, [this, callback = std::move(callback)] {
                                PlayImgAnimation(false);
                                if (SoundManager* sounds = SoundManager::Instance()) sounds->NormalMusicVolume();
                                QuorSafetyAction::SafeInvoke(callback);
                            })));
}

// A quiz word is not spoken, so the chain goes from the question straight to the mic. Other words
// play their recorded sound, or synthesized speech when they have no sound address.
void SpLGame::StartFullWordPhonic(std::function<void()> callbackOnEnd) {
    if (info.quizMode) {
        QuorSafetyAction::SafeInvoke(callbackOnEnd);
        return;
    }
    if (info.soundUri.empty()) {
        PlaySoundWithTTS(info.word, false, std::move(callbackOnEnd));
        return;
    }
    Clip clip = SpLManager::IsLive() ? SpLManager::Instance()->GetSound(info.soundUri) : nullptr;
    PlaySoundWithClip(std::move(clip), std::move(callbackOnEnd));
}

void SpLGame::PlayExtraWordSfx(bool isStart, std::function<void()> callback) {
    const std::string& address = isStart ? info.start_word_sfx_uri : info.sound_sfx_uri;
    // Without an address, a live manager or a clip this is null and the callback runs at once, so
    // a word lacking extra sounds still gets its result delivered.
    Clip clip = !address.empty() && SpLManager::IsLive() ? SpLManager::Instance()->GetSound(address) : nullptr;
    if (clip) {
        PlaySoundWithClip(std::move(clip), std::move(callback));
        return;
    }
    QuorSafetyAction::SafeInvoke(callback);
}

void SpLGame::PlayImgAnimation(bool isPlay) {
    if (!spriteAdv || !spriteAdv->gameObject()->activeInHierarchy()) return;
    if (isPlay) spriteAdv->PlayAnimate();
    else spriteAdv->PauseAnimate(false);
}

void SpLGame::TweenMic(bool isShow, std::function<void()> callback) {
    engine::RectTransform* rect = MicRect(speakButton.get());
    if (!rect) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    // Starting from the current position avoids a jump if the mic is not at either end. With a
    // rest at (0, -300), showing moves it to (0, 100) and hiding brings it back. The back button
    // is hidden before the rise and returns only once the mic is down.
    const engine::Vector2 from = rect->anchoredPosition();
    if (UniversalBack* back = isShow ? UniversalBack::Instance() : nullptr) back->Hide();
    const engine::Vector2 to = isShow ? engine::Vector2{from.x, kMicShownY} : oriMicPos;
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInSine, from, to,
                                        kMicTweenSeconds, 0.0f, [isShow, callback = std::move(callback)] {
                                            if (UniversalBack* back = isShow ? nullptr : UniversalBack::Instance())
                                                back->Show();
                                            QuorSafetyAction::SafeInvoke(callback);
                                        });
}

void SpLGame::OnVerificationSuccess(const VerificationResponse& res) {
    engine::Debug::Log("[OnVerificationSuccess]");
    if (!TakeAnswer()) return;
    // An answer without any word result counts as a failed try.
    if (res.results.empty()) {
        FailTry();
        return;
    }
    // Scored now and captured by value, since info may hold another word by the time the sounds
    // end.
    const SpeechWordResult result = VerificationResult(res);
    if (WEXA::WexaAnalytics::TrackWord) WEXA::WexaAnalytics::TrackWord(kActivityName, false, res, "");
    // The two sounds play one after the other and the result is handed over after the second. The
    // mic goes down meanwhile; neither waits for the other.
    PlayExtraWordSfx(
        true, engine::BindTo(this, [this, result] { PlayExtraWordSfx(false, [result] { HandResult(result); }); }));
    TweenMic(false, engine::BindTo(this, [this] {
                 if (speakButton) speakButton->PlayStarAnimation(nullptr);
             }));
}

void SpLGame::OnMicError(const std::string& error) {
    engine::Debug::Log("[OnMicError] " + error);
    // A microphone error can also end the word's recording while it runs.
    const bool recording = std::exchange(recordingWord_, false);
    // The recording flag was cleared above on its own, so both flags drop even when TakeAnswer()
    // is true and the right side is skipped. An error with neither flag set fails no try.
    if (TakeAnswer() || recording) FailTry();
}

// The result is built from refWord before the tween, so a word set up during that second cannot
// change it. Here the panel gets it only after the mic is down.
void SpLGame::FailTry() {
    const SpeechWordResult result(refWord);
    TweenMic(false, engine::BindTo(this, [this, result] {
                 if (speakButton) speakButton->PlayStarAnimation(nullptr);
                 HandResult(result);
             }));
}

// Only an answer that comes after this word's recording has ended can be about it: one to an
// earlier recording (a set left while its answer was on the way) arrives while this one still runs.
void SpLGame::OnStopRecord() {
    if (std::exchange(recordingWord_, false)) awaitingAnswer_ = true;
    PlayImgAnimation(true);
}

SpeechWordResult SpLGame::VerificationResult(const VerificationResponse& res) const {
    SpeechWordResult result(info.word,
                            res.results.empty() ? 0.0f : static_cast<float>(res.results[0].hypothesis_score));
    // Guards the results[0] access below for callers that have not checked.
    if (res.results.empty()) return result;
    const auto& breakdown = res.results[0].word_breakdown;
    for (const DicPhoniceWordData& phonic : info.phonicSound) {
        PhoneData data;
        data.phone = phonic.phone;
        data.phoneMatch = SplitMatch(phonic.match_character_string);
        // Each phonic scans the whole breakdown, so a phone listed by two phonics counts for both.
        // For the parts "a,b" with phones a at 80.9 and b at 61.2, the cast cuts them to 80 and
        // 61, and 141 / 2 gives 70. A phonic with no matching phone keeps score 0 and slotCount 0.
        for (const auto& word : breakdown) {
            if (!word.phone_breakdown) continue;
            for (const auto& phone : *word.phone_breakdown) {
                if (std::find(data.phoneMatch.begin(), data.phoneMatch.end(), phone.phone) == data.phoneMatch.end())
                    continue;
                data.quality_score += static_cast<int>(phone.quality_score);
                ++data.slotCount;
            }
        }
        // Skips the division for a count of 0, which would be undefined, and for 1, where it
        // changes nothing.
        if (data.slotCount > 1) data.quality_score /= data.slotCount;
        result.phoneData.push_back(std::move(data));
    }
    return result;
}

// The callback is taken by value because the coroutine outlives the call that starts it; a
// reference to a temporary would dangle after the wait.
engine::IEnumerator SpLGame::WaitTime(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds(time);
    QuorSafetyAction::SafeInvoke(callback);
}

} // namespace SpeechLabAddOn
