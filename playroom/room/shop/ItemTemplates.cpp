/*
 * Registers a template for each placeable item and one for the smoke. Register stores a factory
 * under a path ending in the item's code; the factory runs Build, which makes the root with its
 * body, collider, sound and animator, then the remaining children, then the scripts that work with
 * them. The root is named after the code, and InventoryObject later hands that name back to the
 * inventory. A tap on the close child goes through CloseControl25D to the item's own script.
 */
#include "playroom/room/shop/ItemTemplates.h"

#include "playroom/room/shop/InventoryObject.h"
#include "playroom/room/shop/InventoryItem.h"
#include "playroom/room/shop/FoodObject25D.h"
#include "playroom/room/shop/Toys25D.h"
#include "playroom/room/shop/WheelObject25D.h"
#include "playroom/world/Environment3DSeam.h"
#include "playroom/world/MeshShape.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

#include <cstdint>
#include <functional>
#include <string>

namespace {

using engine::Vector3;
using Zerezore3V::MeshShape;

// The drawn part of each item stands on the item's origin; its close control floats above and
// in front of it, toward the camera.
constexpr Vector3 kCloseAt{0.0f, 1.4f, -0.6f};
// Centred at height 1.4, the control spans 1.15 to 1.65, clear of the tallest items here, which
// are 0.9 high. Its back stands at z -0.55, in front of the deepest items' face at -0.4.
constexpr Vector3 kCloseSize{0.5f, 0.5f, 0.1f};
constexpr const char* kIcons = "Playroom/Items/";
constexpr engine::Color kCloseColour{0.9f, 0.2f, 0.2f, 1.0f};

struct Look {
    std::string code;
    engine::Color colour;
    Vector3 size;
    std::string sound;
};

// A toy's animation: still, playing while "play" is set, dancing while "isPlay" is set;
// "animType" picks the variant.
std::shared_ptr<const engine::AnimatorController> ToyController() {
    // Built on first use and shared by the items made here, so a change to it would reach all of
    // them.
    static const auto controller = [] {
        using Mode = engine::AnimatorConditionMode;
        using Type = engine::AnimatorControllerParameterType;
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Toy25D";
        made->parameters = {{"animType", Type::Float}, {"play", Type::Bool}, {"isPlay", Type::Bool}};
        made->animationClips = {{"Idle", 1.0f, true, {}}, {"Play", 1.0f, true, {}}, {"Dance", 1.0f, true, {}}};
        engine::AnimatorControllerLayer layer{
            "Base Layer",
            "Idle",
            {{"Idle", "Idle", 1.0f, {}}, {"Play", "Play", 1.0f, {}}, {"Dance", "Dance", 1.0f, {}}},
            {}};
        layer.states[0].transitions = {{"Play", {{Mode::If, "play", 0.0f}}}, {"Dance", {{Mode::If, "isPlay", 0.0f}}}};
        // Play and Dance lead only back to Idle, so a change from one to the other passes through
        // it.
        layer.states[1].transitions = {{"Idle", {{Mode::IfNot, "play", 0.0f}}}};
        layer.states[2].transitions = {{"Idle", {{Mode::IfNot, "isPlay", 0.0f}}}};
        made->layers.push_back(layer);
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

int ItemLayer() { return Zerezore3V::Environment3DSeam::ItemLayerIndex(); }

// An item of the look carrying the toy of kind T: its drawing, its collider and body, its
// sound, its close control and the place of its smoke.
template <typename T>
engine::GameObject* Build(const Look& look) {
    engine::GameObject* root = engine::GameObject::Create(look.code);
    root->layer(ItemLayer());
    // Raised by half its height, so that the box rests on the root's origin: the car, 0.6 high, is
    // centred at 0.3 and spans 0 to 0.6. The collider below covers the same space.
    engine::GameObject* drawn = MeshShape{MeshShape::UnitBox(), look.colour}.Make(
        "Sprite", root->transform(), {0.0f, look.size.y / 2.0f, 0.0f}, look.size);
    drawn->layer(ItemLayer());
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->center({0.0f, look.size.y / 2.0f, 0.0f});
    collider->size(look.size);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // The item can be moved about but physics does not tip it over.
    body->constraints(engine::RigidbodyConstraints::FreezeRotation);
    auto* source = root->AddComponent<engine::AudioSource>();
    source->clip(engine::Resources::Load<engine::AudioClip>(look.sound));
    source->loop(true);
    source->playOnAwake(false);
    root->AddComponent<engine::Animator>()->runtimeAnimatorController(ToyController());
    engine::GameObject* close =
        MeshShape{MeshShape::UnitBox(), kCloseColour}.Make("close", root->transform(), kCloseAt, kCloseSize);
    close->layer(ItemLayer());
    close->AddComponent<engine::BoxCollider>();
    // A body of its own, so that a tap on the control reaches the control and not the item
    // whose body its collider would otherwise join.
    auto* closeBody = close->AddComponent<engine::Rigidbody>();
    closeBody->isKinematic(true);
    closeBody->useGravity(false);
    close->AddComponent<CloseControl25D>();
    close->SetActive(false);
    engine::GameObject* smoke = engine::GameObject::Create("smokeFx");
    smoke->transform()->SetParent(root->transform(), false);
    // Added after the children, because its Awake looks up "close" and "smokeFx" by name.
    root->AddComponent<InventoryObject>();
    T* item = root->AddComponent<T>();
    // Each of these branches is compiled only for its own type, so the fields it sets need not
    // exist in the others.
    if constexpr (std::is_same_v<T, Zerezore3V::CarItem25D>) item->rootSprite = drawn->transform();
    if constexpr (std::is_same_v<T, Zerezore3V::FoodObject25D>) {
        item->itemObj = drawn;
        item->spriteObj = engine::Resources::Load<engine::Sprite>(std::string(kIcons) + look.code);
    }
    if constexpr (std::is_same_v<T, Zerezore3V::WheelObject25D>) {
        // Sits on the drawn child, so turning that child leaves the root's collider and close
        // control in place.
        item->rotate = drawn->AddComponent<Quor::Core::Component::Rotate>();
        item->sfxSpin = source->clip();
    }
    return root;
}

template <typename T>
void Register(const Look& look) {
    // The factory keeps its own copy of the look, since it can run after the caller's temporary is
    // gone.
    engine::ObjectTemplate::FindOrRegister(std::string(InventoryItem::kItemsPath) + look.code,
                                           [look] { return Build<T>(look); });
}

// The particles themselves; the child of the same name made in Build is only the place under which
// InventoryObject::Return creates a copy of this.
engine::GameObject* BuildSmoke() {
    engine::GameObject* smoke = engine::GameObject::Create("smokeFx");
    smoke->AddComponent<engine::ParticleSystem>();
    return smoke;
}

} // namespace

namespace ItemTemplates {

// The leading :: reaches the function template above; a plain Register in here would find this
// function instead.
void Register() {
    ::Register<Zerezore3V::CarItem25D>({"car", {0.85f, 0.2f, 0.2f, 1.0f}, {1.2f, 0.6f, 0.8f}, "Sounds/SFX/slide"});
    ::Register<Zerezore3V::DrumItem25D>({"drum", {0.95f, 0.6f, 0.2f, 1.0f}, {0.8f, 0.7f, 0.8f}, "Sounds/SFX/pop"});
    ::Register<Zerezore3V::RadioItem25D>({"radio", {0.3f, 0.4f, 0.8f, 1.0f}, {0.9f, 0.6f, 0.5f}, "Sounds/SFX/normal"});
    ::Register<Zerezore3V::WheelObject25D>(
        {"wheel", {0.5f, 0.35f, 0.8f, 1.0f}, {0.9f, 0.9f, 0.2f}, "Sounds/SFX/slide"});
    ::Register<Zerezore3V::FlowerItem25D>(
        {"flower", {0.9f, 0.4f, 0.7f, 1.0f}, {0.4f, 0.9f, 0.4f}, "Sounds/SFX/select"});
    // Food is dragged onto the character that asks for it.
    for (const char* food : {"banana", "burger", "cake"})
        ::Register<Zerezore3V::FoodObject25D>({food, {0.95f, 0.85f, 0.3f, 1.0f}, {0.5f, 0.4f, 0.5f}, "Sounds/SFX/pop"});
    engine::ObjectTemplate::FindOrRegister(InventoryObject::kSmokeTemplate, &BuildSmoke);
}

} // namespace ItemTemplates

// This script sits on the close child and the item's script on the root, hence the search upward.
void CloseControl25D::OnMouseDown() {
    if (auto* item = GetComponentInParent<Zerezore3V::ObjectPlayroom25D>()) item->CloseItem();
}
