// A round of the lucky wheel: the spin, the question on the landed segment, the answer and the
// end after the last round.
#include "playroom/games/luckywheel/LuckyWheelManager.h"
#include "playroom/games/luckywheel/Slot.h"

#include "learning/CoinService.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"
#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// The landed segment swings between 0.8 and 1.2 of its size.
constexpr float kPulse = 0.2f;
// In radians a second, so one pulse takes about 0.63 s.
constexpr float kPulseSpeed = 10.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr engine::Vector2 kMicDown{0.0f, -100.0f};
constexpr engine::Vector2 kMicUp{0.0f, 120.0f};
constexpr engine::Vector2 kMicLeaveFrom{0.0f, 88.0f};
constexpr engine::Vector2 kMicLeaveTo{0.0f, -85.0f};
constexpr float kRightFrom = 60.0f; // percent of the word's assessment
// Bounds the search for another word, which on a wheel with a single word would never succeed.
constexpr int kOtherWordDraws = 100;
constexpr int kTypesInARow = 2;
constexpr float kEndAfter = 3.0f;
constexpr float kPercent = 100.0f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

namespace LuckyWheel {

// Segments store this text and Question compares against it, so both sides must take it from here.
const char* AnswerTypeName(AnswerType type) { return type == AnswerType::Speak ? "Speak" : "YesOrNo"; }

} // namespace LuckyWheel

void LuckyWheelManager::StartSpin() {
    if (IsSpinning) return;
    // Counts rounds begun, for the label; `roundCount` counts rounds finished and decides the end.
    // During the third round they are 3 and 2.
    ++round;
    if (currentRoundText) currentRoundText->text(std::to_string(round));
    Show(fingerAnimation, false);
    PlayClip(pressSFX);
    PlayClip(spiningSFX);
    SpinnerOn(false);
    IsSpinning = true;
    IsShowingRewardPanel = false;
    // Cleared before the wheel turns, so nothing pulses until the new landing.
    rewardNumber = -1;
    Animate("Clap");
    StartCoroutine(RotateWheel());
}

// Deals the next place from the shuffled deck, or -1 when it is used up. The result indexes
// `myNum` and is not itself a segment.
std::int32_t LuckyWheelManager::GetIndex() {
    if (slotIndex.empty()) return -1;
    const std::int32_t first = slotIndex.front();
    slotIndex.erase(slotIndex.begin());
    return first;
}

// Indices are never put back, so no segment comes up twice; an empty segment is passed over.
engine::IEnumerator LuckyWheelManager::RotateWheel() {
    engine::Transform* wheel = circleBase ? circleBase->transform() : nullptr;
    const float startAngle = wheel ? wheel->localEulerAngles().z : 0.0f;
    currentTime = 0.0f;
    std::int32_t a = GetIndex();
    // Draws on until the place leads to a filled segment: a 3 stands for segment 6, and if that is
    // empty the next place is tried. Passed-over places are spent too, which costs no round
    // because the limit counts filled segments alone.
    for (std::int32_t tries = 0; tries < slotCount && a >= 0 && !Filled(myNum[static_cast<std::size_t>(a)]); ++tries) {
        const std::int32_t next = GetIndex();
        if (next < 0) break;
        a = next;
    }
    if (a < 0) co_return;
    slotIndexUsedList.push_back(a);
    const std::int32_t k = myNum[static_cast<std::size_t>(a)];
    engine::Debug::Log("Index = " + std::to_string(k));
    // Taking off the start angle makes the wheel stop at an absolute angle, wherever the last spin
    // left it. For segment 6 from 90 degrees the turn is 1800 + 270 - 90 = 1980, ending at 2070,
    // which is 270 after five full circles.
    const float turn = numberCircleRotate * Circle + angleOfOneSlot * static_cast<float>(k) - startAngle;
    while (currentTime < timeRotate) {
        co_await engine::WaitForEndOfFrame{};
        currentTime += engine::Time::deltaTime();
        // Capped at 1 so a long last frame can't carry the wheel past its target. A `curve` has to
        // give 1 at 1, or the wheel stops off the segment.
        const float share = std::min(currentTime / timeRotate, 1.0f);
        const float shaped = curve ? curve(share) : share;
        if (wheel) wheel->localEulerAngles({0.0f, 0.0f, startAngle + turn * shaped});
    }
    // The spinner button itself stays off until ResetValue, so the question can't be interrupted
    // by another spin.
    IsSpinning = false;
    // From here Update pulses the segment, and the reward panel and the question look it up by
    // this number.
    rewardNumber = k;
    engine::Debug::Log("Show Reward");
    PlayClip(getRewardSFX);
    StartCoroutine(ShowRewardPanel(1));
}

void LuckyWheelManager::Update() {
    if (rewardNumber == -1) return;
    const Slot* landed = SegmentAt(rewardNumber);
    if (!landed) return;
    const float scale = 1.0f + kPulse * std::sin(kPulseSpeed * engine::Time::time());
    landed->transform()->localScale({scale, scale, scale});
}

engine::IEnumerator LuckyWheelManager::ShowRewardPanel(int seconds) {
    IsShowingRewardPanel = true;
    // Leaves the child a moment to see the pulsing segment before the panel shows.
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    const Slot* landed = SegmentAt(rewardNumber);
    if (!landed) co_return;
    if (rewardFinalImage && landed->image) rewardFinalImage->sprite(landed->image->sprite());
    if (rewardFinalText) rewardFinalText->text(landed->slotName);
    Show(rewardPanel, true);
    Question();
}

// Puts the question and leaves the answer to callbacks: a spoken question ends in the microphone,
// a yes/no question in the panel with the two buttons. Each step starts the next when its sound is
// over, so the microphone doesn't open while the mascot is talking.
void LuckyWheelManager::Question() {
    // The music stays paused through question and answer; ResetValue resumes it.
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllMusic();
    Animate("Talk");
    Slot* slot = SegmentAt(rewardNumber);
    if (!slot) return;
    // The answer arrives later through Verified or a button, and those handlers read the word and
    // the right answer from here.
    currentRewardSlot = slot;
    // Has to run before the question and its kind are read below, since it writes both into the
    // segment.
    RandomInfo(*slot);
    if (rewardFinalText) rewardFinalText->text(slot->slotName);
    const bool chinese = PlayroomGameFrame::ChinesePresentation();
    TtsManager* tts = TtsManager::Instance();
    auto say = [this, tts](const std::string& text, std::function<void()> then) {
        tts->SpeakOnce(text, currentVoiceName, currentPitch, engine::BindTo(this, std::move(then)));
    };
    auto clipThen = [this](const Clip& clip, std::function<void()> then) {
        PlayClip(clip);
        // A missing clip counts as zero seconds long, so the chain goes on without it.
        WaitExtention::Wait(this, clip ? clip->length() : 0.0f, std::move(then));
    };
    // With no mascot chosen this empty one supplies empty clips, and the question still reaches
    // its answer step.
    const LuckyWheelCharacter none;
    const LuckyWheelCharacter& mascot = currentCharacter ? *currentCharacter : none;
    const std::string word = slot->slotName;
    const std::string question = slot->question;
    if (slot->answerType == LuckyWheel::AnswerTypeName(LuckyWheel::AnswerType::Speak)) {
        auto listen = [this, word] {
            StartMic(word);
            Animate("Listen");
        };
        // In the Chinese presentation the mascot's clip takes the place of the spoken question
        // text.
        if (chinese) return clipThen(mascot.what_is_this_sfx, listen);
        return say(question, listen);
    }
    auto think = [this] {
        Show(yesNoPanel, true);
        Animate("Think");
    };
    if (!chinese) return say(question, think);
    // Three sounds in turn: the mascot's opening clip, the spoken sentence and the closing clip,
    // then the buttons. The function has returned by the time the later steps run, so they hold
    // copies of the helpers, the text and the clip.
    clipThen(mascot.this_is_sfx, [say, clipThen, question, think, ma = mascot.ma_sfx] {
        say(question, [clipThen, ma, think] { clipThen(ma, think); });
    });
}

// Two questions of one kind over the game force the other kind next. A yes/no question names the
// segment's own word or another segment's; when no other word is found it names its own.
void LuckyWheelManager::RandomInfo(Slot& currentSlot) {
    const int r = engine::Random::Range(0, 2);
    bool yesNo = r == 1;
    // The counters hold totals since their last reset, not unbroken runs. Speak, yes/no, speak
    // brings the first to 2, so the fourth question is forced to yes/no; that brings the other
    // counter to 2 and forces speak for the fifth.
    if (typeSpeakCounter >= kTypesInARow) {
        typeSpeakCounter = 0;
        yesNo = true;
    } else if (typeYesNoCounter >= kTypesInARow) {
        typeYesNoCounter = 0;
        yesNo = false;
    }
    if (!yesNo) {
        currentSlot.answerType = LuckyWheel::AnswerTypeName(LuckyWheel::AnswerType::Speak);
        currentSlot.question = "What is this?";
        ++typeSpeakCounter;
        return;
    }
    currentSlot.answerType = LuckyWheel::AnswerTypeName(LuckyWheel::AnswerType::YesOrNo);
    ++typeYesNoCounter;
    std::string named = currentSlot.slotName;
    // "Yes" is right unless the draw below really finds another word.
    currentSlot.answerIsCorrect = true;
    if (engine::Random::Range(0, 2) == 1) {
        const int drawn = static_cast<int>(std::min(gameData.word_data.size(), groupSlot.size()));
        for (int draw = 0; draw < kOtherWordDraws; ++draw) {
            const Slot* other = SegmentAt(engine::Random::Range(0, drawn));
            // Compares the words and not the segments: if two segments carry the same word, naming
            // the other one would still be true, and "No" would be marked right for a true
            // sentence.
            if (!other || other->slotName.empty() || other->slotName == currentSlot.slotName) continue;
            named = other->slotName;
            currentSlot.answerIsCorrect = false;
            break;
        }
    }
    currentSlot.question = "This is a " + named;
}

void LuckyWheelManager::StartMic(const std::string& word) {
    if (!sttBtnV2) return;
    sttBtnV2->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{word});
    QuorTweenEctensions::TweenRectTrans(sttBtnV2->GetComponent<engine::RectTransform>(), Quor::Rtype::AnchoredPosition,
                                        EasingType::EaseOutQuart, kMicDown, kMicUp, kSlideSeconds, 0.0f, nullptr);
    // As long as the slide, so recording starts once the button has arrived.
    WaitExtention::Wait(this, kSlideSeconds, [this] {
        if (sttBtnV2) sttBtnV2->StartRecord(false);
    });
}

// Slides the microphone button out again. Without a button `then` is not called, so nothing
// essential should hang on it.
void LuckyWheelManager::EndMicPopup(std::function<void()> then) {
    if (!sttBtnV2) return;
    QuorTweenEctensions::TweenRectTrans(sttBtnV2->GetComponent<engine::RectTransform>(), Quor::Rtype::AnchoredPosition,
                                        EasingType::EaseOutQuart, kMicLeaveFrom, kMicLeaveTo, kSlideSeconds, 0.0f,
                                        std::move(then));
}

void LuckyWheelManager::Verified(const TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse& response) {
    EndMicPopup(nullptr);
    PlayroomGameFrame::TrackWord(SceneName::LuckyWheel, response);
    const std::string word = currentRewardSlot ? currentRewardSlot->slotName : std::string();
    const float score = SttManager::GetPercentVerification(word, response);
    // The score is a share of 1: 0.75 becomes 75 percent and is right, 0.5 becomes 50 and is
    // wrong.
    if (score * kPercent >= kRightFrom) Correct();
    else Incorrect();
}

void LuckyWheelManager::YesButton() {
    Show(yesNoPanel, false);
    if (currentRewardSlot && currentRewardSlot->answerIsCorrect) Correct();
    else Incorrect();
}

void LuckyWheelManager::NoButton() {
    Show(yesNoPanel, false);
    // The sentence named another word when `answerIsCorrect` is false, so "No" to "This is a cat"
    // over a dog is the right answer.
    if (currentRewardSlot && currentRewardSlot->answerIsCorrect) Incorrect();
    else Correct();
}

void LuckyWheelManager::Correct() {
    // No jewels are shown in school mode; the sounds, the animation and the spoken answer are the
    // same.
    if (!PlayroomGameFrame::SchoolMode() && resultParticleManage)
        resultParticleManage->ShowCoin(0.0f, 0.0f, CoinService::Instance()->GetSpeakCoin(1, 1), false, false, nullptr,
                                       true);
    PlayClip(correctSFX);
    PlayClip(cheeringSFX);
    Animate("Correct");
    SpeakAnswer("Yes, The Answer is " + (currentRewardSlot ? currentRewardSlot->slotName : std::string()));
}

void LuckyWheelManager::Incorrect() {
    PlayClip(incorrectSFX);
    Animate("Incorrect");
    SpeakAnswer("No, The Answer is " + (currentRewardSlot ? currentRewardSlot->slotName : std::string()));
}

void LuckyWheelManager::SpeakAnswer(const std::string& word) {
    // A right and a wrong answer both come through here, and the round closes when the speech is
    // over.
    TtsManager::Instance()->SpeakOnce(word, currentVoiceName, currentPitch, engine::BindTo(this, [this] {
                                          // Shown before ResetValue, because the last round hides
                                          // the finger again; in the other order it would stay on
                                          // after the end.
                                          Show(fingerAnimation, true);
                                          ResetValue();
                                      }));
}

// The landed segment's pulse stops at its own size.
void LuckyWheelManager::ResetValue() {
    Show(rewardPanel, false);
    // Switched on for the next round before CheckEndGame, which switches it off again if there is
    // none.
    SpinnerOn(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllMusic();
    // Needs `rewardNumber`, so it comes before the reset below; the segment would otherwise keep
    // whatever size the pulse had reached.
    if (const Slot* landed = SegmentAt(rewardNumber)) landed->transform()->localScale(engine::Vector3::one());
    rewardNumber = -1;
    ++roundCount;
    CheckEndGame();
}

void LuckyWheelManager::CheckEndGame() {
    // With a limit of 5, the fifth finished round makes this 5 < 5 and the game ends.
    if (roundCount < roundLimit) return;
    engine::Debug::Log("EndGame");
    startGame = false;
    Show(fingerAnimation, false);
    Animate("Happy");
    SpinnerOn(false);
    WaitExtention::Wait(this, kEndAfter, [this] { EndGame(); });
}

void LuckyWheelManager::EndGame() {
    // The first call reads false and goes on, and later ones stop here, so the need and the quest
    // are reported once.
    if (std::exchange(ended_, true)) return;
    PlayroomGameFrame::ReportEnd(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                 Zerezore3V::CharacterDailyLife::PercentOfFunGame, kGameKey, kQuestScore);
    PlayroomGameFrame::LoadScene(PlayroomGameFrame::ReturnScene(entry_.fromHomeCell));
}
