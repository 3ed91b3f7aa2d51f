/*
 * Turns an accepted tap on a piece of furniture into a sound, its name shown and spoken, a flash
 * and a run of its animators. TapAllowed and isClick gate the tap; two coroutines then run on
 * their own, one reopening the gate and one ending the flash. A character's use arrives separately
 * through Pick and Unpick, which are empty here and which TvInteract overrides.
 */
#include "playroom/room/furniture/EnvironmentInteractive.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/StringExtensions.h"
#include "learning/IntroPopUp.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "speech/tts/TtsReuse.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics3d/BoxCollider.h"

namespace Zerezore3V {

namespace {

constexpr engine::Color kLit{0.1f, 0.1f, 0.1f, 0.1f};
constexpr engine::Color kUnlit{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void EnvironmentInteractive::Awake() {
    Dragable3D::Awake();
    if (!GetComponent<engine::Collider>()) gameObject()->AddComponent<engine::BoxCollider>();
}

bool EnvironmentInteractive::TapAllowed() {
    // A missing display or selection does not block a tap; only a live one in the wrong state
    // does.
    if (const InterfaceControl* hud = InterfaceControl::Live(); hud && hud->IsZoomOut()) return false;
    const CharacterBehaviour* selected = GameController::LiveSelected();
    return !selected || (!selected->IsCommunicate() && !selected->dontDisturb);
}

void EnvironmentInteractive::OnMouseClick() {
    if (isClick || !TapAllowed()) return;
    StartCoroutine(ClickWindow());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(kTapSound);
    // Without an English name the pop-up and the speech are skipped, while the sound, flash and
    // animators still run.
    if (!item_name_eng.empty()) {
        const std::string message = StringExtensions::FirstCharToUpper(item_name_eng);
        if (IntroPopUp* popup = IntroPopUp::Instance()) popup->PlayAnimationCommand(message, kPopupHeight, nullptr);
        if (TtsReuse* speech = TtsReuse::Instance()) speech->Speak(message, TTSConfig::VoiceName::enUSJessaNeural);
    }
    StartCoroutine(Flash());
    PlayAnimation();
}

void EnvironmentInteractive::PlayAnimation() {
    if (anim) anim->Play(kPlayState);
    for (const auto& animator : animList)
        if (animator) animator->Play(kPlayState);
}

void EnvironmentInteractive::Pick(CharacterBehaviour&) {}

void EnvironmentInteractive::Unpick(CharacterBehaviour&) {}

engine::IEnumerator EnvironmentInteractive::ClickWindow() {
    isClick = true;
    co_await engine::WaitForSeconds(kClickSeconds);
    isClick = false;
}

engine::IEnumerator EnvironmentInteractive::Flash() {
    // The reference lives in the coroutine, so paint can check it again after the wait, when the
    // model may be gone. The 0.4 s flash ends well inside the 2 s click window, so flashes from
    // two taps do not overlap.
    const engine::Ref<engine::GameObject> model = object3D ? object3D : engine::Ref<engine::GameObject>(gameObject());
    const auto paint = [&model](engine::Color color) {
        if (!model) return;
        for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true))
            if (auto material = renderer->material()) material->SetColor(kEmission, color);
    };
    paint(kLit);
    co_await engine::WaitForSeconds(kFlashSeconds);
    paint(kUnlit);
}

} // namespace Zerezore3V
