/*
 * Keeps a dragged piece's snap point: entering a matching trigger stores that trigger's position
 * in RightPosition, and Update compares the piece's position with it each frame. Start records the
 * resting pose beforehand, and leaving a trigger sets previous_position back to it.
 */
#include "games/maze/shop/ItemHandler.h"
#include "games/maze/shop/DDv2GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

void ItemHandler::Start() {
    previous_position = transform()->position();
    previous_Value = previous_position;
    previous_Rotation = transform()->rotation();
}

float ItemHandler::GetVecterDistance() const {
    return engine::Vector3::Distance(transform()->position(), RightPosition);
}

void ItemHandler::Pick() {
    RightPosition = {};
    selected = true;
}

void ItemHandler::Update() {
    // The distance widened to double: the threshold's last digits count.
    if (static_cast<double>(GetVecterDistance()) >= kSnapDistance) return;
    previous_position = RightPosition;
    // A piece still held is not marked as placed.
    if (!selected && !inRightPosition) inRightPosition = true;
}

// Goods not ordered entering the basket go to the manager's Wrong(); money entering it falls to
// the last branch, which only clears stayingInCashier.
void ItemHandler::OnTriggerEnter2D(engine::Collider2D* other) {
    const std::string& tag = other->gameObject()->tag();
    if (tag == kBasket && IsOrder) {
        stayingInBasket = true;
        RightPosition = other->transform()->position();
    } else if (tag == kRegister && IsMoney) {
        stayingInCashier = true;
        RightPosition = other->transform()->position();
    } else if (tag == kBasket && !IsMoney) {
        if (gameManager) gameManager->Wrong();
    } else if (IsMoney && tag != kRegister) {
        stayingInCashier = false;
    }
}

void ItemHandler::OnTriggerExit2D(engine::Collider2D*) {
    stayingInBasket = false;
    previous_position = previous_Value;
}
