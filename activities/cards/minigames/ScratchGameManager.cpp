/*
 * Lays mask pieces under a held finger or mouse button. Each frame Update takes the pointer from
 * HeldPointer, turns it into a place under piecesParent and looks that place up in pieces, so a
 * spot whose piece still exists gets no second one.
 */
#include "activities/cards/minigames/ScratchGameManager.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/text/NumberFormat.h"

#include <optional>

namespace {

// Where the primary pointer is held: the first finger, else the left mouse button.
std::optional<engine::Vector3> HeldPointer() {
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 position = engine::Input::GetTouch(0).position;
        return engine::Vector3{position.x, position.y, 0.0f};
    }
    if (engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
    return std::nullopt;
}

std::string Text(float x, float y) { return "(" + engine::ToString(x, "F2") + ", " + engine::ToString(y, "F2") + ")"; }

} // namespace

void ScratchGameManager::Update() {
    const std::optional<engine::Vector3> pointer = HeldPointer();
    engine::Camera* camera = engine::Camera::main();
    if (pointer && camera && maskPiece && piecesParent) {
        const engine::Vector3 world = camera->ScreenToWorldPoint(*pointer);
        engine::Vector3 local = piecesParent->InverseTransformPoint(world);
        // Flattened so that the piece lies in the parent's own plane, whatever depth the camera
        // gave.
        local.z = 0.0f;
        const std::pair<float, float> spot{local.x, local.y};
        // Keys are exact floats: 1.001 and 1.002 are two spots, though both are logged as 1.00.
        const auto known = pieces.find(spot);
        if (known != pieces.end() && known->second) {
            engine::Debug::Log("Destroy : " + Text(local.x, local.y));
        } else {
            engine::GameObject* piece = engine::Object::Instantiate(maskPiece, piecesParent.get());
            piece->transform()->localPosition(local);
            // Assignment, not insertion: a spot whose piece is gone gets the new one under its old
            // key.
            pieces[spot] = piece;
        }
    }
    engine::Debug::Log("x : " + std::to_string(pieces.size()));
}
