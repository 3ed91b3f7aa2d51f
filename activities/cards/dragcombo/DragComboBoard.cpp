/*
 * Gives the game's board its input blocker, its release effects and its colour conversion.
 */
#include "activities/cards/dragcombo/DragComboBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/ColorUtility.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace DragCombo {

void DragComboBoard::BlockSetup(bool block) {
    if (!blocker) return;
    // The last sibling is drawn on top and meets touches first, so the blocker covers items added
    // since its last use.
    blocker->transform()->SetAsLastSibling();
    blocker->enabled(block);
}

void DragComboBoard::PlaySmoke(ParticleType type, engine::Vector3 position) {
    const engine::ObjectTemplate* effect = type == ParticleType::Star    ? &starParticlePrefabs
                                           : type == ParticleType::Smoke ? &smokeParticlePrefabs
                                                                         : nullptr;
    // Another type, or a template not set in the scene, plays no effect.
    if (!effect || !*effect) return;
    engine::GameObject* copy = engine::Object::Instantiate(*effect, transform());
    copy->transform()->position(position);
    if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// The leading # is optional: "FF8800" and "#FF8800" are parsed as the same text.
engine::Color DragComboBoard::ConvertHex(const std::string& hex) {
    engine::Color colour = engine::Color::black();
    engine::ColorUtility::TryParseHtmlString(hex.find('#') == std::string::npos ? "#" + hex : hex, colour);
    return colour;
}

} // namespace DragCombo
