/*
 * Lets a palette piece be dragged onto the board and keeps the grid in step with it. The first
 * press leaves a copy behind in the palette; a press on a placed piece frees its tile, Update
 * keeps the piece under the pointer, and release either writes it into the grid or destroys it. So
 * a placed piece's type stands on its tile except while it is held.
 */
#include "games/maze/arrow_path/MGPathBoxDrag.h"
#include "games/maze/arrow_path/MGGridMananger.h"
#include "games/maze/arrow_path/SpShared.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"

namespace ArrowPath {

void MGPathBoxDrag::Start() {
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    // Saved once, so repeated lifts start from the same order and do not add up.
    if (spriteRenderer_) previousSortingOrde_ = spriteRenderer_->sortingOrder();
}

engine::Vector3 MGPathBoxDrag::GetMousePos() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    engine::Vector3 screen = engine::Input::mousePosition();
    // The depth from the camera to the plane z = 0: a camera at z = -10 gives 10.
    screen.z = -camera->transform()->position().z;
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    return {world.x, world.y, 0.0f};
}

engine::Vector3 MGPathBoxDrag::BoxPosition() {
    const engine::Vector3 at = transform()->position();
    boxPosition = {engine::Mathf::Round(at.x), engine::Mathf::Round(at.y), at.z};
    return boxPosition;
}

// Needs the piece still in its palette slot, since the copy takes its local position; OnMouseDown
// calls it before the drag begins. The copy gets the same template, so it can leave a copy of its
// own.
void MGPathBoxDrag::CloneObject() {
    if (!pieceTemplate) return;
    engine::Transform* palette = transform()->parent();
    engine::GameObject* copy = engine::Object::Instantiate(pieceTemplate, palette);
    copy->name(gameObject()->name());
    copy->transform()->localPosition(transform()->localPosition());
    if (auto* piece = copy->GetComponent<MGPathBoxDrag>()) {
        piece->objectPathType = objectPathType;
        piece->grid = grid;
        piece->pieceTemplate = pieceTemplate;
    }
    copy->SetActive(true);
}

void MGPathBoxDrag::Highlight(bool shown) {
    if (highLight) highLight->SetActive(shown);
    if (groundHighLight) groundHighLight->SetActive(shown);
}

void MGPathBoxDrag::OnMouseDown() {
    if (!isCloned) {
        if (grid) grid->dragList.emplace_back(gameObject());
        CloneObject();
        isCloned = true;
    }
    Highlight(true);
    isMove = true;
    if (spriteRenderer_) {
        spriteRenderer_->sortingOrder(previousSortingOrde_ + kHeldOrderRise);
        spriteRenderer_->sortingLayerName(kHeldLayer);
    }
    // The position is still the one from before this drag, as Update has not moved the piece yet.
    const engine::Vector3 tile = BoxPosition();
    const auto x = engine::Mathf::RoundToInt(tile.x);
    const auto y = engine::Mathf::RoundToInt(tile.y);
    // Lifting a placed piece frees its tile (a palette piece lies off the board).
    if (grid && grid->OnBoard(x, y) && grid->PathAt(x, y) == objectPathType) grid->PathAt(x, y) = Pathtype::Ground;
}

void MGPathBoxDrag::Update() {
    if (isMove) transform()->position(GetMousePos());
}

void MGPathBoxDrag::OnMouseUp() {
    if (!isMove) return;
    isMove = false;
    Highlight(false);
    if (spriteRenderer_) {
        spriteRenderer_->sortingOrder(previousSortingOrde_);
        spriteRenderer_->sortingLayerName(kPlacedLayer);
    }
    engine::Vector3 at = transform()->position();
    at.z -= 1.0f;
    transform()->position(at);
    const engine::Vector3 tile = BoxPosition();
    const auto x = engine::Mathf::RoundToInt(tile.x);
    const auto y = engine::Mathf::RoundToInt(tile.y);
    // Obstacles, other pieces, the character, the goal and places off the board refuse the piece.
    // Its old tile was freed on the press, so it can be put back there.
    if (grid && grid->OnBoard(x, y) && grid->PathAt(x, y) == Pathtype::Ground) {
        PlayNamed(kPlacedSound);
        grid->PathAt(x, y) = objectPathType;
        transform()->position(tile);
        return;
    }
    engine::Object::Destroy(gameObject());
}

} // namespace ArrowPath
