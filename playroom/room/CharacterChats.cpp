// What a character does on the commands of the chat it belongs to.
#include "playroom/room/CharacterBehaviour.h"

namespace Zerezore3V {

namespace {

constexpr const char* kChatKey = "Chat";
constexpr const char* kChatBlend = "BlendChat";

} // namespace

void CharacterBehaviour::OnChatCommand(const std::string& command) {
    Mode(ActivityMode::Chatting);
    if (command == "chat_talk") PlayAnimation(kChatKey, true, kChatBlend, 1.0f);
    else if (command == "chat_listen") PlayAnimation(kChatKey, true, kChatBlend, 0.0f);
    else if (command == "cancel") {
        SwapBackRuntimeAnimatorController();
        PlayAnimation(kChatKey, false);
        LookAtOutside();
        Mode(ActivityMode::Normal);
        StartRandom("ChatCancel", ShortDelay);
    }
}

} // namespace Zerezore3V
