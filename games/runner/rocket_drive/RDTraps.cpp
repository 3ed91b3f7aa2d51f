/*
 * Moves what stays inside a trap's trigger towards the trap's centre and runs the small effects of
 * obstacles. The pulls act from OnTriggerStay2D, so they last as long as the contact does, and
 * they do nothing until center is set. The vehicle is recognised by its tag alone.
 */
#include "games/runner/rocket_drive/RDTraps.h"
#include "games/runner/rocket_drive/RDGameTag.h"

#include "learning/WaitExtention.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

bool IsVehicle(const engine::Collider2D* other) { return other->gameObject()->tag() == RDGameTag::PLAYER_TAG; }

} // namespace

float RDBlackHole::m_GravityRadius = 1.0f;

void RDHoleRotate::Update() { transform()->Rotate(0.0f, 0.0f, rotateSpeed * engine::Time::deltaTime()); }

void RDHoleRotate::OnTriggerStay2D(engine::Collider2D* other) {
    if (!center) return;
    const engine::Vector3 goal = center->transform()->position();
    engine::GameObject* object = other->gameObject();
    if (IsVehicle(other)) {
        // The body's own position is used and set when there is one, so physics and transform do
        // not disagree. Without a body the vehicle is not moved at all.
        auto* body = other->attachedRigidbody();
        const engine::Vector2 at =
            body ? body->position()
                 : engine::Vector2{object->transform()->position().x, object->transform()->position().y};
        // The step is speed times the fixed time step, for example 4 * 0.02 = 0.08 units, and
        // MoveTowards stops at the goal instead of passing it.
        const engine::Vector2 next =
            engine::Vector2::MoveTowards(at, {goal.x, goal.y}, kPullSpeed * engine::Time::fixedDeltaTime());
        if (body) body->position(next);
        return;
    }
    if (object->tag() != RDGameTag::OBSTACLEMOVE_TAG) return;
    // The obstacle is switched off at the end of the pull, not destroyed.
    QuorTweenEctensions::TweenTranfrom(object->transform(), Quor::Ttype::Position, EasingType::Linear,
                                       object->transform()->position(), goal, kObstaclePull, 0.0f,
                                       engine::BindTo(object, [object] { object->SetActive(false); }));
}

void RDBlackHole::Awake() {
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) m_GravityRadius = circle->radius();
}

void RDBlackHole::OnTriggerStay2D(engine::Collider2D* other) {
    if (!center || !IsVehicle(other)) return;
    // The touched collider may sit on a child, so the transform of its body is preferred; that
    // moves the whole vehicle.
    engine::Transform* vehicle =
        other->attachedRigidbody() ? other->attachedRigidbody()->transform() : other->transform();
    QuorTweenEctensions::TweenTranfrom(vehicle, Quor::Ttype::Position, EasingType::Linear, vehicle->position(),
                                       center->transform()->position(), kPull, 0.0f, nullptr);
}

void RDPlayAnimObstacle::Start() {
    anim = GetComponentInChildren<engine::Animator>();
    PlayAnim();
}

void RDPlayAnimObstacle::PlayAnim() {
    // The integer Range leaves out its upper bound, so the longest first wait is 9 s.
    WaitExtention::Wait(this, static_cast<float>(engine::Random::Range(1, 10)), [this] { ActivateAnimate(); });
}

// Each run schedules the next one, so a single PlayAnim call keeps the animation going, and a
// second call would add another chain beside it.
void RDPlayAnimObstacle::ActivateAnimate() {
    if (anim) anim->SetTrigger("play");
    WaitExtention::Wait(this, static_cast<float>(engine::Random::Range(5, 15)), [this] { ActivateAnimate(); });
}

void PlaySmokeObstacle::OnTriggerEnter2D(engine::Collider2D* other) {
    if (smokeFx && IsVehicle(other)) smokeFx->Play();
}
