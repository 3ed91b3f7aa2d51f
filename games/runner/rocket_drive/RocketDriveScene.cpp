/*
 * Builds the whole rocket drive scene in code: templates for everything copied during play, then
 * the manager, camera, vehicle, spawners and canvas, with their references wired by hand.
 * Templates are registered and found by name, so RegisterTemplates has to run before BuildWorld
 * looks them up. The table kWorlds drives both the templates and the manager's data for each
 * theme. BuildWorld must come before BuildInterface, because the joystick needs the vehicle and
 * the main camera, and the manager object stays inactive until everything is connected.
 */
#include "games/runner/rocket_drive/RocketDriveScene.h"

#include "games/runner/rocket_drive/DrivingGameActivity.h"
#include "games/runner/rocket_drive/RDCameraController.h"
#include "games/runner/rocket_drive/RDCharacterAnim.h"
#include "games/runner/rocket_drive/RDClickInput.h"
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDGameTag.h"
#include "games/runner/rocket_drive/RDMapManager.h"
#include "games/runner/rocket_drive/RDObjectBehaviour.h"
#include "games/runner/rocket_drive/RDProgressBar.h"
#include "games/runner/rocket_drive/RDRocketController.h"
#include "games/runner/rocket_drive/RDRocketDetector.h"
#include "games/runner/rocket_drive/RDSpawnManager.h"
#include "games/runner/rocket_drive/RDTraps.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemStrip.h"

#include "learning/ActivitySceneParts.h"
#include "learning/RDSoundController.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/platform/FixedJoystick.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace RocketDriveScene {
namespace {

// The canvas's layout size. Positions below count from its centre, so x runs from -640 to 640 and
// y from -360 to 360.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr float kViewHalfHeight = 8.0f;
constexpr float kCameraDistance = 10.0f;
// The ground's tiles: a picture of 5.12 units drawn four times as large.
constexpr float kTileScale = 4.0f;
constexpr float kVehicleRadius = 0.6f;
constexpr float kVehicleScale = 0.5f; // the scale a trap gives back, too
constexpr float kAngularDrag = 5.0f;
constexpr float kBounce = 0.5f;
constexpr float kObstacleRadius = 0.5f;
constexpr float kTrapRadius = 0.8f;
constexpr float kTrapTurn = 90.0f;
constexpr float kSmoothFactor = 5.0f;

constexpr QuorUI::RectLayout kBar = QuorUI::At({-300.0f, 320.0f}, {420.0f, 36.0f});
constexpr QuorUI::RectLayout kCollected = QuorUI::At({300.0f, 310.0f}, {360.0f, 80.0f});
constexpr QuorUI::RectLayout kJoystick = QuorUI::At({-430.0f, -170.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kKnob = QuorUI::At({0.0f, 0.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kDialog = QuorUI::At({0.0f, 0.0f}, {760.0f, 420.0f});
constexpr QuorUI::RectLayout kInstruction = QuorUI::At({0.0f, 140.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kStrip = QuorUI::At({0.0f, 10.0f}, {600.0f, 160.0f});
constexpr QuorUI::RectLayout kOk = QuorUI::At({0.0f, -140.0f}, {260.0f, 90.0f});
constexpr engine::Vector2 kStripCell{150.0f, 150.0f};
constexpr engine::Vector2 kEntry{70.0f, 70.0f};
constexpr engine::Vector2 kSkip{120.0f, 80.0f};
// Two button widths in from the right edge and one height down from the top: 640 - 240 = 400 and
// 360 - 80 = 280.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};

constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.4f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kBoard{0.98f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kButton{0.3f, 0.7f, 0.35f, 1.0f};
constexpr engine::Color kTrack{0.25f, 0.25f, 0.3f, 1.0f};
constexpr engine::Color kStick{1.0f, 1.0f, 1.0f, 0.35f};

constexpr const char* kPictures = "Scenes/Games/RocketDrive/";
// Prefix of every template name here. Registration and lookup both go through TemplateName, so
// changing it keeps them in step.
constexpr const char* kTemplates = "RocketDrive/";

// A picture of the scene's folder, made by the build: its file's name.
constexpr const char* File(const char* name) { return name; }

// An atlas sprite: its name, which sorts it, and the picture it shows.
struct Named {
    const char* name;
    const char* file;
};

// One world: its pictures, its character and its trap.
struct World {
    DVtheme theme;
    const char* name;
    // The order counts. RegisterTemplates builds Obstacle1, Obstacle2 and ObstacleMove from the
    // files of entries 1, 2 and 3; entries 0, 4 and 5 are reached through the sprite atlas only.
    std::array<Named, 6> atlas; // tile, two obstacles, a drifting one, a custom drifting one, a layer
    // Names the picture file and also starts the names of the character's animation states.
    const char* character;
    const char* trap;
};
// The order must follow the values of DVtheme, because BuildWorlds appends the worlds in this
// order and the theme is used as an index: BOAT is 1 and so has to be the second entry. The table
// must also keep static storage, since the template builders hold references into it.
constexpr std::array<World, 3> kWorlds{{
    {DVtheme::CAR,
     "Car",
     {{{"road_bg", File("road")},
       {"obstacle_cone", File("cone")},
       {"obstacle_barrel", File("barrel")},
       {"moveObs_truck", File("truck")},
       {"costomObs_bus", File("bus")},
       {"layer_tree", File("tree")}}},
     File("Pira"),
     File("sand")},
    {DVtheme::BOAT,
     "Boat",
     {{{"sea_bg", File("sea")},
       {"obstacle_rock", File("rock")},
       {"obstacle_buoy", File("buoy")},
       {"moveObs_shark", File("shark")},
       {"costomObs_ship", File("ship")},
       {"layer_wave", File("wave")}}},
     File("Dovo"),
     File("whirlpool")},
    {DVtheme::SPACE,
     "Space",
     {{{"space_bg", File("space")},
       {"obstacle_asteroid", File("asteroid")},
       {"obstacle_planet", File("planet")},
       {"moveObs_comet", File("comet")},
       {"costomObs_ufo", File("ufo")},
       {"layer_star", File("star")}}},
     File("Ombly"),
     File("hole")},
}};
// All three worlds share this clip as their engine sound.
constexpr const char* kEngineSound = "slide";

// The named sounds of the scene and the built-in sounds that speak for them.
constexpr std::array<std::array<const char*, 2>, 19> kSounds{{
    {"item2", "coin"},
    {"obstacle", "fail"},
    {"quicksand", "slide"},
    {"whirlpool", "slide"},
    {"blackhole", "slide"},
    {"falling", "wrong"},
    {"reappearSfx", "pop"},
    {"victory", "celebrate"},
    {"SoundPiraOuch", "cancel"},
    {"SoundDovoOuch", "cancel"},
    {"SoundOmblyOuch", "cancel"},
    {"PiraScream", "wrong"},
    {"DovoScream", "wrong"},
    {"YayPira", "praise_good"},
    {"YayDovo", "praise_good"},
    {"greatOmbly", "praise_good"},
    {"engine", "slide"},
    {"click", "click"},
    {"select", "select"},
}};

// The result may be null when the picture is missing; Atlas checks for that.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(kPictures + name);
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + name);
}

std::string TemplateName(const std::string& piece) { return kTemplates + piece; }

// The parent is set before the position, so the position given is relative to the parent. Without
// a parent it is a position in the world.
engine::GameObject* Thing(const std::string& name, const char* tag, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->tag(tag);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object;
}

// The sprite may be null for objects that get their picture later, such as tiles, items and
// layers. The renderer is returned so that a caller can store it or go on to its object.
engine::SpriteRenderer* Drawn(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(std::move(sprite));
    return renderer;
}

// A trigger only reports contacts, as obstacles and traps need; a solid circle, as on the vehicle
// and the character, also collides physically.
engine::CircleCollider2D* Circle(engine::GameObject* object, float radius, bool trigger) {
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->radius(radius);
    circle->isTrigger(trigger);
    return circle;
}

engine::Rigidbody2D* FloatingBody(engine::GameObject* object) {
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    // The drive is seen from above, so gravity must not drag bodies down the screen.
    body->gravityScale(0.0f);
    return body;
}

// An animator of one-shot states (played by name or by the trigger of their name, back to "Idle"
// at their end) and the bools that hold a state.
std::shared_ptr<const engine::AnimatorController>
Animation(const std::string& name, const std::vector<std::string>& shots, const std::vector<std::string>& holds) {
    using Type = engine::AnimatorControllerParameterType;
    // Each name becomes a parameter, a clip and a state that are all called the same, so code
    // needs one string. For the planet, the shot "play" gives a trigger "play" that enters the
    // state "play", which then falls back to "Idle".
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    made->animationClips.push_back({"Idle", 1.0f, true, {}});
    layer.states.push_back({"Idle", "Idle", 1.0f, {}});
    const auto back = engine::TransitionAtEnd("Idle");
    for (const std::string& shot : shots) {
        made->parameters.push_back({shot, Type::Trigger});
        made->animationClips.push_back({shot, 1.0f, false, {}});
        layer.states.push_back({shot, shot, 1.0f, {back}});
        // The transition starts from any state, so a new shot can cut off one that is still
        // running, for example a crash during a cheer.
        layer.anyStateTransitions.push_back(engine::TransitionWhen(shot, engine::AnimatorConditionMode::If, shot));
    }
    for (const std::string& hold : holds) {
        made->parameters.push_back({hold, Type::Bool});
        made->animationClips.push_back({hold, 1.0f, false, {}});
        // A held state has no transition at its end. It leaves for "Idle" only when its bool turns
        // false, so whoever sets the bool decides how long it lasts.
        layer.states.push_back(
            {hold, hold, 1.0f, {engine::TransitionWhen("Idle", engine::AnimatorConditionMode::IfNot, hold)}});
        layer.anyStateTransitions.push_back(engine::TransitionWhen(hold, engine::AnimatorConditionMode::If, hold));
    }
    made->layers.push_back(std::move(layer));
    return made;
}

// The driving character: its picture, the detector's solid collider on the vehicle's body and its animator.
engine::GameObject* BuildCharacter(const World& world) {
    engine::GameObject* character = Thing(world.character, "Untagged", nullptr, {});
    // Templates are built inactive so that the originals do not take part in the scene;
    // RDSpawnRing, for one, activates each copy it makes.
    character->SetActive(false);
    Drawn(character, Picture(world.character));
    Circle(character, kVehicleRadius, false);
    const std::string name = world.character;
    // The state names come from the character's name: "Pira" gives "PiraHappy", "PiraCrash" and
    // "PiraIDle", next to the held state "Scale".
    character->AddComponent<engine::Animator>()->runtimeAnimatorController(
        Animation(name, {name + "Happy", name + "Crash", name + "IDle"}, {"Scale"}));
    // The last branch takes every theme other than CAR and BOAT, so a further world would need its
    // own branch here.
    if (world.theme == DVtheme::CAR) character->AddComponent<RDPiraAnim>();
    else if (world.theme == DVtheme::BOAT) character->AddComponent<RDDovoAnim>();
    else character->AddComponent<RDOmblyAnim>();
    auto* detector = character->AddComponent<RDRocketDetector>();
    // Points at the character itself, where RDRocketDetector::Anim finds the animation component
    // added above. The detector's rdcon and player are not set here, and it tests both before use.
    detector->characterPlayer = character;
    engine::GameObject* crash = Thing("CrashEffect", "Untagged", character->transform(), {});
    Drawn(crash, Picture("bang"));
    // Hidden until RDRocketDetector::Crash switches it on.
    crash->SetActive(false);
    detector->crashEff = crash;
    auto* feedback =
        Thing("EatFeedback", "Untagged", character->transform(), {})->AddComponent<engine::FeedbackPlayer>();
    feedback->sequence = "EatFeedback";
    feedback->effects = {"Pop"};
    detector->eatFeedback = feedback;
    return character;
}

// The tag decides what a contact does. With OBSTACLE_TAG the detector also bounces the vehicle and
// marks the hit; with OBSTACLEMOVE_TAG it only crashes and counts the touch, and a hole can pull
// the obstacle in.
engine::GameObject* BuildObstacle(const char* picture, const char* tag) {
    engine::GameObject* obstacle = Thing(picture, tag, nullptr, {});
    obstacle->SetActive(false);
    Drawn(obstacle, Picture(picture));
    Circle(obstacle, kObstacleRadius, true);
    return obstacle;
}

// The space world's planet, which idles by its trigger "play".
engine::GameObject* BuildPlanet(const char* picture) {
    engine::GameObject* planet = BuildObstacle(picture, RDGameTag::OBSTACLE_TAG);
    planet->name("sprite_planet1");
    planet->AddComponent<engine::Animator>()->runtimeAnimatorController(Animation("Planet", {"play"}, {}));
    return planet;
}

// Collider, animator and pull component sit on one object, because the detector starts from the
// touched trap when it looks for the animator and for RDHoleRotate.
engine::GameObject* BuildTrap(const World& world) {
    engine::GameObject* trap = Thing(world.trap, RDGameTag::TRAP_TAG, nullptr, {});
    trap->SetActive(false);
    Drawn(trap, Picture(world.trap));
    Circle(trap, kTrapRadius, true);
    // The detector sets "scaledown" to true while the vehicle is gone; the name must match the one
    // used there.
    trap->AddComponent<engine::Animator>()->runtimeAnimatorController(Animation(world.trap, {}, {"scaledown"}));
    // The goal of the pull, at the trap's own origin. Both kinds of trap stand idle without it.
    engine::GameObject* center = Thing("Center", "Untagged", trap->transform(), {});
    // The space trap has no RDHoleRotate, so it does not turn, and the detector switches off the
    // touched object itself when the trap ends.
    if (world.theme == DVtheme::SPACE) {
        trap->AddComponent<RDBlackHole>()->center = center;
        return trap;
    }
    auto* hole = trap->AddComponent<RDHoleRotate>();
    hole->rotateSpeed = kTrapTurn;
    hole->center = center;
    return trap;
}

engine::GameObject* BuildTile() {
    // Built at depth 5, behind the vehicle at depth 0 as seen from the camera at -10.
    engine::GameObject* tile = Thing("Map", "Untagged", nullptr, {0.0f, 0.0f, 5.0f});
    tile->SetActive(false);
    // Picture and trigger scale together: 5.12 * 4 = 20.48 units a side, more than the view's
    // height of 16.
    tile->transform()->localScale({kTileScale, kTileScale, 1.0f});
    Drawn(tile, nullptr);
    // The trigger covers the tile's picture (5.12 units before the tile's scale).
    auto* box = tile->AddComponent<engine::BoxCollider2D>();
    box->size({5.12f, 5.12f});
    box->isTrigger(true);
    tile->AddComponent<RDMap>();
    return tile;
}

engine::GameObject* BuildItem() {
    engine::GameObject* item = Thing("Item", RDGameTag::WORD_TAG, nullptr, {});
    item->SetActive(false);
    auto* slot = item->AddComponent<RDItem>();
    // The renderer starts without a sprite, and the item keeps a reference to it so that the
    // picture can be set later.
    slot->m_SpriteRenderer = Drawn(item, nullptr);
    auto* animator = item->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(Animation("Item", {"item"}, {}));
    slot->m_anim = animator;
    // Looked up when the item template is built, so the finger has to be registered by then;
    // RegisterTemplates puts it before the item.
    slot->fingerObj = engine::ObjectTemplate::Find(TemplateName("Finger"));
    return item;
}

engine::GameObject* BuildLayer() {
    engine::GameObject* layer = Thing("Layer", "Untagged", nullptr, {0.0f, 0.0f, 4.0f});
    layer->SetActive(false);
    // The picture is left empty because RDBgLayer::Setup chooses one each time the spawner dresses
    // the layer.
    layer->AddComponent<RDBgLayer>()->m_SpriteRenderer = Drawn(layer, nullptr);
    return layer;
}

engine::GameObject* BuildFinger() {
    // Depth -1 is nearer to the camera than the vehicle's 0, which puts the finger in front.
    engine::GameObject* finger = Thing("Finger", "Untagged", nullptr, {0.0f, 0.0f, -1.0f});
    finger->SetActive(false);
    Drawn(finger, Picture("tap"));
    return finger;
}

// An untagged holder with no picture or collider of its own, so the detector does not react to the
// slot itself.
engine::GameObject* BuildObstacleSlot() {
    engine::GameObject* slot = Thing("Obstacle", "Untagged", nullptr, {});
    slot->SetActive(false);
    FloatingBody(slot);
    slot->AddComponent<RDObstacle>();
    return slot;
}

std::shared_ptr<engine::SpriteAtlas> Atlas(const World& world) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(world.name);
    for (const Named& named : world.atlas) {
        auto sprite = Picture(named.file);
        // A missing picture costs the atlas only that one sprite; the others are still added.
        if (!sprite) continue;
        // The sprite takes its sorting name in place of its file's name, so the file "road" is
        // found in the atlas as "road_bg".
        sprite->name(named.name);
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

// Appends one entry for each world, so an entry's index equals its theme. It must run once per
// manager, as a second run would append the worlds again.
void BuildWorlds(RDGameManager& manager) {
    for (const World& world : kWorlds) {
        const std::string name = world.name;
        RocketDriveData data;
        data.theme = world.theme;
        // For the first world this asks for "RocketDrive/Car/Trap". The part after the slash has
        // to match the spelling in RegisterTemplates.
        data.obstacle_blackhole = engine::ObjectTemplate::Find(TemplateName(name + "/Trap"));
        data.CharacterPlayer = engine::ObjectTemplate::Find(TemplateName(name + "/Character"));
        data.atlas = Atlas(world);
        data.audioClip = Clip(kEngineSound);
        data.obstacles = {engine::ObjectTemplate::Find(TemplateName(name + "/Obstacle1")),
                          engine::ObjectTemplate::Find(TemplateName(name + "/Obstacle2"))};
        data.obstaclesMove = {engine::ObjectTemplate::Find(TemplateName(name + "/ObstacleMove"))};
        manager.rdGameData.push_back(std::move(data));
    }
}

// Builds the vehicle under an empty parent, which the controller receives as currentObj, and
// records the vehicle in the manager. BuildJoystick reads that record, so this has to run first.
RDRocketController* BuildVehicle(RDGameManager& manager) {
    engine::GameObject* drive = Thing("Drive", "Untagged", nullptr, {});
    engine::GameObject* vehicle = Thing("Vehicle", RDGameTag::PLAYER_TAG, drive->transform(), {});
    vehicle->transform()->localScale({kVehicleScale, kVehicleScale, kVehicleScale});
    auto* body = FloatingBody(vehicle);
    // Damps the spin, so that a turn dies away once nothing drives it.
    body->angularDrag(kAngularDrag);
    Circle(vehicle, kVehicleRadius, false);
    // Drawn returns the renderer, so RDflashing lands on the vehicle itself and finds the renderer
    // already there.
    Drawn(vehicle, Picture("rocket"))->gameObject()->AddComponent<RDflashing>();
    auto* flame =
        Thing("Flame", "Untagged", vehicle->transform(), {0.0f, -1.0f, 0.0f})->AddComponent<engine::ParticleSystem>();
    // The flame stays off until something plays it, and then loops until it is stopped.
    flame->main().playOnAwake = false;
    flame->main().loop = true;
    auto* controller = vehicle->AddComponent<RDRocketController>();
    controller->m_ParticleSystem = flame;
    controller->addForcePlus = kBounce;
    controller->currentObj = drive;
    // Has no parent, so it does not move along with the vehicle.
    controller->reSpawn = Thing("Respawn", RDGameTag::PLAYER_ITEM_RESPAWN_EDGE, nullptr, {});
    manager.playerGameObject = vehicle;
    return controller;
}

void BuildWorld(RDGameManager& manager, engine::GameObject* managerObject) {
    // The tag matters: BuildJoystick later fetches this camera through Camera::main, which goes by
    // "MainCamera".
    engine::GameObject* eye = Thing("Main Camera", "MainCamera", nullptr, {0.0f, 0.0f, -kCameraDistance});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kViewHalfHeight);
    eye->AddComponent<RDCameraController>()->smoothFactor = kSmoothFactor;
    auto* map = Thing("MapManager", "Untagged", nullptr, {})->AddComponent<RDMapManager>();
    map->mapPrefab = engine::ObjectTemplate::Find(TemplateName("Map"));
    BuildWorlds(manager);
    for (const char* track : {"Sounds/BGM/bgm_run", "Sounds/BGM/bgm_play"})
        manager.bgmList.push_back(engine::Resources::Load<engine::AudioClip>(track));
    auto* sounds = managerObject->AddComponent<RDSoundController>();
    sounds->soundData = std::make_shared<SFXData>();
    // Several names may share a clip: "quicksand", "whirlpool" and "blackhole" all play "slide".
    // Code asks for the name, so a clip can be changed in the table alone.
    for (const auto& [name, clip] : kSounds) sounds->soundData->data.push_back({name, Clip(clip)});
    // The vehicle comes before the spawners because its transform is their target. Without a
    // target StartSet only logs a warning and the ring never becomes ready.
    RDRocketController* vehicle = BuildVehicle(manager);
    auto* spawner = Thing("SpawnManager", "Untagged", nullptr, {})->AddComponent<RDSpawnManager>();
    spawner->itemPrefab = engine::ObjectTemplate::Find(TemplateName("Item"));
    spawner->obstaclePrefab = engine::ObjectTemplate::Find(TemplateName("ObstacleSlot"));
    spawner->target = vehicle->transform();
    auto* layers = Thing("SpawnLayer", "Untagged", nullptr, {})->AddComponent<RDSpawnLayer>();
    layers->layerPrefab = engine::ObjectTemplate::Find(TemplateName("Layer"));
    layers->target = vehicle->transform();
}

engine::GameObject* BuildEntry() {
    auto* picture = QuorUI::MakeWith<engine::RawImage>("CollectItem", nullptr, kEntry);
    // Entries ignore touches, so they do not take input from what lies beneath them.
    picture->raycastTarget(false);
    QuorUI::MakeText("Count", picture->rectTransform(), QuorUI::At({0.0f, -45.0f}, {70.0f, 24.0f}))
        ->raycastTarget(false);
    return picture->gameObject();
}

// Made without a parent and inactive, since it serves as the original of a template and is not
// shown itself.
engine::GameObject* BuildStripPicture(const char* name, engine::Color colour) {
    engine::Image* picture = QuorUI::MakeImage(name, nullptr, QuorUI::At({0.0f, 0.0f}, kStripCell));
    picture->color(colour);
    picture->raycastTarget(false);
    picture->gameObject()->SetActive(false);
    return picture->gameObject();
}

// The last argument tells whether the cover takes touches, independent of its colour: the dialog's
// dim sheet is visible and blocks, "AlphaPanel" is visible and lets touches through, and "UnClick"
// is invisible but blocks.
engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color colour, bool blocks) {
    engine::Image* cover = QuorUI::MakeImage(name, parent, QuorUI::Fill());
    cover->color(colour);
    cover->raycastTarget(blocks);
    return cover;
}

void BuildBar(engine::RectTransform* root) {
    engine::Image* track = QuorUI::MakeImage("ProgressBar", root, kBar);
    track->color(kTrack);
    track->raycastTarget(false);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The player must not drag the bar; its value changes only from code.
    slider->interactable(false);
    // The slider sizes its fill within the fill's parent, so this area sets the room that a full
    // bar takes.
    engine::RectTransform* area = QuorUI::MakeRect("Fill Area", track->rectTransform(), QuorUI::Fill());
    engine::Image* fill = QuorUI::MakeImage("Fill", area, QuorUI::Fill());
    fill->color(kButton);
    fill->raycastTarget(false);
    slider->fillRect(fill->rectTransform());
    auto* bar = track->gameObject()->AddComponent<RDProgressBar>();
    bar->progressBar = slider;
    bar->probar = track->gameObject();
}

void BuildDialog(engine::RectTransform* root, RDGameManager& manager) {
    engine::RectTransform* panel = QuorUI::MakeRect("PanelDia", root, QuorUI::Fill());
    // Added before the board, so it is drawn behind it, and it keeps touches away from the
    // joystick while the dialog is open.
    Cover("Dim", panel, kDim, true);
    engine::Image* board = QuorUI::MakeImage("Board", panel, kDialog);
    board->color(kBoard);
    auto* strip = board->gameObject()->AddComponent<RunningGame::UIManager>();
    strip->engImg =
        QuorUI::MakeText("Instruction", board->rectTransform(), kInstruction, "Drive to these words!")->gameObject();
    strip->chiImg = QuorUI::MakeText("InstructionChinese", board->rectTransform(), kInstruction, "开车去收集这些单词！")
                        ->gameObject();
    // Both instructions occupy the same rectangle, so only one may be active at a time; English is
    // shown at first.
    strip->chiImg->SetActive(false);
    engine::RectTransform* frames = QuorUI::MakeRect("ItemFrames", board->rectTransform(), kStrip);
    frames->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Frames and pictures are two rows on the same rectangle. The pictures' row is added second
    // and therefore lies on top, and equal cells let each picture sit on its frame as long as both
    // rows hold the same number.
    engine::RectTransform* pictures = QuorUI::MakeRect("ItemPictures", board->rectTransform(), kStrip);
    pictures->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // These two templates are made in place and handed straight to the strip, so they need no
    // registered name.
    strip->item_bg = engine::ObjectTemplate("ItemBg", [] { return BuildStripPicture("ItemBg", kBoard); });
    strip->item_bg_parent = frames;
    strip->item_image = engine::ObjectTemplate("ItemImage", [] {
        // White leaves the picture's own colours unchanged.
        return BuildStripPicture("ItemImage", {1, 1, 1, 1});
    });
    strip->item_image_parent = pictures;
    engine::Button* ok = QuorUI::MakeButton("OkButton", board->rectTransform(), kOk);
    ok->image()->color(kButton);
    QuorUI::MakeCentredLabel("Label", ok->transform(), QuorUI::Fill(), 36, "OK");
    manager.okButton = ok;
    manager.itemStrip = strip;
    manager.panelDia = panel->gameObject();
    panel->gameObject()->SetActive(false);
}

void BuildJoystick(engine::RectTransform* root, RDGameManager& manager) {
    engine::Image* area = QuorUI::MakeImage("Joystick", root, kJoystick);
    area->color(kStick);
    auto* joystick = area->gameObject()->AddComponent<engine::FixedJoystick>();
    engine::Image* knob = QuorUI::MakeImage("Handle", area->rectTransform(), kKnob);
    // The knob ignores touches, so a finger on it still reaches the joystick's area below.
    knob->raycastTarget(false);
    joystick->handle = knob->rectTransform();
    auto* input = area->gameObject()->AddComponent<RDClickInput>();
    input->joystick = joystick;
    // Needs the vehicle from BuildVehicle; playerGameObject and its controller are used here
    // without a test.
    input->rdRocketController = manager.playerGameObject->GetComponent<RDRocketController>();
    input->mousePositionTransform = Thing("Target", "Untagged", nullptr, {})->transform();
    input->m_Camera = engine::Camera::main();
    // Over the joystick while a trap holds the vehicle.
    engine::Image* blocker = Cover("UnClick", root, kClear, true);
    blocker->gameObject()->SetActive(false);
    input->rdRocketController->unClick = blocker->gameObject();
}

// The order of the calls is the stacking order, since later siblings are drawn and touched first.
// The joystick and its blocker lie lowest, so what is added afterwards stays usable while the
// blocker is on, and the skip button is added after the dialog so that the dim sheet does not
// cover it.
void BuildInterface(RDGameManager& manager) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("RocketDriveCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    BuildJoystick(root, manager);
    BuildBar(root);
    engine::RectTransform* collected = QuorUI::MakeRect("CollectItemPanel", root, kCollected);
    collected->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    auto* panel = collected->gameObject()->AddComponent<CollectItemPanel>();
    panel->itemTemplate = engine::ObjectTemplate("CollectItem", &BuildEntry);
    manager.collect_item_panel = panel;
    // The panel of collected words starts hidden, like the dialog and the dim sheet.
    collected->gameObject()->SetActive(false);
    manager.alphaPanel = Cover("AlphaPanel", root, kDim, false)->gameObject();
    manager.alphaPanel->SetActive(false);
    BuildDialog(root, manager);
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    ActivitySceneParts::AddActivity<DrivingGameActivity>(root->gameObject());
}

} // namespace

// FindOrRegister allows repeated calls, which are needed because Build runs this and Module also
// offers it on its own.
void RegisterTemplates() {
    for (const World& world : kWorlds) {
        const std::string name = world.name;
        // The reference stays valid after the loop because it leads into the static table kWorlds;
        // capturing a local copy by reference would dangle once the builder runs later.
        engine::ObjectTemplate::FindOrRegister(TemplateName(name + "/Character"),
                                               [&world] { return BuildCharacter(world); });
        engine::ObjectTemplate::FindOrRegister(TemplateName(name + "/Trap"), [&world] { return BuildTrap(world); });
        engine::ObjectTemplate::FindOrRegister(TemplateName(name + "/Obstacle1"), [&world] {
            return BuildObstacle(world.atlas[1].file, RDGameTag::OBSTACLE_TAG);
        });
        engine::ObjectTemplate::FindOrRegister(TemplateName(name + "/Obstacle2"), [&world] {
            // Only the space world's second obstacle has an idle animation; the other worlds use a
            // plain obstacle from the same table entry.
            return world.theme == DVtheme::SPACE ? BuildPlanet(world.atlas[2].file)
                                                 : BuildObstacle(world.atlas[2].file, RDGameTag::OBSTACLE_TAG);
        });
        engine::ObjectTemplate::FindOrRegister(TemplateName(name + "/ObstacleMove"), [&world] {
            return BuildObstacle(world.atlas[3].file, RDGameTag::OBSTACLEMOVE_TAG);
        });
    }
    engine::ObjectTemplate::FindOrRegister(TemplateName("Map"), &BuildTile);
    engine::ObjectTemplate::FindOrRegister(TemplateName("Finger"), &BuildFinger);
    engine::ObjectTemplate::FindOrRegister(TemplateName("Layer"), &BuildLayer);
    engine::ObjectTemplate::FindOrRegister(TemplateName("Item"), &BuildItem);
    engine::ObjectTemplate::FindOrRegister(TemplateName("ObstacleSlot"), &BuildObstacleSlot);
}

void Build(engine::Scene) {
    RegisterTemplates();
    // Without an event system neither the buttons nor the joystick would receive pointer events.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("RDGameManager");
    // Inactive while it is being filled, so the manager does not start before its worlds, vehicle,
    // dialog and panels are set. Activating it has to remain the last step.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<RDGameManager>();
    BuildWorld(*manager, managerObject);
    BuildInterface(*manager);
    managerObject->SetActive(true);
}

// The template function is listed beside the build function, so templates can be registered
// without building the scene.
GameModule Module() {
    return {.name = "RocketDrive",
            .scene = engine::EnumName(SceneName::RocketDrive),
            .build = &Build,
            .gameTypes = {RDGameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace RocketDriveScene
