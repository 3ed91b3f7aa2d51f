/*
 * Runs one recording turn of the speak button and turns its verification into a score.
 * StartMicGame stores the word and the score callback, then MicPopup slides the button up and
 * starts recording after a pause. The button's answer reaches OnVerified, which sends the button
 * down and reports the score. currentWord and OnGetPercentWord hold one turn at a time, so a new
 * start replaces them.
 */
#include "activities/conversation/talk/TalkGameSTTControl.h"

#include "backend/scenes/SceneName.h"
#include "learning/WaitExtention.h"
#include "seams/school/WexaAnalytics.h"
#include "speechscreens/buttons/SttButtonV2.h"
#include "speech/recognition/SttManager.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"

void TalkGameSTTControl::StartMicGame(SttButtonEvent::Mode mode, std::vector<std::string> word,
                                      std::function<void(float)> percent) {
    currentWord = std::move(word);
    OnGetPercentWord = std::move(percent);
    // Without a button the turn ends here and `percent` is not called.
    if (!sttButton) return;
    sttButton->OnVerificationSuccess =
        engine::BindTo(this, [this](SttButtonEvent::VerificationResponse response) { OnVerified(response); });
    sttButton->Init(mode, currentWord);
    MicPopup(kSlideSeconds);
}

void TalkGameSTTControl::MicPopup(float moveDuration) {
    QuorTweenEctensions::TweenRectTrans(sttButton->GetComponent<engine::RectTransform>(), Quor::Rtype::AnchoredPosition,
                                        EasingType::EaseOutQuart, {0.0f, kHiddenY}, {0.0f, kShownY}, moveDuration, 0.0f,
                                        nullptr);
    // The wait covers the slide plus kRecordAfter: a slide of 1 second starts recording 2 seconds
    // after the call.
    WaitExtention::Wait(this, moveDuration + kRecordAfter, engine::BindTo(this, [this] {
                            if (sttButton) sttButton->StartRecord(false);
                        }));
}

void TalkGameSTTControl::EndMicPopup(std::function<void()> then) {
    QuorTweenEctensions::TweenRectTrans(sttButton->GetComponent<engine::RectTransform>(), Quor::Rtype::AnchoredPosition,
                                        EasingType::EaseOutQuart, {0.0f, kShownY}, {0.0f, kHiddenY}, kSlideSeconds,
                                        kSlideDownAfter, std::move(then));
}

void TalkGameSTTControl::OnVerified(const SttButtonEvent::VerificationResponse& response) {
    if (!sttButton) return;
    // Detached so that a further answer is not scored; StartMicGame attaches it again for the next
    // word.
    sttButton->OnVerificationSuccess = nullptr;
    // The score below does not wait for this slide, so the callback can run while the button is
    // still visible.
    EndMicPopup(nullptr);
    if (WEXA::WexaAnalytics::TrackWord)
        WEXA::WexaAnalytics::TrackWord(engine::ToLowerInvariant(engine::EnumName(SceneName::RepeatGame)), false,
                                       response, "");
    const std::string word = currentWord.empty() ? std::string() : currentWord.front();
    // Only the first entry of currentWord is scored. The result is scaled by 100, so 0.8 is
    // reported as 80.
    const float percent = SttManager::GetPercentVerification(word, response) * 100.0f;
    QuorSafetyAction::SafeInvoke(OnGetPercentWord, percent);
}
