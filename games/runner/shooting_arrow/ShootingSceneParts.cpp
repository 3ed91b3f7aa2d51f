/*
 * Builds the optional enemy, its walls, bar and warning panel, the bullet and the player's station
 * in code, and wires their components together. BuildEnemy stores what it makes in the manager,
 * and BuildStation reads the enemy and the character controller back from there, so those links
 * must be in place before the station is built. The small helpers make pictures, covers, trigger
 * boxes and animator controllers. The tags, state names and event names given here are the ones
 * the behaviours compare, play and register.
 */
#include "games/runner/shooting_arrow/ShootingSceneParts.h"

#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingEnemy.h"
#include "games/runner/shooting_arrow/ShootingStation.h"

#include "foundation/ui/CentredLabel.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace ShootingSceneParts {
namespace {

constexpr engine::Vector2 kEnemySize{200.0f, 200.0f};
constexpr engine::Vector2 kBulletSize{36.0f, 36.0f};
constexpr QuorUI::RectLayout kEnemyStart = QuorUI::At({0.0f, 260.0f}, kEnemySize);
// The enemy enters at half size; EnemyDetection::GetEnemyIsReady sets the full scale when the
// entrance ends.
constexpr engine::Vector3 kEntranceScale{0.5f, 0.5f, 0.0f};
// The enemy reaches 100 units above its centre, so a bar 22 high at 125 starts at 114 and leaves a
// gap of 14.
constexpr QuorUI::RectLayout kEnemyBar = QuorUI::At({0.0f, 125.0f}, {180.0f, 22.0f});
constexpr QuorUI::RectLayout kBulletStart = QuorUI::At({0.0f, -80.0f}, {10.0f, 10.0f});
constexpr QuorUI::RectLayout kWarning = QuorUI::At({0.0f, 60.0f}, {420.0f, 300.0f});
constexpr QuorUI::RectLayout kWarningText = QuorUI::At({0.0f, -200.0f}, {700.0f, 90.0f});
constexpr QuorUI::RectLayout kSmoke = QuorUI::At({}, {150.0f, 150.0f});
constexpr float kWallThickness = 40.0f;
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The bound is 2 / 0.02 = 100 units a second. AddForce pushes with (80, 40), which on a body of
// mass 1 is a speed of about 89.4; a push of 90 would give about 100.6 and be cut.
constexpr float kEnemyPush = 80.0f;    // world units a second: Box2D moves a body at most 2 units a 0.02 s step
constexpr float kStationSpeed = 90.0f; // the same bound
constexpr float kBulletUnit = 60.0f;   // canvas units a second of one unit of the bullets' speeds
constexpr int kEnemyHp = 3;
// Holds for the first shot only; after it EnemyManager::Shoot draws each wait anew.
constexpr float kFirstShot = 2.0f;
constexpr int kWarningFont = 52;

constexpr engine::Color kBarColour{0.9f, 0.2f, 0.25f, 1.0f};
constexpr engine::Color kWarningCover{0.4f, 0.0f, 0.0f, 0.35f};

constexpr const char* kEnemyPicture = "Scenes/Games/ShootingArrow/enemy";
constexpr const char* kBulletPicture = "Scenes/Games/ShootingArrow/bullet";
constexpr const char* kWarningPicture = "Scenes/Games/ShootingArrow/warning";
constexpr const char* kSmokePicture = "Scenes/Games/ShootingArrow/smoke";
constexpr const char* kFightMusic = "Sounds/BGM/bgm_run";

void Wall(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform* wall = QuorUI::MakeRect(name, parent, QuorUI::At(at, size));
    // The tag is what EnemyManager looks for when it turns the enemy round. The box is solid, not
    // a trigger, so the enemy's body bounces off it.
    wall->gameObject()->tag(ShootingArrow::kWallTag);
    wall->gameObject()->AddComponent<engine::BoxCollider2D>()->size(size);
}

engine::GameObject* Walls(engine::RectTransform* root) {
    engine::RectTransform* walls = QuorUI::MakeRect("Walls", root, QuorUI::Fill());
    // Half a thickness is added so that the inner faces lie on the layout's edges: x is (1280 +
    // 40) / 2 = 660, with the inner face at 640, and y is 380, with the inner face at 360.
    const float x = (kLayout.x + kWallThickness) / 2.0f;
    const float y = (kLayout.y + kWallThickness) / 2.0f;
    const engine::Vector2 side{kWallThickness, kLayout.y};
    const engine::Vector2 across{kLayout.x, kWallThickness};
    Wall("WallLeft", walls, {-x, 0.0f}, side);
    Wall("WallRight", walls, {x, 0.0f}, side);
    Wall("WallTop", walls, {0.0f, y}, across);
    Wall("WallBottom", walls, {0.0f, -y}, across);
    return walls->gameObject();
}

engine::Slider* Bar(engine::Transform* parent) {
    engine::Image* track = QuorUI::MakeImage("HpBar", parent, kEnemyBar);
    // The bar only displays: neither the track nor the fill catches a tap, and the slider cannot
    // be dragged.
    track->raycastTarget(false);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->interactable(false);
    engine::RectTransform* area = QuorUI::MakeRect("Fill Area", track->rectTransform(), QuorUI::Fill());
    engine::Image* fill = QuorUI::MakeImage("Fill", area, QuorUI::Fill());
    fill->color(kBarColour);
    fill->raycastTarget(false);
    // The slider sizes this rectangle by its value, so HpBar has nothing to do but set the number.
    slider->fillRect(fill->rectTransform());
    return slider;
}

void BuildWarning(engine::RectTransform* root, ShootingArrow::ShootingArrowManager& manager) {
    // The cover does not block, so the warning tints the screen without taking taps itself.
    engine::Image* panel = Cover("WarningPanel", root, kWarningCover, false);
    Picture("Sign", panel->transform(), kWarning, kWarningPicture);
    QuorUI::MakeCentredLabel("Text", panel->transform(), kWarningText, kWarningFont, "Watch out!");
    auto* animator = panel->gameObject()->AddComponent<engine::Animator>();
    // The state lasts kWarningSeconds, the manager's own constant, so that the animation's length
    // follows it.
    animator->runtimeAnimatorController(
        States("Warning", {{"Warning", ShootingArrow::ShootingArrowManager::kWarningSeconds}}));
    manager.warningPanel = panel->gameObject();
    manager.warningAnim = animator;
    manager.warningFX = Sound("wrong");
    panel->gameObject()->SetActive(false);
}

} // namespace

std::shared_ptr<engine::Sprite> Sprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

// Takes the bare name: "pop" loads "Sounds/SFX/pop". The fight music lies in another folder and is
// therefore loaded by its full path.
std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + name);
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                       const std::string& picture) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(Sprite(picture));
    // Pictures let taps through, so one lying over the play area does not swallow a shot.
    image->raycastTarget(false);
    return image;
}

engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color colour, bool blocks) {
    engine::Image* cover = QuorUI::MakeImage(name, parent, QuorUI::Fill());
    cover->color(colour);
    cover->raycastTarget(blocks);
    return cover;
}

// Without a body the box is a fixed trigger. With one it can be moved by script, and being
// kinematic it is not moved by gravity or collisions.
void Trigger(engine::GameObject* object, engine::Vector2 size, bool body) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size(size);
    box->isTrigger(true);
    if (body) object->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
}

std::shared_ptr<const engine::AnimatorController> States(const std::string& name, std::initializer_list<State> states) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    made->animationClips.push_back({"Idle", 1.0f, true, {}});
    layer.states.push_back({"Idle", "Idle", 1.0f, {}});
    for (const State& state : states) {
        engine::AnimationClip clip{state.name, state.seconds, false, {}};
        // An empty name means no event; adding one would call a function without a name.
        if (!state.endEvent.empty())
            clip.events.push_back({.time = state.seconds, .functionName = state.endEvent, .argument = {}});
        made->animationClips.push_back(std::move(clip));
        layer.states.push_back({state.name, state.name, 1.0f, {}});
    }
    // The layer is moved into the controller, so its states must be complete by now.
    made->layers.push_back(std::move(layer));
    return made;
}

// Makes a bullet without a parent and switched off, to be copied: each copy gets its parent and
// place in EnemyManager::Shoot and is switched on there.
engine::GameObject* BuildBullet() {
    engine::GameObject* object = Picture("Bullet", nullptr, QuorUI::At({}, kBulletSize), kBulletPicture)->gameObject();
    object->tag(ShootingArrow::kBulletTag);
    Trigger(object, kBulletSize, true);
    object->AddComponent<ShootingArrow::Bullet>();
    object->SetActive(false);
    return object;
}

void BuildEnemy(engine::RectTransform* root, ShootingArrow::ShootingArrowManager& manager) {
    engine::GameObject* walls = Walls(root);
    engine::RectTransform* bullets = QuorUI::MakeRect("Bullets", root, QuorUI::Fill());
    engine::Image* picture = Picture("Enemy", root, kEnemyStart, kEnemyPicture);
    engine::GameObject* object = picture->gameObject();
    object->transform()->localScale(kEntranceScale);
    // The body comes before Bouncing, whose Awake looks it up on the same object and which does
    // nothing without it.
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    // Without gravity the single push keeps the enemy flying; SetEnemyDefeat turns some gravity on
    // for the fall. Rotation is frozen so that a slanting hit does not spin the picture.
    body->gravityScale(0.0f);
    body->constraints(engine::RigidbodyConstraints2D::FreezeRotation);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size(kEnemySize);
    object->AddComponent<ShootingArrow::Bouncing>();

    auto* enemy = object->AddComponent<ShootingArrow::EnemyManager>();
    enemy->manager = &manager;
    enemy->parent = bullets;
    enemy->bullet = engine::ObjectTemplate::Find(kBullet);
    // The walls are the area that WinPose switches off before the winning pose.
    enemy->area = walls;
    enemy->bulletPos = QuorUI::MakeRect("BulletStart", picture->transform(), kBulletStart);
    enemy->rb = body;
    enemy->box = box;
    enemy->speed = kEnemyPush;
    enemy->speedUnit = kBulletUnit;
    // Read by EnemyManager::Start, so it must be set before the enemy first becomes active in
    // play.
    enemy->StartTimeBtwShot = kFirstShot;
    enemy->shootSFX = Sound("select");
    enemy->enemyDown = Sound("success");
    enemy->enemyAnim = object->AddComponent<engine::Animator>();
    enemy->enemyAnim->runtimeAnimatorController(States("Enemy", {{"EnemyDebut", 1.5f, "GetEnemyIsReady"},
                                                                 {"EnemyShooting", 0.4f},
                                                                 {"EnemyCry", 1.0f},
                                                                 {"Win", 1.5f, "ReSpawn"}}));

    auto* detection = object->AddComponent<ShootingArrow::EnemyDetection>();
    detection->enemyManager = enemy;
    // The same box serves as the solid body and as the hit box; CheckHP disables it after Defeat
    // has made it a trigger.
    detection->hitBox = box;
    detection->hp = kEnemyHp;
    detection->enemyShotedSFX = Sound("pop");
    auto* smoke = object->AddComponent<engine::ParticleSystem>();
    // The smoke waits for CheckHP, which plays it once when the hit points run out.
    smoke->main().playOnAwake = false;
    smoke->main().loop = false;
    detection->smoke = smoke;
    // The two components refer to each other, so this link can only be set once the detection
    // exists.
    enemy->enemyDetection = detection;

    engine::Slider* slider = Bar(picture->transform());
    auto* bar = slider->gameObject()->AddComponent<ShootingArrow::HpBar>();
    bar->enemyDetection = detection;
    bar->hpBar = slider;
    enemy->hpBar = slider->gameObject();
    // Hidden during the entrance; GetEnemyIsReady shows it.
    slider->gameObject()->SetActive(false);

    manager.enemy = object;
    manager.enemyManager = enemy;
    manager.enemyDetection = detection;
    manager.enemyFightBgm = engine::Resources::Load<engine::AudioClip>(kFightMusic);
    // The enemy stays switched off, with its links already stored in the manager, until it is
    // activated for its entrance.
    object->SetActive(false);
    BuildWarning(root, manager);
}

void BuildStation(engine::GameObject* bow, ShootingArrow::ShootingArrowManager& manager) {
    bow->tag(ShootingArrow::kPlayerTag);
    auto* rect = bow->GetComponent<engine::RectTransform>();
    // The box takes the bow's sizeDelta, which is its real size only while its anchors coincide.
    // This call also adds the body that is fetched for station->rb below, so it has to come first.
    Trigger(bow, rect->sizeDelta(), true);
    auto* station = bow->AddComponent<ShootingArrow::Shooter>();
    station->manager = &manager;
    station->shootingCharacterController = manager.m_ShootingCharacterController;
    station->enemyManager = manager.enemyManager;
    station->rb = bow->GetComponent<engine::Rigidbody2D>();
    station->moveSpeed = kStationSpeed;
    station->cannonShotedSFX = Sound("fail");
    engine::GameObject* smoke = Picture("Smoke", bow->transform(), kSmoke, kSmokePicture)->gameObject();
    smoke->SetActive(false);
    station->smokeFX = smoke;
}

} // namespace ShootingSceneParts
