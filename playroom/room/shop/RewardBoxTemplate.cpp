// The reward box as the shop's interface shows it: a box over the screen that opens, its item
// rising above it with its count, the bag at the bottom right that the item flies into, and a
// screen-wide skip button.
#include "playroom/room/shop/RewardBox.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"

namespace PlayRoom {
// Its own namespace: the names differ from those of the other templates in the unity build.
namespace reward_box_look {
namespace {

using QuorUI::RectLayout;

// Must stay below RewardBox::kItemSortingOrder (111), or SwitchSortLayer would no longer lift the
// item over the box.
constexpr int kCanvasOrder = 100;
constexpr RectLayout kBox = QuorUI::At({0.0f, -60.0f}, {260.0f, 220.0f});
constexpr RectLayout kItem = QuorUI::At({0.0f, 80.0f}, {180.0f, 180.0f});
constexpr RectLayout kCount = QuorUI::At({0.0f, -110.0f}, {160.0f, 50.0f});
// Anchored to the bottom right corner, so the bag keeps its distance from that corner at every
// canvas size.
constexpr RectLayout kBag{
    .anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .position = {-110.0f, 110.0f}, .size = {140.0f, 140.0f}};
constexpr int kFont = 40;
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kBoxColour{0.85f, 0.45f, 0.2f, 1.0f};

// The method must be one of the names registered in RewardBox's constructor; the time counts in
// seconds from the start of the clip.
engine::AnimationEvent Call(float time, const char* method) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = method;
    return event;
}

// Idle until "Start"; the opening raises the item, shows the particles and sends the item
// off; "Skip" during the opening does all of that at once.
std::shared_ptr<const engine::AnimatorController> Opening() {
    using Mode = engine::AnimatorConditionMode;
    using Type = engine::AnimatorControllerParameterType;
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "RewardBox";
    made->parameters = {{"Start", Type::Trigger}, {"Skip", Type::Trigger}};
    // Idle and Opened loop without events. Open sends the item off at 1.6 s of its 2 s; Skipped
    // does so after 0.05 s and leaves out ParticalBound. A skip at 0.5 s therefore runs
    // SwitchSortLayer a second time, which just sets the same order again.
    made->animationClips = {
        {"Idle", 1.0f, true, {}},
        {"Open",
         2.0f,
         false,
         {Call(0.4f, "SwitchSortLayer"), Call(0.6f, "ParticalBound"), Call(0.8f, "ParticalPopOut"),
          Call(1.6f, "PushToInventory")}},
        {"Skipped",
         0.1f,
         false,
         {Call(0.0f, "SwitchSortLayer"), Call(0.0f, "ParticalPopOut"), Call(0.05f, "PushToInventory")}},
        {"Opened", 1.0f, true, {}}};
    engine::AnimatorControllerLayer layer{"Base Layer",
                                          "Idle",
                                          {{"Idle", "Idle", 1.0f, {}},
                                           {"Open", "Open", 1.0f, {}},
                                           {"Skipped", "Skipped", 1.0f, {}},
                                           {"Opened", "Opened", 1.0f, {}}},
                                          {}};
    // The indices follow the state list above: 0 is Idle, 1 Open, 2 Skipped. Opened, at 3, has no
    // way out, so the animator rests there until the box is destroyed. Reordering the list means
    // changing these too.
    layer.states[0].transitions = {engine::TransitionWhen("Open", Mode::If, "Start")};
    // Open is the one state that answers "Skip"; without it the clip runs to its end and goes on
    // to Opened.
    layer.states[1].transitions = {engine::TransitionWhen("Skipped", Mode::If, "Skip"),
                                   engine::TransitionAtEnd("Opened")};
    layer.states[2].transitions = {engine::TransitionAtEnd("Opened")};
    // This copies the layer, so its transitions have to be set before it.
    made->layers.push_back(layer);
    return made;
}

// Builds the hierarchy and fills the fields that RewardBox works with. The result is idle, with an
// empty count and no picture; InitRewardBox supplies those and starts the opening on an instance.
engine::GameObject* BuildBox() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("RewardBox", kCanvasOrder);
    engine::GameObject* root = canvas->gameObject();
    auto* animator = root->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(Opening());
    auto* box = root->AddComponent<RewardBox>();
    box->animator = animator;
    box->boxSound = std::make_shared<SFXData>();
    // The keys are the names of the BoxSoundType values, by which PlaySFX looks the clips up.
    box->boxSound->data = {{"rewardbox", engine::Resources::Load<engine::AudioClip>("Sounds/SFX/celebrate")},
                           {"rewardboxskip", engine::Resources::Load<engine::AudioClip>("Sounds/SFX/pop")}};

    // The button is the first child, beneath the shell, the picture and the bag. Those switch off
    // their raycast target so that a press on them still reaches it.
    engine::Button* skip = QuorUI::MakeButton("SkipButton", root->transform(), QuorUI::Fill());
    // Full transparency hides the graphic while leaving it in place as the button's surface. The
    // cast relies on MakeButton using an Image as the target graphic.
    static_cast<engine::Image*>(skip->targetGraphic())->color(kClear);
    box->SkipBtn = skip;
    engine::Image* shell = QuorUI::MakeImage("Box", root->transform(), kBox);
    shell->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    shell->color(kBoxColour);
    shell->raycastTarget(false);

    engine::RectTransform* item = QuorUI::MakeRect("Item", root->transform(), kItem);
    // The picture, the count and the two particle objects are all children of this object, so the
    // flight and the shrinking in PushToInventory carry them along.
    box->itemObj = item->gameObject();
    // The item draws with the box until the opening lifts it above everything.
    box->itemSorting = item->gameObject()->AddComponent<engine::Canvas>();
    // Without the override a nested canvas takes its parent's sorting, and the order set by
    // SwitchSortLayer would have no effect.
    box->itemSorting->overrideSorting(true);
    box->itemSorting->sortingOrder(kCanvasOrder);
    engine::Image* picture = QuorUI::MakeImage("ItemImage", item, QuorUI::Fill());
    picture->raycastTarget(false);
    box->itemImgAni.emplace_back(picture);
    box->countText1 = QuorUI::MakeCentredLabel("Count", item, kCount, kFont, {});

    engine::Image* bag = QuorUI::MakeImage("Bag", root->transform(), kBag);
    bag->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    bag->raycastTarget(false);
    // Only the image is off; the object stays active, and PushToInventory reads its position as
    // the target of the flight before Bag shows it.
    bag->enabled(false);
    box->inventoryBox = bag;

    engine::GameObject* smoke = engine::GameObject::Create("Smoke");
    // Attached to the root and not to the item, so the smoke keeps its size and place while the
    // item flies off and shrinks.
    smoke->transform()->SetParent(root->transform(), false);
    box->particleSmoke = smoke->AddComponent<engine::ParticleSystem>();
    const auto particles = [item](const char* name) {
        engine::GameObject* made = engine::GameObject::Create(name);
        made->transform()->SetParent(item, false);
        made->AddComponent<engine::ParticleSystem>();
        // Kept inactive until ParticalBound or ParticalPopOut activates it at its moment of the
        // opening.
        made->SetActive(false);
        return made;
    };
    box->particleBound = particles("Bound");
    box->particlePopout.emplace_back(particles("PopOut"));
    return root;
}

} // namespace
} // namespace reward_box_look

engine::ObjectTemplate RewardBox::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, reward_box_look::BuildBox);
}

} // namespace PlayRoom
