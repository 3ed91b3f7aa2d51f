#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class LRAddFinger;
class LRGameManager;
class MazeGenerator;

// The labyrinth's screen: the input-blocking panel, the reset button and its
// two places, the item panel and the object shown as the introduction begins.
class LRUIManager : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> resetButton;
    engine::Ref<engine::RectTransform> rectResetButton;
    engine::Ref<engine::RectTransform> tempRectButtonLeft;
    engine::Ref<engine::RectTransform> tempRectButtonRight;
    engine::Ref<engine::GameObject> panelShowItem;
    engine::Ref<engine::GameObject> headObj;
    engine::Ref<MazeGenerator> maze;
    engine::Ref<engine::GameObject> panelClick;
    engine::Ref<LRGameManager> gameManager;
    engine::Ref<LRAddFinger> addFinger;

    engine::GameObject* ResetButton() const { return resetButton.get(); }
    void SetPanel(bool isActive);
    // "Left" or "Right": the reset button moves to that place; any other text changes nothing.
    void SetPositionResetButton(std::string_view direction);
    // Closes the item panel: sounds and speech stop, and the guide finger shows the first way.
    void DisablePanelShowItem();
};
