/*
 * Creates a card game scene's fixed objects in code. Objects whose components need fields set are
 * kept inactive until those are filled in, so that the components do not wake half set up. The
 * activity panel is returned still inactive, because Build has yet to add the wrapper and give it
 * the game layer.
 */
#include "activities/cards/frame/CardGameScene.h"

#include "learning/ActivityManager.h"
#include "learning/Effect2DManager.h"
#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace CardGameScene {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// With this size kSkipAt comes to 640 - 120 = 520 and 360 - 80 = 280 from the centre. The button
// then reaches to 580 and 320, leaving margins of 60 and 40.
constexpr engine::Vector2 kButton{120.0f, 80.0f};
constexpr engine::Vector2 kFinger{80.0f, 80.0f};
// The home skip button sits in the top right corner.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - kButton.x, kLayout.y / 2.0f - kButton.y};

// A pointing finger: the picture named "Finger" that the hints show and hide.
engine::GameObject* BuildFinger() {
    engine::RectTransform* root = QuorUI::MakeRect("FingerPoint", nullptr, kFinger);
    // The finger must not catch touches meant for what it points at.
    QuorUI::MakeImage("Finger", root, QuorUI::At({}, kFinger))->raycastTarget(false);
    return root->gameObject();
}

} // namespace

engine::GameObject* BuildShell(engine::GameObject*& gameLayer) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("GameCanvas", 0, kLayout);
    engine::RectTransform* layer = QuorUI::MakeRect("GameLayer", canvas->transform(), QuorUI::Fill());
    gameLayer = layer->gameObject();

    engine::GameObject* homeSkip = QuorUI::MakeRect("HomeSkip", canvas->transform(), kButton)->gameObject();
    // Switched off until skipButton is assigned, so HomeButton wakes with its button in place.
    homeSkip->SetActive(false);
    homeSkip->AddComponent<HomeButton>()->skipButton =
        QuorUI::MakeButton("Button", homeSkip->transform(), kButton, kSkipAt);
    homeSkip->SetActive(true);

    engine::GameObject* effects = engine::GameObject::Create("Effect2DManager");
    // The same order as above: the effect list is filled before the manager wakes.
    effects->SetActive(false);
    effects->AddComponent<Effect2DManager>()->Effect2DList = {
        {EffectKey::FingerPoint, engine::ObjectTemplate::FindOrRegister(kFingerTemplate, BuildFinger)}};
    effects->SetActive(true);

    engine::GameObject* panel = engine::GameObject::Create("ActivityPanel");
    panel->SetActive(false);
    panel->AddComponent<ActivityManager>();
    return panel;
}

// "Games/DragAndDrop" gives "DragAndDrop". A name without a slash comes back whole, and one ending
// in a slash gives an empty string.
std::string CopyName(const std::string& templateName) {
    const std::size_t slash = templateName.rfind('/');
    return slash == std::string::npos ? templateName : templateName.substr(slash + 1);
}

} // namespace CardGameScene
