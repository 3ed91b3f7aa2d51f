#pragma once
#include "engine/core/Transform.h"

class InstantChatAiController;

namespace AiChat {
class ChatAiController;
}

namespace PlayRoom {

// The instant voice chat over a playroom canvas: its speak button, the phone below the bottom
// edge, the history panel with its row templates and the grammar advice pop-up, which becomes
// the interface's advice; the chat controller hears what the call does.
InstantChatAiController* BuildInstantChat(engine::Transform* canvas, AiChat::ChatAiController& chat);

} // namespace PlayRoom
