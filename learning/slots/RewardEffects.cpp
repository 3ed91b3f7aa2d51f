/*
 * Shared helpers that play one clip of a list through the SoundManager and point a screen's root
 * canvas at the 2D effect camera.
 */
#include "learning/slots/RewardEffects.h"

#include "learning/Effect2DManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace RewardEffects {

void PlayEntry(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, std::ptrdiff_t index) {
    // The signed index lets callers pass a computed value such as count - 1, where -1 means
    // silence.
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(clips.size())) return;
    const auto& clip = clips[static_cast<std::size_t>(index)];
    SoundManager* sound = SoundManager::Instance();
    if (clip && sound) sound->PlaySound(clip);
}

engine::Camera* UseEffectCamera(const engine::Component& owner) {
    auto* canvas = owner.GetComponentInParent<engine::Canvas>(true);
    if (!canvas) return nullptr;
    Effect2DManager* effects = Effect2DManager::Instance();
    engine::Camera* camera = effects ? effects->getCamera() : nullptr;
    // The root canvas is assigned even when camera is null, which clears its earlier camera.
    canvas->rootCanvas()->worldCamera(camera);
    return camera;
}

} // namespace RewardEffects
