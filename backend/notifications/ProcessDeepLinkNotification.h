#pragma once
#include "backend/scenes/SceneName.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

#include <functional>
#include <string>

// The home scene's router of push messages: drains the push centre's queue
// and acts on each message's data. "inbox_text" posts the text into the
// parent's private conversation and, once the queue is empty, opens the
// inbox; "live_class" keeps the class code for the live-class lobby and
// switches to the live-class scene. A message with neither is dropped and the
// next one is handled.
class ProcessDeepLinkNotification : public engine::MonoBehaviour {
public:
    // The code of the last live-class message; the live-class lobby reads it,
    // and empties it, once it has loaded its class schedule.
    static inline std::string code_LiveClass;

    // Replaces the switch behind the loading screen when set (tests watch the
    // scene asked for through it).
    static inline std::function<void(SceneName)> loadScene;
    // The home scene's inbox: the parent gate, then the inbox panel.
    static inline std::function<void()> openChat;

    // An inbox text was posted: open the inbox once the queue is empty.
    bool isOpenChat = false;

    void OnMessageReceived();

protected:
    // Listens to the push centre, then handles what arrived before the home scene opened.
    void Start() override;
};
