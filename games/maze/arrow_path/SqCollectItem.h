#pragma once
#include "games/maze/arrow_path/SequenceGameData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
} // namespace engine

namespace ArrowPath {

// The start popup's list of the game's items, with its caption in Chinese or in English.
class SqCollectItem : public engine::MonoBehaviour {
public:
    // Set in the scene: one entry's templates (a background, and a picture with an Image), the
    // list the copies go into and the captions.
    engine::ObjectTemplate itemBackground;
    engine::ObjectTemplate itemImage;
    engine::Ref<engine::Transform> list;
    engine::Ref<engine::GameObject> chiImg;
    engine::Ref<engine::GameObject> engImg;

    // The entries shown, in round order.
    std::vector<engine::Ref<engine::Image>> shown;

    // One entry a round item: a copy of the background and of the picture showing the item's.
    void SetupItems(const std::vector<SqItemInfo>& items,
                    const engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& pictures);

protected:
    void Start() override;
};

} // namespace ArrowPath
