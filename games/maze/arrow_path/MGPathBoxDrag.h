#pragma once
#include "games/maze/arrow_path/MGPathTypes.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/MouseOnColliders.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace ArrowPath {

class MGGridMananger;

// A path piece of the grid path game's palette. Pressed, it leaves a fresh copy in the palette
// and follows the finger, drawn above everything; released, it snaps to the free ground tile
// under it, or goes when there is none (off the board, on the character, the goal, an obstacle
// or another piece). Lifting a placed piece frees its tile.
class MGPathBoxDrag : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    static constexpr int kHeldOrderRise = 2;
    static constexpr const char* kHeldLayer = "UI";
    static constexpr const char* kPlacedLayer = "BackGround";
    static constexpr const char* kPlacedSound = "buttonclick";

    // Set in the scene (and handed on to the palette's copy).
    Pathtype objectPathType = Pathtype::UpDown;
    engine::Ref<MGGridMananger> grid;
    engine::Ref<engine::GameObject> groundHighLight;
    engine::Ref<engine::GameObject> highLight;
    engine::ObjectTemplate pieceTemplate; // the copy left in the palette

    bool isMove = false;
    bool isCloned = false;
    engine::Vector3 boxPosition{};

    // The pointer's screen position on the board's plane, through the main camera.
    static engine::Vector3 GetMousePos();
    // The tile the piece lies on: x and y rounded to whole tiles, halves to the even number.
    engine::Vector3 BoxPosition();

    void OnMouseDown() override;
    void OnMouseUp() override;

protected:
    void Start() override;
    void Update() override;

private:
    void CloneObject();
    void Highlight(bool shown);

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    int previousSortingOrde_ = 0;
};

} // namespace ArrowPath
