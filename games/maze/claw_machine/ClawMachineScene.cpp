/*
 * Builds the whole claw machine scene in code, from layout constants and small helpers that create
 * pictures, labels and hidden objects. Build makes the canvas, then an inactive manager object,
 * and passes the manager through the building steps, which store the created parts in its fields
 * and in the claw controller's. The manager object is switched on last, once its references are
 * complete. Siblings created later are drawn over earlier ones, so the order of the steps is also
 * the order of the layers.
 */
#include "games/maze/claw_machine/ClawMachineScene.h"
#include "games/maze/claw_machine/ClawMachineActivity.h"
#include "games/maze/claw_machine/ClawMachineController.h"
#include "games/maze/claw_machine/ClawMachineGameManager.h"
#include "games/maze/claw_machine/ClawMachineItem.h"
#include "games/maze/claw_machine/ClawMachineTimer.h"

#include "learning/RDSoundController.h"
#include "learning/rewards/ResultParticleManage.h"

#include "backend/scenes/SceneName.h"
#include "foundation/sound/SFXData.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FixedJoystick.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace ClawMachineScene {
namespace {

using namespace ClawMachine;

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr int kPlayTime = 60;
constexpr const char* kIntroduction = "Move the claw and catch the pictures!";

// The machine's window: its children are placed from its bottom centre, where the prizes rest.
constexpr QuorUI::RectLayout kMachine = QuorUI::At({0.0f, 10.0f}, {1100.0f, 560.0f});
constexpr engine::Vector2 kBottomCentre{0.5f, 0.0f};
// Equal minimum and maximum anchors pin a child to one point, so its size is absolute and does not
// stretch with the window.
constexpr QuorUI::RectLayout kFromBottom{.anchorMin = kBottomCentre, .anchorMax = kBottomCentre};
// Measured from the same line as the prizes: one that has risen to kUpHeight, 125, is still 430 -
// 125 = 305 units below the claw's start.
constexpr float kClawStartY = 430.0f;
constexpr engine::Vector2 kClawSize{110.0f, 110.0f};
constexpr engine::Vector2 kPrizeSize{100.0f, 100.0f};
// The number of entries sets the number of prizes built. Places 200 apart with prizes 100 wide
// leave gaps of 100 units.
constexpr std::array<float, 5> kPrizePlaces = {-400.0f, -200.0f, 0.0f, 200.0f, 400.0f};
constexpr QuorUI::RectLayout kFront{
    .anchorMin = kBottomCentre, .anchorMax = kBottomCentre, .pivot = {0.5f, 0.0f}, .size = {1100.0f, 60.0f}};
constexpr QuorUI::RectLayout kPoints = QuorUI::At({0.0f, 64.0f}, {80.0f, 36.0f});

constexpr QuorUI::RectLayout kJoystick = QuorUI::At({-500.0f, -250.0f}, {220.0f, 220.0f});
constexpr QuorUI::RectLayout kKnob = QuorUI::At({0.0f, 0.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kDrop = QuorUI::At({500.0f, -250.0f}, {160.0f, 160.0f});
constexpr QuorUI::RectLayout kSlider = QuorUI::At({500.0f, -120.0f}, {200.0f, 30.0f});
constexpr QuorUI::RectLayout kScore = QuorUI::At({-440.0f, 320.0f}, {240.0f, 60.0f});
constexpr QuorUI::RectLayout kTimer = QuorUI::At({440.0f, 320.0f}, {240.0f, 60.0f});
// Positions count from the middle of the 1280 by 720 layout: the left edge lies at -590 - 40 =
// -630, just inside the border at -640.
constexpr QuorUI::RectLayout kBack = QuorUI::At({-590.0f, 320.0f}, {80.0f, 80.0f});
constexpr QuorUI::RectLayout kTutorial = QuorUI::At({0.0f, 0.0f}, {220.0f, 220.0f});
constexpr QuorUI::RectLayout kFinger = QuorUI::At({-430.0f, -190.0f}, {100.0f, 100.0f});
constexpr QuorUI::RectLayout kClickFinger = QuorUI::At({560.0f, -190.0f}, {100.0f, 100.0f});
constexpr QuorUI::RectLayout kShown = QuorUI::At({0.0f, 40.0f}, {420.0f, 420.0f});
constexpr QuorUI::RectLayout kShownPicture = QuorUI::At({0.0f, 30.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kShownWord = QuorUI::At({0.0f, -170.0f}, {400.0f, 60.0f});
constexpr QuorUI::RectLayout kEndPanel = QuorUI::At({0.0f, 40.0f}, {560.0f, 360.0f});
constexpr QuorUI::RectLayout kEndCoins = QuorUI::At({0.0f, -40.0f}, {300.0f, 80.0f});
constexpr QuorUI::RectLayout kEndCoinIcon = QuorUI::At({0.0f, 80.0f}, {120.0f, 120.0f});
// The extra frame of a screen near 4:3: a bar along its top and one along its bottom.
constexpr QuorUI::RectLayout kFrameTop{
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .size = {0.0f, 40.0f}};
// The anchors span the full width, so a width of 0 adds nothing to it, and the pivot on the
// screen's edge keeps the 40 units of height inside the screen.
constexpr QuorUI::RectLayout kFrameBottom{
    .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {0.5f, 0.0f}, .size = {0.0f, 40.0f}};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kStick{1.0f, 1.0f, 1.0f, 0.5f};
constexpr int kFont = 40;

std::shared_ptr<engine::AudioClip> Sound(const char* path) { return engine::Resources::Load<engine::AudioClip>(path); }

// Leaves the raycast target as it was made; callers switch it off for pictures that must let
// touches through to what lies beneath.
engine::Image* Pictured(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at,
                        std::shared_ptr<engine::Sprite> picture) {
    engine::Image* image = QuorUI::MakeImage(name, parent, at);
    image->sprite(std::move(picture));
    return image;
}

// Returns the object it was given, so that a part can be hidden and stored in a field in one
// expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Labels take no touches, so one lying over a button or another control does not block it.
engine::Text* Label(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& at,
                    const std::string& text) {
    engine::Text* label = QuorUI::MakeText(name, parent, at, text);
    label->fontSize(kFont);
    label->alignment(engine::TextAnchor::MiddleCenter);
    label->raycastTarget(false);
    return label;
}

void AddSounds(engine::GameObject* root) {
    auto* sounds = root->AddComponent<RDSoundController>();
    sounds->soundData = std::make_shared<SFXData>();
    // The names are the keys by which game code asks for a sound: ClawMachineTimer plays
    // "countDownSfx" and "countDownFinish", so renaming a row means changing its callers too. Two
    // names may share one clip, as with the pop sound.
    const std::pair<const char*, const char*> rows[] = {
        {"Click", "Sounds/SFX/click"},          {"SFX_ClickApply", "Sounds/SFX/select"},
        {"correct", "Sounds/SFX/correct"},      {"countDownSfx", "Sounds/SFX/pop"},
        {"countDownFinish", "Sounds/SFX/fail"}, {"endcondition", "Sounds/SFX/celebrate"},
        {"selectSfx", "Sounds/SFX/slide"},      {"Click_Bubble_Quest", "Sounds/SFX/pop"}};
    for (const auto& [name, path] : rows) sounds->soundData->data.push_back({name, Sound(path)});
}

// A layout of the size placed from the machine's bottom centre.
QuorUI::RectLayout FromBottom(engine::Vector2 at, engine::Vector2 size) {
    QuorUI::RectLayout layout = kFromBottom;
    layout.position = at;
    layout.size = size;
    return layout;
}

// The controller is assembled in memory instead of loaded as an asset. The parameter and state
// names are plain strings, so code that drives the claw's animator must spell them exactly as
// here.
std::shared_ptr<engine::AnimatorController> ClawStates() {
    auto made = std::make_shared<engine::AnimatorController>();
    made->parameters.push_back({.name = "isCorrect", .type = engine::AnimatorControllerParameterType::Bool});
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.states = {{"Open", "", 1.0f, {}}, {"Closed", "", 1.0f, {}}};
    made->layers.push_back(std::move(layer));
    return made;
}

// The machine: the prizes' window, the claw and the front that hides the resting prizes.
ClawMachineController* BuildMachine(engine::RectTransform* root, ClawMachineGameManager& manager) {
    engine::Image* machine = Pictured("Machine", root, kMachine,
                                      engine::Resources::Load<engine::Sprite>("Scenes/Games/ClawMachine/Machine"));
    auto* machineRect = machine->rectTransform();
    // The prizes and the claw are both children of this rectangle, which fills the machine, so
    // their anchored positions can be compared directly.
    engine::RectTransform* prizes = QuorUI::MakeRect("Prizes", machineRect, QuorUI::Fill());
    auto* controller = root->gameObject()->AddComponent<ClawMachineController>();
    controller->manager = &manager;
    for (std::size_t i = 0; i < kPrizePlaces.size(); ++i) {
        const std::string name = "Prize" + std::to_string(i + 1);
        engine::Image* prize = QuorUI::MakeImage(name, prizes, FromBottom({kPrizePlaces[i], 0.0f}, kPrizeSize));
        auto* canvas = prize->gameObject()->AddComponent<engine::Canvas>();
        // Without the override the prize would take its parent canvas's order, and the orders set
        // through SetOrder would not lift it above its neighbours or put it back.
        canvas->overrideSorting(true);
        // The component sits on an object of its own, apart from the picture it moves, so giving
        // the picture another parent does not carry the place along. Its fields must be filled
        // before its Start runs, which reads the resting position from item.
        auto* place = engine::GameObject::Create(name + "Place")->AddComponent<ClawMachineItem>();
        place->transform()->SetParent(machineRect, false);
        place->manager = &manager;
        place->item = prize->rectTransform();
        place->itemParent = prizes;
        // The same parent as itemParent, so in this scene the changes of parent during a cycle
        // leave the prize where it is in the hierarchy.
        place->checkObject = prizes;
        place->itemImage = prize;
        place->itemCanvas = canvas;
        // A child of the prize, so it rises and falls with it; it stays empty until the cycle
        // writes the points.
        place->itemScoreText = Label("Points", prize->rectTransform(), kPoints, "");
        place->SetOrder(ClawMachineItem::kRestOrder);
        controller->itemList.emplace_back(place);
    }
    Pictured("Front", machineRect, kFront, engine::Resources::Load<engine::Sprite>("Scenes/Games/ClawMachine/Front"))
        ->raycastTarget(false);

    engine::Image* claw = Pictured("Claw", prizes, FromBottom({0.0f, kClawStartY}, kClawSize),
                                   engine::Resources::Load<engine::Sprite>("Scenes/Games/ClawMachine/Claw"));
    claw->raycastTarget(false);
    claw->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(ClawStates());
    // These three fields refer to the same rectangle: moving the claw through one of them moves it
    // for the other two.
    controller->clawRect = claw->rectTransform();
    controller->tempClawDis = claw->rectTransform();
    controller->movingObject = claw->rectTransform();
    controller->clawAnim = claw->GetComponent<engine::Animator>();
    controller->rb = claw->gameObject()->AddComponent<engine::Rigidbody2D>();
    // With gravity the body would sink from its starting height by itself.
    controller->rb->gravityScale(0.0f);
    engine::Image* blink = Pictured("Busy", claw->rectTransform(), QuorUI::Fill(),
                                    engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    blink->raycastTarget(false);
    controller->objectToBlink = Hidden(blink->gameObject());
    return controller;
}

// Needs the controller that BuildMachine returns, and gives it the joystick, the drop button and
// the slider.
void BuildControls(engine::RectTransform* root, ClawMachineController& controller) {
    engine::Image* area = QuorUI::MakeImage("Joystick", root, kJoystick);
    area->color(kStick);
    auto* joystick = area->gameObject()->AddComponent<engine::FixedJoystick>();
    engine::Image* knob =
        Pictured("Handle", area->rectTransform(), kKnob, engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    // A touch that begins on the knob thus lands on the joystick area behind it, which carries the
    // joystick component.
    knob->raycastTarget(false);
    joystick->handle = knob->rectTransform();
    controller.variableJoystick = joystick;
    engine::Button* drop = QuorUI::MakeButton("DropButton", root, kDrop);
    drop->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/down"));
    controller.startButton = drop;
    controller.slider = QuorUI::MakeWith<engine::Slider>("Slider", root, kSlider);
}

void BuildDisplay(engine::RectTransform* root, ClawMachineGameManager& manager) {
    engine::Image* shown =
        Pictured("ItemPanel", root, kShown, engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    shown->raycastTarget(false);
    // The panel stays active but invisible at scale zero; raising the scale is enough to show it
    // together with its picture and word.
    shown->rectTransform()->localScale(engine::Vector3::zero());
    manager.itemPanelRect = shown->rectTransform();
    manager.itemImage = QuorUI::MakeImage("ItemImage", shown->rectTransform(), kShownPicture);
    manager.itemImage->raycastTarget(false);
    manager.itemWord = Label("ItemWord", shown->rectTransform(), kShownWord, "");
}

void BuildEnd(engine::RectTransform* root, ClawMachineGameManager& manager) {
    // Built before the end panel, so that the dimming lies behind the panel and not over it.
    engine::Image* alpha = QuorUI::MakeImage("Alpha", root, QuorUI::Fill());
    alpha->color(kDim);
    manager.alpha = Hidden(alpha->gameObject());
    // A fully clear image over the whole screen: its raycast target is left on, unlike the
    // panel's, so while active it can hold back touches without being seen.
    engine::Image* block = QuorUI::MakeImage("AlphaBlock", root, QuorUI::Fill());
    block->color(kClear);
    manager.alphaBlock = Hidden(block->gameObject());
    engine::Image* panel =
        Pictured("EndConditionPanel", root, kEndPanel, engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    panel->raycastTarget(false);
    // Hidden by its scale like the caught word's panel, so the coin icon and text inside it need
    // no hiding of their own.
    panel->rectTransform()->localScale(engine::Vector3::zero());
    manager.endConditionPanel = panel->gameObject();
    engine::Image* coin = Pictured("CoinShow", panel->rectTransform(), kEndCoinIcon,
                                   engine::Resources::Load<engine::Sprite>("UI/Icons/coin"));
    coin->raycastTarget(false);
    manager.coinShowObject = coin->gameObject();
    manager.coinText = Label("CoinText", panel->rectTransform(), kEndCoins, "0");
    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    // The lookup includes inactive children, as the wanted component may sit on one. Without a
    // coin screen the field is null.
    manager.result = coins ? coins->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
    // Shown only at the end: its veil takes every touch.
    if (coins) coins->SetActive(false);
}

} // namespace

void Build(engine::Scene) {
    // Pointer events for the buttons, the joystick and the other controls go through this object.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("ClawMachineCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    Pictured("Background", root, QuorUI::Fill(),
             engine::Resources::Load<engine::Sprite>("Scenes/Games/ClawMachine/Background"));

    engine::GameObject* managerObject = engine::GameObject::Create("ClawMachineGameManager");
    // Kept inactive while components are added and wired, so that the manager's Start does not run
    // against empty fields.
    managerObject->SetActive(false);
    AddSounds(managerObject);
    auto* manager = managerObject->AddComponent<ClawMachineGameManager>();
    manager->time = kPlayTime;
    // The scene's own introduction, which holds until Play brings other game data.
    manager->gameData.intro_voice = kIntroduction;
    manager->bgmDefault = Sound("Sounds/BGM/bgm_play");
    // The raycaster of the canvas that carries the controls, so switching it off stops touches on
    // all of them together.
    manager->controllRaycast = canvas->GetComponent<engine::GraphicRaycaster>();

    ClawMachineController* controller = BuildMachine(root, *manager);
    BuildControls(root, *controller);
    // Starts at "0" to agree with the manager's scoreTotal before the first catch.
    manager->scoreTotalText = Label("Score", root, kScore, "0");
    auto* timer = root->gameObject()->AddComponent<ClawMachineTimer>();
    // Empty here because the timer's own Start writes the first number, 30.
    timer->countdownText = Label("Timer", root, kTimer, "");
    manager->clawMachineTimer = timer;
    engine::Button* back = QuorUI::MakeButton("BackButton", root, kBack);
    back->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/back"));
    manager->backButton = back;
    engine::Image* finger =
        Pictured("JoystickFinger", root, kFinger, engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->raycastTarget(false);
    manager->fingerObj = Hidden(finger->gameObject());
    engine::Image* clickFinger =
        Pictured("DropFinger", root, kClickFinger, engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    clickFinger->raycastTarget(false);
    manager->fingerObjClick = Hidden(clickFinger->gameObject());
    // The drop button's finger goes at the first drop.
    controller->finger = clickFinger->gameObject();
    // An empty rectangle that groups both bars, so the manager can show or hide the frame through
    // one object.
    engine::RectTransform* frame = QuorUI::MakeRect("BlockImage", root, QuorUI::Fill());
    for (const QuorUI::RectLayout& bar : {kFrameTop, kFrameBottom})
        Pictured("Bar", frame, bar, engine::Resources::Load<engine::Sprite>("Scenes/Games/ClawMachine/Frame"))
            ->raycastTarget(false);
    manager->blockImage = Hidden(frame->gameObject());
    // From here on the order matters for layering: the caught word lies over the controls, the
    // tutorial button over that, and the end screen over them both. The prizes are an exception,
    // as their own canvases sort by order number.
    BuildDisplay(root, *manager);
    engine::Button* tutorial = QuorUI::MakeButton("TutorialButton", root, kTutorial);
    tutorial->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/play"));
    manager->tutorialButton = tutorial;
    Hidden(tutorial->gameObject());
    BuildEnd(root, *manager);

    // Added while the object is still inactive, so the activity has its manager before it starts.
    managerObject->AddComponent<ClawMachineActivity>()->manager = manager;
    managerObject->SetActive(true);
}

// The scene's name comes from the enum and the game type from the manager's constant, so neither
// string is repeated here and a change to them carries over.
GameModule Module() {
    return {.name = "ClawMachine",
            .scene = engine::EnumName(SceneName::ClawMachineGame),
            .build = &Build,
            .gameTypes = {ClawMachineGameManager::kGameKey}};
}

} // namespace ClawMachineScene
