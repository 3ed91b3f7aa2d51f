#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace engine {

class BaseRaycaster;
class Camera;
class PointerEventData;

// One hit of a pointer ray: the object hit, the raycaster that found it and
// where it lies in the drawing order.
struct RaycastResult {
    Ref<BaseRaycaster> module;
    float distance = 0.0f;
    // Position among the results of one RaycastAll before sorting.
    float index = 0.0f;
    // Drawing depth of the hit graphic inside its canvas (higher is on top).
    int32_t depth = 0;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int32_t displayIndex = 0;

    GameObject* gameObject() const { return gameObject_.get(); }
    void gameObject(GameObject* value) { gameObject_ = value; }
    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }

private:
    Ref<GameObject> gameObject_;
};

// A component that finds what lies under a pointer for the event system.
// Enabled raycasters register themselves; RaycastAll asks every registered
// one and sorts the hits topmost first.
class BaseRaycaster : public MonoBehaviour {
public:
    // Appends the hits at the pointer's position.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera the hits were computed through; null for screen-space overlay.
    virtual Camera* eventCamera() const = 0;
    // Between raycasters, higher priorities come first.
    virtual int32_t sortOrderPriority() const { return INT32_MIN; }
    virtual int32_t renderOrderPriority() const { return INT32_MIN; }
    // The raycaster of the root canvas, for comparing depths inside one canvas tree.
    virtual BaseRaycaster* rootRaycaster() const { return const_cast<BaseRaycaster*>(this); }

    // The enabled raycasters in the order they were enabled.
    static const std::vector<BaseRaycaster*>& GetRaycasters();
    // True when a comes before b in the event system's order (topmost first).
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    static void ClearRegistry();
};

} // namespace engine
