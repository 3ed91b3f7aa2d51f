/*
 * Puts a headphone object together from one stretched box and two stretched spheres, and files its
 * builder under the key that InstantChatAiController::EquipHeadPhone looks up. The controller
 * instantiates the template at the character's "HeadPhone" point and then calls Pick on the item
 * component added here.
 */
#include "playroom/room/instantchat/HeadphoneTemplate.h"

#include "playroom/room/AnimationItem3D.h"
#include "playroom/room/instantchat/InstantChatAiController.h"
#include "playroom/world/MeshShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"

namespace PlayRoom::HeadphoneTemplate {
namespace {

using engine::Vector3;

// Sized for the characters' heads (0.85 wide, 0.8 high), centred on their "HeadPhone" point.
constexpr Vector3 kBandAt{0.0f, 0.43f, 0.0f};
constexpr Vector3 kBandSize{0.95f, 0.07f, 0.14f};
constexpr Vector3 kCupAt{0.45f, 0.0f, 0.0f};
constexpr Vector3 kCupSize{0.16f, 0.3f, 0.3f};
constexpr engine::Color kColour{0.2f, 0.25f, 0.35f, 1.0f};

engine::GameObject* Build() {
    engine::GameObject* object = engine::GameObject::Create("EarHeadphone");
    object->SetActive(false);
    const Zerezore3V::MeshShape band{Zerezore3V::MeshShape::UnitBox(), kColour};
    const Zerezore3V::MeshShape cup{Zerezore3V::MeshShape::UnitSphere(), kColour};
    band.Make("Band", object->transform(), kBandAt, kBandSize);
    // The left cup mirrors the right one across x, so the two sit at -0.45 and 0.45.
    cup.Make("LeftCup", object->transform(), {-kCupAt.x, kCupAt.y, kCupAt.z}, kCupSize);
    cup.Make("RightCup", object->transform(), kCupAt, kCupSize);
    auto* item = object->AddComponent<Zerezore3V::AnimationItemCharacter3D>();
    item->targetElement = "HeadPhone";
    item->isSnap = true;
    // Switched on last, so the item component does not wake before its target and snap flag are
    // set.
    object->SetActive(true);
    return object;
}

} // namespace

void Register() { engine::ObjectTemplate::FindOrRegister(InstantChatAiController::kHeadphone, &Build); }

} // namespace PlayRoom::HeadphoneTemplate
