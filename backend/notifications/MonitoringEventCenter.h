#pragma once
#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// The inbox's event centre. Until the inbox is built, the backend's
// notifications fill its operations with defaults that post into the
// parent's private conversation and read it back; the inbox fills in the rest
// (new-message flags, read marks, the scheduled messages) by replacing the
// operations below as a whole.
class MonitoringEventCenter {
public:
    // Minutes after leaving the app → (title, text) of an inbox message meant
    // for an app that was not launched again; in the inbox's order.
    using DontLaunchEvents = engine::OrderedMap<std::int32_t, std::pair<std::string, std::string>>;

    // The private conversation last read from the server, as it was sent.
    static std::string privateConversation;

    // Posts the message as the assistant side, then reads the conversation
    // again and calls callback; a failed request goes to the REST client's
    // failure handling and callback is not called. clearNotification asks to
    // mark the conversation read, which needs the inbox's read marks: until
    // they are filled in, nothing is marked.
    using AdminMessage =
        std::function<void(const std::string& message, bool clearNotification, std::function<void()> callback)>;
    static AdminMessage SendPrivateMessageAsAdmin;

    // Raised by the learning path when an activity is newly completed: level,
    // unit, lesson and activity (zero-based), whether the level, the unit and
    // the lesson ended with it, and whether the activity is complete.
    static inline engine::Event<std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, bool, bool, bool>
        OnActivityEvent;

    // Reads the private conversation again.
    static std::function<void()> UpdateChatEvent;

    // The inbox messages scheduled for an app that was not launched again;
    // none until the inbox has loaded its messages.
    static std::function<DontLaunchEvents()> ProcessDontLaunchEvent;
};
