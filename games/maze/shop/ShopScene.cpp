/*
 * Builds the shop's scene in code and stores references to its parts in one DDv2GameManager. Build
 * registers the object templates, creates the manager inactive, fills it through BuildWorld and
 * BuildScreen, and only then activates it and hands it to the activity on the canvas. The shelf
 * lists are matched by index: shelf i has the same place in the box, picture and template piece
 * lists. Module bundles the build and the template registration under the game's name.
 */
#include "games/maze/shop/ShopScene.h"

#include "games/maze/shop/DDv2GameActivity.h"
#include "games/maze/shop/DDv2GameManager.h"
#include "games/maze/shop/ItemHandler.h"
#include "games/maze/shop/PlayerAnimation.h"

#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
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
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace ShopScene {
namespace {

// World units are the layout's: the camera shows 1280 x 720 of them, as the canvas lays out.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector3 kCameraAt{0.0f, 0.0f, -10.0f};
// Half of the layout's 720 units of height; changing kLayout means changing this too.
constexpr float kCameraSize = 360.0f;

// Position and size in layout units. The wall, 420 wide around x -430, covers -640 to -220 and so
// starts exactly at the left edge of the 1280 wide layout.
struct Place {
    engine::Vector2 at;
    engine::Vector2 size;
};
constexpr Place kBackground{{0.0f, 0.0f}, {1280.0f, 720.0f}};
constexpr Place kAwning{{180.0f, 300.0f}, {760.0f, 120.0f}};
constexpr Place kWall{{-430.0f, 30.0f}, {420.0f, 520.0f}};
constexpr Place kFrameTop{{180.0f, 240.0f}, {520.0f, 30.0f}};
constexpr Place kFrameLeft{{-80.0f, 80.0f}, {30.0f, 340.0f}};
constexpr Place kFrameRight{{440.0f, 80.0f}, {30.0f, 340.0f}};
// Centred in the window: the frame's sides stand at x -80 and 440, whose middle is 180. Moving the
// frame means moving the customer and the top bar with it.
constexpr Place kCustomer{{180.0f, 70.0f}, {220.0f, 300.0f}};
constexpr Place kCounter{{180.0f, -250.0f}, {900.0f, 180.0f}};
constexpr Place kBasket{{100.0f, -200.0f}, {300.0f, 160.0f}};
constexpr Place kRegister{{460.0f, -200.0f}, {180.0f, 160.0f}};
constexpr engine::Vector2 kRespawn{330.0f, 60.0f};
constexpr engine::Vector2 kPieceSize{90.0f, 90.0f};
constexpr engine::Vector2 kMoneySize{120.0f, 70.0f};
constexpr engine::Vector2 kFinger{70.0f, 70.0f};
// Added to a shelf's position to place its finger: the shelf at (-520, 130) gets one at (-520,
// 60).
constexpr engine::Vector2 kFingerBelow{0.0f, -70.0f};
// The shelf boxes, two rows of two on the left wall.
constexpr engine::Vector2 kShelfAt[kShelves] = {
    {-520.0f, 130.0f}, {-340.0f, 130.0f}, {-520.0f, -70.0f}, {-340.0f, -70.0f}};
// Columns stand 180 apart and rows 200, so boxes of 160 leave gaps of 20 and 40; a larger box
// closes the column gap first.
constexpr engine::Vector2 kShelfBox{160.0f, 160.0f};
constexpr QuorUI::RectLayout kShelfPicture = QuorUI::At({0.0f, 0.0f}, {100.0f, 100.0f});
// The screen.
constexpr QuorUI::RectLayout kOrderPaper = QuorUI::At({470.0f, 200.0f}, {220.0f, 200.0f});
// Picture and count hang on the screen root, not on the paper, so all three rectangles have to be
// moved together.
constexpr QuorUI::RectLayout kOrderPicture = QuorUI::At({470.0f, 230.0f}, {100.0f, 100.0f});
constexpr QuorUI::RectLayout kOrderCount = QuorUI::At({470.0f, 140.0f}, {200.0f, 70.0f});
constexpr QuorUI::RectLayout kRepeatButton = QuorUI::At({580.0f, 310.0f}, {80.0f, 80.0f});
constexpr QuorUI::RectLayout kBar = QuorUI::At({-330.0f, 310.0f}, {560.0f, 80.0f});
constexpr QuorUI::RectLayout kBarIconPlace = QuorUI::At({0.0f, 0.0f}, {70.0f, 70.0f});
constexpr QuorUI::RectLayout kHint =
    QuorUI::At({DDv2GameManager::kHintHome.x, DDv2GameManager::kHintHome.y}, {70.0f, 70.0f});
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kUnlit{0.55f, 0.55f, 0.55f, 1.0f};
constexpr engine::Color kCountColour{0.25f, 0.2f, 0.15f, 1.0f};

std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/SFX/") + name);
}

// Without a parent `at` is a world position; with one it is relative to the parent, since the
// local position is written after the parent is set. Depth stays 0, and what covers what is
// decided by the sorting order.
engine::GameObject* Object(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* made = engine::GameObject::Create(name);
    if (parent) made->transform()->SetParent(parent, false);
    made->transform()->localPosition({at.x, at.y, 0.0f});
    return made;
}

// A picture of the given size, whatever size the picture it shows has.
engine::SpriteRenderer* Drawn(engine::GameObject* object, const std::string& picture, engine::Vector2 size, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(Picture(picture));
    // Sliced mode makes the renderer use the size given below; the sprite's own size would count
    // otherwise.
    renderer->drawMode(engine::SpriteDrawMode::Sliced);
    renderer->size(size);
    renderer->sortingOrder(order);
    return renderer;
}

// A picture of the scenery, its object named for what it shows.
engine::SpriteRenderer* Scenery(const std::string& name, const std::string& picture, const Place& place, int order) {
    return Drawn(Object(name, nullptr, place.at), picture, place.size, order);
}

engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Builds a one-layer controller in which each name is both a clip and a state playing that clip,
// so Play("Idle") finds its state by the same word. Parameters have to be declared here under the
// exact names that SetFloat and the like use.
std::shared_ptr<const engine::AnimatorController> States(std::initializer_list<const char*> states,
                                                         std::initializer_list<const char*> floats = {},
                                                         std::initializer_list<const char*> bools = {}) {
    auto made = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    for (const char* state : states) {
        made->animationClips.push_back({state, 1.0f, false, {}});
        layer.states.push_back({state, state, 1.0f, {}});
    }
    for (const char* name : floats) made->parameters.push_back({name, engine::AnimatorControllerParameterType::Float});
    for (const char* name : bools) made->parameters.push_back({name, engine::AnimatorControllerParameterType::Bool});
    made->layers.push_back(std::move(layer));
    return made;
}

engine::Animator* Animated(engine::GameObject* object, std::shared_ptr<const engine::AnimatorController> states) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(std::move(states));
    return animator;
}

// As a trigger the box reports overlaps without pushing anything, and the tag is what ItemHandler
// reads to tell the basket and the register from other things.
engine::BoxCollider2D* Area(engine::GameObject* object, engine::Vector2 size, const char* tag) {
    object->tag(tag);
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size(size);
    box->isTrigger(true);
    return box;
}

// A draggable thing: its picture, a trigger box the size of the picture and a body without
// gravity, so that the basket's and the register's triggers notice it.
engine::GameObject* Draggable(const char* name, const char* picture, engine::Vector2 size, const char* tag) {
    engine::GameObject* made = engine::GameObject::Create(name);
    Area(made, size, tag);
    auto* body = made->AddComponent<engine::Rigidbody2D>();
    body->gravityScale(0.0f);
    // The handler sits on the object with the collider and the body, while the picture is a child,
    // so moving the root moves both.
    made->AddComponent<ItemHandler>();
    Drawn(Object("Picture", made->transform(), {}), picture, size, 20);
    return made;
}

engine::GameObject* BuildBarIcon() {
    engine::Image* icon = QuorUI::MakeImage("BarIcon", nullptr, kBarIconPlace);
    icon->color(kUnlit);
    icon->raycastTarget(false);
    Animated(icon->gameObject(), States({"item_idle", "item_anim"}));
    return icon->gameObject();
}

engine::GameObject* BuildDecoration() {
    engine::Image* decoration = QuorUI::MakeImage("Decoration", nullptr, QuorUI::Fill());
    decoration->raycastTarget(false);
    return Hidden(decoration->gameObject());
}

void BuildWorld(DDv2GameManager& manager) {
    engine::GameObject* cameraObject = Object("Main Camera", nullptr, {});
    cameraObject->tag("MainCamera");
    cameraObject->transform()->position(kCameraAt);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kCameraSize);

    // Higher sorting orders draw over lower ones: background -10, wall -8, customer -7, frame -6,
    // awning -5, counter -4, basket and register -3, pieces 20, fingers 30. The customer therefore
    // stands behind the frame and the counter, and a dragged piece passes over the basket.
    manager.bg = Scenery("Background", "Scenes/Games/Shop/Background", kBackground, -10);
    manager.wall = Scenery("Wall", "Scenes/Games/Shop/Wall", kWall, -8);
    manager.frameTop = Scenery("Frame", "Scenes/Games/Shop/Frame", kFrameTop, -6);
    manager.frameLeft = Scenery("Frame", "Scenes/Games/Shop/Frame", kFrameLeft, -6);
    manager.frameRight = Scenery("Frame", "Scenes/Games/Shop/Frame", kFrameRight, -6);
    manager.anwingImag = Scenery("Awning", "Scenes/Games/Shop/Awning", kAwning, -5);
    manager.anwing = Animated(manager.anwingImag->gameObject(), States({"Closed", "Open", "Close"}));

    engine::SpriteRenderer* customer = Scenery("Pira", "Scenes/Games/Shop/Pira", kCustomer, -7);
    // The state and parameter names repeat the strings PlayerAnimation plays and sets; a renamed
    // state has to change in both places.
    manager.characterAnim =
        Animated(customer->gameObject(),
                 States({"Idle", "Incorrect", "Celebrate", "Action", "Jump"}, {"IdleBlend", "ActionBlend"}));
    auto* animation = customer->gameObject()->AddComponent<PlayerAnimation>();
    animation->characterAnimator = manager.characterAnim;
    manager.playerAnimation = animation;

    manager.table = Scenery("Counter", "Scenes/Games/Shop/Counter", kCounter, -4);
    manager.basket = Scenery("Basket", "Scenes/Games/Shop/Basket", kBasket, -3);
    engine::GameObject* basket = manager.basket->gameObject();
    // The tag makes this the basket for ItemHandler, whose snap point becomes the object's
    // position, here (100, -200).
    Area(basket, kBasket.size, ItemHandler::kBasket);
    manager.itemsInBasket = Object("ItemsInBasket", basket->transform(), {})->transform();
    manager.itemsInBasket2 = Object("ItemsInBasket2", basket->transform(), {})->transform();
    manager.clearItemsParticle = basket->AddComponent<engine::ParticleSystem>();

    // The trailing underscore is needed because register is a reserved word in C++.
    engine::SpriteRenderer* register_ = Scenery("Register", "Scenes/Games/Shop/Register", kRegister, -3);
    Area(register_->gameObject(), kRegister.size, ItemHandler::kRegister);
    manager.cashierPosition = register_->transform();
    manager.cashSmoke = register_->gameObject()->AddComponent<engine::ParticleSystem>();

    engine::GameObject* respawn = Object("MoneyPlace", nullptr, kRespawn);
    respawn->tag("Respawn");
    manager.particle = respawn->AddComponent<engine::ParticleSystem>();
    // A plain world object at the origin and no canvas, so a local position under it equals the
    // world position.
    manager.mainCanvas = Object("Pieces", nullptr, {})->transform();

    // The hint fingers: four over the basket, then one under each shelf box.
    const auto finger = [&](engine::Vector2 at) {
        engine::GameObject* made = Hidden(Object("Finger", nullptr, at));
        Drawn(made, "Scenes/Games/Shop/Finger", kFinger, 30);
        manager.fingerAnim.emplace_back(Animated(made, States({"Point"}, {}, {"isPlay"})));
    };
    // Steps of 60 put the basket's fingers at x 10, 70, 130 and 190, at y -140. They take indices
    // 0 to 3 of fingerAnim, so the finger of shelf i is at 4 + i; adding one in between shifts the
    // shelves' fingers.
    for (int i = 0; i < 4; ++i) finger(kBasket.at + engine::Vector2{-90.0f + 60.0f * static_cast<float>(i), 60.0f});
    for (engine::Vector2 shelf : kShelfAt) finger(shelf + kFingerBelow);

    // The template pieces, one a shelf.
    for (int i = 0; i < kShelves; ++i) {
        engine::GameObject* piece = Hidden(Draggable("Piece", "Scenes/Games/Shop/Crate", kPieceSize, "Item"));
        manager.itemListDrag.emplace_back(piece->GetComponent<ItemHandler>());
    }
}

void BuildShelves(engine::RectTransform* root, DDv2GameManager& manager) {
    for (int i = 0; i < kShelves; ++i) {
        engine::Image* box = QuorUI::MakeImage("Box", root, QuorUI::At(kShelfAt[i], kShelfBox));
        box->sprite(Picture("Scenes/Games/Shop/Crate"));
        engine::Image* shown = QuorUI::MakeImage("Image", box->rectTransform(), kShelfPicture);
        // The press has to reach the box below, which carries the event trigger.
        shown->raycastTarget(false);
        auto* events = box->gameObject()->AddComponent<engine::EventTrigger>();
        engine::EventTrigger::Entry press;
        press.eventID = engine::EventTriggerType::PointerDown;
        // The shelf index is copied into the listener, while the manager is held by reference and
        // has to outlive the box.
        press.callback.AddListener(&manager, [&manager, i](engine::BaseEventData&) { manager.OnClickCreateObject(i); });
        events->triggers().push_back(std::move(press));
        // Hiding the box hides the picture inside it too, so a shelf shows nothing until its box
        // is activated.
        manager.itemListBox.emplace_back(Hidden(box->gameObject()));
        manager.itemListImg.emplace_back(shown->gameObject());
    }
}

engine::GameObject* BuildScreen(DDv2GameManager& manager) {
    // The reference size equals the world layout, which is why kShelfAt can place both the boxes
    // here and the fingers in the world.
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("ShopCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    // Made before the other children, so decorations are drawn behind the shelves and the order
    // paper.
    engine::RectTransform* decorations = QuorUI::MakeRect("Decorations", root, QuorUI::Fill());
    decorations->gameObject()->tag("Obstacle");
    BuildShelves(root, manager);

    manager.orderPaper = QuorUI::MakeImage("OrderPaper", root, kOrderPaper);
    manager.orderPaper->sprite(Picture("Scenes/Games/Shop/OrderPaper"));
    manager.orderPaper->raycastTarget(false);
    manager.currentOrderImage = QuorUI::MakeImage("OrderPicture", root, kOrderPicture);
    manager.currentOrderImage->raycastTarget(false);
    manager.currentOrderAmountText = QuorUI::MakeText("OrderCount", root, kOrderCount);
    manager.currentOrderAmountText->color(kCountColour);

    engine::Image* bar = QuorUI::MakeImage("ProgressBar", root, kBar);
    bar->sprite(Picture("Scenes/Games/Shop/Bar"));
    bar->raycastTarget(false);
    bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    manager.bar = bar->rectTransform();
    manager.progressBar = Animated(bar->gameObject(), States({"ProgressBar_Idle", "ProgressBar_Close"}));

    engine::Button* repeat = QuorUI::MakeButton("RepeatButton", root, kRepeatButton);
    repeat->image()->sprite(Picture("Scenes/Games/Shop/Repeat"));
    repeat->onClick().AddListener(&manager, [&manager] { manager.RepeatOrder(); });
    manager.repeatButton = Hidden(repeat->gameObject());
    manager.repeatPicture = repeat->image();

    engine::Image* hint = QuorUI::MakeImage("MoneyHint", root, kHint);
    hint->sprite(Picture("Scenes/Games/Shop/Finger"));
    hint->raycastTarget(false);
    manager.fingerTutorial = hint->rectTransform();
    Hidden(hint->gameObject());

    // Created last, so an activated blocker covers everything made before it. Raycasts are not
    // switched off here as they are for the decorative images, because a blocker works by taking
    // the presses.
    for (auto [name, into] : {std::pair{"DragBlock", &manager.dragBlock}, {"PanelBlock", &manager.panelBlock}}) {
        engine::Image* blocker = QuorUI::MakeImage(name, root, QuorUI::Fill());
        blocker->color(kClear);
        *into = Hidden(blocker->gameObject());
    }
    return canvas->gameObject();
}

} // namespace

// Build calls this and Module hands it out as well, so it may run more than once. Goods and money
// differ only in name, picture, size and tag; neither tag is the basket's or the register's, so an
// overlap between two pieces sets neither staying flag.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(
        kPiece, [] { return Draggable("Piece", "Scenes/Games/Shop/Crate", kPieceSize, "Item"); });
    engine::ObjectTemplate::FindOrRegister(
        kMoney, [] { return Draggable("Money", "Scenes/Games/Shop/Money", kMoneySize, "BarPoint"); });
    engine::ObjectTemplate::FindOrRegister(kBarIcon, &BuildBarIcon);
    engine::ObjectTemplate::FindOrRegister(kDecoration, &BuildDecoration);
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Awake runs on activation, so activating the manager before its references are filled would
    // start it with empty fields.
    engine::GameObject* managerObject = Hidden(engine::GameObject::Create("DDv2GameManager"));
    auto* manager = managerObject->AddComponent<DDv2GameManager>();
    // Find depends on RegisterTemplates having run at the top of this function.
    manager->pieceClone = engine::ObjectTemplate::Find(kPiece);
    manager->moneyClone = engine::ObjectTemplate::Find(kMoney);
    manager->elementClone = engine::ObjectTemplate::Find(kBarIcon);
    manager->decorateClone = engine::ObjectTemplate::Find(kDecoration);
    manager->moneySFX = Sound("coin");
    manager->cashSFX = Sound("success");
    manager->wrongItemSFX = Sound("wrong");
    manager->anwingSFX = Sound("slide");
    manager->piraSfx = {Sound("pop"), Sound("correct"), Sound("select")};
    BuildWorld(*manager);
    engine::GameObject* screen = BuildScreen(*manager);
    managerObject->SetActive(true);
    auto* activity = ActivitySceneParts::AddActivity<DDv2GameActivity>(screen);
    activity->manager = manager;
}

// The module is named DDv2 but answers to the set type in kGameKey, "DD2"; the two strings are not
// interchangeable.
GameModule Module() {
    return {.name = "DDv2",
            .scene = engine::EnumName(SceneName::DDv2),
            .build = &Build,
            .gameTypes = {DDv2GameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace ShopScene
