#include "backend/notifications/ProcessDeepLinkNotification.h"

#include "backend/notifications/FirebaseSolutionCenter.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "backend/notifications/MonitoringEventCenter.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"

void ProcessDeepLinkNotification::Start() {
    FirebaseSolutionCenter::Instance()->OnEventMessageReceived.Add(this, [this] { OnMessageReceived(); });
    OnMessageReceived();
}

void ProcessDeepLinkNotification::OnMessageReceived() {
    auto& queue = FirebaseSolutionCenter::Instance()->firebaseMessages;
    while (!queue.empty()) {
        const FirebaseSolutionCenter::Message message = queue.front();
        queue.erase(queue.begin());
        if (!message.Data) continue;
        const auto& data = *message.Data;

        if (data.contains("inbox_text")) {
            // An empty text is consumed, and ends the drain, like a message without an action.
            const std::string& text = data.at("inbox_text");
            if (text.empty()) return;
            MonitoringEventCenter::SendPrivateMessageAsAdmin(text, false,
                                                             engine::BindTo(this, [this] { OnMessageReceived(); }));
            MonitoringEventCenter::UpdateChatEvent();
            isOpenChat = true;
            return;
        }
        if (data.contains("live_class")) {
            code_LiveClass = data.at("live_class");
            if (loadScene) loadScene(SceneName::VorlexLiveClass);
            else if (auto* loading = LoadingScreenManager::Instance()) loading->LoadScene(SceneName::VorlexLiveClass);
            return;
        }
        // A message without an action is dropped and the drain stops: the messages behind it
        // wait for the next message received or the next home scene.
        return;
    }
    // The inbox opens once for the texts posted before the queue ran dry.
    if (!isOpenChat) return;
    isOpenChat = false;
    QuorSafetyAction::SafeInvoke(openChat);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics
    processDeepLinkNotificationStatics(ProcessDeepLinkNotification::code_LiveClass,
                                       ProcessDeepLinkNotification::loadScene, ProcessDeepLinkNotification::openChat);

} // namespace
