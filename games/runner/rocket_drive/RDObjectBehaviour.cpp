/*
 * Fills the reusable slots of the rocket drive with word items and obstacles. Setup first calls
 * the virtual Reset to strip what the last placement left, then dresses the slot anew from what
 * RDGameManager supplies. An item is dressed in a callback and then keeps its animation going
 * through timed waits, with generation_ telling current waits from outdated ones. An obstacle
 * hangs a copy of a template under itself and, if it moves, is pushed from FixedUpdate.
 */
#include "games/runner/rocket_drive/RDObjectBehaviour.h"
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDGameTag.h"
#include "games/runner/rocket_drive/RDTraps.h"

#include "learning/WaitExtention.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

constexpr float kItemScale = 1.25f;

// The edges count as outside, depth is not tested, and without a main camera nothing is in view.
bool InView(engine::Vector3 position) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 at = camera->WorldToViewportPoint(position);
    return at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f;
}

// Whole seconds from min to max.
float WholeSeconds(int min, int max) { return static_cast<float>(engine::Random::Range(min, max + 1)); }

} // namespace

void RDObjectBehaviour::Awake() { m_Rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

void RDObjectBehaviour::Reset() {
    if (m_SpriteRenderer) m_SpriteRenderer->sprite(nullptr);
    if (m_circleCollider2D) engine::Object::Destroy(m_circleCollider2D.get());
    if (m_polygonCollider2D) engine::Object::Destroy(m_polygonCollider2D.get());
}

void RDItem::Start() {
    RDGameManager* manager = RDGameManager::Instance();
    // Each item wraps the handler it finds, so one call reaches every item that has started. The
    // Ref skips items that are gone by then.
    manager->OnDisableFinger = [before = std::move(manager->OnDisableFinger), item = engine::Ref<RDItem>(this)] {
        if (before) before();
        if (item) item->DisableFinger();
    };
    // The finger is a sibling of the item, so the item's scale does not reach it, and Update has
    // to copy the position each frame.
    if (fingerObj) fingerObjClone = engine::Object::Instantiate(fingerObj, transform()->parent());
}

void RDItem::Update() {
    if (isDisableFinger || !fingerObjClone) return;
    fingerObjClone->transform()->position(transform()->position());
    fingerObjClone->SetActive(InView(transform()->position()));
}

void RDItem::DisableFinger() {
    isDisableFinger = true;
    if (fingerObjClone) fingerObjClone->SetActive(false);
}

void RDItem::Reset() {
    // Waits hold the number they were started with: one started at 3 does nothing once this makes
    // it 4.
    ++generation_;
    RDObjectBehaviour::Reset();
}

void RDItem::Setup() {
    Reset();
    gameObject()->tag(RDGameTag::WORD_TAG);
    RDGameManager::Instance()->GetAvailable(engine::BindTo(this, [this] { Dress(); }));
}

void RDItem::Dress() {
    const ItemInfo* info = RDGameManager::Instance()->RandomItemInfo();
    // Setup has already reset the slot, so without a word it stays without picture and trigger.
    if (!info) return;
    info_ = *info;
    auto sprite = RDGameManager::Instance()->GetSprite(info_.image_uri);
    if (m_SpriteRenderer) m_SpriteRenderer->sprite(sprite);
    // A scale of 20 gives (1 + 0.2) * 1.25 = 1.5; without a readable number the transform keeps
    // its scale.
    if (const std::optional<float> scale = RunningGame::ReadNumber(info_.scale)) {
        const float s = (1.0f + *scale / 100.0f) * kItemScale;
        transform()->localScale({s, s, s});
    }
    // The trigger covers the picture's drawn rectangle.
    auto* polygon = gameObject()->AddComponent<engine::PolygonCollider2D>();
    // Half the picture's size in local units: 200 by 100 pixels at 100 per unit give (1, 0.5).
    // Without a sprite the trigger is a unit square.
    const engine::Vector2 half =
        sprite ? engine::Vector2{sprite->rect().width, sprite->rect().height} / (2.0f * sprite->pixelsPerUnit())
               : engine::Vector2{0.5f, 0.5f};
    polygon->SetPath(0, {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    polygon->isTrigger(true);
    m_polygonCollider2D = polygon;
    const int generation = generation_;
    WaitExtention::Wait(this, WholeSeconds(1, 9), [this, generation] {
        if (generation == generation_) ActivateAnimate();
    });
}

// Schedules itself again after 5 to 9 seconds until a Reset. Every outside call starts one more
// such chain.
void RDItem::ActivateAnimate() {
    if (m_anim) m_anim->SetTrigger("item");
    const int generation = generation_;
    WaitExtention::Wait(this, WholeSeconds(5, 9), [this, generation] {
        if (generation == generation_) ActivateAnimate();
    });
}

void RDObstacle::Reset() {
    for (const auto& made : gameCloneObjMove)
        if (made) engine::Object::Destroy(made.get());
    gameCloneObjMove.clear();
    RDObjectBehaviour::Reset();
}

void RDObstacle::Setup() {
    Reset();
    transform()->rotation(engine::Quaternion::identity());
    // The roll runs from 0 to 99: 60 still gives a fixed slot, 61 a moving one.
    const int a = engine::Random::Range(0, 100);
    isMove = a > kMoveAbove;
    if (m_Rigidbody2D) {
        // Speed left from the previous placement would otherwise carry over into this one.
        m_Rigidbody2D->velocity(engine::Vector2::zero());
        m_Rigidbody2D->constraints(isMove ? engine::RigidbodyConstraints2D::FreezeRotation
                                          : engine::RigidbodyConstraints2D::FreezeAll);
    }
    RDGameManager* manager = RDGameManager::Instance();
    engine::ObjectTemplate made;
    if (isMove) {
        transform()->localScale(engine::Vector3::one());
        isCustom = false;
        made = manager->GetObstacleMoveObject();
    } else {
        transform()->localScale({kFixedScale, kFixedScale, kFixedScale});
        made = engine::Random::Range(0, 100) < kFixedBelow ? manager->GetObstacleObject()
                                                           : manager->GetObstacleBlackHole();
    }
    if (!made) return;
    engine::GameObject* copy = engine::Object::Instantiate(made, transform(), false);
    copy->SetActive(true);
    gameCloneObjMove.emplace_back(copy);
    if (!isMove) {
        // The space world's planets idle now and then.
        const std::string& name = copy->name();
        // The match is exact and includes the suffix of the copied object, so renaming a template
        // ends its idling.
        if (manager->getTheme() == 2 && (name == "sprite_pla1(Clone)" || name == "sprite_planet1(Clone)"))
            copy->AddComponent<RDPlayAnimObstacle>();
        return;
    }
    // Outside theme 0 the obstacle heads for where the player is now and does not follow later
    // moves: an offset of (3, 4) gives (0.6, 0.8). A nearly zero offset gives no direction. In
    // theme 0 it goes straight up, with the copy turned round, or straight down.
    if (manager->getTheme() != 0) {
        const engine::Vector3 towards = manager->GetPlayerPosition() - transform()->position();
        const engine::Vector2 planar{towards.x, towards.y};
        dir = planar.magnitude() < 0.00001f ? engine::Vector2::zero() : planar.normalized();
    } else if (engine::Random::Range(0, 100) >= 50) {
        copy->transform()->localRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
        dir = {0.0f, 1.0f};
    } else {
        dir = {0.0f, -1.0f};
    }
    speed = engine::Random::Range(0.1f, 1.0f);
}

void RDObstacle::FixedUpdate() {
    // The counter advances only while the slot moves, so the push comes on steps 0, 3, 6 and so
    // on.
    if (isMove && cntFrame++ % kPushEvery == 0) AddForceItem();
}

void RDObstacle::AddForceItem() {
    if (!m_Rigidbody2D) return;
    // A custom obstacle gets a set velocity, while the others gain speed with each push. Setup
    // clears isCustom on a moving slot, so it has to be set afterwards.
    if (isCustom) m_Rigidbody2D->velocity(dir * speed);
    else m_Rigidbody2D->AddForce(dir * speed);
}
