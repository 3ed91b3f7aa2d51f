/*
 * Supplies the default chat operations as replaceable function objects on top of
 * VorlexNetworkManager. Sending posts the message, reads the conversation again on success and
 * only then runs the callback, which therefore finds privateConversation refreshed. The
 * registration at the end must stay below the definitions: statics in one source file are
 * initialized in order, so it sees them with their defaults set.
 */
#include "backend/notifications/MonitoringEventCenter.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/PerEngine.h"

namespace {

// Keeps the conversation's first 100 entries, then calls then.
void ReadConversation(std::function<void()> then) {
    // Without a manager nothing is read and then is not called.
    if (auto* net = VorlexNetworkManager::Instance())
        net->GetPrivateMessage(0, 100, [then = std::move(then)](const std::string& conversation) {
            MonitoringEventCenter::privateConversation = conversation;
            if (then) then();
        });
}

} // namespace

std::string MonitoringEventCenter::privateConversation;

MonitoringEventCenter::AdminMessage MonitoringEventCenter::SendPrivateMessageAsAdmin =
    [](const std::string& message, bool, std::function<void()> callback) {
        if (auto* net = VorlexNetworkManager::Instance())
            net->SendPrivateMessageAI(message, [callback = std::move(callback)](const std::string&) {
                ReadConversation(callback);
            });
    };

// An empty function is passed, which ReadConversation tests for before calling.
std::function<void()> MonitoringEventCenter::UpdateChatEvent = [] { ReadConversation({}); };

std::function<MonitoringEventCenter::DontLaunchEvents()> MonitoringEventCenter::ProcessDontLaunchEvent = [] {
    return DontLaunchEvents{};
};

namespace {

// A new engine starts with these seams as the program started.
[[maybe_unused]] const engine::PerEngineStatics
    monitoringEventCenterStatics(MonitoringEventCenter::privateConversation,
                                 MonitoringEventCenter::SendPrivateMessageAsAdmin,
                                 MonitoringEventCenter::UpdateChatEvent, MonitoringEventCenter::ProcessDontLaunchEvent);

} // namespace
