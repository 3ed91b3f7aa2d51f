#pragma once
#include "engine/core/Transform.h"

namespace AiChat {

class ChatAiController;

// The AI chat over a playroom canvas: the free-chat button, the cancel and grammar buttons, the
// speak-text panel, the reply bubble and the microphone button below the canvas's bottom edge,
// and the controller that runs them, its acts played by the room's selected character.
ChatAiController* BuildChatAi(engine::Transform* canvas);

} // namespace AiChat
