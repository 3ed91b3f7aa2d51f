/*
 * Builds the confetti panels as templates, one per variant, and runs their show. Show starts the
 * particle systems and a coroutine that waits for the clip's length before calling back. The panel
 * stays afterwards, since nothing here destroys it.
 */
#include "learning/PaperShootCelebrate.h"

#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorSafetyAction.h"

#include <string>

namespace {

constexpr float kCelebrationSeconds = 3.0f;  // a plausible length of the panel's cheer

std::string PanelName(int variant) {
    return variant > 0 ? "PaperShootCelebratePanel" + std::to_string(variant) : "PaperShootCelebratePanel";
}

engine::GameObject* BuildPanel(int variant) {
    engine::RectTransform* root = QuorUI::MakeRect(PanelName(variant), nullptr, {1366, 768});
    auto* panel = root->gameObject()->AddComponent<PaperShootCelebrate>();
    for (const char* side : {"ConfettiLeft", "ConfettiRight"})
        panel->effects.emplace_back(QuorUI::MakeWith<engine::ParticleSystem>(side, root, {0, 0}));
    // This clip sets how long Show waits: 3.0 * 1000 = 3000 samples at 1000 per second make 3 s.
    panel->clip = engine::AudioClip::Create("celebration", static_cast<int32_t>(kCelebrationSeconds * 1000), 1, 1000,
                                            false);
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate PaperShootCelebrate::Template(int variant) {
    const std::string name = "Popups/" + PanelName(variant);
    return engine::ObjectTemplate::FindOrRegister(name, [variant] { return BuildPanel(variant); });
}

void PaperShootCelebrate::Start() {
    if (playOnAwake) Show(nullptr);
}

void PaperShootCelebrate::Show(std::function<void()> callback) {
    for (const auto& effect : effects)
        if (effect) effect->Play();
    // Without a clip the wait is 0 s, but the callback still goes through the coroutine.
    StartCoroutine(WaitThenCall(clip ? clip->length() : 0.0f, std::move(callback)));
}

engine::IEnumerator PaperShootCelebrate::WaitThenCall(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    QuorSafetyAction::SafeInvoke(callback);
}
