#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine

namespace HideAndSeek {

class HideAndSeekManager;

// One hiding spot of the room: when a word is placed on it its picture shows
// there, turned to the camera, and the selected character coming close
// enough finds it.
class ItemHideAndSeek : public engine::MonoBehaviour {
public:
    engine::Ref<HideAndSeekManager> hideAndSeekManager;
    std::string wordName;
    engine::Ref<engine::SpriteRenderer> spr;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> spriteLookat;
    engine::Ref<engine::Transform> interacItem;
    float distance = 0.0f;
    bool isTouch = false;

    // A find starts, unless another find is being shown: then the spot is
    // tried again on a later frame.
    void CheckTouch();
    // Drops the first hidden picture of the word from the manager's list.
    void RemoveItem(const std::string& word);
    // Runs the callback after the delay, on the manager's routines.
    void Delay(float seconds, std::function<void()> callback);

protected:
    void Awake() override;
    void Update() override;

private:
    void HintTimeline(engine::Ref<engine::GameObject> entry);
    void WordTimeline(engine::Ref<engine::GameObject> entry);
};

} // namespace HideAndSeek
