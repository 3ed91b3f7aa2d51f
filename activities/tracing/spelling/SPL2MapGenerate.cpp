/*
 * Keeps the ground pieces in order of age: new ones join at the back, the oldest leaves from the
 * front.
 */
#include "activities/tracing/spelling/SPL2MapGenerate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void SPL2MapGenerate::GroundGenerate() {
    // Stepped before use: from 0, the pieces stand at x 30, 60 and 90.
    tempPositionX += kPieceStep;
    engine::GameObject* piece = engine::Object::Instantiate(ground, groundParent.get());
    if (!piece) return;
    piece->transform()->position({tempPositionX, kGroundY, 0.0f});
    groundCloneList.emplace_back(piece);
}

void SPL2MapGenerate::RemoveOldest() {
    if (groundCloneList.empty()) return;
    if (groundCloneList.front()) engine::Object::Destroy(groundCloneList.front().get());
    groundCloneList.erase(groundCloneList.begin());
}
