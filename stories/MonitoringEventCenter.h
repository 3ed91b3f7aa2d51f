#pragma once
#include "backend/net/VorlexNetworkManager.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// The inbox's event centre. For now it posts into the parent's private
// conversation and reads it back; the inbox fills in the rest (new-message
// flags, read marks, the scheduled messages) through the operations below,
// which are replaceable as a whole.
class MonitoringEventCenter {
    // Keeps the conversation's first 100 entries, then calls then.
    static void ReadConversation(std::function<void()> then);

public:
    // Minutes after leaving the app → (title, text) of an inbox message meant
    // for an app that was not launched again; in the inbox's order.
    using DontLaunchEvents = engine::OrderedMap<std::int32_t, std::pair<std::string, std::string>>;

    // The private conversation last read from the server, as it was sent.
    static inline std::string privateConversation;

    // Posts the message as the assistant side, then reads the conversation
    // again and calls callback; a failed request goes to the REST client's
    // failure handling and callback is not called. clearNotification asks to
    // mark the conversation read, which needs the inbox's read marks: until
    // they are filled in, nothing is marked.
    using AdminMessage =
        std::function<void(const std::string& message, bool clearNotification, std::function<void()> callback)>;
    static inline AdminMessage SendPrivateMessageAsAdmin = [](const std::string& message, bool,
                                                              std::function<void()> callback) {
        if (auto* net = VorlexNetworkManager::Instance())
            net->SendPrivateMessageAI(message, [callback = std::move(callback)](const std::string&) {
                ReadConversation(callback);
            });
    };

    // Reads the private conversation again.
    static inline std::function<void()> UpdateChatEvent = [] { ReadConversation({}); };

    // The inbox messages scheduled for an app that was not launched again;
    // none until the inbox has loaded its messages.
    static inline std::function<DontLaunchEvents()> ProcessDontLaunchEvent = [] { return DontLaunchEvents{}; };
};

inline void MonitoringEventCenter::ReadConversation(std::function<void()> then) {
    if (auto* net = VorlexNetworkManager::Instance())
        net->GetPrivateMessage(0, 100, [then = std::move(then)](const std::string& conversation) {
            privateConversation = conversation;
            if (then) then();
        });
}
