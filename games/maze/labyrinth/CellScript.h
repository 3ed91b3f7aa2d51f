#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
} // namespace engine

// One cell of a maze: its four walls (a wall stands while its object is
// active), its floor, its hint figure and its place in the grid.
class CellScript : public engine::MonoBehaviour {
public:
    // Set on the cell's template.
    engine::Ref<engine::GameObject> wallL, wallR, wallU, wallD;
    engine::Ref<engine::GameObject> hintCharacter;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    bool hint = false;           // the hint figure is showing
    std::string directionString; // "left" or "right": the way the hint figure faces
    std::int32_t x = 0, y = 0;
    std::int32_t distanceFromNeighbour = 1; // the weight of a step into the cell in the route search
    bool isVisited = false;
    bool endPoint = false;

    // The floor picture, and the wall picture on the four walls.
    void SetSprite(std::shared_ptr<engine::Sprite> sprItem, std::shared_ptr<engine::Sprite> wallSpr);
    // A showing hint figure is collected: "piraYeah" plays and the figure hides.
    void ResetHint();

    static bool Down(const engine::Ref<engine::GameObject>& wall);
};
