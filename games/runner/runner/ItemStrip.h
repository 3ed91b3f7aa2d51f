#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Transform;
} // namespace engine

namespace RunningGame {

// The strip of the run's words on the game's panel: one frame and one picture
// per word, and the instruction picture in Chinese or in English. The frame
// and the picture are templates placed under their own parents.
class UIManager : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::ObjectTemplate item_bg;
    engine::Ref<engine::Transform> item_bg_parent;
    engine::ObjectTemplate item_image; // its root carries the picture element (an Image)
    engine::Ref<engine::Transform> item_image_parent;
    engine::Ref<engine::GameObject> chiImg;
    engine::Ref<engine::GameObject> engImg;

    // Appends a frame, then a picture showing ItemDict's sprite of the item's
    // image_uri, for each item in order; nothing is cleared.
    void SetupItems(const std::vector<ItemInfo>& item_selection,
                    const std::map<std::string, std::shared_ptr<engine::Sprite>>& ItemDict);

protected:
    void Start() override;
};

} // namespace RunningGame

// The older runner's twin of the strip.
class UIManagerV1 : public RunningGame::UIManager {};
