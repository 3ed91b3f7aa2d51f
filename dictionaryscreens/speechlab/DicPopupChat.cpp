/*
 * Lets the mascot react to a score and tells the caller when the reaction time is over.
 * PlayPhonicWord sets the face and opens the bubble at once, then leaves the wait to Comment,
 * which runs the callback. The bubble stays open after that; DisableChat closes it.
 */
#include "dictionaryscreens/speechlab/DicPopupChat.h"

#include "backend/localization/StringExtension.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"

namespace DicSpeaking {

using FaceAnimation::FaceStateKey;

FaceStateKey DicPopupChat::FaceOf(int percent) {
    if (percent > 80) return FaceStateKey::Excellent;
    if (percent > 50) return FaceStateKey::Great;
    if (percent > 20) return FaceStateKey::Good;
    return FaceStateKey::TryAgain;
}

void DicPopupChat::PlayPhonicWord(int percent, std::function<void()> callback) {
    if (animator) animator->PlayAnimSelect(FaceOf(percent), false);
    if (dovoChatBuble) dovoChatBuble->SetActive(true);
    if (imgArrow) imgArrow->SetActive(true);
    // The text is the same for each score; only the face depends on percent.
    if (dovoTxt) dovoTxt->text(StringExtension::Translate("Sounds like a native speaker!"));
    StartCoroutine(Comment(std::move(callback)));
}

// Taken by value so that the callback lives in the coroutine's frame during the wait.
engine::IEnumerator DicPopupChat::Comment(std::function<void()> callback) {
    co_await engine::WaitForSeconds(kCommentSeconds);
    QuorSafetyAction::SafeInvoke(callback);
}

void DicPopupChat::PlayAnimStage() {
    if (animator) animator->UpdateStageAni();
}

void DicPopupChat::OnOffDovoPhonicBtn(bool on) {
    if (dovoImgBtn) dovoImgBtn->interactable(on);
}

void DicPopupChat::DisableChat() {
    if (dovoChatBuble) dovoChatBuble->SetActive(false);
    if (imgArrow) imgArrow->SetActive(false);
}

} // namespace DicSpeaking
