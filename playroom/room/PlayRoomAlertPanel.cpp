/*
 * Shows one of two alerts and reports the answer through a callback. ShowPanel first clears the
 * previous layout, then shows the content and wires the buttons; the item-full alert also moves
 * the body and the dimmer through two separate coroutines. Each fade starts from the current
 * position or colour, so one that replaces another carries on without a jump.
 */
#include "playroom/room/PlayRoomAlertPanel.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/TextColor.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace PlayRoom {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes buttons and images, while a Ref to a GameObject picks the overload above. The whole object
// is switched, not just the one component.
template <typename T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

} // namespace

PlayRoomAlertPanel* PlayRoomAlertPanel::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<PlayRoomAlertPanel>();
    return instance.get();
}

void PlayRoomAlertPanel::Start() {
    // The hidden place is one screen height below the local origin, so y = −1080 on a screen 1080
    // high. SlideMain uses the same value when it hides the body, so it has to be set before the
    // first slide out.
    mainHidePosition = -static_cast<float>(engine::Screen::height());
    if (!mainObj) return;
    engine::Vector3 at = mainObj->transform()->localPosition();
    at.y = mainHidePosition;
    mainObj->transform()->localPosition(at);
}

void PlayRoomAlertPanel::ResetButton() {
    Show(okBtn, false);
    Show(confirmBtn, false);
    Show(cancelBtn, false);
    Show(mainObj, false);
    Show(itemFullObj, false);
    Show(itemRemoveObj, false);
}

void PlayRoomAlertPanel::ShowPanel(PanelType type, std::function<void(bool)> callback) {
    Show(bgPanelImg, true);
    ResetButton();
    switch (type) {
    case PanelType::ItemFull:
        Show(itemFullObj, true);
        if (okBtn) {
            // Listeners from an earlier showing are dropped first; otherwise one tap would also
            // answer the earlier callback.
            okBtn->onClick().RemoveAllListeners();
            Show(okBtn, true);
            okBtn->onClick().AddListener(this, [this, callback] {
                FadeBG(false);
                FadeMain(false, {});
                // The answer goes out at once, without waiting for the two fades to finish.
                QuorSafetyAction::SafeInvoke(callback, true);
            });
        }
        // The dimmer fades in only after the body has arrived. A tap on ok during the slide stops
        // that coroutine, so its pending FadeBG(true) does not run.
        FadeMain(true, [this] { FadeBG(true); });
        return;
    case PanelType::ItemRemove:
        Show(itemRemoveObj, true);
        for (auto [button, answer] : {std::pair{confirmBtn, true}, std::pair{cancelBtn, false}}) {
            if (!button) continue;
            button->onClick().RemoveAllListeners();
            Show(button, true);
            // The answer is captured by value, so each button keeps its own reply.
            button->onClick().AddListener(this, [callback, answer] { QuorSafetyAction::SafeInvoke(callback, answer); });
        }
        return;
    }
    // Reached only with a value outside the two cases, as both of them return.
    engine::Debug::Log(TextColor::AlertColorLog("Please setting a new Panel type"));
}

void PlayRoomAlertPanel::FadeMain(bool isFadeIn, std::function<void()> callback) {
    // Two slides running together would both write the body's position. The callback of a slide
    // stopped here is not invoked.
    if (mainFade) StopCoroutine(mainFade);
    mainFade = StartCoroutine(SlideMain(isFadeIn, std::move(callback)));
}

void PlayRoomAlertPanel::FadeBG(bool isFadeIn) {
    if (bgFade) StopCoroutine(bgFade);
    bgFade = StartCoroutine(FadeDimmer(isFadeIn));
}

engine::IEnumerator PlayRoomAlertPanel::SlideMain(bool isFadeIn, std::function<void()> callback) {
    if (mainObj) {
        engine::Transform* body = mainObj->transform();
        if (isFadeIn) mainObj->SetActive(true);
        const engine::Vector3 from = body->localPosition();
        const engine::Vector3 to = isFadeIn && showPosition ? showPosition->localPosition()
                                                            : engine::Vector3{from.x, mainHidePosition, from.z};
        for (float elapsed = 0.0f;;) {
            const float t = engine::Mathf::Clamp01(elapsed / kFadeSeconds);
            body->localPosition(engine::Vector3::Lerp(from, to, t));
            // The test follows the write, so the final pass sets t = 1 exactly before leaving. At
            // 0.05 s t is about 0.33, and a single frame longer than 0.15 s completes the move in
            // one step.
            if (t >= 1.0f) break;
            co_await engine::NextFrame{};
            elapsed += engine::Time::deltaTime();
        }
        // Deactivated only after the loop, so the body stays visible while it slides away.
        if (!isFadeIn) mainObj->SetActive(false);
    }
    QuorSafetyAction::SafeInvoke(callback);
}

engine::IEnumerator PlayRoomAlertPanel::FadeDimmer(bool isFadeIn) {
    if (!bgPanelImg) co_return;
    if (isFadeIn) bgPanelImg->gameObject()->SetActive(true);
    const engine::Color from = bgPanelImg->color();
    const engine::Color to = isFadeIn ? bgPanelImgColor : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    for (float elapsed = 0.0f;;) {
        const float t = engine::Mathf::Clamp01(elapsed / kFadeSeconds);
        bgPanelImg->color(engine::Color::Lerp(from, to, t));
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (!isFadeIn) bgPanelImg->gameObject()->SetActive(false);
}

void PlayRoomAlertPanel::SetPanelImage(std::shared_ptr<engine::Sprite> sprite) {
    if (!m_image) return;
    m_image->gameObject()->SetActive(true);
    m_image->sprite(std::move(sprite));
}

void PlayRoomAlertPanel::ToLearningPath() {
    // The exit is tracked before the scene load is requested; a manager that is absent is skipped
    // without holding up the other.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->TrackExitPlayRoom();
    if (LoadingSceneManager* scenes = LoadingSceneManager::Instance()) scenes->LoadScene(SceneName::newLearningPath);
}

} // namespace PlayRoom
