#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

// The speech bubble of the conversation: slides up into view and down away.
class MessagePanel : public engine::MonoBehaviour {
public:
    static constexpr float kShownY = 100.0f;
    static constexpr float kHiddenY = -150.0f;
    static constexpr float kSlideSeconds = 0.5f;

    std::string Message() const { return _message ? _message->text() : std::string(); }
    void Message(const std::string& value) {
        if (_message) _message->text(value);
    }
    void Popup();
    void Popdown(std::function<void()> callback);

    engine::Ref<engine::Text> _message;
};
