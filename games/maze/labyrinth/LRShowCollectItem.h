#pragma once
#include "games/maze/labyrinth/LabyrinthData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Transform;
} // namespace engine

// The item panel: the pictures the child is to collect, one entry a round,
// under a title in Chinese or in English.
class LRShowCollectItem : public engine::MonoBehaviour {
public:
    // Set in the scene: the templates of one entry (a backing, a picture) and where their copies go.
    engine::ObjectTemplate itemBackground;
    engine::ObjectTemplate itemImage;
    engine::Ref<engine::Transform> backgroundParent;
    engine::Ref<engine::Transform> imageParent;
    engine::Ref<engine::GameObject> chiImg;
    engine::Ref<engine::GameObject> engImg;

    // One backing and one picture for each round, in order, each with the picture of its address.
    void SetupItems(const std::vector<LRGameRound>& item_selection,
                    const engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& ItemDict);

protected:
    void Start() override;
};
