/*
 * Installs two callbacks on NotifyIcon: one reads the home controller's flag, the other subscribes
 * to its event and hands back the matching removal.
 */
#include "home/scene/InboxBadge.h"

#include "account/welcome/NotifyIcon.h"
#include "home/scene/GameManager.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>

namespace newLearningPath {

void ConnectInboxBadge() {
    NotifyIcon::isNewMessage = [] {
        auto* home = engine::Object::FindObjectOfType<GameManager>(true);
        return home && home->IsNewMessage();
    };
    NotifyIcon::listenNewMessage = [](std::function<void(bool)> listener) -> NotifyIcon::Unsubscribe {
        auto* home = engine::Object::FindObjectOfType<GameManager>(true);
        if (!home) return nullptr;
        const engine::ListenerId id = home->OnNewMessage.Add(std::move(listener));
        // The controller may be gone before the badge unsubscribes, so the removal holds a Ref and
        // checks it first.
        return [controller = engine::Ref<GameManager>(home), id] {
            if (controller) controller->OnNewMessage.Remove(id);
        };
    };
}

} // namespace newLearningPath
