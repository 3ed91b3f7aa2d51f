#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

// What an item of the board does to the piece that lands on it.
enum class ItemAbility : std::int32_t {
    PlusDice = 0,
    MoveBack2Spaces = 1,
    SwapPositions = 2,
    RandomItem = 3,
    Coin = 4
};

// One cell of the board: its place in the path (its object's name, from 1, less one), its column
// and row, and what lies on it.
class CellPath : public engine::MonoBehaviour {
public:
    std::int32_t cellIndex = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool isDropItem = true; // the cell may still receive an item
    bool isItem = false;    // an item or a coin lies on it
    ItemAbility ability = ItemAbility::PlusDice;

    ItemAbility Ability() const { return ability; }
    void Ability(ItemAbility value) { ability = value; }

protected:
    void Start() override;
};

// An item or a coin on the board, by what it does.
class Item : public engine::MonoBehaviour {
public:
    ItemAbility ability = ItemAbility::Coin;
};

// A ladder or a snake: for a ladder the point at its top where a climber stops, for a snake a
// point at its tail and the waypoints of the slide, in order.
class Obstacle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> position;
    std::vector<engine::Ref<engine::GameObject>> positionList;

    engine::GameObject* Position() const { return position.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& PositionList() const { return positionList; }
};
