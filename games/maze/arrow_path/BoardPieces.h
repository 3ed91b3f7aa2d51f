#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace ArrowPath {

class SPGameManager;
class SPUIGameManager;

// Makes the round's obstacles, each from a random obstacle template of the theme.
class SPObstacleManager : public engine::MonoBehaviour {
public:
    engine::Ref<SPGameManager> manager; // set in the scene
    engine::Ref<engine::SpriteRenderer> obstacleSprite;
    engine::Ref<engine::Transform> cloneToPosition;
    std::vector<engine::Ref<engine::GameObject>> obstacleCloneList;

    void SetPositionObstacle(std::int32_t x, std::int32_t y);
    void ResetObstacleCloneList();
};

// Makes the round's item: the round's picture at its scale; it tells when the item is collected.
class SPItemManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kItemTag = "Item";

    engine::Ref<SPGameManager> manager; // set in the scene
    engine::Ref<SPUIGameManager> ui;
    engine::ObjectTemplate item; // its root carries the SpriteRenderer of the picture
    engine::Ref<engine::Transform> cloneToPosition;
    std::string itemUri;
    std::vector<engine::Ref<engine::GameObject>> itemCloneList;

    // The round's item has been collected: the unit takes no more moves.
    bool IsItem() const { return isItem_; }
    void IsItem(bool value) { isItem_ = value; }

    void SetPositionItem(std::int32_t x, std::int32_t y);
    void ResetItemCloneList();

private:
    bool isItem_ = false;
};

} // namespace ArrowPath
