/*
 * Builds each playroom character from components in code and registers one factory per character
 * type under a template name. A factory runs Build, which assembles colliders, figure, animator,
 * needs, behaviour, shadows and navigation on one object and returns it inactive. The two animator
 * controllers are made on first use and then shared by all characters as const data, so anything
 * that differs from character to character must live in its own components.
 */
#include "playroom/room/CharacterTemplates.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CharacterControlAnimation.h"
#include "playroom/room/CharacterInstantiate.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/Shadow3DManage.h"
#include "playroom/room/closet/CostumeManage.h"
#include "playroom/room/closet/CostumeTemplates.h"
#include "playroom/room/furniture/FurnitureBuild.h"
#include "playroom/room/furniture/Shadow3D.h"
#include "playroom/world/CharacterFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/LayerNames.h"

#include <algorithm>
#include <array>
#include <string>

namespace Zerezore3V::CharacterTemplates {

namespace {

using engine::Vector3;
using Activity = CharacterBehaviour::ActivityType;

constexpr Vector3 kBody{1.0f, 1.2f, 1.0f};
// Centred at 1.55 with a height of 0.9, the capsule spans 1.10 to 2.00, so it overlaps the top of
// the body box (1.2) by 0.1 and leaves no gap between the two.
constexpr float kHeadRadius = 0.4f, kHeadHeight = 0.9f, kHeadAt = 1.55f;
constexpr Vector3 kHeadphoneAt{0.0f, 1.42f, 0.0f};
constexpr float kClipLength = 1.0f;
// The actions the AI chat's replies name last as long as their tune.
constexpr float kTriggerClipLength = 4.0f;
constexpr float kAgentRadius = 0.4f;
// A flat disc a little wider than the body; the selected character's is blue.
constexpr Vector3 kShadowSize{1.1f, 0.02f, 1.1f};
constexpr engine::Color kSelectedShadowColor{0.3f, 0.55f, 0.95f, 0.6f};

// Where each type stands when it first comes into the room, in CharacterType order.
constexpr std::array<Vector3, 7> kHome{{{2.5f, 0.0f, 1.5f},
                                        {0.0f, 0.0f, 0.0f},
                                        {-2.5f, 0.0f, 1.5f},
                                        {-1.5f, 0.0f, -1.5f},
                                        {1.5f, 0.0f, -1.5f},
                                        {-3.5f, 0.0f, -0.5f},
                                        {3.5f, 0.0f, -0.5f}}};

// The characters with a closet, who wear the outfits the child dressed them in.
constexpr std::array kDressed{CharacterType::Pira, CharacterType::Dovo, CharacterType::Frillo, CharacterType::Ombly};

// Greets, is funny, plays, waves and walks to a free spot, in that order of a round.
const std::vector<CharacterBehaviour::ActivityData> kActivities{
    {Activity::Funny, 0, 0, 1}, {Activity::Play, 0, 0, 1}, {Activity::Over, 0, 50, 1}, {Activity::Move, 0, 0, 2}};

// The blob shadows on the ground under the character: the plain one, and the blue one of the
// selected character.
void Shadows(engine::GameObject* character) {
    auto* shadows = character->AddComponent<Shadow3DManage>();
    shadows->shadow =
        FurnitureBuild::BlobShadow(character->transform(), "Shadow", FurnitureBuild::kShadowColor, kShadowSize)
            ->gameObject();
    // Both discs get the same size, so swapping one for the other changes only the colour.
    shadows->selectedColor = kSelectedShadowColor;
    shadows->selectedShadow =
        FurnitureBuild::BlobShadow(character->transform(), "SelectedShadow", kSelectedShadowColor, kShadowSize)
            ->gameObject();
}

// Assembles one character of the given type. The object is switched off before the first component
// is added, and nothing here switches it on again, so the caller receives it inactive.
engine::GameObject* Build(CharacterType type) {
    engine::GameObject* object = engine::GameObject::Create(CharacterName(type));
    object->SetActive(false);
    // The enum value is the index, without a bounds check: the seven homes serve the values 0 to
    // 6, and a new type needs its own entry at the matching place.
    object->transform()->position(kHome[static_cast<std::size_t>(type)]);
    object->layer(engine::LayerNames::NameToLayer("Character"));
    auto* body = object->AddComponent<engine::BoxCollider>();
    body->size(kBody);
    // Half the height as centre (0.6) puts the bottom of the box at the object's origin: it
    // reaches from 0 to 1.2.
    body->center({0.0f, kBody.y / 2.0f, 0.0f});
    auto* head = object->AddComponent<engine::CapsuleCollider>();
    head->radius(kHeadRadius);
    head->height(kHeadHeight);
    head->center({0.0f, kHeadAt, 0.0f});
    CharacterFigure::Build(type, object->transform());
    // Where the headphones of a call sit: the middle of the figure's head.
    engine::GameObject* headphone = engine::GameObject::Create("HeadPhone");
    // Parent first, then the local position: 1.42 is measured from the character's own origin, so
    // it holds wherever the character's home is.
    headphone->transform()->SetParent(object->transform(), false);
    headphone->transform()->localPosition(kHeadphoneAt);
    object->AddComponent<engine::Animator>()->runtimeAnimatorController(Controller());
    object->AddComponent<CharacterDailyLife>()->charType = type;
    // Quibb gets a behaviour class of its own, but through the base pointer it receives the same
    // settings below as the others. The type is stored in the needs, the behaviour and, where
    // there is one, the closet; these copies must agree.
    CharacterBehaviour* character = type == CharacterType::Quibb ? object->AddComponent<GeekBehaviour>()
                                                                 : object->AddComponent<CharacterBehaviour>();
    character->characterType = type;
    character->ActivitiesTemplate = kActivities;
    character->triggerAnimator = TriggerController();
    Shadows(object);
    object->AddComponent<engine::NavMeshAgent>()->radius(kAgentRadius);
    object->AddComponent<NavMeshController>();
    // Types outside kDressed get no CostumeManage at all, so code that looks for one on a
    // character must expect null.
    if (std::find(kDressed.begin(), kDressed.end(), type) != kDressed.end()) {
        auto* closet = object->AddComponent<Assets::ClosetRoom::CostumeManage>();
        closet->m_character = type;
        closet->auto_load = true;
    }
    return object;
}

} // namespace

// The lambda runs once, at the first call, and later calls return the same pointer. A key added to
// the animation table needs no change here: its bool, clips, state and transitions all come from
// the loop.
std::shared_ptr<const engine::AnimatorController> Controller() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "PlayroomCharacter";
        using Kind = engine::AnimatorControllerParameterType;
        made->parameters = {{AnimationControl::BlendRand01Key, Kind::Float},
                            {CharacterControlAnimation::SpeedKey, Kind::Float},
                            {CharacterControlAnimation::DirectionKey, Kind::Float},
                            {CharacterControlAnimation::TabCountKey, Kind::Int},
                            {CharacterControlAnimation::BlendThrow, Kind::Float},
                            {"BlendDragX", Kind::Float},
                            {"BlendState", Kind::Float},
                            {"SayHi", Kind::Bool}};
        engine::AnimatorControllerLayer layer{"Base Layer", "Idle", {{"Idle", "Idle", 1.0f, {}}}, {}};
        made->animationClips.push_back({"Idle", kClipLength, true, {}});
        std::vector<CharacterControlAnimation::AnimationBlendtreeMapping> keys =
            CharacterControlAnimation().AnimationMapping;
        // "SayHi" is not taken from the table, so it is appended with one variant to get a state
        // like the rest. The vector is a local one, and the table keeps its own entries.
        keys.push_back({"SayHi", 1});
        for (const auto& [key, count] : keys) {
            // The throw is a float that blends the drop's variants, not a state of its own.
            if (key == CharacterControlAnimation::BlendThrow) continue;
            // "SayHi" was declared with the fixed parameters above; adding it again would give the
            // controller two parameters of one name.
            if (key != "SayHi") made->parameters.push_back({key, Kind::Bool});
            engine::AnimatorState state{key, "", 1.0f, {}};
            // One variant plays a clip named after the key. This branch also keeps the division by
            // count - 1 below away from zero.
            if (count == 1) {
                made->animationClips.push_back({key, kClipLength, false, {}});
                state.clip = key;
            } else {
                engine::BlendTree tree{AnimationControl::BlendRand01Key, {}};
                for (int i = 0; i < count; ++i) {
                    const std::string clip = key + "_" + std::to_string(i + 1);
                    made->animationClips.push_back({clip, kClipLength, false, {}});
                    // Spreads the variants evenly from 0 to 1: with a count of 3 the clips key_1,
                    // key_2 and key_3 sit at 0, 0.5 and 1, and the blend parameter chooses among
                    // them.
                    tree.children.push_back({clip, static_cast<float>(i) / static_cast<float>(count - 1)});
                }
                state.blendTree = tree;
            }
            // The key is the name of both the state and its bool: clearing the bool leads back to
            // Idle, setting it leads into the state. Entry is from any state, so one action can
            // follow another without passing through Idle.
            state.transitions.push_back({"Idle", {{engine::AnimatorConditionMode::IfNot, key, 0.0f}}});
            layer.states.push_back(state);
            layer.anyStateTransitions.push_back(
                {key, {{engine::AnimatorConditionMode::If, key, 0.0f}}, false, 1.0f, 0.0f, false});
        }
        made->layers.push_back(layer);
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

// Unlike Controller, this one has no parameters and no transitions: a state has to be played by
// its name, and no transition leads from it back to Idle. A further name in the list below gets
// its clip and state of the same name.
std::shared_ptr<const engine::AnimatorController> TriggerController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "PlayroomTrigger";
        engine::AnimatorControllerLayer layer{"Base Layer", "Idle", {{"Idle", "Idle", 1.0f, {}}}, {}};
        made->animationClips.push_back({"Idle", kClipLength, true, {}});
        for (const std::string clip : {"dance"}) {
            made->animationClips.push_back({clip, kTriggerClipLength, false, {}});
            layer.states.push_back({clip, clip, 1.0f, {}});
        }
        made->layers.push_back(layer);
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

void Register() {
    Assets::ClosetRoom::CostumeTemplates::Register();
    // The loop includes Quibb, so it reaches every type only while the enum counts up from 0
    // without gaps and Quibb stays last.
    for (int i = 0; i <= static_cast<int>(CharacterType::Quibb); ++i) {
        const auto type = static_cast<CharacterType>(i);
        engine::ObjectTemplate::FindOrRegister(std::string(CharacterInstantiate::kTemplateFolder) +
                                                   CharacterName(type) + "_PlayRoomClone",
                                               [type] { return Build(type); });
    }
}

} // namespace Zerezore3V::CharacterTemplates
