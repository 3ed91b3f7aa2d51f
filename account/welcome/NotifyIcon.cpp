#include "account/welcome/NotifyIcon.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"

#include <utility>

void NotifyIcon::Start() { gameObject()->SetActive(isNewMessage && isNewMessage()); }

void NotifyIcon::OnEnable() {
    if (listenNewMessage) unsubscribe = listenNewMessage([this](bool IsOn) { OnHaveNewMessage(IsOn); });
}

// A hidden badge stops listening until something shows it again.
void NotifyIcon::OnDisable() { QuorSafetyAction::SafeInvoke(std::exchange(unsubscribe, nullptr)); }

void NotifyIcon::OnHaveNewMessage(bool IsOn) { gameObject()->SetActive(IsOn); }

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics notifyIconStatics(NotifyIcon::isNewMessage,
                                                                  NotifyIcon::listenNewMessage);

} // namespace
