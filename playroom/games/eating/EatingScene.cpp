/*
 * Builds the whole eating scene in code and offers it to the app as a module. Build passes one
 * Room through the stages: the canvas comes first, because the plates take its buttons, blocker
 * and coin panel; the table follows, then the characters, and the wiring last, because it collects
 * the holders of the plates already made. The stages hand their results to the manager by filling
 * its lists, and its object stays inactive until they are complete. Foods are only registered here
 * as builders, which make the object when the template is used.
 */
#include "playroom/games/eating/EatingScene.h"

#include "playroom/games/eating/DragFood.h"
#include "playroom/games/eating/EatingGameManager.h"
#include "playroom/games/eating/Plate.h"
#include "playroom/games/eating/PlayerAnim.h"
#include "playroom/games/eating/TurningTable.h"

#include "playroom/games/frame/SkillSceneParts.h"
#include "playroom/world/MeshShape.h"

#include "activities/tracing/playroomgames/GameParts.h"
#include "learning/rewards/ResultParticleManage.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/LayerNames.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace EatingScene {
namespace {

using SkillSceneParts::Label;
using SkillSceneParts::Picture;
using SkillSceneParts::Sound;
using Zerezore3V::MeshShape;
namespace eg = EatingGame;

// The round table stands at the origin with the camera above its near side; the six places lie
// on a circle around its centre, place 0 at the front and the others every 60° round it, place
// 3 at the back beside the characters, where a plate hides its food. The seats stand behind the
// table, facing the camera.
constexpr engine::Vector3 kCamera{0.0f, 7.0f, -6.0f};
constexpr engine::Vector3 kCameraLooks{0.0f, 0.5f, 0.8f};
constexpr engine::Vector3 kTableSize{4.8f, 0.2f, 4.8f};
constexpr float kPlaceRadius = 1.6f;
// The turn of the buttons and the swap angle of the turning table have the same size as this step.
// If one changes alone, the plates come to rest between the sensors.
constexpr float kPlaceStep = 60.0f;
// Six steps of 60° close the circle. The turn buttons are shown according to sensors 3 and 5, so
// the numbering of the places matters beyond this file.
constexpr int kPlaces = 6;
constexpr float kPlateY = 0.15f;
constexpr engine::Vector3 kPlateSize{1.2f, 0.1f, 1.2f};
// At radius 1.6 and 60° apart, neighbouring places lie 1.6 from each other, so sensors 0.8 wide
// don't overlap.
constexpr engine::Vector3 kSensor{0.8f, 1.0f, 0.8f};
constexpr engine::Vector3 kFoodBox{0.8f, 0.6f, 0.8f};
// Left, middle and right as the camera sees them; the manager gets all three, and the characters
// are built at the middle one.
constexpr std::array<engine::Vector3, 3> kSeats{{{-2.4f, 0.0f, 3.2f}, {0.0f, 0.0f, 3.6f}, {2.4f, 0.0f, 3.2f}}};
// The seats lie at positive z and the camera at negative z, so a half turn brings the figures
// round to it.
constexpr float kFacingCamera = 180.0f;
// Used only when the layer name has no number yet; code that needs the layer asks CharacterLayer
// instead.
constexpr int kCharacterLayer = 9;
// The plates in table order and their places: the shop plate at the back, a plate for each food
// of the shop from the front round one side of the table.
constexpr std::array<int, 4> kPlateAt{3, 0, 1, 2};
// A turn of the table: a step of the places either way.
constexpr std::int32_t kTurn = 60;
// A press disables the turn buttons for at least this long, since they come back only when the
// tween ends.
constexpr float kTurnSeconds = 0.5f;
constexpr float kHungerScale = 100.0f;
constexpr std::int32_t kSchoolAmount = 3;

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kTurnButton{110.0f, 110.0f};
constexpr engine::Vector2 kBadge{64.0f, 48.0f};
constexpr engine::Vector2 kBar{180.0f, 26.0f};
constexpr int kBadgeFont = 30;
constexpr engine::Color kTableColour{0.72f, 0.5f, 0.3f, 1.0f};
constexpr engine::Color kPlateColour{0.96f, 0.96f, 0.98f, 1.0f};
constexpr engine::Color kFloorColour{0.9f, 0.85f, 0.7f, 1.0f};
constexpr engine::Color kShadowColour{0.2f, 0.2f, 0.2f, 0.5f};
constexpr engine::Color kCloudColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHungerColour{0.95f, 0.45f, 0.2f, 1.0f};

// The foods of the table, those the shop sells: name, Chinese name, colour of the model. A
// wanted food is one of them, so the child can always buy it.
struct Food {
    // Also the base of several keys: "banana" gives the picture Playroom/Items/banana, the
    // template EatingGame/Foods/BANANA and the item id shop-banana. Renaming a food changes them
    // all.
    const char* name;
    const char* chinese;
    engine::Color colour;
};
constexpr std::array<Food, 3> kFoods{{{"banana", "香蕉", {0.91f, 0.75f, 0.13f, 1.0f}},
                                      {"burger", "汉堡", {0.71f, 0.4f, 0.11f, 1.0f}},
                                      {"cake", "蛋糕", {0.96f, 0.65f, 0.78f, 1.0f}}}};

// The mascots at the table and their colours; the robot does not eat.
struct Mascot {
    // Used as the index into the manager's characterList, so a value above Quibb would need the
    // list in Build to grow.
    CharacterType type;
    const char* name;
    engine::Color colour;
};
// The order here sets the order of the Hunger bars from left to right; the characterList goes by
// type instead.
constexpr std::array<Mascot, 6> kMascots{{{CharacterType::Pira, "Pira", {0.95f, 0.5f, 0.6f, 1.0f}},
                                          {CharacterType::Dovo, "Dovo", {0.4f, 0.65f, 0.95f, 1.0f}},
                                          {CharacterType::Frillo, "Frillo", {0.5f, 0.8f, 0.4f, 1.0f}},
                                          {CharacterType::Ombly, "Ombly", {0.7f, 0.5f, 0.9f, 1.0f}},
                                          {CharacterType::Zebra, "Zebra", {0.85f, 0.85f, 0.85f, 1.0f}},
                                          {CharacterType::Quibb, "Quibb", {0.95f, 0.75f, 0.3f, 1.0f}}}};

// Turns the front point round the vertical axis: place 0 is (0, 0.15, -1.6) and place 3 is (0,
// 0.15, 1.6). The sensors use the result as a world position, the markers and plates as a local
// one; both agree because the parents stand unturned at the origin.
engine::Vector3 PlaceAt(int place) {
    return engine::Quaternion::Euler({0.0f, kPlaceStep * static_cast<float>(place), 0.0f}) *
           engine::Vector3{0.0f, kPlateY, -kPlaceRadius};
}

int CharacterLayer() {
    // A negative number means the name is unknown. An existing definition is kept, and the second
    // lookup returns its number, which need not be 9.
    if (engine::LayerNames::NameToLayer(eg::DragFood::kCharacterLayer) < 0)
        engine::LayerNames::Define(kCharacterLayer, eg::DragFood::kCharacterLayer);
    return engine::LayerNames::NameToLayer(eg::DragFood::kCharacterLayer);
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // With false the child keeps its local values under the new parent, and the position set next
    // is local as well.
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object;
}

engine::SpriteRenderer* PictureIn(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                  std::shared_ptr<engine::Sprite> sprite) {
    auto* renderer = Child(name, parent, at)->AddComponent<engine::SpriteRenderer>();
    // The sprite may be null, as for the wanted food, whose renderer starts without a picture.
    renderer->sprite(std::move(sprite));
    return renderer;
}

// A food object: its collider to take the finger, its model, its shadow and its picture.
eg::FoodTemplate FoodTemplate(const Food& food) {
    eg::FoodTemplate made;
    made.objName = food.name;
    made.objNameChinese = food.chinese;
    made.sprite = Picture(std::string("Playroom/Items/") + food.name);
    // The builder can run long after this call, so it captures copies. This one is taken before
    // the prefab is set, so the template does not hold a reference to itself.
    const eg::FoodTemplate look = made;
    const engine::Color colour = food.colour;
    made.prefab = engine::ObjectTemplate::FindOrRegister(
        "EatingGame/Foods/" + engine::ToUpperInvariant(food.name), [look, colour]() {
            engine::GameObject* root = engine::GameObject::Create(engine::ToUpperInvariant(look.objName));
            root->AddComponent<engine::BoxCollider>()->size(kFoodBox);
            // Raised by half its height, 0.3, so the box reaches from the root's origin up to 0.6
            // instead of sinking into the plate.
            root->GetComponent<engine::BoxCollider>()->center({0.0f, kFoodBox.y / 2.0f, 0.0f});
            auto* drag = root->AddComponent<eg::DragFood>();
            drag->objName = look.objName;
            drag->objNameChinese = look.objNameChinese;
            drag->spriteObj = look.sprite;
            drag->itemObj = MeshShape{MeshShape::UnitSphere(), colour}.Make("Model", root->transform(),
                                                                            {0.0f, 0.3f, 0.0f}, {0.6f, 0.5f, 0.6f});
            drag->shadowObj = MeshShape{MeshShape::UnitBox(), kShadowColour}.Make(
                "Shadow", root->transform(), {0.0f, 0.02f, 0.0f}, {0.6f, 0.02f, 0.6f});
            drag->spriteLookat = PictureIn("Picture", root->transform(), {0.0f, 0.9f, 0.0f}, look.sprite);
            return root;
        });
    return made;
}

// The characters' states, each played once and back to the idle, whose end tells the game the
// table is ready.
std::shared_ptr<engine::AnimatorController> CharacterController(const std::string& name) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    engine::AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    // The event names must match the methods of PlayerAnim: the one at 0 picks the idle variant,
    // the one at 0.5 seconds marks the game ready and no longer eating.
    for (const auto& [time, event] : {std::pair{0.0f, "OnIdleStart"}, std::pair{0.5f, "OnIdleEnd"}}) {
        engine::AnimationEvent call;
        call.time = time;
        call.functionName = event;
        idle.events.push_back(call);
    }
    controller->animationClips.push_back(idle);
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.states.push_back({"Idle", "Idle", 1.0f, {}});
    // These states name no clip and carry no events. Their transition to Idle is what brings the
    // character to OnIdleEnd, without which isReady would not be set again from here.
    for (const char* state : {"Hungry_Action1", "Hungry_Tap", "Full", "Talk", "Incorrect", "Eat"})
        layer.states.push_back({state, "", 1.0f, {engine::TransitionAtEnd("Idle")}});
    controller->layers.push_back(std::move(layer));
    // IdleBlend is the one PlayerAnim sets at the start of the idle.
    for (const char* blend : {"TalkBlend", "EatBlend", "IdleBlend"})
        controller->parameters.push_back({blend, engine::AnimatorControllerParameterType::Float});
    return controller;
}

// The parts the building stages share, as plain pointers that own nothing. Build sets the manager
// and the camera, BuildCanvas the rest, so a stage must not read a field before its turn.
struct Room {
    eg::EatingGameManager* manager = nullptr;
    engine::Camera* camera = nullptr;
    engine::RectTransform* canvas = nullptr;
    engine::GameObject* blocker = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    // Stays null when the coin template gives no object or holds no such component; the shop
    // button checks for that before it refreshes the balance.
    ResultParticleManage* coins = nullptr;
};

// A character at its place behind the table, hidden until it is seated: its body on the layer
// "Character", its thought cloud with the wanted food's picture, its Hunger bar on the canvas.
void BuildCharacter(Room& room, const Mascot& mascot, int index) {
    const std::string name = mascot.name;
    engine::GameObject* body = engine::GameObject::Create(name);
    body->layer(CharacterLayer());
    // All the characters start at this same seat, which doesn't show because each is switched off
    // at the end of its building.
    body->transform()->position(kSeats[1]);
    body->transform()->eulerAngles({0.0f, kFacingCamera, 0.0f});
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    // Centre 1 and height 2 make the capsule reach from the feet at 0 to 2, in line with the
    // figure.
    capsule->center({0.0f, 1.0f, 0.0f});
    capsule->height(2.0f);
    capsule->radius(0.6f);
    MeshShape{MeshShape::UnitSphere(), mascot.colour}.Make("Figure", body->transform(), {0.0f, 1.0f, 0.0f},
                                                           {1.2f, 2.0f, 1.2f});
    // A reference into the vector, valid only while the list keeps its size; Build resizes it
    // before the first character is made.
    eg::EatingCharacter& entry = room.manager->characterList[static_cast<std::size_t>(mascot.type)];
    entry.animCharacter = body->AddComponent<engine::Animator>();
    entry.animCharacter->runtimeAnimatorController(CharacterController(name));
    // Must sit on the same object as the Animator, which PlayerAnim looks up there in its Start.
    body->AddComponent<eg::PlayerAnim>()->type = mascot.type;
    engine::GameObject* cloud = MeshShape{MeshShape::UnitSphere(), kCloudColour}.Make(
        "Cloud", body->transform(), {0.0f, 2.7f, 0.0f}, {1.0f, 0.8f, 0.3f});
    entry.animFoodThinking = GameParts::AddStateAnimator(cloud, {"Idle", "CloudAnim"});
    entry.foodFavoriteSpr = PictureIn("Wanted", body->transform(), {0.0f, 2.7f, -0.3f}, nullptr);
    entry.particleFX = body->AddComponent<engine::ParticleSystem>();
    entry.fullParticleFX = cloud->AddComponent<engine::ParticleSystem>();
    entry.openMouthSFX = Sound("SFX/pop");
    entry.chewSFX = Sound("SFX/click");
    entry.incorrectSFX = Sound("SFX/wrong");

    // The bars stand 180 apart, as wide as each bar is: index 0 lies at -450 and index 5 at 450,
    // so six of them form a centred row without gaps.
    engine::Image* track = QuorUI::MakeImage(name + "Hunger", room.canvas,
                                             QuorUI::At({-450.0f + 180.0f * static_cast<float>(index), 320.0f}, kBar));
    track->sprite(Picture("UI/Panels/Round"));
    auto* bar = track->gameObject()->AddComponent<engine::Slider>();
    // The bar only displays a value; the child must not be able to drag it.
    bar->interactable(false);
    bar->maxValue(kHungerScale);
    engine::Image* fill = QuorUI::MakeWith<engine::Image>("Fill", track->transform(), QuorUI::Fill());
    fill->color(kHungerColour);
    bar->fillRect(fill->rectTransform());
    // The bar hangs on the canvas and not under the body, so switching the body off would leave it
    // visible.
    track->gameObject()->SetActive(false);
    entry.progressBar = bar;
    body->SetActive(false);
}

// A plate in its holder: its food anchor, its shop button and its badge on the canvas.
eg::Plate* BuildPlate(Room& room, engine::Transform* table, int index) {
    // The holder stands at the table's centre and the plate 1.6 away from it, so turning the
    // holder carries its plate round the circle. One holder for each plate lets a single plate
    // move on when a gap is closed.
    engine::GameObject* holder = Child("Holder" + std::to_string(index), table, {});
    auto* turn = holder->AddComponent<eg::Rotate>();
    turn->duration = kTurnSeconds;
    turn->leftBtn = room.left;
    turn->rightBtn = room.right;
    turn->blocker = room.blocker;
    turn->swipSFX = Sound("SFX/slide");
    // The name is functional: Plate::IsPlateShop compares it with kPlateShop. Index 0 is therefore
    // the shop plate, and the others become Plate1 to Plate3.
    const std::string name = index == 0 ? eg::EatingGameManager::kPlateShop : "Plate" + std::to_string(index);
    engine::GameObject* dish = MeshShape{MeshShape::UnitSphere(), kPlateColour}.Make(
        name, holder->transform(), PlaceAt(kPlateAt[index]), kPlateSize);
    // The sensors and the hiding zone ignore colliders without this tag.
    dish->tag("Item");
    dish->AddComponent<engine::BoxCollider>();
    auto* plate = dish->AddComponent<eg::Plate>();
    // The plate is flattened: its children undo that.
    const engine::Vector3 unscale{1.0f / kPlateSize.x, 1.0f / kPlateSize.y, 1.0f / kPlateSize.z};
    // Has to be the first child, because Plate::Anchor returns child 0. The local height of 0.5 is
    // scaled by the plate's 0.1 and comes to 0.05 in the world.
    Child("Food", dish->transform(), {0.0f, 0.5f, 0.0f})->transform()->localScale(unscale);
    // Added after the food anchor to keep the child order; 5.0 in the flattened plate is 0.5 above
    // its centre.
    engine::GameObject* shop = Child("Shop", dish->transform(), {0.0f, 5.0f, 0.0f});
    shop->transform()->localScale(unscale);
    shop->AddComponent<engine::BoxCollider>()->size({0.8f, 0.8f, 0.2f});
    PictureIn("Coin", shop->transform(), {}, Picture("UI/Icons/coin"));
    shop->AddComponent<eg::EatingGameShop>()->resultParticleManage = room.coins;
    plate->shop = shop;
    // The badge is a child of the canvas and doesn't move with the plate by itself; Plate::Update
    // places it from the camera, the canvas and the rect set below.
    engine::Image* badge = QuorUI::MakeImage(name + "Badge", room.canvas, QuorUI::At({}, kBadge));
    badge->sprite(Picture("UI/Panels/Round"));
    // A press on the badge must not count as one on the interface, since the shop button ignores
    // those.
    badge->raycastTarget(false);
    plate->amountText = Label("Amount", badge->transform(), {}, kBadge, kBadgeFont);
    plate->imgAmount = badge;
    badge->gameObject()->SetActive(false);
    plate->cam = room.camera;
    plate->parentRectTransform = room.canvas;
    plate->rectTransform = badge->rectTransform();
    return plate;
}

engine::BoxCollider* Trigger(const std::string& name, engine::Vector3 at) {
    engine::GameObject* zone = engine::GameObject::Create(name);
    zone->transform()->position(at);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->size(kSensor);
    // As a trigger the box reports plates passing through it without blocking them.
    box->isTrigger(true);
    return box;
}

void BuildTable(Room& room) {
    MeshShape{MeshShape::UnitBox(), kFloorColour}.Make("Floor", nullptr, {0.0f, -0.6f, 2.0f}, {20.0f, 0.2f, 16.0f});
    MeshShape{MeshShape::UnitSphere(), kTableColour}.Make("TableTop", nullptr, {}, kTableSize);
    // A bare pivot apart from the table top, whose flattened scale would otherwise distort the
    // holders and plates below it.
    engine::GameObject* table = engine::GameObject::Create("Table");
    // The markers hang under their own object and not under the table, so they keep marking fixed
    // places.
    engine::GameObject* markers = engine::GameObject::Create("Places");
    auto* places = engine::GameObject::Create("CheckEmptyFoodManager")->AddComponent<eg::CheckEmptyFoodManager>();
    // Both lists grow in step, so one index means the same spot in each;
    // EatingGameManager::SetPosition relies on that.
    for (int place = 0; place < kPlaces; ++place) {
        room.manager->platePositionsList.emplace_back(
            Child("Place" + std::to_string(place), markers->transform(), PlaceAt(place))->transform());
        places->checkList.emplace_back(
            Trigger("Sensor" + std::to_string(place), PlaceAt(place))->gameObject()->AddComponent<eg::CheckEmpty>());
    }
    // Shares its spot with sensor 3, so a plate arriving there is both recorded by the sensor and
    // hidden by this zone.
    Trigger("HidingZone", PlaceAt(3))->gameObject()->AddComponent<eg::DiablePlate>();
    for (int index = 0; index < static_cast<int>(kPlateAt.size()); ++index)
        room.manager->plateList.emplace_back(BuildPlate(room, table->transform(), index));
}

// The canvas: the turn buttons and their blocker, the balance.
void BuildCanvas(Room& room) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("BaseCanvas_Playroom", 0, kLayout);
    room.canvas = static_cast<engine::RectTransform*>(canvas->transform());
    // The coin screen shows the balance at the top; its veil takes no touches, so the food can be dragged.
    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    // The argument true lets the search find the component on an inactive child as well.
    room.coins = coins ? coins->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
    if (room.coins) {
        if (room.coins->blockRaycast) room.coins->blockRaycast->raycastTarget(false);
        room.manager->coinPanel = room.coins->coinParent;
    }

    room.left = QuorUI::MakeButton("TurnLeft", room.canvas, QuorUI::At({-540.0f, -280.0f}, kTurnButton));
    static_cast<engine::Image*>(room.left->targetGraphic())->sprite(Picture("UI/Icons/left"));
    room.right = QuorUI::MakeButton("TurnRight", room.canvas, QuorUI::At({540.0f, -280.0f}, kTurnButton));
    static_cast<engine::Image*>(room.right->targetGraphic())->sprite(Picture("UI/Icons/right"));
    // Made after the turn buttons so that it covers them, and clear so that it isn't seen. Rotate
    // shows it when a turn starts and hides it at the end.
    engine::Image* blocker = QuorUI::MakeImage("Blocker", room.canvas, QuorUI::Fill());
    blocker->color(engine::Color::clear());
    room.blocker = blocker->gameObject();
    room.blocker->SetActive(false);
}

// The turn buttons turn every holder; the drag picture lies above everything.
void Wire(Room& room) {
    // Needs the plates from BuildTable, each under a holder. The listeners keep their own copy of
    // the references and test each one, since a holder may be gone by the time of a press.
    std::vector<engine::Ref<eg::Rotate>> holders;
    for (const auto& plate : room.manager->plateList)
        holders.emplace_back(plate->transform()->parent()->GetComponent<eg::Rotate>());
    room.left->onClick().AddListener([holders] {
        for (const auto& turn : holders)
            if (turn) turn->RotateLeft(kTurn);
    });
    // The sign gives the direction: RotateLeft and RotateRight both add the angle they receive, so
    // this one is negative.
    room.right->onClick().AddListener([holders] {
        for (const auto& turn : holders)
            if (turn) turn->RotateRight(-kTurn);
    });
    engine::Image* dragged = QuorUI::MakeImage("FoodObjectImage", room.canvas, QuorUI::At({}, {120.0f, 120.0f}));
    dragged->raycastTarget(false);
    // Alpha 0 keeps the picture present but unseen until something raises it.
    dragged->color({1.0f, 1.0f, 1.0f, 0.0f});
    // The school edition's table: the same foods, three of each.
    for (const Food& food : kFoods) {
        room.manager->foodList.push_back(FoodTemplate(food));
        // The item id is made from the name, here "shop-banana" for the first food.
        room.manager->foodDataList.push_back({food.name, std::string("shop-") + food.name, kSchoolAmount});
    }
    room.manager->PositionsList.assign(kSeats.begin(), kSeats.end());
    room.manager->bgMusic = Sound("BGM/bgm_play");
    room.manager->fullSFX = Sound("SFX/celebrate");
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject* holder = engine::GameObject::Create("EatingGameManager");
    // Inactive while it is being filled, so the manager's start-up code does not run on empty
    // lists; the last line of Build switches it on.
    holder->SetActive(false);
    Room room;
    room.manager = holder->AddComponent<eg::EatingGameManager>();
    // Sized by the highest type and not by the number of mascots, so a type can serve as the
    // index. An entry without a mascot keeps only its character value.
    room.manager->characterList.resize(static_cast<std::size_t>(CharacterType::Quibb) + 1);
    for (std::size_t type = 0; type < room.manager->characterList.size(); ++type)
        room.manager->characterList[type].character = static_cast<CharacterType>(type);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    eye->transform()->position(kCamera);
    eye->transform()->LookAt(kCameraLooks);
    room.camera = eye->AddComponent<engine::Camera>();
    BuildCanvas(room);
    BuildTable(room);
    // The index passed on decides only the place of the Hunger bar.
    for (std::size_t index = 0; index < kMascots.size(); ++index)
        BuildCharacter(room, kMascots[index], static_cast<int>(index));
    Wire(room);
    holder->SetActive(true);
}

GameModule Module() {
    GameModule module;
    module.name = "EATINGGAME";
    module.scene = engine::EnumName(SceneName::EatingGame);
    // Only the function's address is stored; nothing of the scene is made until it is called.
    module.build = &Build;
    return module;
}

} // namespace EatingScene
