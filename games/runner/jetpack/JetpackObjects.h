#pragma once
#include "games/runner/jetpack/JetpackData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

namespace JetPack {

class JetPackGameManager;

// The picture of a word that flies by: a word drawn anew from those still to collect.
class ItemHandle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> objSprite;
    std::string objName;
    ItemInfo Info;

    // Takes the next word to send (the argument is not used) and shows its picture.
    void Setup(JetPackGameManager& manager, const ItemInfo& item);
};

// A wall of an upper and a lower part, both showing the set's wall picture.
class ObstacleHandle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> obstacleTop;
    engine::Ref<engine::SpriteRenderer> obstacleBot;

    void SetupObstacle(JetPackGameManager& manager);
};

} // namespace JetPack
