/*
 * Builds the jetpack scene in code and registers the templates its spawner and collect panel use.
 * Build runs in a fixed order: templates first, since later helpers look them up by name, then
 * sky, character, spawner and screen. These helpers store what they make in the manager, whose
 * object stays inactive until the fields are set. Links between objects of different helpers, such
 * as the player's spawner, are filled in by Build afterwards. PlayerManager and LaserDectection
 * rely on the tags, names and child order set here.
 */
#include "games/runner/jetpack/JetpackScene.h"

#include "games/runner/jetpack/JetPackGameManager.h"
#include "games/runner/jetpack/JetpackActivity.h"
#include "games/runner/jetpack/JetpackMovers.h"
#include "games/runner/jetpack/JetpackObjects.h"
#include "games/runner/jetpack/LaserDectection.h"
#include "games/runner/jetpack/PlayerManager.h"
#include "games/runner/jetpack/Spanwer.h"

#include "learning/ActivitySceneParts.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <tuple>

namespace JetpackScene {
namespace {

// The world: ten units tall, the character on the left, the spawner past the right edge.
constexpr engine::Vector3 kCameraAt{0.0f, 0.0f, -10.0f};
// Half the view's height, as an orthographic camera counts it, so y runs from -5 to 5.
constexpr float kCameraSize = 5.0f;
// One background picture is as tall as the view and, when centred, covers x from -9 to 9.
constexpr engine::Vector2 kSky{18.0f, 10.0f};
constexpr engine::Vector3 kCharacterAt{-5.0f, 0.0f, 0.0f};
constexpr engine::Vector2 kCharacterSize{1.2f, 1.2f};
constexpr float kCharacterRadius = 0.5f;
// At the layout's 1280 by 720 shape the view ends near x = 8.9, so a wall one unit wide centred
// here has its left edge at 9.5, still out of sight.
constexpr engine::Vector3 kSpawnerAt{10.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kCentre{0.0f, 0.0f, 0.0f};
constexpr engine::Vector2 kWallSize{1.0f, 4.0f};
constexpr float kWordRadius = 0.5f;
// Drawn slightly larger than the collider, whose diameter is 2 * 0.5 = 1.
constexpr engine::Vector2 kWordSize{1.1f, 1.1f};
// Centred on LaserDectection::kBeamX = 5.5, the beam covers x from 0 to 11 and so reaches past the
// spawner at 10.
constexpr engine::Vector2 kBeamSize{11.0f, 0.6f};
// Floor and ceiling are one unit thick, so their inner faces lie at 5.5 - 0.5 = 5, the view's
// edge. With its radius of 0.5 the character's centre stays within 4.5 of the middle.
constexpr float kBorderAt = 5.5f;
constexpr engine::Vector2 kBorder{40.0f, 1.0f};
// The line is 0.5 wide, so its right face is at -6.25. A wall touches it once its centre is at
// -5.75, already left of the character at -5.
constexpr float kClearAt = -6.5f;
constexpr float kGoneAt = -11.0f;
constexpr engine::Vector2 kLine{0.5f, 20.0f};
constexpr float kWallHeight = 2.5f;
constexpr float kSpawnEvery = 1.2f;
// Shared by walls, words and pickups so that they keep their distances. From the spawner at 10 to
// the character at -5 takes 15 / 4 = 3.75 s.
constexpr float kSpeed = 4.0f;
// The screen.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr QuorUI::RectLayout kPanel = QuorUI::At({0.0f, 300.0f}, {700.0f, 100.0f});
constexpr QuorUI::RectLayout kEntry = QuorUI::At({0.0f, 0.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kCounts = QuorUI::At({0.0f, -45.0f}, {90.0f, 30.0f});
constexpr QuorUI::RectLayout kCurrent = QuorUI::At({-22.0f, 0.0f}, {44.0f, 30.0f});
constexpr QuorUI::RectLayout kMax = QuorUI::At({22.0f, 0.0f}, {44.0f, 30.0f});
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kCover{0.1f, 0.15f, 0.3f, 0.6f};

std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/SFX/") + name);
}

// Without a parent the given place is the world position. With one it counts from the parent, so
// it is set after SetParent.
engine::GameObject* Object(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* made = engine::GameObject::Create(name);
    if (parent) made->transform()->SetParent(parent, false);
    made->transform()->localPosition(at);
    return made;
}

// Sliced mode comes before the size because a sprite renderer in simple mode ignores it; this way
// the size in world units holds whatever the picture's own dimensions are.
engine::SpriteRenderer* Drawn(engine::GameObject* object, const std::string& picture, engine::Vector2 size, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(Picture(picture));
    renderer->drawMode(engine::SpriteDrawMode::Sliced);
    renderer->size(size);
    renderer->sortingOrder(order);
    return renderer;
}

// Returns the concrete collider type, so callers can go on to set a box's size or a circle's
// radius.
template <typename Collider>
Collider* Trigger(engine::GameObject* object) {
    auto* collider = object->AddComponent<Collider>();
    collider->isTrigger(true);
    return collider;
}

engine::GameObject* Burst(const char* name, engine::Transform* parent) {
    engine::GameObject* made = Object(name, parent, {});
    made->AddComponent<engine::ParticleSystem>();
    return made;
}

// The tag and the box sit on the same object, because the trigger handlers read the tag from the
// collider's own object.
engine::GameObject* BuildWall() {
    engine::GameObject* wall = Object("Wall", nullptr, {});
    wall->tag("Obstacle");
    auto* handle = wall->AddComponent<JetPack::ObstacleHandle>();
    handle->obstacleTop = Drawn(wall, "Scenes/Games/JetPack/Wall", kWallSize, 5);
    Trigger<engine::BoxCollider2D>(wall)->size(kWallSize);
    wall->AddComponent<JetPack::Move>()->speed = kSpeed;
    // The order of these two matters: LaserDectection plays child 0 and PlayerManager::SetObstacle
    // plays child 1, so a new child must not be put before them.
    Burst("LaserBurst", wall->transform());
    Burst("HitBurst", wall->transform());
    // A strip 1.2 wide and 0.3 tall across the wall's lower end at y = -2, drawn one step in front
    // of it.
    handle->obstacleBot = Drawn(Object("Base", wall->transform(), {0.0f, -kWallSize.y / 2.0f, 0.0f}),
                                "Scenes/Games/JetPack/Wall", {kWallSize.x * 1.2f, 0.3f}, 6);
    // LaserDectection finds these by name and drops words there. They lie at 4 * 0.75 = 3 above
    // and below the centre, one unit past the wall's ends at 2, so a word of radius 0.5 does not
    // overlap the wall.
    for (float side : {1.0f, -1.0f}) Object("Position", wall->transform(), {0.0f, side * kWallSize.y * 0.75f, 0.0f});
    return wall;
}

// The tag, collider and movement belong to the root and the picture to a child, so ItemHandle has
// to be looked up among the children, as PlayerManager::Collect does.
engine::GameObject* BuildWord() {
    engine::GameObject* word = Object("Word", nullptr, {});
    word->tag("Item");
    Trigger<engine::CircleCollider2D>(word)->radius(kWordRadius);
    word->AddComponent<JetPack::Move>()->speed = kSpeed;
    engine::GameObject* picture = Object("Picture", word->transform(), {});
    auto* handle = picture->AddComponent<JetPack::ItemHandle>();
    handle->objSprite = Drawn(picture, "Scenes/Games/JetPack/Bubble", kWordSize, 7);
    return word;
}

// Needs no handle of its own: PlayerManager goes by the tag alone and then destroys the object.
engine::GameObject* BuildPickup() {
    engine::GameObject* pickup = Object("LaserPickup", nullptr, {});
    pickup->tag("Weapon");
    Trigger<engine::CircleCollider2D>(pickup)->radius(kWordRadius);
    pickup->AddComponent<JetPack::Move>()->speed = kSpeed;
    Drawn(pickup, "Scenes/Games/JetPack/Laser", kWordSize, 7);
    return pickup;
}

engine::GameObject* BuildCollectEntry() {
    engine::Image* entry = QuorUI::MakeImage("Entry", nullptr, kEntry);
    entry->raycastTarget(false);
    // Must stay the entry's first child, since PlayerManager::Collect takes child 0 and looks for
    // "CurrentCount" inside it.
    engine::RectTransform* counts = QuorUI::MakeRect("Counts", entry->rectTransform(), kCounts);
    QuorUI::MakeText("CurrentCount", counts, kCurrent, "0");
    QuorUI::MakeText("max", counts, kMax, "0");
    entry->gameObject()->SetActive(false);
    return entry->gameObject();
}

// The state's name must match the one PlayerManager::FireLaser plays, and 1.5 equals its
// kLaserSeconds; change them together.
std::shared_ptr<const engine::AnimatorController> Beam() {
    auto made = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    made->animationClips.push_back({"laserAnimation", 1.5f, false, {}});
    layer.states.push_back({"laserAnimation", "laserAnimation", 1.0f, {}});
    made->layers.push_back(std::move(layer));
    return made;
}

void BuildSky(JetPack::JetPackGameManager& manager) {
    engine::GameObject* cameraObject = Object("Main Camera", nullptr, kCameraAt);
    cameraObject->tag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kCameraSize);
    // The layers take the orders -30, -25 and -20, all behind the walls at 5, the words at 7, the
    // beam at 9 and the character at 10.
    int order = -30;
    // The last value of each row is the address of a manager field, so the loop fills the manager
    // even though the row itself is copied.
    for (auto [name, picture, into] :
         {std::tuple{"MainBackground", "Scenes/Games/JetPack/MainBackground", &manager.mainBg},
          {"SubBackground1", "Scenes/Games/JetPack/SubBackground1", &manager.subBg1},
          {"SubBackground2", "Scenes/Games/JetPack/SubBackground2", &manager.subBg2}}) {
        engine::GameObject* layer = Object(name, nullptr, {});
        *into = Drawn(layer, picture, kSky, order);
        // A second copy one width to the right carries the picture on from x = 9 to 27, so no gap
        // opens there when the layer moves left.
        Drawn(Object("Repeat", layer->transform(), {kSky.x, 0.0f, 0.0f}), picture, kSky, order);
        order += 5;
    }
    for (float side : {1.0f, -1.0f}) {
        auto* border = Object("Border", nullptr, {0.0f, side * kBorderAt, 0.0f})->AddComponent<engine::BoxCollider2D>();
        border->size(kBorder);
    }
}

// Leaves the player's spawner and the beam's spanwer unset, because the spawner is not built yet;
// Build sets both.
JetPack::PlayerManager* BuildCharacter(JetPack::JetPackGameManager& manager) {
    engine::GameObject* character = Object("Character", nullptr, kCharacterAt);
    Drawn(character, "Scenes/Games/JetPack/Pilot", kCharacterSize, 10);
    auto* body = character->AddComponent<engine::Rigidbody2D>();
    // The character hangs in place until SetCharacter gives it gravity.
    body->gravityScale(0.0f);
    body->constraints(engine::RigidbodyConstraints2D::FreezeRotation);
    // Not a trigger, unlike the things that fly by: the floor and ceiling have to stop the
    // character.
    character->AddComponent<engine::CircleCollider2D>()->radius(kCharacterRadius);
    auto* player = character->AddComponent<JetPack::PlayerManager>();
    player->gameManager = &manager;
    auto* flashing = character->AddComponent<JetPack::Flashing>();
    flashing->playerManager = player;
    flashing->ren = character->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* booster = Object("Booster", character->transform(), {-0.4f, -0.5f, 0.0f});
    player->boosterPos = booster->transform();
    // The flame is a root object, so it does not follow the character by itself;
    // PlayerManager::Update moves it to the booster.
    player->boost = Burst("Flame", nullptr)->GetComponent<engine::ParticleSystem>();

    engine::GameObject* front = Object("Front", character->transform(), {0.6f, 0.0f, 0.0f});
    // Also a root object: LaserDectection fixes its x and takes only the height from Front.
    engine::GameObject* laser = Object("Laser", nullptr, {JetPack::LaserDectection::kBeamX, 0.0f, 0.0f});
    Drawn(laser, "Scenes/Games/JetPack/Beam", kBeamSize, 9);
    Trigger<engine::BoxCollider2D>(laser)->size(kBeamSize);
    // Walls have no body, and a trigger contact needs one on at least one side. Kinematic keeps
    // gravity and pushes from moving the beam.
    laser->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
    auto* beam = laser->AddComponent<JetPack::LaserDectection>();
    beam->playerForword = front->transform();
    player->laser = laser;
    player->laserAnim = laser->AddComponent<engine::Animator>();
    player->laserAnim->runtimeAnimatorController(Beam());
    // Off until a pickup is touched; FireLaser switches it on.
    laser->SetActive(false);

    player->sadSFX = Sound("fail");
    player->obstacleSFX = Sound("wrong");
    player->itemSFX = Sound("coin");
    player->laserSFX = Sound("slide");
    player->jumpSFX = Sound("pop");
    manager.character = character;
    manager.playerManager = player;
    return player;
}

JetPack::Spanwer* BuildSpawner(JetPack::JetPackGameManager& manager) {
    engine::GameObject* spawner = Object("Spawner", nullptr, kSpawnerAt);
    // Switched off before the component is added, so nothing is spawned while the scene is still
    // being put together.
    spawner->SetActive(false);
    auto* spawn = spawner->AddComponent<JetPack::Spanwer>();
    spawn->obstacle = engine::ObjectTemplate::Find(kWall);
    spawn->item = engine::ObjectTemplate::Find(kWord);
    spawn->specialItem = engine::ObjectTemplate::Find(kPickup);
    spawn->maxTimer = kSpawnEvery;
    spawn->obstacleHeight = kWallHeight;
    spawn->gameManager = &manager;
    manager.spawner = spawner;
    // Behind the character walls can no longer stun; further left everything goes.
    engine::GameObject* clear = Object("CheckObstacle", nullptr, {kClearAt, 0.0f, 0.0f});
    Trigger<engine::BoxCollider2D>(clear)->size(kLine);
    // As with the beam, this body is what lets the line notice walls that have none.
    clear->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
    clear->AddComponent<JetPack::CheckObstacle>();
    engine::GameObject* gone = Object("Detecter", nullptr, {kGoneAt, 0.0f, 0.0f});
    Trigger<engine::BoxCollider2D>(gone)->size(kLine);
    gone->AddComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
    gone->AddComponent<JetPack::Detecter>();
    return spawn;
}

// Later siblings lie above earlier ones and receive taps first, so the order here decides who gets
// a tap: the loading cover, then BlockControl, then the tap area.
engine::GameObject* BuildScreen(JetPack::JetPackGameManager& manager, JetPack::PlayerManager& player) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("JetPackCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    engine::Button* tap = QuorUI::MakeButton("TapArea", root, QuorUI::Fill());
    // Fully transparent, yet the image still receives taps over the whole screen.
    tap->image()->color(kClear);
    // The listener holds a reference, so the player must live as long as the button can be tapped.
    tap->onClick().AddListener(&player, [&player] { player.Jump(); });
    engine::Image* panel = QuorUI::MakeImage("CollectPanel", root, kPanel);
    panel->sprite(Picture("Scenes/Games/JetPack/Panel"));
    // Lets taps on the panel through to the tap area beneath.
    panel->raycastTarget(false);
    panel->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    manager.collectPanel = panel->transform();
    manager.collectItem = engine::ObjectTemplate::Find(kCollectEntry);
    engine::Image* block = QuorUI::MakeImage("BlockControl", root, QuorUI::Fill());
    block->color(kClear);
    manager.blockControl = block->gameObject();
    // While active this invisible image catches the taps meant for TapArea; SetCharacter switches
    // it.
    block->gameObject()->SetActive(false);
    engine::Image* cover = QuorUI::MakeImage("AlphaIntroPanel", root, QuorUI::Fill());
    cover->color(kCover);
    manager.alphaIntroPanel = cover->gameObject();
    return canvas->gameObject();
}

} // namespace

// Hands over the building functions under the names that BuildSpawner and BuildScreen pass to
// Find.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kWall, &BuildWall);
    engine::ObjectTemplate::FindOrRegister(kWord, &BuildWord);
    engine::ObjectTemplate::FindOrRegister(kPickup, &BuildPickup);
    engine::ObjectTemplate::FindOrRegister(kCollectEntry, &BuildCollectEntry);
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = Object("JetPackGameManager", nullptr, {});
    // Inactive while the helpers fill its fields, so its start-up does not meet half-set
    // references.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<JetPack::JetPackGameManager>();
    manager->victorySFX = Sound("celebrate");
    manager->bgm = engine::Resources::Load<engine::AudioClip>("Sounds/BGM/bgm_run");
    BuildSky(*manager);
    JetPack::PlayerManager* player = BuildCharacter(*manager);
    JetPack::Spanwer* spawner = BuildSpawner(*manager);
    // Stun switches this object off and on again, so it has to be the spawner's whole object and
    // not just its component.
    player->spawner = spawner->gameObject();
    player->laser->GetComponent<JetPack::LaserDectection>()->spanwer = spawner;
    manager->centerPoint = Object("CenterPoint", nullptr, kCentre)->transform();
    engine::GameObject* screen = BuildScreen(*manager, *player);
    managerObject->SetActive(true);
    // Comes after the manager is wired and active, since the activity hands the game to it.
    auto* activity = ActivitySceneParts::AddActivity<JetPack::JetpackActivity>(screen);
    activity->manager = manager;
    activity->standaloneId = kStandaloneSet;
}

} // namespace JetpackScene
