/*
 * Runs one speaking task from showing the speak button to reporting the result. StartRecord stores
 * the word, slides the button in and starts it in verification mode; its success callback, set in
 * OnEnable, leads through OnSpeakFinished to ScoreFinished. That last step slides the button out,
 * shows the reward popup, adds stars and sends the feedback. refWord links both halves, since the
 * score and the answer are both made from it.
 */
#include "liveclass/handlers/ActionMicHandle.h"

#include "liveclass/control/LiveDataControl.h"
#include "liveclass/handlers/ActionNumbers.h"
#include "liveclass/net/LiveNetworking.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/ResultStarReward.h"
#include "seams/liveclass/LiveFeedbackRecords.h"
#include "speech/recognition/SttManager.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"

namespace LiveClass {
namespace {

// The positions differ only in y, so the button moves straight up by 295 on entry and back down by
// the same on exit.
constexpr engine::Vector2 kHidden{0.0f, -500.0f};
constexpr engine::Vector2 kShown{0.0f, -205.0f};
constexpr float kSlide = 0.25f;

} // namespace

void ActionMicHandle::OnEnable() {
    BindButton();
    if (sttButton)
        sttButton->OnVerificationSuccess =
            engine::BindTo(this, [this](VerificationResponse res) { OnSpeakFinished(res); });
}

void ActionMicHandle::OnDisable() {
    // Drops the callback so that a result arriving while this handler is disabled is not scored.
    if (sttButton) sttButton->OnVerificationSuccess = nullptr;
}

void ActionMicHandle::BindButton() {
    if (!sttButton) sttButton = GetComponentInChildren<SttButtonV2>(true);
}

void ActionMicHandle::PopupMic(const ActionMicrophone& action) {
    // The button may not have been found when OnEnable ran, so the search and the callback setup
    // are repeated here.
    if (!sttButton) OnEnable();
    StartRecord(action.word.value_or(""), action.duration);
}

void ActionMicHandle::StartRecord(const std::string& word, const std::optional<std::string>& duration) {
    refWord = word;
    if (!sttButton) return;
    // Read before the button is activated, so a missing or unreadable duration throws without
    // bringing it on screen.
    const float delay = RequiredDecimal(duration, "duration");
    sttButton->gameObject()->SetActive(true);
    if (auto* rect = sttButton->GetComponent<engine::RectTransform>())
        QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::Linear, kHidden, kShown,
                                            kSlide, 0.0f, nullptr);
    sttButton->transform()->SetAsLastSibling();
    sttButton->Delay(delay);
    sttButton->Init(SttButtonEvent::Mode::Verification, std::vector<std::string>{word});
    if (UniversalBack* back = UniversalBack::Instance(); back && back->IsActive) back->Hide();
}

void ActionMicHandle::OnSpeakFinished(const VerificationResponse& res) {
    ScoreFinished(SttManager::GetPercentVerification(refWord, res));
}

void ActionMicHandle::ScoreFinished(float percent) {
    if (sttButton) {
        // The button is deactivated only after the slide, otherwise it would vanish at once.
        engine::Ref<SttButtonV2> button = sttButton;
        if (auto* rect = sttButton->GetComponent<engine::RectTransform>())
            QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::Linear, kShown,
                                                kHidden, kSlide, 0.0f, [button] {
                                                    if (button) button->gameObject()->SetActive(false);
                                                });
    }
    engine::Transform* parent = transform()->parent() ? transform()->parent() : transform();
    // The popup is optional: if it cannot be loaded or made, the stars and the answer below still
    // go out.
    if (const auto popup = engine::Resources::Load<engine::ObjectTemplate>("Popups/RewardStar"))
        if (engine::GameObject* made = engine::Object::Instantiate(popup, parent))
            if (auto* reward = made->GetComponent<ResultStarReward>())
                reward->Show(percent, [](bool) {
                    if (UniversalBack* back = UniversalBack::Instance(); back && back->IsActive) back->Show();
                });
    const std::int32_t stars = ResultStarReward::GetStarCount(percent);
    // A score of exactly 0.5 still gets the incorrect sound, which does not depend on the star
    // count.
    if (percent <= 0.5f)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("quizIncorrect");
    if (stars >= 1) LiveDataControl::Instance()->IncreaseStar(stars);
    FeedbackMicrophone answer;
    answer.word = refWord;
    // Sent as a percentage with two decimals: 0.875 becomes "87.50".
    answer.score = engine::ToString(percent * 100.0f, "F2");
    answer.star_amount = stars;
    FeedbackActionEvent feedback;
    feedback.user_id = LocalDataPlayer::ParentID();
    feedback.action_type = "popup_mic";
    const auto& room = LiveNetworking::Instance()->currentClassRoom;
    feedback.action_feedback_endpoint = room ? room->action_feedback_endpoint : std::nullopt;
    feedback.data = ToJsonValue(answer);
    LiveNetworking::Instance()->SentFeedbackAction(feedback);
}

} // namespace LiveClass
