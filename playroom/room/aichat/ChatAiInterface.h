#pragma once
#include "playroom/room/aichat/AiChatRecords.h"

#include "engine/core/PerEngine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace AiChat {

// What the AI chat asks of the playroom's interface, filled where the room's interface is
// built; a hook left unset does nothing. The camera is named by its VirtualCamType value.
struct ChatAiInterface {
    // Shows (true) or hides the room's interface, with a topic's picture card while hidden.
    static inline std::function<void(bool show, const SuggestionData* topic, std::shared_ptr<engine::Sprite> picture,
                                     int camera)>
        showHideUIOrStatus;
    // Shows or hides the picture card canvas.
    static inline std::function<void(bool show)> showHideCardCanvas;
    // Shows or hides the room's bottom button panel.
    static inline std::function<void(bool show)> showHideButtonPanel;
    // The grammar advice: the child's sentence, the advice, the explanation and the id of the
    // child's recording (empty: none); `onClose` when it closes. Unset, the advice closes at once.
    static inline std::function<void(std::function<void()> onClose, const std::string& message,
                                     const std::string& advise, const std::string& explain, const std::string& voiceId)>
        showAdvisePanel;
    // Closes the grammar advice.
    static inline std::function<void()> hideAdvisePanel;
};

} // namespace AiChat

inline const engine::PerEngineStatics chatAiInterfaceStatics(AiChat::ChatAiInterface::showHideUIOrStatus,
                                                             AiChat::ChatAiInterface::showHideCardCanvas,
                                                             AiChat::ChatAiInterface::showHideButtonPanel,
                                                             AiChat::ChatAiInterface::showAdvisePanel,
                                                             AiChat::ChatAiInterface::hideAdvisePanel);
