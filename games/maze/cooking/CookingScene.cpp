/*
 * Builds the kitchen scene in code: a canvas laid out for 1280 by 720, with its pictures, drop
 * zones, blockers and guide fingers, all handed to one CookingGameManager through its fields.
 * Build registers the object templates first, because the manager takes its item and dish patterns
 * from them. The manager's object is held inactive while the canvas is built and switched on near
 * the end, and the activity then receives a pointer to that manager. The order in which Build adds
 * children to the root also matters, since later siblings lie over earlier ones.
 */
#include "games/maze/cooking/CookingScene.h"

#include "games/maze/cooking/CookingDrag.h"
#include "games/maze/cooking/CookingGameActivity.h"
#include "games/maze/cooking/CookingGameManager.h"
#include "games/maze/cooking/CookingTutorial.h"

#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CookingScene {
namespace {

// The offsets below are measured from the centre of this area: the table, 220 high at y -250,
// spans -360 to -140, so its lower edge meets the bottom of the canvas.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kItemSize{80.0f, 80.0f};
constexpr engine::Vector2 kDishSize{160.0f, 160.0f};
constexpr QuorUI::RectLayout kTable = QuorUI::At({0.0f, -250.0f}, {1280.0f, 220.0f});
constexpr QuorUI::RectLayout kCards = QuorUI::At({0.0f, 280.0f}, {600.0f, 140.0f});
constexpr QuorUI::RectLayout kMicrowave = QuorUI::At({-300.0f, 60.0f}, {480.0f, 260.0f});
// Fits just under the microwave, whose lower edge is 60 - 130 = -70, while the button's upper edge
// is -105 + 30 = -75. Moving or resizing one calls for a look at the other.
constexpr QuorUI::RectLayout kCookButton = QuorUI::At({-300.0f, -105.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kMascot = QuorUI::At({250.0f, 20.0f}, {260.0f, 260.0f});
constexpr QuorUI::RectLayout kBin = QuorUI::At({560.0f, 20.0f}, {120.0f, 160.0f});
// Only the size counts here; Finger() replaces the empty position with the place of each hint.
constexpr QuorUI::RectLayout kFinger = QuorUI::At({}, {90.0f, 90.0f});
constexpr engine::Vector2 kStartHintAt{-400.0f, -170.0f}; // over the table
constexpr engine::Vector2 kCookHintAt{-200.0f, -105.0f};  // beside the cook button
constexpr engine::Vector2 kServeHintAt{-60.0f, 60.0f};    // between the microwave and the mascot
constexpr float kHintEvery = 8.0f;
// Length of each one-shot clip made by Animations; the "Idle" clip has its own length of 1.0.
constexpr float kAnimationSeconds = 0.6f;
constexpr engine::Color kWorkingGlow{1.0f, 0.85f, 0.3f, 0.35f};
constexpr engine::Vector2 kSkip{110.0f, 110.0f};
// The 110 wide button reaches from x -625 to -515 and up to y 355, just inside the canvas edges at
// -640 and 360.
constexpr engine::Vector2 kSkipAt{-570.0f, 300.0f};
// Zero alpha hides an image without removing it, so zones and blockers can stay in place as
// pointer targets unseen.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

// Takes the bare clip name: "pop" loads "Sounds/SFX/pop".
std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + name);
}

// Gives items and dishes one shape: image, Drag and CanvasGroup sit on the same object, and the
// Drag holds pointers to the others. No picture is set here, so a clone needs one from its user.
engine::GameObject* BuildDraggable(const char* name, engine::Vector2 size) {
    engine::Image* image = QuorUI::MakeImage(name, nullptr, QuorUI::At({}, size));
    engine::GameObject* object = image->gameObject();
    auto* drag = object->AddComponent<CookingGame::Drag>();
    drag->image = image;
    drag->rectTransform = image->rectTransform();
    drag->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    // Left inactive so that the pattern itself does not show as a loose image.
    object->SetActive(false);
    return object;
}

// An animator controller resting in "Idle" that plays each of the states once when asked.
std::shared_ptr<const engine::AnimatorController> Animations(const std::string& name,
                                                             std::initializer_list<const char*> states) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    // The resting clip is the one that loops; the clips added below are marked false and run once.
    made->animationClips.push_back({"Idle", 1.0f, true, {}});
    layer.states.push_back({"Idle", "Idle", 1.0f, {}});
    // State and clip share one name, which is how a state refers to its clip. For {"RecipeAnim"}
    // the controller ends up with two clips and two states, "Idle" and "RecipeAnim".
    for (const char* state : states) {
        made->animationClips.push_back({state, kAnimationSeconds, false, {}});
        layer.states.push_back({state, state, 1.0f, {}});
    }
    // The layer is moved in last, because states added to the local afterwards would not reach the
    // controller.
    made->layers.push_back(std::move(layer));
    return made;
}

// The mascot: "Pira" with its animated picture "Character".
engine::GameObject* BuildMascot() {
    // The returned root carries no Animator; it sits on the child "Character", so code that plays
    // a mascot state has to look below the root.
    engine::RectTransform* mascot = QuorUI::MakeRect("Pira", nullptr, QuorUI::Fill());
    engine::Image* picture = QuorUI::MakeImage("Character", mascot, QuorUI::Fill());
    picture->sprite(Picture("Scenes/Games/CookingGame/Pira"));
    // The picture takes no raycasts, so a dish dropped over the mascot can reach a drop zone
    // behind it.
    picture->raycastTarget(false);
    picture->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(
        Animations("Pira", {"gape", "scare", "chew", "angry", "celebrate"}));
    return mascot->gameObject();
}

engine::ParticleSystem* Effect(engine::GameObject* object) {
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    // Keeps the effect still until it is started explicitly.
    effect->main().playOnAwake = false;
    return effect;
}

engine::GameObject* BuildItem() { return BuildDraggable("Item", kItemSize); }
engine::GameObject* BuildProduct() { return BuildDraggable("Product", kDishSize); }

// Makes an image that accepts drops of one kind. The Drop's manager is not set here: Build has to
// assign it for each zone it makes.
engine::Image* Zone(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                    CookingGame::Drop::Zone kind, const std::string& picture) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->sprite(Picture(picture));
    auto* drop = image->gameObject()->AddComponent<CookingGame::Drop>();
    drop->zone = kind;
    return image;
}

// Fingers start hidden and ignore raycasts, so a hint never catches the press or drag it points
// at.
engine::GameObject* Finger(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::Image* finger = QuorUI::MakeImage(name, parent, kFinger);
    finger->sprite(Picture("UI/Icons/finger"));
    finger->raycastTarget(false);
    finger->rectTransform()->anchoredPosition(at);
    finger->gameObject()->SetActive(false);
    return finger->gameObject();
}

void BuildTutorial(engine::RectTransform* root, CookingGame::CookingGameManager& manager) {
    auto* tutorial = QuorUI::MakeWith<CookingGame::Tutorial>("Tutorial", root, QuorUI::Fill());
    tutorial->finger0 = Finger("Finger0", tutorial->transform(), kStartHintAt);
    tutorial->finger1 =
        Finger("Finger1", tutorial->transform(), CookingGame::Tutorial::kRest)->GetComponent<engine::RectTransform>();
    // The target shares its parent with Finger1, so both anchored positions are measured in the
    // same space and the tween can run straight between them: from (-80, 200) to the microwave's
    // centre at (-300, 60).
    tutorial->target =
        QuorUI::MakeRect("Target", tutorial->transform(), QuorUI::At(kMicrowave.position, {10.0f, 10.0f}));
    tutorial->finger2 = Finger("Finger2", tutorial->transform(), kCookHintAt);
    tutorial->finger3 = Finger("Finger3", tutorial->transform(), kServeHintAt);
    manager.tutorial = tutorial;
    manager.countDown = kHintEvery;
}

// An unseen cover that starts switched off. Once active, it takes the pointer events meant for
// whatever lies beneath its rectangle.
engine::GameObject* Blocker(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Image* cover = QuorUI::MakeImage(name, parent, layout);
    cover->color(kClear);
    cover->gameObject()->SetActive(false);
    return cover->gameObject();
}

} // namespace

// Reached both through Module and from Build. FindOrRegister makes the repeated call harmless, as
// a name already registered is found again.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kItem, &BuildItem);
    engine::ObjectTemplate::FindOrRegister(kProduct, &BuildProduct);
    engine::ObjectTemplate::FindOrRegister(CookingGame::CookingGameManager::kMascot, &BuildMascot);
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("CookingGameManager");
    // Inactive until the canvas exists, so the manager does not start working before its table,
    // zones and blockers are there.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<CookingGame::CookingGameManager>();
    manager->itemClone = engine::ObjectTemplate::Find(kItem);
    manager->productClone = engine::ObjectTemplate::Find(kProduct);

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("CookingCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    manager->wall = QuorUI::MakeImage("Wall", root, QuorUI::Fill());
    manager->wall->sprite(Picture("Scenes/Games/CookingGame/Kitchen"));
    manager->wall->raycastTarget(false);
    manager->table = QuorUI::MakeImage("Table", root, kTable);
    manager->table->raycastTarget(false);
    // Uses the table's rectangle but is a separate, later sibling, so the layout group arranges
    // the items over the table picture without touching the picture itself.
    engine::RectTransform* items = QuorUI::MakeRect("GroupItems", root, kTable);
    items->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    manager->groupItems = items;
    manager->allRecipe = QuorUI::MakeRect("AllRecipe", root, kCards);
    manager->decorateItemGroup = QuorUI::MakeRect("DecorateItemGroup", root, QuorUI::Fill());

    manager->microwave =
        Zone("Microwave", root, kMicrowave, CookingGame::Drop::Zone::Microwave, "Scenes/Games/CookingGame/microwave");
    auto* microwaveDrop = manager->microwave->GetComponent<CookingGame::Drop>();
    manager->itemInMicrowave = QuorUI::MakeRect("ItemInMicrowave", manager->microwave->transform(), QuorUI::Fill());
    // Ties the zone to the rectangle inside the microwave that serves as its drop point.
    microwaveDrop->pointDrop = manager->itemInMicrowave;
    manager->dropMicrowave = Blocker("DropMicrowave", manager->microwave->transform(), QuorUI::Fill());
    engine::Image* glow = QuorUI::MakeImage("AlphaMicrowave", manager->microwave->transform(), QuorUI::Fill());
    glow->color(kWorkingGlow);
    // The glow covers the whole microwave, so it must let raycasts through to the drop zone.
    glow->raycastTarget(false);
    glow->gameObject()->SetActive(false);
    manager->alphaMicrowave = glow->gameObject();
    manager->microwaveAnim = manager->microwave->gameObject()->AddComponent<engine::Animator>();
    manager->microwaveAnim->runtimeAnimatorController(Animations("Microwave", {"MicrowaveMove", "MicrowaveBack"}));
    manager->particleFX = Effect(manager->microwave->gameObject());
    manager->sparkle = Effect(manager->itemInMicrowave->gameObject());
    manager->machineWorkingSFX = Sound("normal");
    manager->finishSFX = Sound("success");
    // Only the controller is prepared here; no recipe card exists yet to carry an Animator.
    manager->recipeAnim = Animations("Recipe", {"RecipeAnim"});
    engine::Button* cook = QuorUI::MakeButton("StartCooking", root, kCookButton);
    cook->image()->sprite(Picture("UI/Button"));
    QuorUI::MakeCentredLabel("Label", cook->transform(), QuorUI::Fill(), 36, "Cook");
    manager->startCookingButton = cook;
    engine::Image* mascot =
        Zone("DropCharacter", root, kMascot, CookingGame::Drop::Zone::Character, "Scenes/Games/CookingGame/Pira");
    // The zone's own picture is made transparent, leaving it as a drop area around
    // ParentCharacter.
    mascot->color(kClear);
    mascot->GetComponent<CookingGame::Drop>()->manager = manager;
    manager->parentCharacter = QuorUI::MakeRect("ParentCharacter", mascot->transform(), QuorUI::Fill());
    manager->characterSFX = {Sound("select"), Sound("praise_good"), Sound("wrong"), Sound("fail")};
    engine::Image* bin = Zone("DropGarbage", root, kBin, CookingGame::Drop::Zone::Bin, "Scenes/Games/CookingGame/bin");
    bin->gameObject()->tag("Bin");
    // The bin is shown by the two child pictures below, so the zone's own image is hidden.
    bin->color(kClear);
    // The order of the pairs fixes the order in binList: closed at 0, open at 1.
    for (const auto& [state, path] : {std::pair{"BinClosed", "Scenes/Games/CookingGame/bin"},
                                      std::pair{"BinOpen", "Scenes/Games/CookingGame/BinOpen"}}) {
        engine::Image* picture = QuorUI::MakeImage(state, bin->transform(), QuorUI::Fill());
        picture->sprite(Picture(path));
        picture->raycastTarget(false);
        manager->binList.emplace_back(picture->gameObject());
    }
    // Comes after the loop, when both pictures are in binList; they were both created active.
    manager->ShowOpenBin(false);
    for (auto* drop : {microwaveDrop, bin->GetComponent<CookingGame::Drop>()}) drop->manager = manager;
    manager->putItemSFX = Sound("pop");

    // The blockers reuse the rectangles of the areas they cover and are made after them, so that
    // they lie on top. The tutorial follows, which keeps its fingers above the blockers.
    manager->blockOnTable = Blocker("BlockOnTable", root, kTable);
    manager->blockOnMicrowave = Blocker("BlockOnMicrowave", root, kMicrowave);
    manager->blockOnCharacter = Blocker("BlockOnCharacter", root, kMascot);
    manager->blockOnBin = Blocker("BlockOnBin", root, kBin);
    BuildTutorial(root, *manager);
    engine::RectTransform* dragGroup = QuorUI::MakeRect("DragGroup", root, QuorUI::Fill());
    // Added after the game's pictures so that it dims them all; the skip button comes later still
    // and stays above the veil.
    engine::Image* veil = QuorUI::MakeImage("AlphaIntroPanel", root, QuorUI::Fill());
    veil->color(kDim);
    manager->alphaIntroPanel = veil->gameObject();
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    managerObject->SetActive(true);
    manager->dragGroup = dragGroup;

    auto* activity = ActivitySceneParts::AddActivity<CookingGame::CookingGameActivity>(root->gameObject());
    activity->manager = manager;
}

// Offers the templates' registration apart from Build, so they can be registered without building
// the scene. The scene's name is taken from the enum, which keeps the two in step.
GameModule Module() {
    return {.name = "CookingGame",
            .scene = engine::EnumName(SceneName::CookingGame),
            .build = &Build,
            .gameTypes = {CookingGame::CookingGameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace CookingScene
