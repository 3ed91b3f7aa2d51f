#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>

namespace engine {
class AudioClip;
}

class DDv2GameManager;

// A piece of goods or the money note that the child drags: it notices when it is over the basket
// (the trigger tagged "Finish") or the cash register ("Card") and snaps to that point once it
// comes closer than the snap distance. On a shelf's template piece it also counts the pieces the
// current order still misses.
class ItemHandler : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr double kSnapDistance = 90.01243;
    static constexpr const char* kBasket = "Finish";
    static constexpr const char* kRegister = "Card";

    bool inRightPosition = false;
    bool selected = false;
    bool stayingInBasket = false;
    bool IsOrder = false;
    bool stayingInCashier = false;
    bool IsMoney = false;
    std::shared_ptr<engine::AudioClip> wordSFX;
    int count = 0;
    engine::Vector3 RightPosition{};
    engine::Vector3 previous_position{};
    engine::Vector3 previous_Value{};
    engine::Quaternion previous_Rotation{};
    engine::Ref<DDv2GameManager> gameManager;

    // The distance to the snap point.
    float GetVecterDistance() const;
    // Picked up: the snap point is forgotten and the piece follows the finger.
    void Pick();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
