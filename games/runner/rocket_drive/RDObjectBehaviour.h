#pragma once
#include "games/runner/runner/RunnerData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class Animator;
class CircleCollider2D;
class GameObject;
class PolygonCollider2D;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

// A slot the spawner keeps in the ring: dressed by Setup at each placement and
// undressed by Reset at the start of the next one.
class RDObjectBehaviour : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer; // set on the template
    engine::Ref<engine::Rigidbody2D> m_Rigidbody2D;
    engine::Ref<engine::PolygonCollider2D> m_polygonCollider2D;
    engine::Ref<engine::CircleCollider2D> m_circleCollider2D;

    virtual void Setup() = 0;
    // Clears the picture and destroys the colliders the slot made (at the end of the frame, as a
    // contact may be handled meanwhile).
    virtual void Reset();

protected:
    void Awake() override;
};

// A word item: a picture of one chosen word with a trigger shaped from it, its
// hint finger shown while it is in view until the first pickup, and its
// animator's "item" trigger now and then.
class RDItem : public RDObjectBehaviour {
public:
    engine::Ref<engine::Animator> m_anim; // set on the template
    engine::ObjectTemplate fingerObj;     // set on the template
    bool isDisableFinger = false;
    engine::Ref<engine::GameObject> fingerObjClone;

    const ItemInfo& Info() const { return info_; }

    void Setup() override;
    void Reset() override;
    void DisableFinger();
    void ActivateAnimate();

protected:
    void Start() override;
    void Update() override;

private:
    void Dress();

    ItemInfo info_;
    int generation_ = 0; // a Reset cancels the animation scheduled before it
};

// An obstacle slot: at each placement it becomes a drifting obstacle (39 in
// 100), a fixed obstacle or the theme's trap (71 and 29 in 100 of the rest).
class RDObstacle : public RDObjectBehaviour {
public:
    static constexpr int kMoveAbove = 60;
    static constexpr int kFixedBelow = 71;
    static constexpr int kPushEvery = 3;
    static constexpr float kFixedScale = 1.5f;

    bool isMove = false;
    bool isCustom = false;
    float speed = 0.5f;
    engine::Vector2 dir{};
    int cntFrame = 0;
    std::vector<engine::Ref<engine::GameObject>> gameCloneObjMove;

    void Setup() override;
    void Reset() override;
    void AddForceItem();

protected:
    void FixedUpdate() override;
};
