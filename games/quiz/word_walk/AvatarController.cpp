/*
 * Renders the character's preview camera into an off-screen texture and shows that texture in the
 * UI image. Start builds the texture once, and the other two methods do nothing until it exists,
 * so a missing scene reference leaves the preview idle after the logged error.
 */
#include "games/quiz/word_walk/AvatarController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace WordWalk {
namespace {

// The target holds twice the image's pixels, in 32-bit colour with a 16-bit depth buffer.
constexpr float kTargetScale = 2.0f;
constexpr int kDepthBits = 16;

} // namespace

void AvatarController::Start() {
    if (!target || !avatarCamara || !rewImage) {
        engine::Debug::Log("ERROR: ' " + gameObject()->name() + " ' has no target!!!");
        return;
    }
    // Fractions of a pixel are cut after scaling: a 150.3 by 200 rect gives a 300 by 400 target.
    const engine::Vector2 size = rewImage->rectTransform()->rect().size();
    m_TargetTexture = std::make_shared<engine::RenderTexture>(static_cast<int>(size.x * kTargetScale),
                                                              static_cast<int>(size.y * kTargetScale), kDepthBits,
                                                              engine::RenderTextureFormat::ARGB32);
    avatarCamara->targetTexture(m_TargetTexture);
    rewImage->texture(m_TargetTexture);
}

void AvatarController::Update() {
    if (m_TargetTexture && avatarCamara) avatarCamara->Render();
}

void AvatarController::OnDrag(engine::PointerEventData& eventData) {
    if (!m_TargetTexture || !target) return;
    // Dragging right lowers the yaw: a delta of 10 turns the model by -10 degrees.
    target->localEulerAngles(target->localEulerAngles() + engine::Vector3{0.0f, -eventData.delta().x, 0.0f});
}

} // namespace WordWalk
