/*
 * Shows one to three stars for a score. Show sets the trigger, starts the sounds and leaves the
 * end to Finish, which calls back before it destroys the object. The star sound waits for the
 * animation, whose key frame reaches OnStarRun through the event registered in the constructor.
 */
#include "learning/ResultStar.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include <string>

namespace {

constexpr float kShowSeconds = 3.0f;

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    SoundManager* sound = SoundManager::Instance();
    if (sound && clip) sound->PlaySound(clip);
}

} // namespace

ResultStar::ResultStar() { RegisterAnimationEvent("OnStarRun", [this] { OnStarRun(); }); }

std::int32_t ResultStar::GetStarCount(float percent) {
    if (percent >= 0.9f) return 3;
    if (percent >= 0.5f) return 2;
    return 1;
}

void ResultStar::Start() {
    // Scores are fractions, so 100 simply lands in the three-star case.
    if (debugMode) Show(100.0f, nullptr);
}

void ResultStar::Show(float percent, std::function<void()> callback) {
    _callback = std::move(callback);
    const std::int32_t stars = GetStarCount(percent);
    _animator->SetTrigger("star" + std::to_string(stars));
    // One star has no cheer; 0.5 gives two stars and index 0, 0.95 gives three and index 1.
    if (stars >= 2) Play(_cheerUpClips[stars - 2]);
    _textObjects[stars - 1]->SetActive(true);
    transform()->SetAsLastSibling();
    Play(_congratClip);
    StartCoroutine(Finish());
}

void ResultStar::OnStarRun() { Play(_starClip); }

engine::IEnumerator ResultStar::Finish() {
    co_await engine::WaitForSeconds(kShowSeconds);
    QuorSafetyAction::SafeInvoke(_callback);
    engine::Object::Destroy(gameObject());
}
