/*
 * Builds the pump game and the scratch game as object trees in code, wires their components to
 * each other and registers the builders under template names. A tap reaches the controller on the
 * pump image, which triggers the mascot's animator; an event inside that clip then lets the pipe
 * controller on the same mascot move the gauge. Names tie these steps together, so "OnClick" and
 * "FillingPump" must match the strings the components use. Register names only the two games,
 * while the parts they need are looked up or registered as each builder runs.
 */
#include "activities/cards/minigames/MiniGamesTemplate.h"

#include "activities/cards/minigames/PumpPipeController.h"
#include "activities/cards/minigames/PumpingGameController.h"
#include "activities/cards/minigames/ScratchGameManager.h"
#include "activities/cards/minigames/pumpingReward.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace MiniGamesTemplate {
namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

constexpr QuorUI::RectLayout kPump = QuorUI::At({-200, -60}, {260, 360});
constexpr QuorUI::RectLayout kMascot = QuorUI::At({-200, -60}, {300, 400});
constexpr QuorUI::RectLayout kPipe = QuorUI::At({220, 0}, {80, 360});
constexpr QuorUI::RectLayout kCaption = QuorUI::At({200, 260}, {400, 60});
constexpr QuorUI::RectLayout kNext = QuorUI::At({480, -280}, {200, 80});
constexpr QuorUI::RectLayout kRewardPicture = QuorUI::At({}, {320, 320});
constexpr int kRewardSize = 64;
constexpr float kPieceSize = 0.5f;

// A square picture of one colour, for the rewards of ours.
std::shared_ptr<engine::Sprite> Square(engine::Color32 colour) {
    auto texture = std::make_shared<engine::Texture2D>(kRewardSize, kRewardSize, engine::TextureFormat::RGBA32, false);
    // One colour per pixel: 64 * 64 gives 4096 entries, the full size of the texture.
    texture->SetPixels32(std::vector<engine::Color32>(kRewardSize * kRewardSize, colour));
    texture->Apply(false);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, kRewardSize, kRewardSize), {0.5f, 0.5f});
}

// Idle, and a one-shot state that the trigger "OnClick" starts from any state, also again while it plays.
std::shared_ptr<engine::AnimatorController> OnClickController(const std::string& name, engine::AnimationClip clip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    controller->parameters = {{"OnClick", AnimatorControllerParameterType::Trigger}};
    // Copied before the clip is moved into the list below, because the name is still needed for
    // the state and its transition.
    const std::string state = clip.name;
    controller->animationClips = {{"Idle", 1.0f, true, {}}, std::move(clip)};
    const auto back = engine::TransitionAtEnd("Idle");
    const auto start = engine::TransitionWhen(state, AnimatorConditionMode::If, "OnClick");
    // The start transition belongs to the layer rather than to a state, which lets it fire during
    // the one-shot too; only the way back is tied to that state.
    controller->layers = {{"Base", "Idle", {{"Idle", "Idle", 1.0f, {}}, {state, state, 1.0f, {back}}}, {start}}};
    return controller;
}

engine::GameObject* BuildParticle() {
    engine::GameObject* burst = engine::GameObject::Create("RewardParticle");
    burst->AddComponent<engine::ParticleSystem>();
    return burst;
}

engine::GameObject* BuildMaskPiece() {
    engine::GameObject* piece = engine::GameObject::Create("MaskPiece");
    auto* renderer = piece->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(Square({200, 200, 200, 255}));
    piece->transform()->localScale({kPieceSize, kPieceSize, 1.0f});
    return piece;
}

} // namespace

// The event falls 0.1 s into a 0.3 s stroke, so the gauge rises after the tap has been handled,
// not during it.
std::shared_ptr<engine::AnimatorController> PumpController() {
    return OnClickController("PumpMascot", {"OnClick", kStrokeLength, false, {{kStrokeFills, "FillingPump", {}}}});
}

engine::GameObject* BuildPumpGame() {
    engine::RectTransform* root = QuorUI::MakeRect("PumpGame", nullptr, QuorUI::Fill());
    engine::Image* pump = QuorUI::MakeImage("Pump", root, kPump);
    pump->color({0.55f, 0.35f, 0.2f, 1.0f});
    // The controller sits on the pump image because presses are delivered to the object that is
    // hit.
    auto* game = pump->gameObject()->AddComponent<PumpingGameController>();

    engine::RectTransform* mascot = QuorUI::MakeRect("Pira", root, kMascot);
    // Created after the pump and overlapping it, the mascot would otherwise be drawn in front.
    mascot->transform()->SetAsFirstSibling();
    mascot->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(PumpController());
    auto* gauge = QuorUI::MakeWith<engine::Slider>("Pipe", mascot, kPipe);
    QuorUI::MakeImage("Fill", gauge->transform(), QuorUI::Fill())->color({0.2f, 0.6f, 1.0f, 1.0f});
    // The pipe below the mascot; the gauge reads the slider.
    auto* pipe = mascot->gameObject()->AddComponent<PumpPipeController>();
    pipe->target = gauge->gameObject();

    // StartGame looks for the animator on this object and for the pipe controller in its
    // hierarchy, so both have to stay reachable from the mascot.
    game->PiraObj = mascot->gameObject();
    game->slider = gauge->gameObject();
    game->text = QuorUI::MakeText("Caption", root, kCaption, "Pump!")->gameObject();
    game->confirmNextBtn = QuorUI::MakeButton("Next", root, kNext);
    // The state is called "Bounce" here, but its trigger is still "OnClick", which
    // PumpingGameController::Bounce sets.
    game->confirmNextBtn->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(
        OnClickController("NextButton", {"Bounce", 0.4f, false, {}}));

    engine::RectTransform* popup = QuorUI::MakeRect("Reward", root, QuorUI::Fill());
    auto* reward = popup->gameObject()->AddComponent<pumpingReward>();
    reward->image = QuorUI::MakeImage("Picture", popup, kRewardPicture);
    // The picture can overlap the pump and must not take the presses meant for it.
    reward->image->raycastTarget(false);
    reward->target = reward->image->GetComponent<engine::RectTransform>();
    reward->particle = engine::ObjectTemplate::FindOrRegister(kParticleTemplate, BuildParticle);
    game->reward = reward;
    // The order here is the order of the prizes: index 0 is the star, index 2 the leaf.
    game->itemsInfo = {{Square({255, 210, 0, 255}), "star"},
                       {Square({255, 80, 80, 255}), "heart"},
                       {Square({80, 200, 120, 255}), "leaf"}};
    return root->gameObject();
}

engine::GameObject* BuildScratchGame() {
    engine::GameObject* root = engine::GameObject::Create("ScratchGame");
    auto* game = root->AddComponent<ScratchGameManager>();
    engine::GameObject* pieces = engine::GameObject::Create("Pieces");
    // With false the local transform is kept as it is instead of being recomputed from the world
    // position.
    pieces->transform()->SetParent(root->transform(), false);
    game->piecesParent = pieces->transform();
    game->maskPiece = engine::ObjectTemplate::FindOrRegister(kMaskPieceTemplate, BuildMaskPiece);
    return root;
}

void Register() {
    engine::ObjectTemplate::FindOrRegister(kPumpTemplate, BuildPumpGame);
    engine::ObjectTemplate::FindOrRegister(kScratchTemplate, BuildScratchGame);
}

GameModule Module() {
    return {.name = "MiniGames",
            .templates = {kPumpTemplate, kScratchTemplate},
            .registerTemplates = &Register,
            .dormant = true};
}

} // namespace MiniGamesTemplate
