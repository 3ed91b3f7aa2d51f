/*
 * Builds the controls that lie over the game and stores the ones that change later in the UI
 * object's fields. The settings, object-input, popup and start panels all begin hidden, and the
 * UI's toggle and show methods bring them out through those fields. Button presses travel the
 * other way, through Wired, to a method of the same UI object. BuildPanels therefore has to run
 * before those methods can have a visible effect on the panels.
 */
#include "activities/tracing/spelling/EasySpellingPanels.h"
#include "activities/tracing/spelling/EasySpellingGameUIController.h"

#include "activities/tracing/PresetSounds.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace PhonicSpellingScene {

namespace {

using MixAndMatch::EasySpellingGameUIController;

// The 1280 x 720 layout (scaled to the screen): the settings button along the top right, left of the
// home skip button and clear of the shared pause button in the corner, with its panel below it, the
// object-input panel along the bottom, the popup and the start panel's button in the middle.
constexpr QuorUI::RectLayout kSettingButton = QuorUI::At({290.0f, 300.0f}, {80.0f, 80.0f});
// Spans 90 to 250 in height (170 plus or minus 80), just under the settings button, whose lower
// edge is at 300 - 40 = 260.
constexpr QuorUI::RectLayout kSettingPanel = QuorUI::At({470.0f, 170.0f}, {300.0f, 160.0f});
// Placed relative to the settings panel, its parent: 260 x 100 inside 300 x 160 leaves 20 at each
// side and 30 above and below.
constexpr QuorUI::RectLayout kObjectModeButton = QuorUI::At({0.0f, 0.0f}, {260.0f, 100.0f});
constexpr QuorUI::RectLayout kObjectHelper = QuorUI::At({0.0f, -250.0f}, {900.0f, 180.0f});
constexpr QuorUI::RectLayout kPopup = QuorUI::At({0.0f, 0.0f}, {500.0f, 300.0f});
// Relative to the popup: it reaches from -130 to -50, inside the popup's lower edge at -150.
constexpr QuorUI::RectLayout kPopupNext = QuorUI::At({0.0f, -90.0f}, {200.0f, 80.0f});
constexpr QuorUI::RectLayout kStartText = QuorUI::At({0.0f, 60.0f}, {600.0f, 120.0f});
// Its top is at -120 + 50 = -70, clear of the start text, which ends at 60 - 60 = 0.
constexpr QuorUI::RectLayout kStartButton = QuorUI::At({0.0f, -120.0f}, {300.0f, 100.0f});
constexpr std::int32_t kStartFont = 80;

// The start panel's animator: its shown and ready flags over one state.
std::shared_ptr<const engine::AnimatorController> StartPanelFlags() {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "StartPanel";
    // The names come from the UI class because ShowInitPanel and ShowStartBTN set the flags by the
    // same constants; a flag missing here would leave those calls without a parameter to set.
    made->parameters = {{EasySpellingGameUIController::kPanelShow, engine::AnimatorControllerParameterType::Bool},
                        {EasySpellingGameUIController::kPanelReady, engine::AnimatorControllerParameterType::Bool}};
    made->animationClips = {{"Idle", 1.0f, true, {}}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    // With a single state there is nowhere to move to, so the flags can change while the animator
    // stays in Idle.
    layer.states = {{"Idle", "Idle", 1.0f, {}}};
    made->layers.push_back(std::move(layer));
    return made;
}

// A button that runs the operation on the game's UI while the UI is there.
engine::Button* Wired(engine::Button* button, EasySpellingGameUIController& ui,
                      void (EasySpellingGameUIController::*operation)()) {
    // The listener can outlive the UI object, so it keeps a Ref and tests it at each press; a
    // press after the UI is gone does nothing.
    engine::Ref<EasySpellingGameUIController> target(&ui);
    button->onClick().AddListener([target, operation] {
        if (target) (target.get()->*operation)();
    });
    return button;
}

// Hands the object back so that it can be hidden and stored in one expression. The object must not
// be null.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

} // namespace

void BuildPanels(engine::Transform* root, EasySpellingGameUIController& ui) {
    engine::Button* setting = QuorUI::MakeButton("SettingButton", root, kSettingButton);
    setting->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/menu"));
    Wired(setting, ui, &EasySpellingGameUIController::ToggleSetting);
    engine::Image* settings = QuorUI::MakeImage("SettingPanel", root, kSettingPanel);
    settings->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    ui.SettingPanel = Hidden(settings->gameObject());
    engine::Button* mode = QuorUI::MakeButton("ObjectModeButton", settings->rectTransform(), kObjectModeButton);
    Wired(mode, ui, &EasySpellingGameUIController::ToggleObjectHelper);
    // The starting label has to agree with the helper panel, which starts hidden:
    // ToggleObjectHelper changes both together, and hidden goes with "Touch Mode".
    ui.SettingInputDisplay = QuorUI::MakeText("Label", mode->transform(), QuorUI::Fill(), "Touch Mode");
    // The label covers the whole button, so it must not take the presses meant for it.
    ui.SettingInputDisplay->raycastTarget(false);

    engine::Image* helper = QuorUI::MakeImage("ObjectInputHelperUI", root, kObjectHelper);
    // Lets touches pass through the picture to what lies beneath it.
    helper->raycastTarget(false);
    ui.ObjectInputHelperUI = Hidden(helper->gameObject());

    engine::Image* popup = QuorUI::MakeImage("PopupPanel", root, kPopup);
    popup->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    ui.PopupPanel = Hidden(popup->gameObject());
    // The popup's button goes through DelayNext, so the next word is asked for two seconds after
    // the press.
    Wired(QuorUI::MakeButton("NextButton", popup->rectTransform(), kPopupNext), ui,
          &EasySpellingGameUIController::DelayNext);
    ui.CorrectSound = PresetSounds::Silence("popup_correct");

    engine::Image* start = QuorUI::MakeImage("InitPanel", root, QuorUI::Fill());
    ui.StartPanelAnimation = start->gameObject()->AddComponent<engine::Animator>();
    // Made on the first call and shared by later ones; it is const, so no panel can alter it for
    // another.
    static const auto flags = StartPanelFlags();
    ui.StartPanelAnimation->runtimeAnimatorController(flags);
    ui.StartPanelText = QuorUI::MakeText("StartText", start->rectTransform(), kStartText, "Prepairing . .");
    ui.StartPanelText->fontSize(kStartFont);
    ui.StartPanelText->raycastTarget(false);
    // The button can be pressed before loading ends; StartGame checks the manager's state and then
    // only logs.
    Wired(QuorUI::MakeButton("StartButton", start->rectTransform(), kStartButton), ui,
          &EasySpellingGameUIController::StartGame);
    ui.InitPanel = Hidden(start->gameObject());
}

} // namespace PhonicSpellingScene
