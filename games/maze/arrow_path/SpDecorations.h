#pragma once
#include "games/maze/arrow_path/RepeatingTimer.h"

#include "foundation/sound/SFXData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

// The small pieces that give the path games' boards their life: the item's
// and the obstacles' animations, the crash puff, the direction hints beside
// the vehicle, the ordering of sprites by height and the themes' decorations.
namespace ArrowPath {

// The board item: it shakes now and then (first after 1 to 9 s, then every 5 to 9 s).
class ItemAnim : public RepeatingTimer {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> finger; // set on the template: the pointing finger

    ItemAnim() : RepeatingTimer({1, 9}, {5, 9}) {}
    engine::GameObject* Finger() const { return finger.get(); }

protected:
    void Start() override;
    void PlayAnimItem() override;
};

// An obstacle plays its hit 0.2 s after a weapon touches it.
class ObstacleDetect : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kHitDelay = 0.2f;

    engine::Ref<engine::Animator> anim;

    void PlayAnimObs();

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The crash puff: its animation's end hides it.
class CrashEffAnim : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    CrashEffAnim() {
        RegisterAnimationEvent("SetEffect", [this] { SetEffect(); });
    }
    void SetEffect();
};

// Hides every decoration (tagged "Environment") it touches, clearing it off the board.
class SpCheckEnvironment : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A probe beside the vehicle: its direction hint hides while the probe lies on an obstacle.
class CheckMoveProbe : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::GameObject> hint;

protected:
    void Start() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

// Sorting by height: lower objects draw in front.
namespace SpTransformExtensions {
std::int32_t GetSortingOrder(const engine::Transform& transform, float yOffset);
std::int32_t SortingOrderAt(float y, float yOffset);
} // namespace SpTransformExtensions

// Sorts its sprite once, at start.
class YSort : public engine::MonoBehaviour {
protected:
    void Start() override;
};

// Sorts every frame by its own height, with the character's sprite just in front.
class DynamicYSort : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> playerSpr;
    engine::Ref<engine::Transform> sortOffsetMarker;
    std::int32_t _baseSortingOrder = 0;
    float _ySortingOffset = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

// A tuft of the forest's grass.
class GItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kState = "Grass3";

    engine::Ref<engine::Animator> anim;

    void playAnimation();
};

// The forest's grass sways now and then (first after 1 to 9 s, then every 5 to 9 s).
class GControl : public RepeatingTimer {
public:
    std::vector<engine::Ref<GItem>> items;

    GControl() : RepeatingTimer({1, 9}, {5, 9}) {}
    void FindItem();

protected:
    void Start() override;
    void PlayAnimItem() override;
};

// The sea's waves roll now and then (first after 1 to 4 s, then every 29 to 33 s).
class BgSeaAnim : public RepeatingTimer {
public:
    engine::Ref<engine::Animator> anim;

    BgSeaAnim() : RepeatingTimer({1, 4}, {29, 33}) {}

protected:
    void Start() override;
    void PlayAnimItem() override;
};

// The sea's background, turned by a random whole number of degrees.
class BgSeaRandom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> bgMap;

    void RandRotation();

protected:
    void Start() override { RandRotation(); }
};

// The sea's rocks and weeds, each of a random size.
class SeaRandomObs : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> envirObject;
    float randScale = 0.0f;

    void RandEnvir();

protected:
    void Start() override { RandEnvir(); }
};

// The path games' own table of named sounds.
class SPSoundManager : public engine::MonoBehaviour {
public:
    std::shared_ptr<SFXData> soundData;

    void PlaySound(const std::string& soundName);
};

} // namespace ArrowPath
