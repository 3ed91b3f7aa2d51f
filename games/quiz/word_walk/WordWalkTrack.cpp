/*
 * Assembles the word walk's 3D set in code and wires it into one MovementController. Helpers
 * register templates for the mascots, field pieces and clouds under "WordWalk/" names, so a
 * repeated request can find the one already registered. Build then creates the single objects,
 * hands the templates over by index and returns the controller. The track runs along x, while z
 * sets how far back the sky and the clouds lie. The track object stays inactive until the
 * controller's references are filled in.
 */
#include "games/quiz/word_walk/WordWalkTrack.h"
#include "games/quiz/word_walk/AnimationEvent.h"
#include "games/quiz/word_walk/DrawnBox.h"
#include "games/quiz/word_walk/FieldHandle.h"
#include "games/quiz/word_walk/FieldItem.h"
#include "games/quiz/word_walk/GameResultCallback.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/Player.h"
#include "games/quiz/word_walk/TurnAnimation.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/MeshFilter.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

#include <memory>
#include <string>

namespace WordWalkTrack {
namespace {

using namespace WordWalk;

// Kept in step with kThemes: Build pushes the field piece and the sky of one theme at the same
// index, so a new order has to be made in both arrays.
constexpr const char* kSkies[] = {"Scenes/Games/WordWalk/skyWood", "Scenes/Games/WordWalk/skyDesert",
                                  "Scenes/Games/WordWalk/skyCity"};
// The index is the mascot's place in Player::characterPf. The name is also part of the template's
// key, so two mascots must not share one.
constexpr const char* kCharacterNames[] = {"Pira", "Dovo", "Ombly", "Frillo"};
constexpr const char* kThemes[] = {"Wood", "Desert", "City"};
// A field piece is a tenth of its length wide in its mesh: ten units of track.
constexpr engine::Vector3 kFieldMesh{1.0f, 0.1f, 0.3f};
// Applied to length and depth but not to height: the 1.0 x 0.1 x 0.3 mesh becomes a 10 x 0.1 x 3
// piece.
constexpr float kFieldScale = 10.0f;
// The staging triggers along the first piece: the camera's, the slowing, the board's, the tidying.
constexpr float kTriggerX[] = {0.5f, 3.0f, 4.0f, 4.5f};
// Narrow enough to keep neighbours apart: the triggers at 4.0 and 4.5 cover 3.9 to 4.1 and 4.4 to
// 4.6.
constexpr float kTriggerWidth = 0.2f;
constexpr engine::Vector3 kRaceCameraAt{0.0f, 2.0f, -6.0f};
constexpr engine::Vector3 kZoomCameraAt{0.0f, 1.0f, -3.0f};
constexpr float kCloudWidth = 4.0f;
constexpr float kTurnEventTime = 0.1f;
constexpr float kTurnSeconds = 0.5f;
// The attack shoots early and lasts until the shot monster has faded (1 s of flight, 1 s of fade),
// since leaving it walks on to the next question, whose trigger 3 takes the old monster away.
constexpr float kShootEventTime = 0.2f;
// 0.2 s to the shot, 1 s of flight and 1 s of fade make 2.2 s, which leaves 0.3 s to spare. Raise
// this along with any of the three.
constexpr float kAttackSeconds = 2.5f;

// A picture of the built-in resources, named whole.
std::shared_ptr<engine::Sprite> Picture(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }

// The mascot's states: idle, running (the turn-left event sets the pace), and the start, attack (which
// shoots), lose and thinking turns.
std::shared_ptr<const engine::AnimatorController> MascotAnimation() {
    // Built on the first call and then shared by the mascots. It is handed out as const because a
    // change for one would show in all of them.
    static const auto controller = [] {
        using Mode = engine::AnimatorConditionMode;
        auto made = std::make_shared<engine::AnimatorController>(
            TurnAnimation("WordWalkMascot", {"Start", "Attack", "Lose", "Thinking"}, kTurnSeconds));
        // TurnAnimation gave the four turns the same half second; the attack alone is lengthened
        // here and given its shooting event.
        for (engine::AnimationClip& clip : made->animationClips)
            if (clip.name == "Attack") {
                clip.length = kAttackSeconds;
                clip.events.push_back({kShootEventTime, "AnimationShoot", {}});
            }
        made->parameters.push_back({"Run", engine::AnimatorControllerParameterType::Bool});
        made->animationClips.push_back({"Run", 0.5f, true, {{kTurnEventTime, "OnTurnLeft", {}}}});
        engine::AnimatorControllerLayer& layer = made->layers.front();
        // The way into Run hangs on the first state and the way back names "Idle", so this relies
        // on TurnAnimation putting the idle state first.
        layer.states.front().transitions.push_back({"Run", {{Mode::If, "Run", 0.0f}}});
        layer.states.push_back({"Run", "Run", 1.0f, {{"Idle", {{Mode::IfNot, "Run", 0.0f}}}}});
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// Takes an index from 0 to 3. The builder captures it by value, so it can run after this call has
// returned.
engine::ObjectTemplate Mascot(int index) {
    return engine::ObjectTemplate::FindOrRegister(std::string("WordWalk/") + kCharacterNames[index], [index] {
        engine::GameObject* model = DrawnBox(kCharacterNames[index], nullptr, {0.5f, 1.0f, 0.5f});
        auto* animator = model->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(MascotAnimation());
        // The callbacks go on this model's animator, not into the shared controller, and each of
        // the two turns gets its own instance.
        for (const char* turn : {"Attack", "Lose"})
            animator->AddStateMachineBehaviour(turn, std::make_shared<GameResultCallback>());
        model->AddComponent<AnimationEvent>();
        engine::GameObject* gun = engine::GameObject::Create("Gun");
        gun->tag("Weapon");
        gun->transform()->SetParent(model->transform(), false);
        gun->transform()->localPosition({0.3f, 0.6f, 0.0f});
        return model;
    });
}

// The ground is a child so that its stretching leaves the piece's root at scale 1, and whatever is
// hung on the root keeps its size.
engine::ObjectTemplate Field(int theme) {
    return engine::ObjectTemplate::FindOrRegister(std::string("WordWalk/Field") + kThemes[theme], [theme] {
        engine::GameObject* piece = engine::GameObject::Create(std::string("Field") + kThemes[theme]);
        engine::GameObject* ground = DrawnBox("Ground", piece->transform(), kFieldMesh);
        ground->transform()->localScale({kFieldScale, 1.0f, kFieldScale});
        // Half the length, 10 * 1.0 * 0.5 = 5, moves a centred box so that it runs from 0 to 10
        // ahead of the root; lowering it by half its 0.1 height puts the top at y = 0.
        ground->transform()->localPosition({kFieldScale * kFieldMesh.x * 0.5f, -0.05f, 0.0f});
        piece->AddComponent<FieldItem>()->mesh = ground->GetComponent<engine::MeshFilter>();
        return piece;
    });
}

// The layer's name serves as both key and object name, which keeps the back and front clouds as
// separate templates though they show the same picture.
engine::ObjectTemplate Cloud(const char* layer) {
    return engine::ObjectTemplate::FindOrRegister(std::string("WordWalk/") + layer, [layer] {
        engine::GameObject* cloud = engine::GameObject::Create(layer);
        cloud->AddComponent<engine::SpriteRenderer>()->sprite(Picture("Scenes/Games/WordWalk/cloud"));
        cloud->AddComponent<engine::BoxCollider2D>()->size({kCloudWidth, 1.0f});
        return cloud;
    });
}

engine::Camera* MakeCamera(const char* name, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->position(at);
    return object->AddComponent<engine::Camera>();
}

} // namespace

// The controller keeps a plain pointer to the manager, so the manager must outlive it.
MovementController* Build(WordWalkManager& manager) {
    engine::GameObject* track = engine::GameObject::Create("Track");
    // Inactive while it is being put together, so that the controller does not start up with its
    // references still empty; the last step switches it on.
    track->SetActive(false);
    auto* controller = track->AddComponent<MovementController>();
    controller->manager = &manager;
    controller->MainCamera = MakeCamera("MainCamera", kRaceCameraAt);
    // The race camera is the one the pointer's rays on the cards go through.
    controller->MainCamera->gameObject()->tag("MainCamera");
    engine::Camera* zoom = MakeCamera("ZoomingCamera", kZoomCameraAt);
    // Starts at the controller's wide view and switched off, which leaves the race camera as the
    // one showing.
    zoom->fieldOfView(MovementController::kWideView);
    zoom->gameObject()->SetActive(false);
    controller->ZoomingCamera = zoom;

    engine::GameObject* playerObject = engine::GameObject::Create("Player");
    playerObject->AddComponent<engine::BoxCollider>()->size({0.2f, 1.0f, 0.2f});
    // Kinematic, so gravity and collisions do not push the player; its position is left to code.
    playerObject->AddComponent<engine::Rigidbody>()->isKinematic(true);
    auto* player = playerObject->AddComponent<Player>();
    // The mascot goes under this holder instead of on the player itself, so the model can be
    // exchanged without touching the collider and body.
    engine::GameObject* holder = engine::GameObject::Create("Character");
    holder->transform()->SetParent(playerObject->transform(), false);
    player->characterTrf = holder->transform();
    for (int i = 0; i < 4; ++i) player->characterPf.push_back(Mascot(i));
    controller->player = player;

    engine::GameObject* triggers = engine::GameObject::Create("TriggerObject");
    // Each trigger is named by its index, "0" onwards, in the order of kTriggerX. That array has
    // four entries, so kTriggers must not exceed four.
    for (std::size_t i = 0; i < MovementController::kTriggers; ++i) {
        engine::GameObject* trigger = DrawnBox(std::to_string(i), triggers->transform(), {1.0f, 1.0f, 1.0f});
        trigger->transform()->localScale({kTriggerWidth, 1.0f, 1.0f});
        trigger->transform()->localPosition({kTriggerX[i], 0.5f, 0.0f});
        trigger->AddComponent<engine::BoxCollider>()->isTrigger(true);
    }
    controller->TriggerObject = triggers->transform();

    engine::GameObject* fieldObject = engine::GameObject::Create("FieldHandle");
    auto* field = fieldObject->AddComponent<FieldHandle>();
    engine::GameObject* pieces = engine::GameObject::Create("Field");
    field->field = pieces->transform();
    engine::GameObject* sky = engine::GameObject::Create("Sky");
    sky->transform()->position({0.0f, 4.0f, 10.0f});
    field->skyRender = sky->AddComponent<engine::SpriteRenderer>();
    for (int theme = 0; theme < 3; ++theme) {
        field->FieldPrefabs.push_back(Field(theme));
        field->skysSpr.push_back(Picture(kSkies[theme]));
    }
    controller->fieldHandle = field;

    controller->BackCloudPrefab = Cloud("BackCloud");
    controller->FrontCloudPrefab = Cloud("FrontCloud");
    // Seen from the race camera at z = -6, the front clouds at 6 pass before the back clouds at 8,
    // and both before the sky at 10.
    engine::GameObject* backClouds = engine::GameObject::Create("BackClouds");
    backClouds->transform()->position({0.0f, 3.0f, 8.0f});
    controller->BackCloudTransform = backClouds->transform();
    engine::GameObject* frontClouds = engine::GameObject::Create("FrontClouds");
    frontClouds->transform()->position({0.0f, 2.5f, 6.0f});
    controller->FrontCloudTransfrom = frontClouds->transform();
    track->SetActive(true);
    return controller;
}

} // namespace WordWalkTrack
