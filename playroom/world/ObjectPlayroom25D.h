#pragma once
#include "playroom/world/ShopRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PerEngine.h"
#include "engine/math/Vector2.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <functional>

namespace engine {
class Animator;
class AudioSource;
class GameObject;
} // namespace engine

namespace Zerezore3V {

// What the room tells the 2.5D objects: whether an object's close control shows (the room's
// remove mode), the room's voice of playing items, and the way an object goes back into the
// inventory. The room fills these when it is built; unset, no close control shows and nothing
// is registered or returned.
struct Room25DSeam {
    static inline std::function<bool(const engine::GameObject&)> closeShows;
    static inline std::function<void(engine::GameObject&, bool)> registerEventItem;
    static inline std::function<void(engine::GameObject&)> returnToInventory;
};

// Base of every object of the 2.5D playroom: a flat object standing in the room that a tap
// switches on and off (its sound and its animation). A press of at most ClickTime milliseconds
// on its collider is a tap; nothing answers while its close control shows.
class ObjectBase25D : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    static constexpr double ClickTime = 100.0;

    bool isPlay = false;

    // The object has been made and placed in the room.
    virtual void OnCreated() {}
    // A finger went down on the item, moved while down, came up (at that screen point).
    virtual void OnPress(engine::Vector2 /*screenPoint*/) {}
    virtual void OnDrag(engine::Vector2 /*screenPoint*/) {}
    virtual void OnRelease(engine::Vector2 /*screenPoint*/) {}
    // A tap: the toy switches on or off.
    virtual void OnMouseClick();
    // The toy's own action begins and ends: its sound plays or stops.
    virtual void DoStart();
    virtual void DoStop();

    // The animator's float "animType" takes the value and its bool "play" follows isPlay.
    void Animate(float anim);
    bool CloseShows() const;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Awake() override;

    engine::Animator* animator() const;
    engine::AudioSource* audioSource() const;

private:
    double pressTime = -1.0;
};

// Base of the items the child places in the 2.5D playroom from the inventory: their sound is
// the room's item voice while it plays, and the close control sends them back to the inventory.
class ObjectPlayroom25D : public ObjectBase25D {
public:
    static constexpr float kCloseSeconds = 1.0f;

    PlayRoom::ShopitemData ItemInfo;

    void DoStart() override;
    void DoStop() override;
    // Back to the inventory: the item's sound "Wrong", everything but its smoke hidden, the
    // count given back, and the object gone a second later.
    virtual void CloseItem();

private:
    engine::IEnumerator Close();
};

} // namespace Zerezore3V

// A new engine starts with the room's hooks unset.
inline const engine::PerEngineStatics room25DStatics(Zerezore3V::Room25DSeam::closeShows,
                                                     Zerezore3V::Room25DSeam::registerEventItem,
                                                     Zerezore3V::Room25DSeam::returnToInventory);
