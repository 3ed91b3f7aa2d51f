// The backpack of the 2D playroom: a picture over a trigger area tagged "Backpack", an animator
// that opens it while an item is held over it long enough and plays the drop, and the effect
// where the item went in.
#include "playroom/room/shop/BackpackController.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/physics2d/BoxCollider2D.h"

#include <memory>

namespace {

constexpr engine::Vector2 kArea{1.6f, 1.6f};
constexpr float kDropSeconds = 0.5f;

// Three states run on two parameters: Closed and Open follow isOpen, while isDrop plays Drop from
// any state and falls back to Closed. The names must match the strings held by the controller's
// isOpen and isDrop fields.
std::shared_ptr<const engine::AnimatorController> Backpack() {
    using Mode = engine::AnimatorConditionMode;
    using Type = engine::AnimatorControllerParameterType;
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "Backpack";
    made->parameters = {{"isOpen", Type::Bool}, {"isDrop", Type::Trigger}};
    made->animationClips = {{"Closed", 1.0f, true, {}}, {"Open", 1.0f, true, {}}, {"Drop", kDropSeconds, false, {}}};
    engine::AnimatorControllerLayer layer{
        "Base Layer",
        "Closed",
        {{"Closed", "Closed", 1.0f, {}}, {"Open", "Open", 1.0f, {}}, {"Drop", "Drop", 1.0f, {}}},
        {engine::TransitionWhen("Drop", Mode::If, "isDrop")}};
    // A second isDrop during the drop does not restart the clip.
    layer.anyStateTransitions.front().canTransitionToSelf = false;
    // The indices follow the order of the state list above: 0 is Closed, 1 Open, 2 Drop.
    // Reordering that list would attach these transitions to the wrong states.
    layer.states[0].transitions = {engine::TransitionWhen("Open", Mode::If, "isOpen")};
    layer.states[1].transitions = {engine::TransitionWhen("Closed", Mode::IfNot, "isOpen")};
    // Leaves when the clip ends, needing no parameter; with isOpen still true, Closed would go
    // straight on to Open.
    layer.states[2].transitions = {engine::TransitionAtEnd("Closed")};
    made->layers.push_back(layer);
    return made;
}

engine::GameObject* BuildBackpack() {
    engine::GameObject* root = engine::GameObject::Create("Backpack");
    root->tag(BackpackController::kTag);
    root->AddComponent<engine::SpriteRenderer>()->sprite(engine::Resources::Load<engine::Sprite>("Playroom/backpack"));
    auto* area = root->AddComponent<engine::BoxCollider2D>();
    area->size(kArea);
    // A trigger reports overlaps without pushing held items away.
    area->isTrigger(true);
    auto* backpack = root->AddComponent<BackpackController>();
    backpack->animator = root->AddComponent<engine::Animator>();
    backpack->animator->runtimeAnimatorController(Backpack());
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    // Parented without keeping the world position, so the effect sits at the backpack's own origin
    // until PlayEffect moves it.
    effect->transform()->SetParent(root->transform(), false);
    backpack->effect = effect->AddComponent<engine::ParticleSystem>();
    return root;
}

} // namespace

engine::ObjectTemplate BackpackController::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, BuildBackpack);
}
