#pragma once
#include "foundation/ui/UiBuild.h"

#include "engine/core/Transform.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace AiChat {

class ChatAiController;

// The AI chat over a playroom canvas: the free-chat button, the cancel and grammar buttons, the
// speak-text panel, the reply bubble and the microphone button below the canvas's bottom edge,
// and the controller that runs them, its acts played by the room's selected character.
ChatAiController* BuildChatAi(engine::Transform* canvas);

// A round button showing the icon, as the chat's buttons are.
engine::Button* IconButton(const std::string& name, engine::Transform* canvas, const QuorUI::RectLayout& layout,
                           std::shared_ptr<engine::Sprite> icon);

} // namespace AiChat
