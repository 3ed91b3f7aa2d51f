/*
 * Plays scripted steps at the request of the Tutorial it is bound to. Awake hooks the tutorial's
 * step and close callbacks and the skip button; a step index within the list starts a ProcessStep
 * coroutine, which waits, speaks, arms the step's button, announces the animation and can move the
 * tutorial on by itself. Close records the tutorial as seen, hides the object and notifies
 * listeners.
 */
#include "playroom/room/tour/TutorialController.h"

#include "backend/storage/DeviceConfig.h"
#include "foundation/ui/Tutorial.h"
#include "playroom/room/aichat/ChatAiController.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <optional>

namespace Zerezore3V {

void TutorialController::Awake() {
    Instance();
    if (tutorial) {
        tutorial->OnTutorialStep = engine::BindTo(this, [this](std::int32_t index, std::int32_t count) {
            if (index >= 0 && index < static_cast<std::int32_t>(steps.size()))
                StartCoroutine(ProcessStep(index, count));
        });
        tutorial->OnCloseTutorial = engine::BindTo(this, [this] { Close(); });
    }
    if (skipButton)
        skipButton->onClick().AddListener(this, [this] {
            if (tutorial) tutorial->Close();
            else Close();
        });
}

void TutorialController::Close() {
    if (DeviceConfig* device = DeviceConfig::Instance()) device->TutorialPlayroom(true);
    gameObject()->SetActive(false);
    OnTutorialClosed.Invoke();
}

engine::IEnumerator TutorialController::ProcessStep(std::int32_t step, std::int32_t) {
    // A copy, so the step's data stays the same across the waits below whatever happens to the
    // list.
    const TutorialData data = steps[static_cast<std::size_t>(step)];
    co_await engine::WaitForSeconds(data.delay);
    if (!data.aiMessage.empty()) {
        // Set before the call, so a finish callback that comes at once still clears it.
        speaking = true;
        if (AiChat::ChatAiController* chat = AiChat::ChatAiController::Instance())
            chat->PlayTts(data.aiMessage, {}, engine::BindTo(this, [this] { speaking = false; }), data.aiMessage,
                          std::nullopt, true);
        else speaking = false;
    }
    if (data.button) {
        data.button->interactable(true);
        // The press goes on once; the listener added here leaves with it.
        auto id = std::make_shared<engine::ListenerId>();
        *id = data.button->onClick().AddListener(this, [this, button = data.button, id] {
            // The id is shared because the listener is created before AddListener returns it; it
            // is filled in by the time of a press.
            if (button) button->onClick().RemoveListener(*id);
            if (tutorial) tutorial->OnNextStep();
        });
    }
    OnTutorialAction.Invoke(data.animation);
    if (overlayImage) overlayImage->color(data.overlayColor);
    co_await engine::WaitWhile([this] { return speaking; });
    if (data.autoNext && tutorial) tutorial->OnNextStep();
}

} // namespace Zerezore3V
