/*
 * Builds the two scenes of the tour in code, the town where the characters talk and the office
 * with the list of quests, and describes both as game modules. A builder first creates world
 * objects and canvas widgets, then hands pointers to them to the components that run the scene, so
 * most of the work is wiring in the right order. Repeated items (stars, cards, smoke puffs, quest
 * rows) are object templates: they have to be registered before a helper looks them up by name. In
 * the town the quest activity and the talking panel stay switched off until their references are
 * filled in, and are then switched on in that order. Step titles, animator parameters and sound
 * keys are plain strings that must match between the places that use them.
 */
#include "activities/conversation/tour/TourScenes.h"

#include "activities/conversation/tour/ActivityController.h"
#include "activities/conversation/tour/ActivityObject.h"
#include "activities/conversation/tour/CameraFollow.h"
#include "activities/conversation/tour/CardManager.h"
#include "activities/conversation/tour/CardTwinImage.h"
#include "activities/conversation/tour/MissionItemPopup.h"
#include "activities/conversation/tour/MissionPanel.h"
#include "activities/conversation/tour/NavAgentController.h"
#include "activities/conversation/tour/NpcAnimationController.h"
#include "activities/conversation/tour/NpcController.h"
#include "activities/conversation/tour/NpcManager.h"
#include "activities/conversation/tour/QuestManager.h"
#include "activities/conversation/tour/SmokeGenerator.h"
#include "activities/conversation/tour/TalkingMessagePanel.h"
#include "backend/scenes/SceneName.h"
#include "backend/startup/VorlexVersions.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/ConvertExtensions.h"
#include "learning/ActivityManager.h"
#include "learning/ResultPopups.h"
#include "playroom/world/CharacterFigure.h"
#include "playroom/world/MeshShape.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/files/Resources.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/Light.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace TourScenes {

namespace {

// The layouts below are in units of this canvas, with offsets from its centre. The exit button, 90
// wide at x = -580, ends at -625, just inside the left edge at -640.
constexpr engine::Vector2 kCanvas{1280.0f, 720.0f};
constexpr QuorUI::RectLayout kBubble = QuorUI::At({0.0f, MessagePanel::kHiddenY}, {900.0f, 160.0f});
constexpr QuorUI::RectLayout kBubbleText = QuorUI::At({0.0f, 0.0f}, {860.0f, 140.0f});
constexpr engine::Vector2 kMicrophone{0.0f, TalkingMessagePanel::kMicHiddenY};
// Starts out of sight above the canvas: its lower edge is at 800 - 200 = 600, while the canvas
// ends at 360.
constexpr QuorUI::RectLayout kResult = QuorUI::At({0.0f, 800.0f}, {600.0f, 400.0f});
constexpr QuorUI::RectLayout kResultText = QuorUI::At({0.0f, 0.0f}, {560.0f, 120.0f});
constexpr QuorUI::RectLayout kExit = QuorUI::At({-580.0f, 300.0f}, {90.0f, 90.0f});
// Spans y from -320 to 240, which keeps it below the corner buttons (lower edge 255), and x from
// -550 to 550, which leaves room for the scrollbar starting at 565. A change of its size has to
// respect both.
constexpr QuorUI::RectLayout kList = QuorUI::At({0.0f, -40.0f}, {1100.0f, 560.0f});
constexpr QuorUI::RectLayout kScroll = QuorUI::At({580.0f, -40.0f}, {30.0f, 560.0f});
constexpr QuorUI::RectLayout kRow = QuorUI::At({0.0f, 0.0f}, {1100.0f, 160.0f});
constexpr QuorUI::RectLayout kRowTitle = QuorUI::At({-400.0f, 0.0f}, {280.0f, 80.0f});
constexpr QuorUI::RectLayout kRowQuests = QuorUI::At({140.0f, 0.0f}, {780.0f, 140.0f});
constexpr QuorUI::RectLayout kQuest = QuorUI::At({0.0f, 0.0f}, {130.0f, 130.0f});
constexpr QuorUI::RectLayout kQuestLock = QuorUI::At({40.0f, -40.0f}, {40.0f, 40.0f});
constexpr QuorUI::RectLayout kMenuButton = QuorUI::At({-580.0f, 300.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kResetButton = QuorUI::At({580.0f, 300.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kPopup = QuorUI::At({0.0f, MissionItemPopup::kHiddenY}, {700.0f, 200.0f});
constexpr QuorUI::RectLayout kPopupTitle = QuorUI::At({0.0f, 60.0f}, {500.0f, 60.0f});
constexpr QuorUI::RectLayout kPopupPlay = QuorUI::At({-280.0f, 0.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kPopupLock = QuorUI::At({280.0f, 0.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kPopupStars = QuorUI::At({0.0f, -30.0f}, {450.0f, 80.0f});
constexpr QuorUI::RectLayout kStar = QuorUI::At({0.0f, 0.0f}, {70.0f, 70.0f});
constexpr float kStarSpacing = 10.0f;
// This and the quest spacing are distances from the start of one item to the start of the next,
// unlike the star spacing, which is the bare gap. The builders subtract the item's size before
// giving them to a layout group.
constexpr float kRowSpacing = 170.0f;
constexpr float kQuestSpacing = 150.0f;

// Where the characters stand in the town, and how far they walk.
constexpr engine::Vector3 kPiraPlace{-2.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kShopPlace{3.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kWalkTarget{0.5f, 0.0f, 2.0f};
constexpr float kWaveSeconds = 1.0f;
// The card row floats above the square, each layer a little in front of the one below.
constexpr engine::Vector3 kCardRow{0.0f, 2.5f, 1.0f};
// Negative because the camera stands at z = -10 and looks towards positive z, so a smaller z is
// nearer to it.
constexpr float kLayerStep = -0.01f;
// Unlit, so the sun does not shade the cards, and transparent, so the lower layers show through
// the empty parts of the upper ones.
constexpr const char* kCardShader = "Unlit/Transparent";
constexpr engine::Vector3 kCameraPlace{0.0f, 3.0f, -10.0f};
// The camera looks down a little, on the characters and the square rather than the horizon.
constexpr engine::Vector3 kCameraAngles{12.0f, 0.0f, 0.0f};
// Used for both the tap collider and the drawn walls, so that the area that reacts to a tap is the
// house the child sees.
constexpr engine::Vector3 kShopSize{2.0f, 2.0f, 2.0f};
// Relative to the shop's centre, not to the ground: with the shop at (3, 1, 2) the smoke rises
// from (3.5, 3.5, 2), above the roof at y = 2.
constexpr engine::Vector3 kChimney{0.5f, 2.5f, 0.0f};
constexpr float kSmokeLife = 1.5f;
constexpr float kSmokeEvery = 0.4f;
// The town's look: a sky behind it, a grass square under it and the shop a red-brown house.
constexpr engine::Color kSky{0.55f, 0.8f, 0.98f, 1.0f};
constexpr engine::Color kGrass{0.55f, 0.85f, 0.4f, 1.0f};
constexpr engine::Color kShopWalls{0.85f, 0.45f, 0.35f, 1.0f};
// The floor collider in BuildTownGround repeats this 20 by 20 size as literals; change both
// together, or the grass and the solid floor no longer cover the same area.
constexpr engine::Vector2 kGroundSize{20.0f, 20.0f};
constexpr int kGroundCells = 10;
// The sun shines from behind the camera, high on its right.
constexpr engine::Vector3 kSunAngles{50.0f, -30.0f, 0.0f};
// The built-in backgrounds of the conversation bubble.
constexpr const char* kBackgroundFolder = "Scenes/Games/VorlexTour/Backgrounds/";
// Names are appended to the folder as they stand. A further picture needs the array size raised as
// well.
constexpr std::array<const char*, 2> kBackgrounds = {"street", "park"};
inline constexpr const char* kPuff = "Tour/SmokePuff";
inline constexpr const char* kStarTemplate = "Tour/Star";
// A star not yet earned: the lit star's picture, greyed.
constexpr engine::Color kUnlitStar{0.55f, 0.55f, 0.6f, 1.0f};

std::shared_ptr<engine::Sprite> Picture(const char* name) { return engine::Resources::Load<engine::Sprite>(name); }

// An image and a button of the canvas drawn as the picture.
engine::Image* Drawn(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                     std::shared_ptr<engine::Sprite> picture) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(std::move(picture));
    return image;
}

engine::Button* DrawnButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                            std::shared_ptr<engine::Sprite> picture) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    button->image()->sprite(std::move(picture));
    return button;
}

// The parameters of a town character's animator.
std::shared_ptr<engine::AnimatorController> CharacterController() {
    // A new controller is made on each call, so characters do not share one.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "TourCharacter";
    using Type = engine::AnimatorControllerParameterType;
    // Scripts and components address these parameters by name, so the spelling is a contract: the
    // wave steps in GiveActions write "bool:isWave=true", which needs isWave to be declared here
    // as a Bool. Bools keep their value until they are set again, while triggers are used up by
    // the transition they start.
    for (auto [name, type] : std::vector<std::pair<const char*, Type>>{{"isTalk", Type::Bool},
                                                                       {"isListen", Type::Bool},
                                                                       {"isDoubt", Type::Bool},
                                                                       {"animIndex", Type::Float},
                                                                       {"speed", Type::Float},
                                                                       {"isWave", Type::Bool},
                                                                       {"isSuccess", Type::Trigger},
                                                                       {"isSad", Type::Trigger},
                                                                       {"isHappy", Type::Trigger}}) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = name;
        parameter.type = type;
        controller->parameters.push_back(parameter);
    }
    engine::AnimationClip idle;
    idle.name = "Idle";
    controller->animationClips.push_back(idle);
    engine::AnimatorState still;
    // The state finds its clip by name, so this string has to equal the clip's name above.
    still.name = "Idle";
    still.clip = "Idle";
    engine::AnimatorControllerLayer base;
    base.name = "Base";
    base.states.push_back(still);
    controller->layers.push_back(base);
    return controller;
}

// A town character, drawn as the playroom draws the figure of its look.
NpcAnimationController* MakeCharacter(engine::Transform* town, NpcType type, CharacterType look, engine::Vector3 place,
                                      const std::string& voice) {
    engine::GameObject* object = engine::GameObject::Create(std::string(engine::EnumName(type)));
    // Parented without keeping the world position, then placed by world position, so the place
    // given is a point in the town wherever the parent stands.
    object->transform()->SetParent(town, false);
    object->transform()->position(place);
    Zerezore3V::CharacterFigure::Build(look, object->transform());
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(CharacterController());
    auto* character = object->AddComponent<NpcAnimationController>();
    character->Type(type);
    character->_animator = animator;
    character->VoiceName = voice;
    return character;
}

// The title is the key under which action lists and the shop's tap refer to the step. What the
// object means depends on the action: for Animate it is the character itself, for MoveTo the place
// to walk to. Walking steps leave the command empty and the delay at zero.
ScriptPath Step(std::string title, engine::GameObject& obj, NpcActionType action, std::string command = "",
                float delay = 0.0f) {
    ScriptPath step;
    step.title = std::move(title);
    step.obj = &obj;
    step.action = action;
    step.command = std::move(command);
    step.delay = delay;
    return step;
}

// Pira waves, or walks to the square and back.
void GiveActions(engine::GameObject& pira, engine::GameObject& square, engine::GameObject& home) {
    // The agent goes on before the controllers that steer it. BuildTown has built the navigation
    // mesh by this point, so the agent has ground to stand on when it is added.
    pira.AddComponent<engine::NavMeshAgent>();
    pira.AddComponent<NavAgentController>();
    auto* controller = pira.AddComponent<NpcController>();
    // "wave off" is a step of its own because isWave is a Bool: without it the character would go
    // on waving after the first step.
    controller->_scripts = {
        Step("wave on", pira, NpcActionType::Animate, "bool:isWave=true", kWaveSeconds),
        Step("wave off", pira, NpcActionType::Animate, "bool:isWave=false"),
        Step("to square", square, NpcActionType::MoveTo),
        Step("back home", home, NpcActionType::MoveTo),
    };
    // An action is a list of step titles to be played in order; each title has to be spelled
    // exactly as in the scripts above. BuildStreet uses "to square" and "back home" too, so
    // renaming a step means changing it there as well.
    controller->_actions = {{"wave", {"wave on", "wave off"}}, {"walk", {"to square", "back home"}}};
}

// Makes the drawn grass, the sun and a solid floor, and bakes the navigation mesh from the result.
// It has to run before a character receives a navigation agent.
void BuildTownGround() {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::NavMeshSurface>();
    const Zerezore3V::MeshShape grass{std::make_shared<engine::Mesh>(engine::Mesh::Plane(kGroundSize, kGroundCells)),
                                      kGrass};
    grass.Make("Grass", ground->transform(), {}, {1.0f, 1.0f, 1.0f});
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform()->localEulerAngles(kSunAngles);
    sun->AddComponent<engine::Light>();
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetParent(ground->transform(), false);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the
    // characters and their walking targets are placed.
    floor->transform()->position({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->size({20.0f, 1.0f, 20.0f});
    // Baked last, once the grass and the floor hang under the ground. Objects created afterwards,
    // such as the shop, are not part of this mesh; an obstacle that walkers should go around would
    // have to exist before this call.
    ground->GetComponent<engine::NavMeshSurface>()->BuildNavMesh();
}

void BuildMissionItem(engine::GameObject* row) {
    auto* rect = row->AddComponent<engine::RectTransform>();
    rect->sizeDelta(kRow.size);
    auto* item = row->AddComponent<MissionItemNew>();
    item->_label = QuorUI::MakeText("Title", row->transform(), kRowTitle);
    engine::RectTransform* quests = QuorUI::MakeRect("Quests", row->transform(), kRowQuests);
    // The group wants the gap between items: 150 - 130 = 20. Five quests take 5 * 130 + 4 * 20 =
    // 730 of the row's 780 units; a sixth at full size would need 880.
    quests->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing(kQuestSpacing - kQuest.size.x);
    item->_questParent = quests;
    // Looks up the quest template by name, which is why RegisterTemplates registers the quest item
    // before the mission item.
    item->_tempQuestItem = engine::ObjectTemplate::Find(kQuestItem);
}

void BuildQuestItem(engine::GameObject* button) {
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->sizeDelta(kQuest.size);
    auto* item = button->AddComponent<QuestItem>();
    item->_background = button->AddComponent<engine::Image>();
    item->_background->sprite(Picture("UI/Panels/Round"));
    item->_button = button->AddComponent<engine::Button>();
    item->_icon = Drawn("Icon", button->transform(), QuorUI::Fill(), Picture("UI/Icons/play"));
    // Created after the icon so that it is drawn on top of it. It covers x from 20 to 60 and y
    // from -60 to -20, inside the lower right corner of the 130 unit tile.
    item->_lock = Drawn("Lock", button->transform(), kQuestLock, Picture("UI/Icons/lock"));
}

// Builds the layers that a ScriptImage describes, one child for each. Their count comes from
// ScriptImage::kLayers, so the card and the script data stay in step.
void BuildCard(engine::GameObject* card) {
    auto* twin = card->AddComponent<CardTwinImage>();
    for (int layer = 0; layer < ScriptImage::kLayers; ++layer) {
        engine::GameObject* face = engine::GameObject::Create("Layer" + std::to_string(layer));
        face->transform()->SetParent(card->transform(), false);
        // Gives z = 0, -0.01 and -0.02 for the three layers. At one shared depth the order in
        // which they cover each other would not be settled.
        face->transform()->localPosition({0.0f, 0.0f, kLayerStep * static_cast<float>(layer)});
        auto* renderer = face->AddComponent<engine::MeshRenderer>();
        // Each layer gets a material of its own, since picture, colour, flip and tiling are set
        // per layer; with a shared one, a change to one layer would show on the others.
        renderer->sharedMaterial(std::make_shared<engine::Material>(kCardShader));
        twin->_cardRenderers[static_cast<std::size_t>(layer)] = renderer;
        // Layers start hidden, so a card shows nothing until it is given pictures.
        face->SetActive(false);
    }
}

// A camera that follows Pira along the street, the shop whose tap sends Pira
// walking, and the smoke of its chimney.
void BuildStreet(engine::GameObject& pira) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->transform()->position(kCameraPlace);
    camera->transform()->localEulerAngles(kCameraAngles);
    auto* eye = camera->AddComponent<engine::Camera>();
    eye->clearFlags(engine::CameraClearFlags::SolidColor);
    eye->backgroundColor(kSky);
    camera->AddComponent<CameraFollow>()->_target = pira.transform();
    engine::GameObject::Create("Taps")->AddComponent<ActivityController>();

    engine::GameObject* shop = engine::GameObject::Create("Shop");
    // Raised by 1, half the height of the box, so the house stands on the ground. Its front wall
    // is at z = 2 - 1 = 1, one unit behind the shopkeeper at z = 0.
    shop->transform()->position(kShopPlace + engine::Vector3{0.0f, 1.0f, 2.0f});
    shop->AddComponent<engine::BoxCollider>()->size(kShopSize);
    Zerezore3V::MeshShape{Zerezore3V::MeshShape::UnitBox(), kShopWalls}.Make("Walls", shop->transform(), {}, kShopSize);
    auto* door = shop->AddComponent<ActivityObject>();
    // These are step titles, not the name of an action; together they are the same two steps as
    // the "walk" action.
    door->_scripts = {"to square", "back home"};
    door->_controledNpc = pira.GetComponent<NpcController>();

    engine::GameObject* chimney = engine::GameObject::Create("Chimney");
    chimney->transform()->SetParent(shop->transform(), false);
    chimney->transform()->localPosition(kChimney);
    auto* smoke = chimney->AddComponent<SmokeGenerator>();
    smoke->_tempImage = engine::ObjectTemplate::Find(kPuff);
    smoke->_templateParent = chimney->transform();
    smoke->LifeTime = kSmokeLife;
    smoke->Duration = kSmokeEvery;
    // Switched on last, after the template, the parent and the timings are in place.
    smoke->Generate(true);
}

// The popup of the section's stars at the start and the end of a quest.
MissionItemPopup* BuildMissionPopup(engine::Transform* root) {
    auto* popup = QuorUI::MakeWith<MissionItemPopup>("MissionPopup", root, kPopup);
    // The first child is drawn first and so lies behind the title, the buttons and the stars.
    Drawn("Background", popup->transform(), QuorUI::Fill(), Picture("UI/Panels/Card"));
    popup->_label = QuorUI::MakeText("Title", popup->transform(), kPopupTitle);
    popup->_playButton = DrawnButton("Play", popup->transform(), kPopupPlay, Picture("UI/Icons/play"));
    engine::RectTransform* lockHolder = QuorUI::MakeRect("LockHolder", popup->transform(), kPopupLock);
    // Both pictures use the same layout, so they cover the same spot at the popup's right; the
    // lock has a holder of its own, while the star hangs directly under the popup.
    popup->_statusImages = {Drawn("Lock", lockHolder, QuorUI::Fill(), Picture("UI/Icons/lock")),
                            Drawn("Done", popup->transform(), kPopupLock, Picture("UI/Icons/star"))};
    engine::RectTransform* stars = QuorUI::MakeRect("Stars", popup->transform(), kPopupStars);
    // Five stars take 5 * 70 + 4 * 10 = 390 of the holder's 450 units; six at full size would need
    // 470.
    stars->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing(kStarSpacing);
    popup->_starParent = stars;
    popup->_tempStar = engine::ObjectTemplate::Find(kStarTemplate);
    return popup;
}

// The cards live in the world rather than on the canvas, so the row is an ordinary object placed
// above the square. The card template has to be registered beforehand.
CardManager* BuildCardRow() {
    engine::GameObject* row = engine::GameObject::Create("Cards");
    row->transform()->position(kCardRow);
    auto* cards = row->AddComponent<CardManager>();
    cards->cardTransform = row->transform();
    cards->cardTemplate = engine::ObjectTemplate::Find(kCard);
    return cards;
}

// The tour's activity on the object; its debug switch (quests from the data
// folder's files or the built-in texts, not the server) follows whether the
// server names this build a test build.
QuestManager* AddQuests(engine::GameObject& object) {
    auto* quests = object.AddComponent<QuestManager>();
    // The answer arrives through a callback, which may come after this method has returned, so
    // code that follows must not count on the mode being settled. The lambda holds a bare pointer
    // to the component and is therefore bound to it as its owner.
    VorlexVersions::Instance()->DebugMode(
        engine::BindTo(quests, [quests](bool isDebug) { quests->IsDebugMode(isDebug); }));
    return quests;
}

// The screen's built-in background pictures.
std::vector<std::shared_ptr<engine::Sprite>> LoadBackgrounds() {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const char* name : kBackgrounds) {
        const auto bytes = engine::Resources::ReadBytes(std::string(kBackgroundFolder) + name);
        // The 2 by 2 size is a placeholder; LoadImage replaces it with the size of the decoded
        // picture.
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        // A picture that is absent or cannot be decoded is left out, so the list can be shorter
        // than the table of names, even empty.
        if (bytes && texture->LoadImage(*bytes)) sprites.push_back(ConvertExtensions::ToSprite(texture));
    }
    return sprites;
}

// The clip of a named sound of the sound table, if the scene has one.
std::shared_ptr<engine::AudioClip> NamedClip(const std::string& key) {
    // Gives null both when the scene has no sound manager and when the key is unknown, so whoever
    // plays the clip has to cope with null. The lookup uses find because operator[] would add an
    // empty entry for an unknown key.
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return nullptr;
    auto found = sound->soundDict.find(key);
    return found != sound->soundDict.end() ? found->second : nullptr;
}

} // namespace

// Runs from both scene builders and is also handed out by the town's module, so it can be called
// repeatedly; FindOrRegister keeps that from registering a template twice.
void RegisterTemplates() {
    // The star animation of a good answer.
    ResultPopups::RegisterTemplates();
    engine::ObjectTemplate::FindOrRegister(kStarTemplate, [] {
        engine::GameObject* star = engine::GameObject::Create("Star");
        star->AddComponent<engine::RectTransform>()->sizeDelta(kStar.size);
        auto* unlit = star->AddComponent<engine::Image>();
        unlit->sprite(Picture("UI/Icons/star"));
        unlit->color(kUnlitStar);
        // The bright star is a child lying over the grey one, so an earned star is shown with this
        // child on and an unearned one with it off.
        Drawn("Lit", star->transform(), QuorUI::Fill(), Picture("UI/Icons/star"));
        return star;
    });
    engine::ObjectTemplate::FindOrRegister(kPuff, [] {
        engine::GameObject* puff = engine::GameObject::Create("Puff");
        puff->AddComponent<engine::MeshRenderer>();
        return puff;
    });
    engine::ObjectTemplate::FindOrRegister(kCard, [] {
        engine::GameObject* card = engine::GameObject::Create("Card");
        BuildCard(card);
        return card;
    });
    engine::ObjectTemplate::FindOrRegister(kQuestItem, [] {
        engine::GameObject* button = engine::GameObject::Create("Item");
        BuildQuestItem(button);
        return button;
    });
    engine::ObjectTemplate::FindOrRegister(kMissionItem, [] {
        engine::GameObject* row = engine::GameObject::Create("MissionItem");
        BuildMissionItem(row);
        return row;
    });
}

// The order of the calls matters: ground before characters, characters and their actions before
// the street, templates before the cards, smoke and popup that look them up, and the activity
// last.
void BuildTown(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    BuildTownGround();

    engine::GameObject* npcs = engine::GameObject::Create("Npcs");
    auto* characters = npcs->AddComponent<NpcManager>();
    // Kept in a variable, unlike the other two, because she alone gets walking actions, is
    // followed by the camera and is sent off by the shop.
    NpcAnimationController* pira =
        MakeCharacter(npcs->transform(), NpcType::Pira, CharacterType::Pira, kPiraPlace, "enUSJennyNeural");
    // Stands at (-2, 0, 3), straight behind Pira as seen from the camera.
    MakeCharacter(npcs->transform(), NpcType::Dovo, CharacterType::Dovo, kPiraPlace + engine::Vector3{0.0f, 0.0f, 3.0f},
                  "enUSGuyNeural");
    // The shopkeeper stands at the shop's door.
    MakeCharacter(npcs->transform(), NpcType::Store, CharacterType::Quibb, kShopPlace, "enUSGuyNeural");
    // The square and the home are empty objects that serve as walking targets. The home lies
    // exactly at Pira's starting place, so "back home" brings her to where she began.
    engine::GameObject* square = engine::GameObject::Create("Square");
    square->transform()->position(kWalkTarget);
    engine::GameObject* home = engine::GameObject::Create("PiraHome");
    home->transform()->position(kPiraPlace);
    GiveActions(*pira->gameObject(), *square, *home);
    RegisterTemplates();
    CardManager* cards = BuildCardRow();
    BuildStreet(*pira->gameObject());

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("TourCanvas", 0, kCanvas);
    engine::Transform* root = canvas->transform();
    auto* bubble = QuorUI::MakeWith<MessagePanel>("MessagePanel", root, kBubble);
    // Made before the message text so that it lies behind it. The talking panel receives this same
    // image below and shows the drawn background on it.
    engine::Image* bubbleBackground = QuorUI::MakeImage("Background", bubble->transform(), QuorUI::Fill());
    bubble->_message = QuorUI::MakeText("Message", bubble->transform(), kBubbleText);
    SttButton* microphone = SpeakButtonTemplates::MakeSttButton("SpeakButton", root, kMicrophone);
    auto* result = QuorUI::MakeWith<ResultPanelTour>("ResultPanel", root, kResult);
    Drawn("Background", result->transform(), QuorUI::Fill(), Picture("UI/Panels/Card"));
    QuorUI::MakeText("Text", result->transform(), kResultText)->text("Well done!");

    engine::GameObject* panelObject = QuorUI::MakeRect("TalkingPanel", root, QuorUI::Fill())->gameObject();
    // Switched off before the component is added, so that the panel's Awake and Start do not run
    // while its references are still empty. A new field has to be filled before the panel is
    // switched on at the end.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<TalkingMessagePanel>();
    panel->_messagePanel = bubble;
    panel->_sttButton = microphone;
    panel->_resultPanel = result;
    panel->_mission = BuildMissionPopup(root);
    panel->_backgrounds = LoadBackgrounds();
    panel->_backgroundImage = bubbleBackground;
    // The keys have to exist in the sound table under exactly these names; otherwise the panel
    // holds a null clip.
    panel->_missionWinClip = NamedClip("Celebrate");
    panel->_cardDropClip = NamedClip("Click_Bubble_Quest");
    panel->_rightAnswerClip = NamedClip("Correct");
    panel->_wrongAnswerClip = NamedClip("Wrong");
    panel->_gameWinClip = NamedClip("SoundSuccess");
    engine::Button* exit = DrawnButton("Exit", root, kExit, Picture("UI/Icons/back"));
    // The panel is passed as the listener's owner because the lambda captures it as a bare
    // pointer.
    exit->onClick().AddListener(panel, [panel] { panel->ExitFromChat(); });

    // The activity starts once every scene object is there.
    engine::GameObject* activity = engine::GameObject::Create("Activity");
    activity->SetActive(false);
    // Added while its object is inactive, so the quest manager does not wake before it has its
    // characters and the panel knows it.
    QuestManager* quests = AddQuests(*activity);
    quests->npcs = characters;
    panel->_quests = quests;
    panel->_npcs = characters;
    panel->_cards = cards;
    activity->AddComponent<ActivityManager>();
    // The activity goes first, so that the quest manager is awake by the time the panel, which
    // plays its steps, wakes up.
    activity->SetActive(true);
    panelObject->SetActive(true);
}

// Templates come first here, because the mission row is looked up by name further down.
void BuildOffice(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("OfficeCanvas", 0, kCanvas);
    engine::Transform* root = canvas->transform();
    auto* missions = QuorUI::MakeWith<MissionPanel>("MissionPanel", root, QuorUI::Fill());
    engine::RectTransform* sections = QuorUI::MakeRect("Sections", missions->transform(), kList);
    // The gap is 170 - 160 = 10. Three rows take 3 * 160 + 2 * 10 = 500 of the list's 560 units
    // and a fourth would need 670, hence the scrollbar.
    sections->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->spacing(kRowSpacing - kRow.size.y);
    missions->missionParent = sections;
    missions->tempMissionItem = engine::ObjectTemplate::Find(kMissionItem);
    missions->scrollbar = QuorUI::MakeWith<engine::Scrollbar>("Scrollbar", root, kScroll);
    DrawnButton("Menu", root, kMenuButton, Picture("UI/Icons/back"))->onClick().AddListener(missions, [missions] {
        missions->BacktoMenu();
    });
    DrawnButton("Reset", root, kResetButton, Picture("UI/Icons/again"))->onClick().AddListener(missions, [missions] {
        missions->ResetData();
    });
    // The quest manager sits on an active object of its own and, unlike in the town, without an
    // ActivityManager beside it.
    missions->quests = AddQuests(*engine::GameObject::Create("Quests"));
}

// The scene is named through its enum value, so renaming the enumerator changes the scene looked
// for. The game type ties the tour's chat activity to this module.
GameModule TownModule() {
    GameModule module;
    module.name = "TourTown";
    module.scene = std::string(engine::EnumName(SceneName::EmptyScene1));
    module.build = &BuildTown;
    module.gameTypes = {QuestManager::VORLEX_CHAT};
    module.registerTemplates = &RegisterTemplates;
    return module;
}

// Sets no game types and no template hook; BuildOffice registers the templates it needs itself.
GameModule OfficeModule() {
    GameModule module;
    module.name = "TourOffice";
    module.scene = std::string(engine::EnumName(SceneName::Office));
    module.build = &BuildOffice;
    return module;
}

} // namespace TourScenes
