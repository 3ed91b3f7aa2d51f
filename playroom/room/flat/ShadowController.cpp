/*
 * Makes shadows and keeps them under their draggables. The generator's trigger callback finds a
 * draggable that has none, instantiates the template, sets m_DemoDragAndDrop and only then calls
 * Init, which links the two and listens for the draggable's trigger exits. Update then follows the
 * draggable until an exit from the floor destroys the shadow.
 */
#include "playroom/room/flat/ShadowController.h"

#include "playroom/room/flat/DemoDragAndDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/Collider2D.h"

namespace PlayRoom {

void ShadowController::Init() {
    m_SpriteRenderer = GetComponent<engine::SpriteRenderer>();
    m_localScale = transform()->localScale();
    if (!m_DemoDragAndDrop) return;
    // The link back is what the generator checks to avoid making a second shadow.
    m_DemoDragAndDrop->m_ShadowController = this;
    exitListener = m_DemoDragAndDrop->TriggerExitAction.Add(
        this, [this](engine::Collider2D* collider) { ShadowTriggerExit2D(collider); });
}

void ShadowController::Update() {
    if (!m_DemoDragAndDrop) return;
    const engine::Vector3 core = m_DemoDragAndDrop->getCorePosition();
    // Only x follows the draggable; the shadow keeps its own height, so lifting the draggable does
    // not lift it.
    transform()->position({core.x, transform()->position().y, 0.0f});
    if (m_SpriteRenderer) {
        // A draggable 2.0 wide gets a shadow 0.8 wide; the height of the sprite is left alone.
        m_SpriteRenderer->size({kWidthShare * m_DemoDragAndDrop->getBoundSize().x, m_SpriteRenderer->size().y});
    }
}

void ShadowController::ShadowTriggerExit2D(engine::Collider2D* collider) {
    if (!collider || !collider->gameObject()->CompareTag("Floor")) return;
    // The listener captures this shadow, so it has to be removed before the object is destroyed.
    if (m_DemoDragAndDrop && exitListener) m_DemoDragAndDrop->TriggerExitAction.Remove(*exitListener);
    exitListener.reset();
    Destroy(gameObject());
}

void ShadowGeneratorManager::OnTriggerStay2D(engine::Collider2D* other) {
    DemoDragAndDrop* draggable = other ? other->GetComponentInParent<DemoDragAndDrop>() : nullptr;
    // Stay callbacks come repeatedly, so this test comes before the template lookup and holds each
    // draggable to one shadow.
    if (!draggable || draggable->m_ShadowController) return;
    const engine::ObjectTemplate shadowTemplate = engine::ObjectTemplate::Find(shadowPrefabPath);
    if (!shadowTemplate) return;
    engine::GameObject* made = Instantiate(shadowTemplate, transform(), false);
    auto* shadow = made->GetComponent<ShadowController>();
    if (!shadow) return;
    shadow->m_DemoDragAndDrop = draggable;
    shadow->Init();
}

} // namespace PlayRoom
