/*
 * Builds the trainer in code: its object tree, its animator controller and the values
 * TrainerHandle expects to find set. The controller and the handle meet only through strings: the
 * handle fires triggers by name, and the clips call back by event name. The hide state also
 * carries a StateEvent, which reports through the TrainerEvent on the root and so ends the show.
 * Template registers the builder under the trainer's resource name.
 */
#include "learning/TrainerHandle.h"
#include "learning/TrainerEvent.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RawImage.h"

#include <memory>

namespace VorlexAssistant {
namespace {

constexpr engine::Vector2 kFace{360, 360};

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

// Makes a transition taken when the trigger is set; toSelf tells whether the destination may be
// entered again while it is already playing.
engine::AnimatorStateTransition OnTrigger(const char* trigger, const char* destination, bool toSelf = true) {
    auto transition = engine::TransitionWhen(destination, AnimatorConditionMode::If, trigger);
    transition.canTransitionToSelf = toSelf;
    return transition;
}

// The trainer's state machine: waiting off screen, the jump in, looping idle,
// talk and clap poses whose every pass ends with "OnEndOneLoop", the jump out
// and the hide state that ends the show. Clip lengths and event times are a
// plausible timing; the character's own animation is content.
std::shared_ptr<const engine::AnimatorController> TrainerController() {
    // Built on the first call and then shared by every trainer, hence the pointer to const.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Trainer";
        // The handle sets "Show" and "Hide" by these names, and the other two through the names of
        // its actions.
        for (const char* trigger : {"Show", "Hide", "Talk", "Clap"})
            made->parameters.push_back({trigger, AnimatorControllerParameterType::Trigger});
        for (const char* blend : {"BlendStart", "BlendEnd"})
            made->parameters.push_back({blend, AnimatorControllerParameterType::Float});
        // Each entry gives name, length, looping and timed events. Leaving transition time aside,
        // the first command starts about 1.95 seconds after the "Show" trigger: 1.0 for the jump
        // in, then 0.95 until idle's first loop event.
        made->animationClips = {
            {"Wait", 1.0f, true, {}},
            {"JumpIn", 1.0f, false, {{0.0f, "OnJumpIn", {}}, {0.5f, "ActiveShadow", {}}}},
            {"Idle", 1.0f, true, {{0.95f, "OnEndOneLoop", {}}}},
            {"Talk", 1.0f, true, {{0.95f, "OnEndOneLoop", {}}}},
            {"Clap", 1.0f, true, {{0.3f, "OnClaping", {}}, {0.95f, "OnEndOneLoop", {}}}},
            {"JumpOut", 0.8f, false, {{0.0f, "OnJumpOut", {}}, {0.7f, "DisableShadow", {}}}},
            {"Hide", 1.0f, true, {}},
        };
        engine::AnimatorControllerLayer layer;
        // Together with the state "Hide" this forms the path "Base Layer.Hide" that TrainerEvent
        // compares hashes with.
        layer.name = "Base Layer";
        layer.defaultState = "Wait";
        // Idle, Talk and Clap list no way out of their own, so each loops until a trigger of the
        // any-state transitions below moves it on.
        layer.states = {
            {"Wait", "Wait", 1.0f, {OnTrigger("Show", "JumpIn")}},
            {"JumpIn", "JumpIn", 1.0f, {engine::TransitionAtEnd("Idle")}},
            {"Idle", "Idle", 1.0f, {}},
            {"Talk", "Talk", 1.0f, {}},
            {"Clap", "Clap", 1.0f, {}},
            {"JumpOut", "JumpOut", 1.0f, {engine::TransitionAtEnd("Hide")}},
            {"Hide", "Hide", 1.0f, {}},
        };
        // Two talk commands in a row may restart the talk pose, but a repeated "Hide" must not
        // restart a jump out that is already running.
        layer.anyStateTransitions = {OnTrigger("Talk", "Talk"), OnTrigger("Clap", "Clap"),
                                     OnTrigger("Hide", "JumpOut", false)};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

engine::GameObject* BuildTrainer() {
    engine::RectTransform* root = QuorUI::MakeRect("Pira", nullptr, {1366, 768});
    engine::GameObject* obj = root->gameObject();
    auto* animator = obj->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(TrainerController());
    // Only the hide state gets the behaviour, so the other states report nothing.
    animator->AddStateMachineBehaviour("Hide", std::make_shared<StateEvent>());
    // Init looks for the animator and this relay on the handle's own object, so all three belong
    // on the root.
    obj->AddComponent<TrainerEvent>();
    auto* handle = obj->AddComponent<TrainerHandle>();
    // The trainer shows as Pira's face of ours, where a camera would draw the character.
    engine::RawImage* image = QuorUI::MakeWith<engine::RawImage>("RawImage", root, kFace);
    image->texture(engine::Resources::Load<engine::Texture2D>("Avatar/Pira"));
    // Hidden until the delay in TrainerHandle::Show has passed.
    image->gameObject()->SetActive(false);
    handle->rawImage = image->gameObject();
    engine::RectTransform* shadow = QuorUI::MakeRect("Shadow", root, {300, 60});
    // Stays off until the jump in raises "ActiveShadow" halfway through.
    shadow->gameObject()->SetActive(false);
    handle->shadow = shadow->gameObject();
    // Needs no size, as only its position is read.
    handle->target = QuorUI::MakeRect("ShadowTarget", root, {0, 0});
    handle->animationStartNumber = {0.0f, 0.5f, 1.0f};
    handle->animationEndNumber = {0.0f, 0.5f, 1.0f};
    return obj;
}

} // namespace

engine::ObjectTemplate TrainerHandle::Template() {
    static constexpr const char* kName = "trainer/Pira";
    return engine::ObjectTemplate::FindOrRegister(kName, BuildTrainer);
}

} // namespace VorlexAssistant
